#include "platform/password_mask.h"

#include <array>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::string_view, 2> passwordKeys = {"PWD", "PASSWORD"};
constexpr std::string_view mask = "****";

bool startsWithNoCase(const std::string& text, size_t at, std::string_view key) {
    if (text.size() - at < key.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != key[i])
            return false;
    }
    return true;
}

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

// Where the value of a key item starting at `at` begins: after the key, blanks,
// "=" and blanks; npos when the key does not stand there.
size_t valueStart(const std::string& text, size_t at, std::string_view key) {
    if (!startsWithNoCase(text, at, key))
        return std::string::npos;
    size_t position = at + key.size();
    while (position < text.size() && isBlank(text[position]))
        ++position;
    if (position == text.size() || text[position] != '=')
        return std::string::npos;
    ++position;
    while (position < text.size() && isBlank(text[position]))
        ++position;
    return position;
}

// A key counts only at the start of an item, not inside another key's name.
bool startsItem(const std::string& text, size_t at) {
    return at == 0 || text[at - 1] == ';' || std::isspace(static_cast<unsigned char>(text[at - 1]));
}

// End of a value: a braced value runs to its closing brace ("}}" is a brace
// inside it), a value masked before to the end of its mask (so a text built
// around a masked value keeps its words), any other value to the next ";" or
// line end.
size_t valueEnd(const std::string& text, size_t start) {
    if (text.compare(start, mask.size(), mask) == 0 &&
        (start + mask.size() == text.size() || isBlank(text[start + mask.size()])))
        return start + mask.size();
    if (start < text.size() && text[start] == '{') {
        for (size_t i = start + 1; i < text.size(); ++i) {
            if (text[i] != '}')
                continue;
            if (i + 1 < text.size() && text[i + 1] == '}')
                ++i;
            else
                return i + 1;
        }
        return text.size();
    }
    size_t end = text.find_first_of(";\r\n\t", start);
    return end == std::string::npos ? text.size() : end;
}

} // namespace

std::string maskPasswords(const std::string& text) {
    std::string result;
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        for (std::string_view key : passwordKeys) {
            size_t start = startsItem(text, at) ? valueStart(text, at, key) : std::string::npos;
            if (start == std::string::npos)
                continue;
            result.append(text, copied, start - copied);
            result += mask;
            copied = valueEnd(text, start);
            at = copied - 1;
            break;
        }
    }
    result.append(text, copied, std::string::npos);
    return result;
}

} // namespace platform
