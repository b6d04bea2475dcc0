/*
 * Takes a version of a file from stat(), without reading its contents, and compares it with a
 * later one to tell whether the file changed in between. A version can also be written as one line
 * of text and read back. mayOverwrite() brings in the user only when the versions differ.
 */
#include "platform/file_version.h"

#include <charconv>
#include <string>

#include <sys/stat.h>

#include "platform/paths.h"

namespace platform {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Widened before the multiplication, so a narrower time_t cannot overflow it: 2 s and 5 ns
    // give 2000000005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

FileVersion fileVersion(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    FileVersion version;
    version.present = true;
    version.device = std::uint64_t(status.st_dev);
    version.inode = std::uint64_t(status.st_ino);
    version.size = std::uint64_t(status.st_size);
    version.modified = nanoseconds(status.st_mtim);
    // Kept beside the modification time, which a program can set back; the change time also moves
    // when only permissions or links change.
    version.changed = nanoseconds(status.st_ctim);
    return version;
}

std::string fileVersionText(const FileVersion& version) {
    if (!version.present)
        return "absent\n";
    return "present " + std::to_string(version.device) + " " + std::to_string(version.inode) + " " +
           std::to_string(version.size) + " " + std::to_string(version.modified) + " " +
           std::to_string(version.changed) + "\n";
}

std::optional<FileVersion> fileVersionFromText(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text == "absent")
        return FileVersion{};
    constexpr std::string_view present = "present";
    if (!text.starts_with(present))
        return std::nullopt;
    text.remove_prefix(present.size());
    FileVersion version;
    version.present = true;
    // Each number after one blank, the last ending the text.
    const auto next = [&text](auto& number) {
        if (!text.starts_with(' '))
            return false;
        text.remove_prefix(1);
        // from_chars skips no blanks and fails on a number too large for its field. From " 5 17
        // 300" the first call takes 5 and leaves " 17 300" for the next.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc())
            return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return true;
    };
    // The order must match fileVersionText(), and text left after the fifth number makes the whole
    // line invalid.
    if (!next(version.device) || !next(version.inode) || !next(version.size) ||
        !next(version.modified) || !next(version.changed) || !text.empty())
        return std::nullopt;
    return version;
}

bool changedOnDisk(const std::filesystem::path& path, const FileVersion& read) {
    return fileVersion(path) != read;
}

bool mayOverwrite(const std::filesystem::path& path, const FileVersion& read, MessageSink& sink) {
    if (!changedOnDisk(path, read))
        return true;
    const std::string name = toPathText(path);
    // Looks at the file again to choose the wording: one that was there and is gone is asked about
    // as removed. Other changes, also a file that has appeared since, get the overwrite question.
    const std::string text =
        read.present && !fileVersion(path).present
            ? "Het bestand " + name +
                  " is verwijderd of verplaatst sinds het werd geopend.\n\nWilt u het "
                  "opnieuw opslaan?"
            : "Het bestand " + name +
                  " is gewijzigd sinds het werd geopend, door een ander programma of "
                  "venster.\n\nWilt u het overschrijven? Die wijzigingen gaan dan "
                  "verloren.";
    return sink.show(text, "Opslaan", Buttons::YesNo, Icon::Warning) == AnswerYes;
}

} // namespace platform
