#include "delvo3/model/string_helpers.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace delvo3 {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipWhiteSpace(std::string_view text) {
    const auto start = text.find_first_not_of(kWhiteSpace);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::string takeToken(std::string& text, std::size_t at, std::size_t separatorLength) {
    std::string token = text.substr(0, at);
    text.erase(0, at + separatorLength);
    return token;
}

} // namespace

std::string sGetNextToken(std::string& text, std::string_view separator, int exact) {
    const auto at = exact != 0 ? text.find(separator) : sUpper(text).find(sUpper(separator));
    if (at == std::string::npos) {
        return {};
    }
    return takeToken(text, at, separator.size());
}

std::string sGetNextItem(std::string& text, std::string_view separator) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        std::string item;
        item.swap(text);
        return item;
    }
    return takeToken(text, at, separator.size());
}

std::string sTrim(std::string_view text) {
    const auto start = text.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto end = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(start, end - start + 1));
}

std::string sReplaceAll(std::string_view text, std::string_view find,
                        std::string_view replacement) {
    if (find.empty()) {
        return std::string(text);
    }
    std::string result;
    std::size_t from = 0;
    for (auto at = text.find(find); at != std::string_view::npos; at = text.find(find, from)) {
        result.append(text.substr(from, at - from)).append(replacement);
        from = at + find.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string sSubString(std::string_view text, int start, int count) {
    const int length = static_cast<int>(text.size());
    if (start < 1 || count < 0 || start + count > length + 1) {
        return std::string(text);
    }
    return std::string(text.substr(start - 1, count));
}

std::string sUpper(std::string_view text) {
    return platform::toUpper(text);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}

std::int32_t StrToInt(std::string_view text) {
    text = skipWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
    for (char c : text) {
        if (!isDigit(c)) {
            break;
        }
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    value = negative ? -value : std::min(value, kLimit - 1);
    return static_cast<std::int32_t>(value);
}

double StrToDouble(std::string_view text) {
    text = skipWhiteSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return 0.0;
        }
    }
    // Only a decimal form counts: no "inf", "nan" or hexadecimal.
    const auto firstDigit = text.substr(text.starts_with('-') ? 1 : 0);
    if (firstDigit.empty() || !(isDigit(firstDigit.front()) || firstDigit.front() == '.')) {
        return 0.0;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return result.ec == std::errc{} ? value : 0.0;
}

} // namespace delvo3
