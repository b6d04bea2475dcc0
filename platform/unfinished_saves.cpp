#include "platform/unfinished_saves.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A save's temporary file and the descriptor that holds its lock.
struct UnfinishedSave {
    std::filesystem::path temporary;
    int lockHolder;
};

struct UnfinishedSaves {
    std::mutex lock;
    std::vector<UnfinishedSave> saves;
    std::vector<std::filesystem::path> folders;
    std::vector<int> processGroups;
    // Woken when held-back saves may land again.
    std::condition_variable letGo;
    // Counted under the lock; read by anyone.
    std::atomic<std::size_t> landed{0};
};

// Lock-free, as a signal handler sets it.
std::atomic<bool> savesHeldBack{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Never destroyed: a save may end while the program's statics go.
UnfinishedSaves& unfinishedSaves() {
    static auto* saves = new UnfinishedSaves;
    return *saves;
}

void forget(UnfinishedSaves& saves, const std::filesystem::path& temporary) {
    const auto found = std::find_if(
        saves.saves.begin(), saves.saves.end(),
        [&temporary](const UnfinishedSave& save) { return save.temporary == temporary; });
    if (found == saves.saves.end())
        return;
    ::close(found->lockHolder);
    saves.saves.erase(found);
}

// Attempts at a name before giving up: another name is only taken when a
// file of another kind was given one of ours.
constexpr int nameAttempts = 8;

// Opens a new file in `folder` with its lock taken before its name appears,
// so that no other program ever finds it unlocked: the lock marks it as a
// live save's until it is renamed or removed. The name follows the inode.
// Where the file system has no unnamed files, a provisional name of the same
// form comes first, renamed to the file's own once its inode is known.
int createLocked(const std::filesystem::path& folder,
                 const std::function<std::string(std::uint64_t)>& nameFor, int mode,
                 std::filesystem::path& path) {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    for (int attempt = 0; attempt < nameAttempts; ++attempt) {
        struct stat status {};
        const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (unnamed < 0) {
            const std::filesystem::path provisional = folder / nameFor(generator());
            const int descriptor =
                ::open(provisional.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (descriptor < 0) {
                if (errno == EEXIST)
                    continue;
                return -1;
            }
            ::flock(descriptor, LOCK_EX);
            path = provisional;
            if (::fstat(descriptor, &status) == 0) {
                const std::filesystem::path own = folder / nameFor(std::uint64_t(status.st_ino));
                if (::renameat2(AT_FDCWD, provisional.c_str(), AT_FDCWD, own.c_str(),
                                RENAME_NOREPLACE) == 0)
                    path = own;
            }
            return descriptor;
        }
        ::flock(unnamed, LOCK_EX);
        if (::fstat(unnamed, &status) != 0) {
            const int error = errno;
            ::close(unnamed);
            errno = error;
            return -1;
        }
        path = folder / nameFor(std::uint64_t(status.st_ino));
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return unnamed;
        const int error = errno;
        ::close(unnamed);
        errno = error;
        if (error != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

int createUnfinishedSave(const std::filesystem::path& folder,
                         const std::function<std::string(std::uint64_t)>& nameFor, int mode,
                         std::filesystem::path& temporary) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    const int descriptor = createLocked(folder, nameFor, mode, temporary);
    if (descriptor < 0)
        return descriptor;
    saves.saves.push_back({temporary, ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0)});
    return descriptor;
}

int finishSave(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    UnfinishedSaves& saves = unfinishedSaves();
    std::unique_lock<std::mutex> held(saves.lock);
    saves.letGo.wait(held, [] { return !savesHeldBack.load(); });
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return errno;
    ++saves.landed;
    forget(saves, temporary);
    return 0;
}

void dropUnfinishedSave(const std::filesystem::path& temporary) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    ::unlink(temporary.c_str());
    forget(saves, temporary);
}

void recordUnfinishedFolder(const std::filesystem::path& folder) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    saves.folders.push_back(folder);
}

void forgetUnfinishedFolder(const std::filesystem::path& folder) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    std::erase(saves.folders, folder);
}

int startUnfinishedProcessGroup(const std::function<int()>& start) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    const int group = start();
    if (group > 0)
        saves.processGroups.push_back(group);
    return group;
}

void forgetUnfinishedProcessGroup(int group) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    std::erase(saves.processGroups, group);
}

void abandonSavesForExit() {
    UnfinishedSaves& saves = unfinishedSaves();
    // Kept locked: the program ends with it.
    saves.lock.lock();
    for (const UnfinishedSave& save : saves.saves)
        ::unlink(save.temporary.c_str());
    saves.saves.clear();
    for (const int group : saves.processGroups)
        ::kill(-group, SIGKILL);
    saves.processGroups.clear();
    // A program of those may still finish a call that adds a file, or the
    // folder itself, as it goes: the folder is removed until it stays away.
    constexpr int attempts = 50;
    for (const std::filesystem::path& folder : saves.folders) {
        for (int attempt = 0; attempt < attempts; ++attempt) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!std::filesystem::exists(folder, error))
                break;
        }
    }
    saves.folders.clear();
}

void holdBackSaves() {
    savesHeldBack.store(true);
}

void letSavesGo() {
    UnfinishedSaves& saves = unfinishedSaves();
    {
        const std::lock_guard<std::mutex> held(saves.lock);
        savesHeldBack.store(false);
    }
    saves.letGo.notify_all();
}

std::size_t landedSaves() {
    return unfinishedSaves().landed.load();
}

} // namespace platform
