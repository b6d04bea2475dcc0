/*
 * Reads and writes per-user settings kept as text in INI files. The typed readers of SettingsStore
 * (text, path, integer) all go through the virtual find(), and its setters through write(), so a
 * store only has to supply the raw text. IniSettingsStore keeps no contents in memory: find()
 * parses the file afresh, and write(), writeAll() and remove() hand their edit to change(), which
 * locks, loads, edits and replaces the file. File errors do not reach the caller as FileError
 * there; they become an absent value or false.
 */
#include "platform/settings_store.h"

#include <charconv>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/file_status.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* makerFolder = "Varnholt";

// A variable that is set but empty counts as not set; both give an empty path.
fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

// A missing file is an empty one; an unreadable one throws FileError.
IniFile load(const fs::path& file) {
    return fileExists(file) ? IniFile::parse(readFile(file)) : IniFile();
}

} // namespace

std::string SettingsStore::text(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return find(section, key).value_or(std::string(fallback));
}

std::optional<std::string> SettingsStore::findPath(std::string_view section,
                                                   std::string_view key) const {
    const std::optional<std::string> stored = find(section, key);
    // The stored text is first turned back into the system's bytes, then into path text in which a
    // backslash stays a letter.
    return stored ? std::optional(pathTextKeepingBackslashes(toSystemBytes(*stored)))
                  : std::nullopt;
}

std::string SettingsStore::path(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    return findPath(section, key).value_or(std::string(fallback));
}

int SettingsStore::integer(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> stored = find(section, key);
    if (!stored)
        return fallback;
    // Blanks and tabs around the number are dropped, but what remains must be a number to its last
    // character: " 42 " gives 42, while "42x", "4 2", "+42", an empty text and a number too large
    // for int give the fallback.
    std::string_view digits = *stored;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t'))
        digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty()
               ? value
               : fallback;
}

// Stops at the first value that cannot be stored; those written before it stay. IniSettingsStore
// overrides this to keep all or none.
bool SettingsStore::writeAll(std::string_view section, const Values& values) {
    for (const auto& [key, value] : values)
        if (!write(section, key, value))
            return false;
    return true;
}

bool SettingsStore::setInteger(std::string_view section, std::string_view key, int value) {
    return write(section, key, std::to_string(value));
}

fs::path settingsFolder() {
    if (fs::path moved = environmentPath("VARNHOLT_CONFIG_DIR"); !moved.empty())
        return moved;
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (fs::path config = environmentPath("XDG_CONFIG_HOME"); config.is_absolute())
        return config / makerFolder;
    fs::path home = environmentPath("HOME");
    // Reached when HOME is not set or empty; the account's entry then supplies the folder.
    if (home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
            home = user->pw_dir;
    return home / ".config" / makerFolder;
}

IniSettingsStore IniSettingsStore::forApplication(std::string_view application) {
    return IniSettingsStore(settingsFolder() / (windows1252ToUtf8(application) + ".ini"));
}

std::optional<std::string> IniSettingsStore::find(std::string_view section,
                                                  std::string_view key) const {
    try {
        const std::optional<std::string> value =
            load(file_).value(windows1252ToUtf8(section), windows1252ToUtf8(key));
        // As written: a path keeps the letters Windows-1252 lacks and the
        // bytes that are no UTF-8.
        return value ? std::optional(pathTextFromSystemBytes(*value)) : std::nullopt;
    } catch (const FileError&) {
        // A file that cannot be read looks the same to the caller as a missing key, so the readers
        // give their fallback.
        return std::nullopt;
    }
}

// Runs one edit of the file from lock to replacement. apply gets the parsed file and returns
// whether the edit may be kept; true comes back only after the file has been replaced.
template <typename Change> bool IniSettingsStore::change(Change&& apply) {
    try {
        std::error_code error;
        fs::create_directories(file_.parent_path(), error);
        // Held while the change reads, edits and rewrites the file.
        const FileLock lock(file_.string() + ".lock", kFileLockWait);
        // Without the lock nothing is read or written: another program's change could be lost
        // between load() and replaceFile().
        if (!lock.held())
            return false;
        // Loaded under the lock, so that the edit starts from what the last writer left.
        IniFile ini = load(file_);
        // A refused edit ends here with the file untouched, as only the copy in memory was
        // changed.
        if (!apply(ini))
            return false;
        replaceFile(file_, ini.text());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool IniSettingsStore::write(std::string_view section, std::string_view key,
                             std::string_view value) {
    return change([&](IniFile& ini) {
        return ini.setValue(windows1252ToUtf8(section), windows1252ToUtf8(key),
                            toSystemBytes(value));
    });
}

bool IniSettingsStore::writeAll(std::string_view section, const Values& values) {
    // All values go into one copy in memory: if the third of five is refused, the first two are
    // dropped with it.
    return change([&](IniFile& ini) {
        for (const auto& [key, value] : values)
            if (!ini.setValue(windows1252ToUtf8(section), windows1252ToUtf8(key),
                              toSystemBytes(value)))
                return false;
        return true;
    });
}

bool IniSettingsStore::remove(std::string_view section, std::string_view key) {
    return change([&](IniFile& ini) {
        ini.remove(windows1252ToUtf8(section), windows1252ToUtf8(key));
        // Whether there was anything to remove makes no difference; true says that the file was
        // rewritten.
        return true;
    });
}

} // namespace platform
