#include "talvenor/shell/programma_database_source.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "framework/helpers/text_helpers.h"
#include "platform/password_mask.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "velto/connection_string.h"
#include "velto/data_source_setting.h"

namespace {

constexpr const char* fileExtensions[] = {".db", ".sqlite"};
constexpr const char* passwordMask = "****";
// A program database is made by its create command; a mistyped path must not
// leave an empty database that counts as connected.
constexpr const char* existingFileOnly = ";NoCreat=1";
constexpr const char* driverKey = "Driver";
constexpr const char* databaseKey = "Database";
constexpr const char* sqliteDriverWord = "sqlite";
// Seconds the SQLite driver waits for a file another program holds locked;
// unset: the library's own short wait.
constexpr const char* lockWaitVariable = "VARNHOLT_DATABASE_WAIT";
constexpr int maximumLockWait = 3600;

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool namesFile(const std::string& text) {
    if (!text.empty() && (text.front() == '/' || text.front() == '~'))
        return true;
    const std::string lower = platform::toLower(text);
    for (const char* extension : fileExtensions) {
        if (endsWith(lower, extension))
            return true;
    }
    return false;
}

// "~" and "~/..." are the home folder; "~name" is left to the driver.
std::string expandHome(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (!home || path.empty() || path.front() != '~' || (path.size() > 1 && path[1] != '/'))
        return path;
    return platform::toPathText(home) + path.substr(1);
}

// ";Timeout=" with the wait the environment asks for, in milliseconds.
std::string lockWait() {
    const char* text = std::getenv(lockWaitVariable);
    if (!text)
        return "";
    const std::string_view seconds(text);
    int value = -1;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (error != std::errc() || end != seconds.data() + seconds.size() || value < 0)
        return "";
    return ";Timeout=" + std::to_string(std::min(value, maximumLockWait) * 1000);
}

} // namespace

ProgramDatabaseSource::ProgramDatabaseSource(const std::string& text)
    : text_(text), isFile_(namesFile(TrimStr(text))) {
    if (isFile_) {
        path_ = expandHome(ReplaceStr(TrimStr(text), "\\", "/"));
        return;
    }
    const DataSourceText parts = SplitDataSourceText(text);
    readable_ = parts.hasLogin || text.find('/') == std::string::npos;
    name_ = TrimStr(parts.name);
}

std::string ProgramDatabaseSource::ConnectionString() const {
    if (isFile_)
        return SQLiteFileConnectionString(path_) + existingFileOnly + lockWait();
    if (!readable_)
        return "";
    return DSNToConnectionString(text_) + (IsSQLiteDataSource() ? lockWait() : "");
}

std::string ProgramDatabaseSource::Shown() const {
    if (isFile_)
        return text_;
    if (!readable_)
        return passwordMask;
    const DataSourceText parts = SplitDataSourceText(text_);
    if (parts.password.empty())
        return platform::maskPasswords(text_);
    return parts.user + "/" + passwordMask + "@" + platform::maskPasswords(parts.name);
}

bool ProgramDatabaseSource::IsSQLiteDataSource() const {
    return !isFile_ && readable_ &&
           platform::toLower(DataSourceSetting(name_, driverKey)).find(sqliteDriverWord) !=
               std::string::npos;
}

std::optional<std::string> ProgramDatabaseSource::MissingSQLiteFile() const {
    if (!IsSQLiteDataSource())
        return std::nullopt;
    const std::string database = DataSourceSetting(name_, databaseKey);
    std::error_code error;
    if (!database.empty() && std::filesystem::exists(platform::toNativePath(database), error))
        return std::nullopt;
    return database;
}
