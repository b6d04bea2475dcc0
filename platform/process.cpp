#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_status.h"
#include "platform/unfinished_saves.h"

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* desktopOpener = "xdg-open";

// posix_spawn's attributes and file actions, released on every path.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawnattr_init(&attributes_);
        posix_spawn_file_actions_init(&actions_);
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawnattr_t attributes_;
    posix_spawn_file_actions_t actions_;
};

// Closes the copy of a shared descriptor once the program has its own.
struct SharedCopy {
    int descriptor;
    ~SharedCopy() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

int exitCodeOf(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

int waitFor(pid_t id) {
    // Seen ended but not yet reaped, so that its number (and group) cannot go
    // to another program before the stop forgets it.
    siginfo_t ended{};
    while (::waitid(P_PID, id_t(id), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    forgetUnfinishedProcessGroup(id);
    int status = 0;
    while (::waitpid(id, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return exitCodeOf(status);
}

} // namespace

Process Process::start(const Command& command) {
    // A relative path names a program from our folder, not from the one it
    // starts in; a bare name is looked up in PATH.
    // posix_spawn gives ENOENT for a missing folder as for a missing program.
    if (!command.workingFolder.empty() && !folderExists(command.workingFolder))
        throw ProcessError("Cannot start " + command.program + " in " +
                               command.workingFolder.string() + ": no such folder",
                           ENOTDIR);
    std::string program = command.program;
    if (program.find('/') != std::string::npos)
        program = fs::absolute(program).string();

    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> arguments = command.arguments;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    // The child starts clean: no signal blocked or ignored, none of our files open.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&setup.attributes_, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&setup.attributes_, &signals);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (command.endsWithProgram) {
        posix_spawnattr_setpgroup(&setup.attributes_, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&setup.attributes_, flags);
    // A copy above 3, so that the copy to 3 comes without close-on-exec.
    const int shared =
        command.sharedDescriptor < 0 ? -1 : ::fcntl(command.sharedDescriptor, F_DUPFD_CLOEXEC, 4);
    if (command.sharedDescriptor >= 0 && shared < 0)
        throw ProcessError("Cannot start " + command.program + ": " + std::strerror(errno), errno);
    const SharedCopy sharedCopy{shared};
    if (shared >= 0)
        posix_spawn_file_actions_adddup2(&setup.actions_, shared, 3);
    if (command.errorDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&setup.actions_, command.errorDescriptor, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&setup.actions_, shared >= 0 ? 4 : 3);
    if (!command.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&setup.actions_, command.workingFolder.c_str());

    pid_t id = -1;
    int error = 0;
    const auto spawn = [&] {
        error = ::posix_spawnp(&id, program.c_str(), &setup.actions_, &setup.attributes_,
                               argv.data(), environ);
        return error == 0 ? int(id) : -1;
    };
    if (command.endsWithProgram)
        startUnfinishedProcessGroup(spawn);
    else
        spawn();
    if (error != 0)
        throw ProcessError("Cannot start " + command.program + ": " + std::strerror(error), error);
    return Process(id);
}

Process::~Process() {
    if (id_ <= 0)
        return;
    try {
        std::thread([id = id_] { waitFor(id); }).detach();
    } catch (const std::system_error&) {
        // Without a thread the ended program stays a zombie until we end.
    }
}

int Process::wait() {
    if (id_ <= 0)
        return -1;
    const int code = waitFor(id_);
    id_ = -1;
    return code;
}

int run(const Command& command) {
    return Process::start(command).wait();
}

ProcessOutcome runCollectingErrors(Command command) {
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0)
        throw ProcessError("Cannot start " + command.program + ": " + std::strerror(errno), errno);
    const SharedCopy reading{errors[0]};
    // Above 3, so that the shared descriptor's place stays free.
    const int writing = ::fcntl(errors[1], F_DUPFD_CLOEXEC, 4);
    const int copyError = errno;
    ::close(errors[1]);
    if (writing < 0)
        throw ProcessError("Cannot start " + command.program + ": " + std::strerror(copyError),
                           copyError);
    command.errorDescriptor = writing;
    std::optional<Process> process;
    try {
        process.emplace(Process::start(command));
    } catch (const ProcessError&) {
        ::close(writing);
        throw;
    }
    // Only the program's copies remain: the reading ends when they are closed.
    ::close(writing);
    ProcessOutcome outcome;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(reading.descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        outcome.errors.append(buffer, std::size_t(count));
    }
    outcome.code = process->wait();
    return outcome;
}

Command openerCommand(const fs::path& document) {
    // Absolute, so that no name is taken for one of the opener's options.
    return Command{desktopOpener, {fs::absolute(document).string()}, {}};
}

void openWithDesktop(const fs::path& document) {
    Process::start(openerCommand(document));
}

} // namespace platform
