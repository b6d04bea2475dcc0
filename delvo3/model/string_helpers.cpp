/*
 * Cuts texts at separators and positions, and prepares values with control characters for
 * messages. The functions share no state; sGetNextToken alone changes its argument, so calling it
 * repeatedly walks through a text.
 */
#include "delvo3/model/string_helpers.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace delvo3 {

std::string sGetNextToken(std::string& text, std::string_view separator, int exact) {
    if (exact != 0) {
        return sGetPartBefore(text, separator);
    }
    // The position found in the upper-cased copy cuts the original, so both must have their bytes
    // in the same places.
    const auto at = ToUpper(text).find(ToUpper(separator));
    if (at == std::string::npos) {
        return {};
    }
    std::string token = text.substr(0, at);
    text.erase(0, at + separator.size());
    return token;
}

std::string sSubString(std::string_view text, int start, int count) {
    const int length = static_cast<int>(text.size());
    // For "abcd", start 3 and count 2 add up to 5, which is length + 1, and give "cd"; count 3
    // gives the whole text.
    if (start < 1 || count < 0 || start + count > length + 1) {
        return std::string(text);
    }
    return std::string(text.substr(start - 1, count));
}

std::string MetStuurtekensBenoemd(std::string_view waarde) {
    std::string uit;
    const auto code = [&uit](unsigned c) {
        char tekst[16];
        std::snprintf(tekst, sizeof tekst, "<%02X>", c);
        uit += tekst;
    };
    for (std::size_t i = 0; i < waarde.size();) {
        char32_t gedragen = 0;
        // A carried character is copied whole, before the byte tests below can take it apart.
        if (const std::size_t lengte =
                platform::carriedCharacterLength(waarde.substr(i), &gedragen)) {
            if (gedragen == static_cast<unsigned char>(platform::carrierMark)) {
                code(gedragen);
            } else {
                uit.append(waarde, i, lengte);
            }
            i += lengte;
            continue;
        }
        const char c = waarde[i++];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            uit += "<tab>";
        } else if (c == '\n' || c == '\r') {
            // Each byte is named separately, so "\r\n" shows as two line ends.
            uit += "<regeleinde>";
        } else if (byte < ' ' || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
                   byte == 0x9D) {
            code(byte);
        } else {
            uit += c;
        }
    }
    return uit;
}

bool HeeftXmlVreemdStuurteken(std::string_view tekst) {
    return std::any_of(tekst.begin(), tekst.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        return static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\n' && c != '\r';
    });
}

} // namespace delvo3
