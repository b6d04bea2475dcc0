#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

// An exclusive lock on a lock file beside what it guards, taken by one of
// the programs that change that at a time. The wait for it ends: a program
// that holds it for good (stopped, or on a share that stalls) leaves the
// others without it after the wait, never frozen. Released when the object
// goes; the lock file itself stays.
// How long a program waits for a lock that another holds: far longer than
// any change of such a file takes.
inline constexpr std::chrono::milliseconds kFileLockWait{5000};

class FileLock {
public:
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when another program held it for the whole wait, or the lock
    // file could not be made (a folder that may not be written).
    bool held() const { return held_; }
    // Another program held it for the whole wait.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool held_ = false;
    bool heldElsewhere_ = false;
};

} // namespace platform
