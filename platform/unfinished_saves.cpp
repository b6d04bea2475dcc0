#include "platform/unfinished_saves.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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

// Opens a new file at `path` (never one that is there) with its lock taken
// before its name appears, so that no other program ever finds it unlocked:
// the lock marks it as a live save's until it is renamed or removed. Where
// the file system has no unnamed files, the lock follows the creation.
int createLocked(const std::filesystem::path& path, int mode) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed < 0) {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0)
            ::flock(descriptor, LOCK_EX);
        return descriptor;
    }
    ::flock(unnamed, LOCK_EX);
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        ::close(unnamed);
        errno = error;
        return -1;
    }
    return unnamed;
}

} // namespace

int createUnfinishedSave(const std::filesystem::path& temporary, int mode) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    const int descriptor = createLocked(temporary, mode);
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

void abandonSavesForExit() {
    UnfinishedSaves& saves = unfinishedSaves();
    // Kept locked: the program ends with it.
    saves.lock.lock();
    for (const UnfinishedSave& save : saves.saves)
        ::unlink(save.temporary.c_str());
    saves.saves.clear();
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

bool isSaveUnderWay(const std::filesystem::path& temporary) {
    const int descriptor =
        ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A file we may not open could be anybody's: it counts as under way.
    if (descriptor < 0)
        return errno != ENOENT;
    const bool locked = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return locked;
}

} // namespace platform
