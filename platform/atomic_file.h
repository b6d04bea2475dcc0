#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// A file written in full before it replaces its target: the bytes go to a
// temporary file in the target's folder, which commit() flushes to disk and
// renames over the target. Until then, and whenever anything fails, the old
// file stays as it was; an uncommitted temporary file is removed, and so are
// stale ones of earlier saves (removeStaleTemporaryFiles).
// A target that is a symbolic link is written through the link (one that
// cannot be followed is refused with the system's reason); a read-only
// target (see isReadOnly) is refused, as writing it in place would be, and so
// is one that is not a regular file (a folder, pipe, device or socket, also
// behind a link), which the rename would replace instead of writing into.
// Failures throw FileError.
class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    // For writers that want a file name of their own to write to; commit()
    // takes whatever is in this file then.
    const std::filesystem::path& temporaryPath() const { return temporary_; }
    void commit();

private:
    void fail(const char* what);
    void discard();

    std::filesystem::path target_;
    // The target as messages name it.
    std::filesystem::path shown_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    // Bytes written, and those of them not yet sent on their way to the disk.
    std::uint64_t written_ = 0;
    std::uint64_t unsent_ = 0;
};

// Removes the temporary files that saves of target left behind when they were
// killed and that are older than this program; a save running in another
// program keeps its own. Saving does this first; openers of a file do it too.
// Only files a save of the suite provably made go: named
// ".NAME.varnholt-MARK.tmp" beside the target, where the mark is made of the
// name and the very file (its inode), checked before removal; any other
// file, whatever its name, and a file given to neverRemoveAsLeftover, stays.
// Temporary files that a program still writes are kept: each save holds a
// lock on its own until it is renamed or removed.
void removeStaleTemporaryFiles(const std::filesystem::path& target);
// The same for the temporary files of every target in target's folder.
void removeStaleTemporaryFilesBeside(const std::filesystem::path& target);

// A file the program reads (an input) that no clean-up removes, whatever its
// name, for as long as the program runs.
void neverRemoveAsLeftover(const std::filesystem::path& file);
// The temporary file of target that a save makes when the system gives it
// the file `inode`: what a killed save leaves there.
std::filesystem::path temporaryFilePath(const std::filesystem::path& target, std::uint64_t inode);

// A program's output as it was checked when the program began: every later
// save to that name goes to the file the name led to then (its links
// followed once, now), in the folder that held it then (kept open), and a
// link put in its place or in its path since is replaced or passed by,
// never followed, so that a save never lands where the check did not look.
void pinSaveTarget(const std::filesystem::path& target);

// Replaces target with the bytes.
void replaceFile(const std::filesystem::path& target, std::string_view bytes);
// Replaces target with what writer writes; when writer throws, the old file
// stays and the exception goes on to the caller.
void replaceFile(const std::filesystem::path& target,
                 const std::function<void(AtomicFile&)>& writer);

} // namespace platform
