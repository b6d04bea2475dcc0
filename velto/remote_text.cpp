/*
 * Writes and parses the TAB-separated items of a message and the colon-separated parts within a
 * by-reference item. Escaping replaces the TABs inside a value by a marker, so that those left in
 * a message are separators; cutting therefore comes before unescaping. Malformed items are not
 * reported: missing parts keep the defaults of RapiItemParts.
 */
#include "velto/remote_text.h"

namespace {

constexpr std::string_view escapedTab = ":RAPI-TAB:";

// Searches only the source text, so what it inserts is not searched again. from must not be empty,
// since start would then never advance.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos;
         start = found + from.size()) {
        result.append(text.substr(start, found - start));
        result.append(to);
    }
    result.append(text.substr(start));
    return result;
}

} // namespace

std::string RapiEscape(std::string_view text) {
    return replaceAll(text, "\t", escapedTab);
}

std::string RapiUnescape(std::string_view text) {
    return replaceAll(text, escapedTab, "\t");
}

std::vector<std::string> RapiCutItems(std::string_view text) {
    std::vector<std::string> items;
    // "a\t\tb\t" gives "a", "" and "b"; anything behind the last TAB is dropped, so a caller has
    // to add it itself.
    for (std::size_t tab; (tab = text.find('\t')) != std::string_view::npos;
         text.remove_prefix(tab + 1))
        items.push_back(RapiUnescape(text.substr(0, tab)));
    return items;
}

std::string RapiReferenceItem(unsigned long long address, rpType type, std::string_view value) {
    return std::string(rapiReferencePrefix) + std::to_string(address) + ":" +
           std::to_string(int(type)) + ":" + std::string(value);
}

std::string RapiChangedItem(unsigned long long address, const RapiReference& reference) {
    return std::string(rapiChangedPrefix) + std::to_string(address) + ":" +
           std::to_string(int(reference.Type())) + ":" + RapiEscape(reference.ValueText()) + "\t";
}

RapiItemParts RapiSplitItem(std::string_view item) {
    RapiItemParts parts;
    // "CHANGED-RAPI-RP:4096:2:a:b" gives address 4096, type 2 and value "a:b": colons past the
    // third belong to the value.
    std::size_t first = item.find(':');
    std::size_t second = first == std::string_view::npos ? first : item.find(':', first + 1);
    std::size_t third = second == std::string_view::npos ? second : item.find(':', second + 1);
    if (first == std::string_view::npos)
        return parts;
    parts.address = (unsigned long long)RapiNumber(item.substr(first + 1, second - first - 1));
    if (second == std::string_view::npos)
        return parts;
    long long type = RapiNumber(item.substr(second + 1, third - second - 1));
    // A number outside the enum, such as 7, falls back to rpType_Int, so callers can switch on the
    // type without a range check.
    parts.type = type >= rpType_Int && type <= rpType_Buffer ? rpType(type) : rpType_Int;
    if (third != std::string_view::npos)
        parts.value = item.substr(third + 1);
    return parts;
}

bool RapiStartsWith(std::string_view text, std::string_view prefix, std::size_t minimumLength) {
    // The text must be longer than minimumLength, so with the prefix's own length a bare prefix
    // does not match.
    return text.size() > minimumLength && text.substr(0, prefix.size()) == prefix;
}
