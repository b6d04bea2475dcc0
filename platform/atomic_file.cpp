#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_error.h"
#include "platform/file_status.h"
#include "platform/unfinished_saves.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// When this program started, near enough: when the library was loaded.
const struct timespec programStart = [] {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

// ".NAME" + markBegin + 16 hexadecimal digits of the mark + ".tmp": a name
// no other program gives its files, and a mark that ties it to its file.
constexpr std::string_view markBegin = ".varnholt-";
constexpr std::size_t markDigits = 16;
constexpr std::string_view temporaryEnd = ".tmp";
// The longest file name most file systems take, where the folder does not say.
constexpr long usualNameMaximum = 255;

// The part of the target's name that its temporary files carry: all of it
// when the temporary name fits the folder's longest name, else its start,
// cut between two characters, so that any name that fits can be saved.
std::string temporaryStem(const fs::path& folder, const std::string& name) {
    const long folderMaximum = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t maximum = std::size_t(folderMaximum > 0 ? folderMaximum : usualNameMaximum);
    const std::size_t added = 1 + markBegin.size() + markDigits + temporaryEnd.size();
    if (name.size() + added <= maximum)
        return name;
    std::size_t cut = maximum > added ? maximum - added : 0;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// The mark of a temporary file of the stem that is the file `inode` (FNV-1a
// over both): a copy, or another file given the name, does not carry it.
std::string markOf(const std::string& stem, std::uint64_t inode) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    const auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    };
    for (const char character : markBegin)
        add(static_cast<unsigned char>(character));
    for (const char character : stem)
        add(static_cast<unsigned char>(character));
    add(0);
    for (int shift = 0; shift < 64; shift += 8)
        add(static_cast<unsigned char>(inode >> shift));
    static constexpr char digits[] = "0123456789abcdef";
    std::string mark(markDigits, '0');
    for (std::size_t index = markDigits; index-- > 0; hash >>= 4)
        mark[index] = digits[hash & 0xF];
    return mark;
}

std::string temporaryName(const std::string& stem, std::uint64_t inode) {
    return "." + stem + std::string(markBegin) + markOf(stem, inode) + std::string(temporaryEnd);
}

// A name of the temporary-file form taken apart; its stem is empty when it
// is no such name.
struct TemporaryName {
    std::string stem;
    std::string mark;
};

TemporaryName partsOf(const std::string& candidate) {
    const std::size_t fixed = markBegin.size() + markDigits + temporaryEnd.size();
    if (candidate.size() <= 1 + fixed || candidate[0] != '.' || !candidate.ends_with(temporaryEnd))
        return {};
    const std::size_t markAt = candidate.size() - temporaryEnd.size() - markDigits;
    const std::string mark = candidate.substr(markAt, markDigits);
    if (candidate.compare(markAt - markBegin.size(), markBegin.size(), markBegin) != 0 ||
        mark.find_first_not_of("0123456789abcdef") != std::string::npos)
        return {};
    return {candidate.substr(1, markAt - markBegin.size() - 1), mark};
}

// The files that a clean-up never removes (the run's inputs), by name: the
// file a name holds now is the one kept, not one that got its inode later.
struct KeptFiles {
    std::mutex lock;
    std::vector<fs::path> files;
};

KeptFiles& keptFiles() {
    static auto* kept = new KeptFiles;
    return *kept;
}

bool isKept(const struct stat& status) {
    KeptFiles& kept = keptFiles();
    const std::lock_guard<std::mutex> held(kept.lock);
    return std::any_of(kept.files.begin(), kept.files.end(), [&status](const fs::path& file) {
        struct stat now {};
        return ::stat(file.c_str(), &now) == 0 && now.st_dev == status.st_dev &&
               now.st_ino == status.st_ino;
    });
}

bool isOlderThanThisProgram(const struct stat& status) {
    return status.st_mtim.tv_sec < programStart.tv_sec ||
           (status.st_mtim.tv_sec == programStart.tv_sec &&
            status.st_mtim.tv_nsec < programStart.tv_nsec);
}

// Removes the file when it provably is what a save of this suite left: a
// regular file that carries the mark of its name, older than this program,
// no input of it, and that no save holds any more (its lock is free).
void removeIfLeftover(const fs::path& path, const TemporaryName& name) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        markOf(name.stem, std::uint64_t(status.st_ino)) == name.mark &&
        isOlderThanThisProgram(status) && !isKept(status) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.c_str());
    ::close(descriptor);
}

// Removes the leftovers in the folder (of `stem`'s target, or of any when it
// is empty).
void removeStaleTemporaries(const fs::path& folder, const std::string& stem) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const TemporaryName name = partsOf(entry->path().filename().string());
        if (!name.stem.empty() && (stem.empty() || name.stem == stem))
            removeIfLeftover(entry->path(), name);
    }
}

FileError errorFor(const char* what, const fs::path& path, int error) {
    return FileError(std::string("Cannot ") + what + " " + path.string() + ": " +
                         std::strerror(error),
                     path, error);
}

// The target with its links followed; the target itself when it is no link
// or they cannot be followed (a loop), so that opening it gives the reason.
fs::path resolvedTarget(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error))
        return target;
    return followedLinks(target).value_or(target);
}

