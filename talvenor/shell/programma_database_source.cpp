#include "talvenor/shell/programma_database_source.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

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
// One of these names what a connection text connects to.
constexpr const char* sourceKeys[] = {"DSN", "DRIVER", "FILEDSN"};
constexpr const char* dsnKey = "DSN";
constexpr const char* databaseKey = "Database";
constexpr const char* sqliteDriverWord = "sqlite";
// Seconds the SQLite driver waits for a file another program holds locked;
// unset: the library's own short wait.
constexpr const char* lockWaitVariable = "VARNHOLT_DATABASE_WAIT";
constexpr int maximumLockWait = 3600;
// The library's wait when the connection text sets none.
constexpr std::chrono::milliseconds libraryLockWait{5000};
// Long enough for the driver to take it as set (0 is its own long default).
constexpr long long quickLockWait = 1;

// The value of a connection text's item (key in capitals); empty without it.
std::string itemValue(const std::vector<ConnectionTextItem>& items, const std::string& key) {
    for (const ConnectionTextItem& item : items) {
        if (platform::toUpper(item.key) == key)
            return item.value;
    }
    return "";
}

bool namesSource(const std::vector<ConnectionTextItem>& items) {
    return std::any_of(items.begin(), items.end(), [](const ConnectionTextItem& item) {
        const std::string key = platform::toUpper(item.key);
        return std::find(std::begin(sourceKeys), std::end(sourceKeys), key) != std::end(sourceKeys);
    });
}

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

// Seconds VARNHOLT_DATABASE_WAIT asks for; nothing when unset or no number.
std::optional<int> askedLockWait() {
    const char* text = std::getenv(lockWaitVariable);
    if (!text)
        return std::nullopt;
    const std::string_view seconds(text);
    int value = -1;
    const auto [end, error] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (error != std::errc() || end != seconds.data() + seconds.size() || value < 0)
        return std::nullopt;
    return std::min(value, maximumLockWait);
}

std::string timeoutItem(long long milliseconds) {
    return ";Timeout=" + std::to_string(milliseconds);
}

// ";Timeout=" with the wait the environment asks for, in milliseconds.
std::string lockWait() {
    const std::optional<int> seconds = askedLockWait();
    return seconds ? timeoutItem(std::chrono::milliseconds(std::chrono::seconds(*seconds)).count())
                   : "";
}

// The connection text with each ";KEY=value" of `own` whose key it does not
// give itself. They go first: the SQLite driver takes the first item of a
// key and knows no braces or quotes, so after a value holding a ";" it would
// miss them.
std::string WithOwnItems(const std::string& connection, const std::string& own) {
    const auto items = ReadConnectionTextItems(connection);
    std::string result;
    std::string rest = own.substr(1);
    while (!rest.empty()) {
        const std::string item = sGetNextPart(rest, ";");
        const std::string key = platform::toUpper(item.substr(0, item.find('=')));
        if (!items || !std::any_of(items->begin(), items->end(), [&key](const auto& given) {
                return platform::toUpper(given.key) == key;
            }))
            result += item + ";";
    }
    return result + connection;
}

} // namespace

ProgramDatabaseSource::ProgramDatabaseSource(const std::string& text) : text_(text) {
    // Read first: its values may hold a "/", "@" or a file's name.
    if (const auto items = ReadConnectionTextItems(text); items && namesSource(*items)) {
        isConnectionText_ = true;
        name_ = itemValue(*items, dsnKey);
        driver_ = itemValue(*items, platform::toUpper(driverKey));
        database_ = itemValue(*items, platform::toUpper(databaseKey));
        return;
    }
    isFile_ = namesFile(TrimStr(text));
    if (isFile_) {
        path_ = expandHome(ReplaceStr(TrimStr(text), "\\", "/"));
        return;
    }
    const DataSourceText parts = SplitDataSourceText(text);
    readable_ = parts.hasLogin || text.find('/') == std::string::npos;
    name_ = TrimStr(parts.name);
}

std::string ProgramDatabaseSource::ConnectionString() const {
    return connectionString(lockWait());
}

std::string ProgramDatabaseSource::QuickConnectionString() const {
    return connectionString(timeoutItem(quickLockWait));
}

std::chrono::milliseconds ProgramDatabaseSource::LockWait() const {
    const std::optional<int> seconds = askedLockWait();
    return seconds ? std::chrono::milliseconds(std::chrono::seconds(*seconds)) : libraryLockWait;
}

bool ProgramDatabaseSource::IsSQLite() const {
    return isFile_ || IsSQLiteDataSource();
}

std::string ProgramDatabaseSource::connectionString(const std::string& wait) const {
    if (isFile_)
        return SQLiteFileConnectionString(path_) + existingFileOnly + wait;
    if (isConnectionText_) {
        std::string connection = TrimStr(text_);
        while (!connection.empty() && connection.back() == ';')
            connection.pop_back();
        return IsSQLiteDataSource() ? WithOwnItems(connection, existingFileOnly + wait)
                                    : connection;
    }
    if (!readable_)
        return "";
    return DSNToConnectionString(text_) + (IsSQLiteDataSource() ? wait : "");
}

std::string ProgramDatabaseSource::Shown() const {
    if (isFile_)
        return text_;
    if (isConnectionText_)
        return platform::maskPasswords(text_);
    if (!readable_)
        return passwordMask;
    const DataSourceText parts = SplitDataSourceText(text_);
    if (parts.password.empty())
        return platform::maskPasswords(text_);
    return parts.user + "/" + passwordMask + "@" + platform::maskPasswords(parts.name);
}

bool ProgramDatabaseSource::NamesServer() const {
    if (isFile_ || !readable_ || name_.empty())
        return false;
    const std::size_t colon = name_.rfind(':');
    const bool port = colon != std::string::npos && colon + 1 < name_.size() &&
                      std::all_of(name_.begin() + static_cast<std::ptrdiff_t>(colon) + 1,
                                  name_.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!port && name_.find('@') == std::string::npos)
        return false;
    return DataSourceSetting(name_, driverKey).empty();
}

bool ProgramDatabaseSource::IsSQLiteDataSource() const {
    if (isFile_ || !readable_)
        return false;
    const std::string driver =
        isConnectionText_ && !driver_.empty() ? driver_ : DataSourceSetting(name_, driverKey);
    return platform::toLower(driver).find(sqliteDriverWord) != std::string::npos;
}

std::string ProgramDatabaseSource::SQLiteFile() const {
    if (isFile_)
        return path_;
    if (!IsSQLiteDataSource())
        return "";
    return isConnectionText_ ? database_ : DataSourceSetting(name_, databaseKey);
}

std::filesystem::path ProgramDatabaseSource::SQLiteFilePath() const {
    const std::string file = SQLiteFile();
    if (file.empty())
        return {};
    // The driver takes a connection text's value as the system's bytes.
    return isConnectionText_ ? std::filesystem::path(platform::toSystemBytes(file))
                             : platform::toNativePath(file);
}

std::optional<std::string> ProgramDatabaseSource::MissingSQLiteFile() const {
    // A connection text is refused by the driver itself (NoCreat).
    if (isConnectionText_ || !IsSQLiteDataSource())
        return std::nullopt;
    const std::string database = DataSourceSetting(name_, databaseKey);
    std::error_code error;
    if (!database.empty() && std::filesystem::exists(SQLiteFilePath(), error))
        return std::nullopt;
    return database;
}
