#include "velto/connection_string.h"

#include "framework/helpers/text_helpers.h"

namespace {

constexpr const char* dsnPrefix = "ODBC;DSN=";
constexpr const char* sqliteDriverPrefix = "DRIVER=SQLite3;Database=";

bool needsBraces(const std::string& value) {
    return value.find_first_of(";={}") != std::string::npos;
}

} // namespace

std::string ConnectionStringValue(const std::string& value) {
    if (!needsBraces(value))
        return value;
    return "{" + ReplaceStr(value, "}", "}}") + "}";
}

DataSourceText SplitDataSourceText(const std::string& text) {
    DataSourceText parts;
    // A "/" after the first character ends the user; the password runs to the
    // next "@", so the user may hold "@" and the password "/".
    size_t slash = text.find('/');
    size_t at =
        slash != std::string::npos && slash > 0 ? text.find('@', slash + 1) : std::string::npos;
    if (at != std::string::npos) {
        parts.user = text.substr(0, slash);
        parts.password = text.substr(slash + 1, at - slash - 1);
        parts.hasPasswordSeparator = true;
    } else {
        at = text.find('@');
        if (at == std::string::npos) {
            parts.name = text;
            return parts;
        }
        parts.user = text.substr(0, at);
    }
    parts.hasLogin = true;
    parts.name = text.substr(at + 1);
    return parts;
}

std::string DSNToConnectionString(const std::string& text) {
    const DataSourceText parts = SplitDataSourceText(text);
    std::string result = dsnPrefix + ConnectionStringValue(TrimStr(parts.name));
    if (!parts.hasLogin)
        return result;
    result += ";UID=" + ConnectionStringValue(TrimStr(parts.user));
    if (!parts.password.empty())
        result += ";PWD=" + ConnectionStringValue(parts.password);
    return result;
}

std::string SQLiteFileConnectionString(const std::string& path) {
    return sqliteDriverPrefix + ConnectionStringValue(path);
}
