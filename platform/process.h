#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// A program could not be started; error() is the errno value (ENOENT when the
// program does not exist, EACCES when it may not be run, ENOTDIR when the
// working folder does not exist).
class ProcessError : public std::runtime_error {
public:
    ProcessError(const std::string& message, int error)
        : std::runtime_error(message), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// What to start: the program (a path, or a bare name looked up in PATH), the
// arguments it receives as they stand, and the folder it starts in (empty:
// ours). Never through a shell: nothing in an argument is interpreted.
struct Command {
    std::string program;
    std::vector<std::string> arguments;
    std::filesystem::path workingFolder;
    // An open descriptor of ours that the program and whatever it starts get
    // as descriptor 3, such as a lock that must last while any of them runs;
    // -1: none.
    int sharedDescriptor = -1;
    // A descriptor of ours that the program gets as its stderr; -1: ours.
    int errorDescriptor = -1;
    // The program and what it starts form a process group of their own,
    // which a program that must end on the spot ends with it
    // (abandonSavesForExit), so that none of its work goes on after the stop.
    bool endsWithProgram = false;
};

// A started program. Dropping one that was not waited for leaves it running;
// it is reaped when it ends.
class Process {
public:
    // Throws ProcessError.
    static Process start(const Command& command);

    Process(Process&& other) noexcept : id_(other.id_) { other.id_ = -1; }
    Process& operator=(Process&&) = delete;
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    // Waits for the end; the exit code, or 128 + the signal that ended it.
    int wait();

private:
    explicit Process(pid_t id) : id_(id) {}

    pid_t id_;
};

// Starts the program and waits for its exit code; throws ProcessError.
int run(const Command& command);

// How a program ended, and what it (and whatever it started) wrote to stderr.
struct ProcessOutcome {
    int code = -1;
    std::string errors;
};
// Starts the program with its stderr collected instead of shown, and waits
// for its end; throws ProcessError.
ProcessOutcome runCollectingErrors(Command command);

// The desktop's opener for a document or folder, as an argument vector.
Command openerCommand(const std::filesystem::path& document);
// Opens a document or folder as the desktop would; throws ProcessError.
void openWithDesktop(const std::filesystem::path& document);

} // namespace platform
