/*
 * Trims, compares, replaces and cuts byte strings. Comparison builds on TrimView and ToUpper, and
 * the cutting functions share cutAt, which returns the front of the caller's string and erases it
 * together with the separator. Repeated calls therefore walk through a list, with the caller's
 * string as the only state. The variants differ in what they do when the separator is missing.
 */
#include "framework/helpers/text_helpers.h"

#include "platform/text.h"

#include <algorithm>

namespace {

constexpr char doubleQuote = '"';
constexpr char singleQuote = '\'';

bool isWhiteSpace(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

// The part is copied before the erase, which would otherwise destroy it. A separatorLength of 0
// with position at the end takes the whole text.
std::string cutAt(std::string& text, std::size_t position, std::size_t separatorLength) {
    std::string part = text.substr(0, position);
    text.erase(0, position + separatorLength);
    return part;
}

} // namespace

long StrToLong(std::string_view text) {
    return platform::readInteger(text).value;
}

std::string TrimStr(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view TrimView(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ToUpper(std::string_view text) {
    return platform::toUpper(text);
}

std::string KeyText(std::string_view text) {
    return ToUpper(TrimStr(text));
}

bool SameKeyText(std::string_view first, std::string_view second) {
    first = TrimView(first);
    second = TrimView(second);
    // The case mapping keeps every text's length, so most pairs are told
    // apart, or alike, without mapping them.
    if (first == second)
        return true;
    if (first.size() != second.size())
        return false;
    return ToUpper(first) == ToUpper(second);
}

long CountChar(std::string_view text, char character) {
    return long(std::count(text.begin(), text.end(), character));
}

std::string ReplaceStr(std::string_view text, std::string_view search,
                       std::string_view replacement) {
    // An empty search text would be found at start each time without moving it on, so the loop
    // below would not end.
    if (search.empty())
        return std::string(text);
    std::string result;
    std::size_t start = 0;
    // Matches are sought in the source and never in result, so a replacement that contains the
    // search text is not replaced again.
    for (auto found = text.find(search); found != text.npos; found = text.find(search, start)) {
        result.append(text.substr(start, found - start)).append(replacement);
        start = found + search.size();
    }
    return result.append(text.substr(start));
}

std::string ReplaceOutsideQuotes(std::string_view text, std::string_view search,
                                 std::string_view replacement) {
    if (search.empty())
        return std::string(text);
    std::string result;
    long doubleQuotes = 0;
    long singleQuotes = 0;
    std::size_t start = 0;
    for (auto found = text.find(search); found != text.npos; found = text.find(search, start)) {
        const auto before = text.substr(start, found - start);
        // The counts run on over the whole text, but take in just the stretches between matches,
        // so quotes within a match leave them unchanged.
        doubleQuotes += CountChar(before, doubleQuote);
        singleQuotes += CountChar(before, singleQuote);
        // In a=1 "b=2" the first "=" has no quotes before it and is replaced; the second has one
        // double quote before it, an odd number, and is put back as it was.
        const bool outside = doubleQuotes % 2 == 0 && singleQuotes % 2 == 0;
        result.append(before).append(outside ? replacement : search);
        start = found + search.size();
    }
    return result.append(text.substr(start));
}

std::string sGetNextPart(std::string& text, std::string_view separator) {
    const auto found = text.find(separator);
    if (found == text.npos)
        return cutAt(text, text.size(), 0);
    return cutAt(text, found, separator.size());
}

std::string sGetNextPartNoCase(std::string& text, std::string_view separator, bool exact) {
    // Upper-casing keeps the length, so a position found in the mapped copy also holds in text. An
    // empty separator is found at 0, so the size - 1 below cannot wrap round.
    const auto found = exact ? text.find(separator) : ToUpper(text).find(ToUpper(separator));
    if (found != text.npos)
        return cutAt(text, found, separator.size());
    // Callers rely on this: a longer separator costs the text its first
    // (separator length - 1) characters.
    text.erase(0, std::min(text.size(), separator.size() - 1));
    return {};
}

std::string sGetPartBefore(std::string& text, std::string_view separator) {
    // The test comes first because sGetNextPart would hand over the whole text and empty it when
    // the separator is missing.
    if (text.find(separator) == text.npos)
        return {};
    return sGetNextPart(text, separator);
}

std::string sGetKeyValue(std::string_view text, std::string_view key) {
    // The added blanks let the first and last items match like those in the middle, and guarantee
    // a blank after the value for the find that ends it.
    const std::string padded = " " + std::string(text) + " ";
    // The blank before the key and the "=" after it keep KLEUR from matching within XKLEUR=rood.
    const std::string item = " " + std::string(key) + "=";
    const auto found = padded.find(item);
    if (found == padded.npos)
        return {};
    const auto valueStart = found + item.size();
    // For "A= B=2" and key A the value starts at 3, where the next blank also stands, so the
    // length is 0 and the value empty.
    return padded.substr(valueStart, padded.find(' ', valueStart) - valueStart);
}
