#include "delvo3/app/unstorable_characters.h"

#include "platform/text.h"

#include <cstdio>

namespace delvo3 {

std::string OnbewaarbareTekensMelding(const std::string& wat, std::string_view utf8) {
    std::string tekens;
    for (const char32_t teken : platform::charactersOutsideWindows1252(utf8)) {
        char code[16];
        std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(teken));
        tekens += (tekens.empty() ? "" : ", ") +
                  platform::utf8ToCarriedWindows1252(platform::utf8Of(teken)) + code;
    }
    return tekens.empty() ? std::string()
                          : wat +
                                " bevat tekens die Delvo niet kan bewaren (alleen "
                                "Windows-1252): " +
                                tekens + ".";
}

} // namespace delvo3
