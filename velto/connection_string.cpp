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

std::string DSNToConnectionString(const std::string& text) {
    size_t at = text.find('@');
    if (at == std::string::npos)
        return dsnPrefix + ConnectionStringValue(TrimStr(text));
    // A "/" in the user part separates the password; as the very first
    // character, or in the name, it is part of that text.
    size_t slash = text.find('/');
    bool hasPassword = slash != std::string::npos && slash > 0 && slash < at;
    std::string user = text.substr(0, hasPassword ? slash : at);
    std::string password = hasPassword ? text.substr(slash + 1, at - slash - 1) : "";
    std::string name = text.substr(at + 1);
    std::string result = dsnPrefix + ConnectionStringValue(TrimStr(name)) +
                         ";UID=" + ConnectionStringValue(TrimStr(user));
    if (!password.empty())
        result += ";PWD=" + ConnectionStringValue(password);
    return result;
}

std::string SQLiteFileConnectionString(const std::string& path) {
    return sqliteDriverPrefix + ConnectionStringValue(path);
}
