/*
 * Carries the margins, column header choices and object number choices between the template
 * settings and an OverigeInstelling. On the way in, hundredths of a millimetre become whole
 * millimetres and orientation codes become texts; on the way out the reverse happens. LeesOverige
 * fills the struct, MargesTotBuitenmarges can then raise its margins, and BewaarOverige writes it
 * back. MinimaleMarge is the one source of the lower limit, so the raised margins and the message
 * of MargeFout agree.
 */
#include "talvenor/dialogs/wizard/overige_instelling.h"

#include <algorithm>
#include <utility>

#include "talvenor/dialogs/wizard/template_waarde.h"

namespace {

const char* const margeTeKlein = "Deze marge moet gelijk of groter zijn dan : ";

// The orientation codes 1-4 as texts; another code gives the default.
std::string OrientatieTekst(std::int32_t code, const std::string& standaard) {
    // The place in this list is the stored code minus 1, so reordering it would change what stored
    // settings mean: code 2 is Horizontaal.
    static const std::array<const char*, 4> teksten = {"Verticaal", "Horizontaal",
                                                       "Diagonaal (links)", "Diagonaal (rechts)"};
    if (code < 1 || code > 4)
        return standaard;
    return teksten[static_cast<std::size_t>(code - 1)];
}

// The code of an orientation text; 0 for none.
std::int32_t OrientatieCode(const std::string& tekst) {
    // The codes tried stay within 1 to 4, so the empty default never comes back and an empty text
    // matches nothing.
    for (std::int32_t code = 1; code <= 4; ++code)
        if (OrientatieTekst(code, {}) == tekst)
            return code;
    return 0;
}

int BuitenCode(Marge marge) {
    switch (marge) {
    case Marge::links:
        return INI_OUTER_LEFT_MARGE;
    case Marge::rechts:
        return INI_OUTER_RIGHT_MARGE;
    case Marge::boven:
        return INI_OUTER_TOP_MARGE;
    case Marge::onder:
        break;
    }
    return INI_OUTER_BOTTOM_MARGE;
}

platform::LogicalFont Font(const kzlClass_DocIni& instellingen, int code) {
    platform::LogicalFont font;
    instellingen.GetFontParameter(code, &font);
    return font;
}

} // namespace

const std::array<std::string, 4>& Orientaties() {
    // Horizontaal stands first here although its code is 2, so a place in this list is not a code.
    // BewaarOverige finds the code by its text, which needs the same spelling here as in
    // OrientatieTekst.
    static const std::array<std::string, 4> teksten = {"Horizontaal", "Verticaal",
                                                       "Diagonaal (links)", "Diagonaal (rechts)"};
    return teksten;
}

OverigeInstelling LeesOverige(const kzlClass_DocIni& instellingen) {
    OverigeInstelling overige;
    overige.boven = TemplateWaarde(instellingen, INI_INNER_TOP_MARGE) / honderdsteMm;
    overige.onder = TemplateWaarde(instellingen, INI_INNER_BOTTOM_MARGE) / honderdsteMm;
    overige.links = TemplateWaarde(instellingen, INI_INNER_LEFT_MARGE) / honderdsteMm;
    overige.rechts = TemplateWaarde(instellingen, INI_INNER_RIGHT_MARGE) / honderdsteMm;
    // An absent code reads as 0 and takes the default text. If that text is left as it is, saving
    // stores its code: 2 here, 3 for the object numbers.
    overige.kolomkopOrientatie =
        OrientatieTekst(TemplateWaarde(instellingen, INI_KOLOMKOPPEN_ORIENTATIE), "Horizontaal");
    overige.objectnummerOrientatie = OrientatieTekst(
        TemplateWaarde(instellingen, INI_OBJECTNUMMERS_ORIENTATIE), "Diagonaal (links)");
    overige.kolomkop = TemplateWaarde(instellingen, INI_SHOW_KOLOMKOPPEN) != 0;
    overige.kolomkopFont = Font(instellingen, INI_KOLOMKOPPEN_FONT);
    overige.objectnummers = TemplateWaarde(instellingen, INI_SHOW_OBJECTNUMMERS) != 0;
    overige.objectnummerFont = Font(instellingen, INI_OBJECTNUMMERS_FONT);
    return overige;
}

// The integer division drops what is below a millimetre: an outer margin of 550 gives 5.
int MinimaleMarge(const kzlClass_DocIni& instellingen, Marge marge) {
    return TemplateWaarde(instellingen, BuitenCode(marge)) / honderdsteMm;
}

void MargesTotBuitenmarges(const kzlClass_DocIni& instellingen, OverigeInstelling& overige) {
    const std::pair<Marge, int*> marges[] = {{Marge::boven, &overige.boven},
                                             {Marge::onder, &overige.onder},
                                             {Marge::links, &overige.links},
                                             {Marge::rechts, &overige.rechts}};
    // The pairs point into overige, so the results land in the struct itself. An inner margin of 3
    // with an outer margin of 500 becomes 5, while one of 8 stays 8.
    for (const auto& [marge, waarde] : marges)
        *waarde = std::max(*waarde, MinimaleMarge(instellingen, marge));
}

std::optional<std::string> MargeFout(const kzlClass_DocIni& instellingen, Marge marge, int waarde) {
    const int minimum = MinimaleMarge(instellingen, marge);
    // A margin equal to its outer margin is accepted; with a minimum of 5, the value 4 gives the
    // message ending in 5.
    if (waarde >= minimum)
        return std::nullopt;
    return margeTeKlein + std::to_string(minimum);
}

void BewaarOverige(kzlClass_DocIni& instellingen, const OverigeInstelling& overige) {
    instellingen.SetParameter(INI_INNER_TOP_MARGE, overige.boven * honderdsteMm);
    instellingen.SetParameter(INI_INNER_BOTTOM_MARGE, overige.onder * honderdsteMm);
    instellingen.SetParameter(INI_INNER_LEFT_MARGE, overige.links * honderdsteMm);
    instellingen.SetParameter(INI_INNER_RIGHT_MARGE, overige.rechts * honderdsteMm);
    instellingen.SetParameter(INI_SHOW_KOLOMKOPPEN, overige.kolomkop ? 1 : 0);
    // Code 0, for a text that matches none, skips the write and leaves the stored orientation
    // alone.
    if (const std::int32_t code = OrientatieCode(overige.kolomkopOrientatie))
        instellingen.SetParameter(INI_KOLOMKOPPEN_ORIENTATIE, code);
    instellingen.SetFontParameter(INI_KOLOMKOPPEN_FONT, overige.kolomkopFont);
    instellingen.SetParameter(INI_SHOW_OBJECTNUMMERS, overige.objectnummers ? 1 : 0);
    if (const std::int32_t code = OrientatieCode(overige.objectnummerOrientatie))
        instellingen.SetParameter(INI_OBJECTNUMMERS_ORIENTATIE, code);
    instellingen.SetFontParameter(INI_OBJECTNUMMERS_FONT, overige.objectnummerFont);
}
