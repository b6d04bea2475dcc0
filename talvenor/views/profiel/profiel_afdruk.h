#pragma once

#include <optional>
#include <string>

#include "platform/logical_font.h"
#include "platform/picture.h"

class CTalvenorView;
class QPrinter;
class kzlClass_DocIni;

// The header and footer of printed profile pages, from the profile
// template: texts, fonts and logo; printed only in mode 2. Lengths in 0.01 mm.
struct KopVoet {
    static constexpr std::int32_t kopVoetModus = 2;
    static constexpr std::int32_t kopAfstand = 100;
    static constexpr std::int32_t voetAfstand = 0;
    static constexpr std::int32_t rand = 150;
    // The fonts are stored for the screen; on paper they are five times as
    // large in printer dots of 600 dpi.
    static constexpr double lettergrootte = 5.0 * 2540.0 / 600.0;
    // The logo text that names the built-in logo (blanks and case ignored).
    static constexpr const char* eigenLogo = "Orvel";

    std::string kop;
    std::string voet;
    std::string logo;
    platform::LogicalFont kopFont;
    platform::LogicalFont voetFont;
    std::int32_t modus = 0;
    std::int32_t logoHoogte = 0;
    std::optional<platform::Picture> logoBeeld;

    static KopVoet Lees(const kzlClass_DocIni* instellingen);
    bool MetKop() const;
    bool MetVoet() const;
};

// Prints the profile of a profile view on a printer (paper, preview or a
// PDF file): the paper cut into tiles at true size, each on a page below
// the header and above the footer with "page / count". The drawing is in
// the profile's own detail mode.
class ProfielAfdruk {
public:
    explicit ProfielAfdruk(CTalvenorView& view) : m_View(view) {}

    // The pages the printer asks for (all when it names none); false when
    // the printer could not be started.
    bool Druk(QPrinter& printer);

private:
    CTalvenorView& m_View;
};
