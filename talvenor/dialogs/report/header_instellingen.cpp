/*
 * Copies the header and footer values between a report layout and a plain struct, so they can be
 * edited apart from the layout until Schrijf puts them back.
 */
#include "talvenor/dialogs/report/header_instellingen.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "talvenor/document/boorstaat_template.h"

HeaderInstellingen HeaderInstellingen::Lees(const kzlClass_BoorstaatTemplate& layout) {
    HeaderInstellingen waarden;
    waarden.kop = layout.GetHeaderText();
    waarden.logo = layout.GetLogo();
    waarden.logoHoogte = layout.GetLogoHoogte();
    waarden.kopFont = layout.GetHeaderFont();
    waarden.voet = layout.GetFooterText();
    waarden.voetFont = layout.GetFooterFont();
    // Only a negative size is replaced: -1 becomes 10, while 0 stays 0.
    waarden.kopGrootte = layout.GetKolomgroepKopFontSize() < 0 ? standaardKopGrootte
                                                               : layout.GetKolomgroepKopFontSize();
    return waarden;
}

// Writes each value whether or not it changed, so a layout that held a negative heading size holds
// 10 after a Lees and Schrijf round trip.
void HeaderInstellingen::Schrijf(kzlClass_BoorstaatTemplate& layout) const {
    layout.SetHeaderText(kop);
    layout.SetLogo(logo);
    layout.SetLogoHoogte(logoHoogte);
    layout.SetHeaderFont(kopFont);
    layout.SetFooterText(voet);
    layout.SetFooterFont(voetFont);
    layout.SetKolomgroepKopFontSize(kopGrootte);
}

std::int32_t HeaderInstellingen::Getal(const std::string& tekst) {
    const auto gelezen = platform::readInteger(TrimStr(tekst));
    return gelezen.value;
}

bool HeaderInstellingen::IsIngebouwdLogo(const std::string& logo) {
    return KeyText(logo) == ToUpper(kzlClass_BoorstaatTemplate::ingebouwdLogo);
}
