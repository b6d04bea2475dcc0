#include "velto/connection_string.h"

#include <algorithm>
#include <utility>

#include "framework/helpers/text_helpers.h"

namespace {

constexpr const char* dsnPrefix = "ODBC;DSN=";
constexpr const char* sqliteDriverPrefix = "DRIVER=SQLite3;Database=";

constexpr const char* keyMarks = "[]{}(),;?*=!@/\\~";

bool needsBraces(const std::string& value) {
    return value.find_first_of(";={}") != std::string::npos;
}

// The value of a braced item from its opening brace at `start` ("}}" is a
// brace inside it) and where the item ends after it; nothing when the brace
// is not closed or more than blanks follow it.
std::optional<std::pair<std::string, size_t>> bracedValue(const std::string& text, size_t start) {
    std::string value;
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] != '}') {
            value += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '}') {
            value += '}';
            ++i;
            continue;
        }
        const size_t end = std::min(text.find(';', i + 1), text.size());
        if (!TrimStr(text.substr(i + 1, end - i - 1)).empty())
            return std::nullopt;
        return std::make_pair(value, end);
    }
    return std::nullopt;
}

// The value of a quoted item from its opening quote at `start` (to the next
// such quote, whatever ";" it holds) and where the item ends after it;
// nothing when the quote is not closed or more than blanks follow it.
std::optional<std::pair<std::string, size_t>> quotedValue(const std::string& text, size_t start) {
    const size_t close = text.find(text[start], start + 1);
    if (close == std::string::npos)
        return std::nullopt;
    const size_t end = std::min(text.find(';', close + 1), text.size());
    if (!TrimStr(text.substr(close + 1, end - close - 1)).empty())
        return std::nullopt;
    return std::make_pair(text.substr(start + 1, close - start - 1), end);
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

std::optional<std::vector<ConnectionTextItem>> ReadConnectionTextItems(const std::string& text) {
    std::vector<ConnectionTextItem> items;
    size_t start = 0;
    while (start < text.size()) {
        const size_t equals = text.find('=', start);
        const size_t itemEnd = std::min(text.find(';', start), text.size());
        if (equals > itemEnd) {
            if (!TrimStr(text.substr(start, itemEnd - start)).empty())
                return std::nullopt;
            start = itemEnd + 1;
            continue;
        }
        ConnectionTextItem item;
        item.key = TrimStr(text.substr(start, equals - start));
        if (item.key.empty() || item.key.find_first_of(keyMarks) != std::string::npos)
            return std::nullopt;
        const size_t valueStart = text.find_first_not_of(" \t", equals + 1);
        const char opening = valueStart == std::string::npos ? '\0' : text[valueStart];
        if (opening == '{' || opening == '"' || opening == '\'') {
            const auto enclosed =
                opening == '{' ? bracedValue(text, valueStart) : quotedValue(text, valueStart);
            if (!enclosed)
                return std::nullopt;
            item.value = enclosed->first;
            start = enclosed->second + 1;
        } else {
            item.value = TrimStr(text.substr(equals + 1, itemEnd - equals - 1));
            start = itemEnd + 1;
        }
        items.push_back(std::move(item));
    }
    return items;
}
