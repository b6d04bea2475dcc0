/*
 * Moves the values of the header and footer page between one plain struct and two kinds of
 * storage, a report layout and a profile template's settings. Each pair of Lees and Schrijf
 * handles only the fields its storage has; the others keep their defaults after reading and are
 * left out when writing.
 */
#include "talvenor/dialogs/wizard/header_instellingen.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/doc_ini.h"

// modus is not part of a layout and keeps its default.
HeaderInstellingen HeaderInstellingen::Lees(const kzlClass_BoorstaatTemplate& layout) {
    HeaderInstellingen waarden;
    waarden.kop = layout.GetHeaderText();
    waarden.logo = layout.GetLogo();
    waarden.logoHoogte = layout.GetLogoHoogte();
    waarden.kopFont = layout.GetHeaderFont();
    waarden.voet = layout.GetFooterText();
    waarden.voetFont = layout.GetFooterFont();
    // Only negative sizes are replaced; 0 passes unchanged. Since Schrijf writes this field back,
    // a layout read with -1 is stored with 10.
    waarden.kopGrootte = layout.GetKolomgroepKopFontSize() < 0 ? standaardKopGrootte
                                                               : layout.GetKolomgroepKopFontSize();
    return waarden;
}

void HeaderInstellingen::Schrijf(kzlClass_BoorstaatTemplate& layout) const {
    layout.SetHeaderText(kop);
    layout.SetLogo(logo);
    layout.SetLogoHoogte(logoHoogte);
    layout.SetHeaderFont(kopFont);
    layout.SetFooterText(voet);
    layout.SetFooterFont(voetFont);
    layout.SetKolomgroepKopFontSize(kopGrootte);
}

HeaderInstellingen HeaderInstellingen::Lees(const kzlClass_DocIni& instellingen) {
    HeaderInstellingen waarden;
    // Starts at 0, which is neither mode, so a setting that leaves it untouched ends up as every
    // page.
    std::int32_t modus = 0;
    instellingen.GetParameter(PROFIEL_HEADERFOOTER_MODE, &modus);
    waarden.modus = modus == rondomProfiel ? rondomProfiel : elkePagina;
    instellingen.GetTekstParameter(PROFIEL_HEADER, waarden.kop);
    instellingen.GetTekstParameter(PROFIEL_HEADER_LOGO, waarden.logo);
    instellingen.GetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, &waarden.logoHoogte);
    instellingen.GetFontParameter(PROFIEL_HEADER_FONT, &waarden.kopFont);
    instellingen.GetTekstParameter(PROFIEL_FOOTER, waarden.voet);
    instellingen.GetFontParameter(PROFIEL_FOOTER_FONT, &waarden.voetFont);
    return waarden;
}

// kopGrootte is not stored here, as the matching Lees does not read it either.
void HeaderInstellingen::Schrijf(kzlClass_DocIni& instellingen) const {
    instellingen.SetTekstParameter(PROFIEL_HEADER, kop);
    instellingen.SetTekstParameter(PROFIEL_HEADER_LOGO, logo);
    instellingen.SetFontParameter(PROFIEL_HEADER_FONT, kopFont);
    instellingen.SetTekstParameter(PROFIEL_FOOTER, voet);
    instellingen.SetFontParameter(PROFIEL_FOOTER_FONT, voetFont);
    // Last, as these recompute the header and footer heights from the rest.
    instellingen.SetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, logoHoogte);
    instellingen.SetParameter(PROFIEL_HEADERFOOTER_MODE, modus);
}

// Trimming comes first, so " 25 " reads as 25.
std::int32_t HeaderInstellingen::Getal(const std::string& tekst) {
    const auto gelezen = platform::readInteger(TrimStr(tekst));
    return gelezen.value;
}

bool HeaderInstellingen::IsIngebouwdLogo(const std::string& logo) {
    // Both sides are brought to the same form before comparing; changing one without the other
    // would stop the built-in name from matching.
    return KeyText(logo) == ToUpper(kzlClass_BoorstaatTemplate::ingebouwdLogo);
}
