#pragma once

#include <cstdint>
#include <string>

#include "platform/logical_font.h"

class kzlClass_BoorstaatTemplate;

// The values of the header and footer page in the report settings: header
// text, logo and its height, fonts, footer text and the size of the column
// group titles. Read from the report layout and written back on OK.
struct HeaderInstellingen {
    static constexpr std::int32_t standaardKopGrootte = 10;

    std::string kop;
    std::string logo;
    std::int32_t logoHoogte = 0;
    platform::LogicalFont kopFont;
    std::string voet;
    platform::LogicalFont voetFont;
    std::int32_t kopGrootte = standaardKopGrootte;

    // A negative heading size becomes 10.
    static HeaderInstellingen Lees(const kzlClass_BoorstaatTemplate& layout);
    void Schrijf(kzlClass_BoorstaatTemplate& layout) const;

    // The number of a height edit: trimmed; empty or no number gives 0.
    static std::int32_t Getal(const std::string& tekst);
    // The logo text names the built-in logo (blanks and case ignored).
    static bool IsIngebouwdLogo(const std::string& logo);
};
