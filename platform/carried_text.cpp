/*
 * Keeps a bare carrier mark in Windows-1252 text from being read as the start of a carried
 * character, and keeps a cut from splitting one.
 */
#include "platform/carried_text.h"

#include "platform/text.h"

namespace platform {
namespace {

constexpr std::size_t carriedDigits = 6;

} // namespace

// A mark that would read as a carried form with what follows it goes out as the carried U+0081
// instead; any other stays bare.
std::string markReadBefore(std::string_view behind) {
    std::string form(1, carrierMark);
    form.append(behind.substr(0, carriedDigits));
    return carriedCharacterLength(form) ? carriedCharacter(char32_t(0x81))
                                        : std::string(1, carrierMark);
}

std::string escapeCarrierMarks(std::string_view windows1252) {
    if (windows1252.find(carrierMark) == std::string_view::npos)
        return std::string(windows1252);
    std::string out;
    out.reserve(windows1252.size());
    for (std::size_t i = 0; i < windows1252.size(); ++i)
        if (windows1252[i] == carrierMark)
            out += markReadBefore(windows1252.substr(i + 1));
        else
            out += windows1252[i];
    return out;
}

std::size_t wholeCharactersWithin(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size())
        return text.size();
    // A carried form's digits hold no mark: only one that starts within its
    // length before the cut can reach past it.
    const std::size_t from = bytes >= carriedDigits ? bytes - carriedDigits : 0;
    // With a cut at 10, marks at 4 to 9 are looked at: a form at 3 ends just before 10, but one at
    // 4 would be split, so the cut moves back to 4.
    const std::size_t mark = text.substr(from, bytes - from).rfind(carrierMark);
    if (mark != std::string_view::npos && carriedCharacterLength(text.substr(from + mark)))
        return from + mark;
    return bytes;
}

} // namespace platform
