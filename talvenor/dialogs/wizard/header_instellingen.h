#pragma once

#include <cstdint>
#include <string>

#include "platform/logical_font.h"

class kzlClass_BoorstaatTemplate;
class kzlClass_DocIni;

// The values of the header and footer page: header text, logo and its
// height, fonts, footer text, and for a profile whether header and footer
// surround the profile or repeat on every printed page; for a report the
// size of the column-group titles.
struct HeaderInstellingen {
    static constexpr std::int32_t standaardKopGrootte = 10;
    // Header and footer around the profile, or on every printed page.
    static constexpr std::int32_t rondomProfiel = 1;
    static constexpr std::int32_t elkePagina = 2;

    std::int32_t modus = elkePagina;
    std::string kop;
    std::string logo;
    std::int32_t logoHoogte = 0;
    platform::LogicalFont kopFont;
    std::string voet;
    platform::LogicalFont voetFont;
    std::int32_t kopGrootte = standaardKopGrootte;

    // The report layout; a negative heading size becomes 10.
    static HeaderInstellingen Lees(const kzlClass_BoorstaatTemplate& layout);
    void Schrijf(kzlClass_BoorstaatTemplate& layout) const;
    // A profile template's settings: any mode but 1 is every page.
    static HeaderInstellingen Lees(const kzlClass_DocIni& instellingen);
    void Schrijf(kzlClass_DocIni& instellingen) const;

    // The number of a height edit: trimmed; empty or no number gives 0.
    static std::int32_t Getal(const std::string& tekst);
    // The logo text names the built-in logo (blanks and case ignored).
    static bool IsIngebouwdLogo(const std::string& logo);
};
