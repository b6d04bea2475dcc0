/*
 * Takes an exclusive flock by trying without blocking and sleeping between tries, until it
 * succeeds, fails for another reason or the wait is over. A refusal shows only in held() and
 * heldElsewhere(), so callers must ask.
 */
#include "platform/file_lock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::chrono::milliseconds kLockRetry{20};

} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait)
    : descriptor_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0)
        return;
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR)
            return;
        // Checked after a try, so a wait of 0 still makes one.
        if (std::chrono::steady_clock::now() >= end) {
            heldElsewhere_ = error == EWOULDBLOCK;
            return;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

FileLock::~FileLock() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace platform
