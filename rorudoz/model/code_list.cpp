/*
 * Builds the code list that checks return. AddErrorCode starts a new list when there are no codes
 * yet, and otherwise tests the form of the old list before it extends it.
 */
#include "rorudoz/model/code_list.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* malformedMarker = "9999.";

// 7 becomes "0007". A code above 9999 would take five digits and make the next addition see a
// malformed list.
std::string fourDigits(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", code);
    return text;
}

// "dddd;dddd." and so on: codes of four digits, ";" between, "." at the end.
bool isWellFormed(const std::string& list) {
    // Each entry takes five characters, four digits and its end mark.
    if (list.size() % 5 != 0)
        return false;
    for (std::size_t start = 0; start < list.size(); start += 5) {
        const bool digits = std::all_of(list.begin() + long(start), list.begin() + long(start) + 4,
                                        [](char c) { return c >= '0' && c <= '9'; });
        const char end = list[start + 4];
        const char expected = start + 5 == list.size() ? '.' : ';';
        if (!digits || end != expected)
            return false;
    }
    return true;
}

} // namespace

std::string AddErrorCode(const std::string& codeList, int code) {
    if (codeList.empty() || codeList == validCodeList)
        return fourDigits(code) + ".";
    if (!isWellFormed(codeList))
        return malformedMarker;
    // The final "." makes way for ";": "0003." with code 12 becomes "0003;0012.".
    return codeList.substr(0, codeList.size() - 1) + ";" + fourDigits(code) + ".";
}