// A target pinned: the name given, the file it led to then, and that file
// reached through its folder as opened then, so that a folder or link put
// in the path since is never followed.
struct PinnedTarget {
    fs::path given;
    fs::path file;
    fs::path throughFolder;
};

struct PinnedTargets {
    std::mutex lock;
    std::vector<PinnedTarget> targets;
};

PinnedTargets& pinnedTargets() {
    static auto* pinned = new PinnedTargets;
    return *pinned;
}

// Where a save to the target goes, and the file's name in messages: the
// file pinned for it, else the target with its links followed now.
std::pair<fs::path, fs::path> saveTarget(const fs::path& target) {
    PinnedTargets& pinned = pinnedTargets();
    {
        const std::lock_guard<std::mutex> held(pinned.lock);
        for (const PinnedTarget& each : pinned.targets)
            if (each.given == target)
                return {each.throughFolder, each.file};
    }
    const fs::path file = resolvedTarget(target);
    return {file, file};
}

// Hidden, beside the target, so that the rename stays within one file system.
// Created with mode 0666 so that the umask applies as to any new file.
int createTemporary(const fs::path& target, fs::path& temporary) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = temporaryStem(folder, target.filename().string());
    return createUnfinishedSave(
        folder, [&stem](std::uint64_t inode) { return temporaryName(stem, inode); }, 0666,
        temporary);
}

void syncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

void removeStaleTemporaryFiles(const fs::path& target) {
    const fs::path file = resolvedTarget(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string stem = temporaryStem(folder, file.filename().string());
    if (!stem.empty())
        removeStaleTemporaries(folder, stem);
}

fs::path temporaryFilePath(const fs::path& target, std::uint64_t inode) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    return folder / temporaryName(temporaryStem(folder, target.filename().string()), inode);
}

void neverRemoveAsLeftover(const fs::path& file) {
    KeptFiles& kept = keptFiles();
    const std::lock_guard<std::mutex> held(kept.lock);
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    kept.files.push_back(error ? file : absolute);
}

void removeStaleTemporaryFilesBeside(const fs::path& target) {
    const fs::path file = resolvedTarget(target);
    removeStaleTemporaries(file.has_parent_path() ? file.parent_path() : fs::path("."), "");
}

void pinSaveTarget(const fs::path& target) {
    PinnedTargets& pinned = pinnedTargets();
    const fs::path file = resolvedTarget(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Kept open for as long as the program runs: the folder itself, whatever
    // its path leads to later.
    const int descriptor = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const fs::path throughFolder =
        descriptor >= 0 ? fs::path("/proc/self/fd/" + std::to_string(descriptor)) / file.filename()
                        : file;
    const std::lock_guard<std::mutex> held(pinned.lock);
    pinned.targets.push_back({target, file, throughFolder});
}

AtomicFile::AtomicFile(const fs::path& target) {
    std::tie(target_, shown_) = saveTarget(target);
    // A link in a loop, a folder we may not enter: the rename would go
    // wrong (or replace the link), so the system's reason goes first.
    if (struct stat status{}; ::stat(target.c_str(), &status) != 0 && errno != ENOENT)
        throw errorFor("replace", target, errno);
    if (auto refusal = notRegularFile(target, "replace"))
        throw *refusal;
    removeStaleTemporaryFiles(target_);
    // The rename would go past the read-only mark, which is there to protect the file.
    if (isReadOnly(target_))
        throw errorFor("replace the read-only file", shown_, EACCES);
    descriptor_ = createTemporary(target_, temporary_);
    if (descriptor_ < 0)
        throw errorFor("create a temporary file for", shown_, errno);
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(descriptor_, old.st_mode & 07777);
}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::write(std::string_view bytes) {
    if (descriptor_ < 0)
        throw FileError("Cannot write " + shown_.string() + ": the file is closed", shown_);
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("write");
        }
        bytes.remove_prefix(std::size_t(written));
        written_ += std::uint64_t(written);
        unsent_ += std::uint64_t(written);
    }
    // A large file goes to the disk while the rest is being written, so that
    // commit() waits only for its end.
    constexpr std::uint64_t sendEvery = 1 << 20;
    if (unsent_ >= sendEvery) {
        ::sync_file_range(descriptor_, off64_t(written_ - unsent_), off64_t(unsent_),
                          SYNC_FILE_RANGE_WRITE);
        unsent_ = 0;
    }
}

void AtomicFile::commit() {
    if (descriptor_ < 0)
        throw FileError("Cannot write " + shown_.string() + ": the file is closed", shown_);
    if (::fsync(descriptor_) != 0)
        fail("write");
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0)
        fail("write");
    if (const int error = finishSave(temporary_, target_); error != 0) {
        errno = error;
        fail("replace");
    }
    temporary_.clear();
    syncFolder(target_);
}

void AtomicFile::fail(const char* what) {
    const int error = errno;
    discard();
    throw errorFor(what, shown_, error);
}

void AtomicFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        dropUnfinishedSave(temporary_);
        temporary_.clear();
    }
}

void replaceFile(const fs::path& target, std::string_view bytes) {
    replaceFile(target, [bytes](AtomicFile& file) { file.write(bytes); });
}

void replaceFile(const fs::path& target, const std::function<void(AtomicFile&)>& writer) {
    AtomicFile file(target);
    writer(file);
    file.commit();
}

} // namespace platform
