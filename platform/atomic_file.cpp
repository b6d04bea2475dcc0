#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_error.h"
#include "platform/file_status.h"
#include "platform/unfinished_saves.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// When this program started, near enough: when the library was loaded.
const fs::file_time_type programStart = fs::file_time_type::clock::now();

constexpr std::string_view temporaryEnd = ".tmp";
// A temporary file's number is below this, so of at most nine digits.
constexpr std::uint32_t numberLimit = 1000000000;
constexpr std::size_t numberDigits = 9;
// The longest file name most file systems take, where the folder does not say.
constexpr long usualNameMaximum = 255;

// The part of the target's name that its temporary files carry: all of it
// when ".NAME.<number>.tmp" fits the folder's longest name, else its start,
// cut between two characters, so that any name that fits can be saved.
std::string temporaryStem(const fs::path& folder, const std::string& name) {
    const long folderMaximum = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t maximum = std::size_t(folderMaximum > 0 ? folderMaximum : usualNameMaximum);
    const std::size_t added = 2 + numberDigits + temporaryEnd.size();
    if (name.size() + added <= maximum)
        return name;
    std::size_t cut = maximum > added ? maximum - added : 0;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// ".STEM." + digits + ".tmp", as createTemporary names them; any stem when
// `stem` is empty.
bool isTemporaryOf(const std::string& candidate, const std::string& stem) {
    if (candidate.size() <= 1 + temporaryEnd.size() || candidate[0] != '.' ||
        candidate.compare(candidate.size() - temporaryEnd.size(), temporaryEnd.size(),
                          temporaryEnd) != 0)
        return false;
    const std::string_view rest(candidate.data() + 1, candidate.size() - 1 - temporaryEnd.size());
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || (!stem.empty() && rest.substr(0, dot) != stem))
        return false;
    const std::string_view number = rest.substr(dot + 1);
    return !number.empty() && number.size() <= numberDigits &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes the temporary files in the folder (of `stem`'s target, or of any
// when it is empty) that no save holds any more and that are older than this
// program.
void removeStaleTemporaries(const fs::path& folder, const std::string& stem) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (isTemporaryOf(entry->path().filename().string(), stem) &&
            entry->is_regular_file(ignored) && entry->last_write_time(ignored) < programStart &&
            !isSaveUnderWay(entry->path()))
            fs::remove(entry->path(), ignored);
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

// Hidden, beside the target, so that the rename stays within one file system.
// Created with mode 0666 so that the umask applies as to any new file.
int createTemporary(const fs::path& target, fs::path& temporary) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = temporaryStem(folder, target.filename().string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / ("." + stem + "." + std::to_string(generator() % numberLimit) +
                              std::string(temporaryEnd));
        const int descriptor = createUnfinishedSave(temporary, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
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

void removeStaleTemporaryFilesBeside(const fs::path& target) {
    const fs::path file = resolvedTarget(target);
    removeStaleTemporaries(file.has_parent_path() ? file.parent_path() : fs::path("."), "");
}

AtomicFile::AtomicFile(const fs::path& target) : target_(resolvedTarget(target)) {
    // A link in a loop, a folder we may not enter: the rename would go
    // wrong (or replace the link), so the system's reason goes first.
    if (struct stat status{}; ::stat(target.c_str(), &status) != 0 && errno != ENOENT)
        throw errorFor("replace", target, errno);
    if (auto refusal = notRegularFile(target, "replace"))
        throw *refusal;
    removeStaleTemporaryFiles(target_);
    // The rename would go past the read-only mark, which is there to protect the file.
    if (isReadOnly(target_))
        throw errorFor("replace the read-only file", target_, EACCES);
    descriptor_ = createTemporary(target_, temporary_);
    if (descriptor_ < 0)
        throw errorFor("create a temporary file for", target_, errno);
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(descriptor_, old.st_mode & 07777);
}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::write(std::string_view bytes) {
    if (descriptor_ < 0)
        throw FileError("Cannot write " + target_.string() + ": the file is closed", target_);
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("write");
        }
        bytes.remove_prefix(std::size_t(written));
    }
}

void AtomicFile::commit() {
    if (descriptor_ < 0)
        throw FileError("Cannot write " + target_.string() + ": the file is closed", target_);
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
    throw errorFor(what, target_, error);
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
