#include "platform/password_mask.h"

#include <array>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::string_view, 2> passwordKeys = {"PWD", "PASSWORD"};
constexpr std::string_view mask = "****";
// Where an unbraced value ends.
constexpr const char* itemEnds = ";\r\n\t";
// What a text built around a value may put right after it: "(PWD=****)."
constexpr std::string_view closingMarks = ")]}>'\",.:";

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

bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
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

// A key counts only as a name of its own, not inside another name ("MYPWD").
bool startsItem(const std::string& text, size_t at) {
    return at == 0 || !isNameCharacter(text[at - 1]);
}

size_t itemEnd(const std::string& text, size_t from) {
    size_t end = text.find_first_of(itemEnds, from);
    return end == std::string::npos ? text.size() : end;
}

// Where the closing brace of a braced value starting at `start` stands ("}}"
// is a brace inside it); npos when it is not closed.
size_t closingBrace(const std::string& text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] != '}')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '}')
            ++i;
        else
            return i;
    }
    return std::string::npos;
}

// A value that stops before its item ends (after its brace or a mask) ends there when only closing
// marks stand between it and a blank or the item's end, as in a text built around it; anything else
// up to the item's end may belong to the password and goes with it.
size_t endAfter(const std::string& text, size_t stop) {
    size_t next = stop;
    while (next < text.size() && closingMarks.find(text[next]) != std::string_view::npos)
        ++next;
    if (next == text.size() || isBlank(text[next]) || itemEnd(text, next) == next)
        return stop;
    return itemEnd(text, stop);
}

// End of a value: a braced value runs to its closing brace (an unclosed one to
// the end of the text), a value masked before to the end of its mask, a quoted
// one to the end of the item its closing quote stands in, any other value to
// the item's end.
size_t valueEnd(const std::string& text, size_t start) {
    if (text.compare(start, mask.size(), mask) == 0)
        return endAfter(text, start + mask.size());
    if (start == text.size())
        return start;
    const char first = text[start];
    if (first == '{') {
        const size_t close = closingBrace(text, start);
        return close == std::string::npos ? text.size() : endAfter(text, close + 1);
    }
    if (first == '"' || first == '\'') {
        const size_t close = text.find(first, start + 1);
        if (close != std::string::npos)
            return itemEnd(text, close + 1);
    }
    return itemEnd(text, start);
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
