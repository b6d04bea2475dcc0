/*
 * Converts between the stored settings and the plain state of the property dialog. Open turns the
 * two "show" settings into "hide" boxes, and Toepassen turns them back on a copy of the old
 * settings, so whatever the state cannot express keeps its old value.
 */
#include "plugins/columns/depthscale/y_schaal_dialoog.h"

#include "framework/helpers/conversion_helpers.h"
#include "plugins/columns/depthscale/y_schaal_stap.h"

#include <iterator>

namespace y_schaal_dialoog {

Staat Open(const kzlClass_YSchaalWeergave::Instellingen& instellingen) {
    Staat staat;
    staat.verbergen = !instellingen.schaalWeergeven;
    staat.hoogte = instellingen.hoogte;
    staat.linksUitlijnen = instellingen.linksUitgelijnd;
    staat.beideZijden = instellingen.beideZijden;
    staat.dwarslijnen = instellingen.dwarslijnen;
    staat.eenheidVerbergen = !instellingen.eenheidWeergeven;
    // A unit outside the list leaves the index at -1; Toepassen then skips the unit and the old
    // text survives.
    for (int n = 0; n < int(std::size(eenheden)); ++n)
        if (instellingen.eenheid == eenheden[n])
            staat.eenheidIndex = n;
    staat.wareStap = instellingen.stapKeuze == 0;
    staat.stapTekst = StapTekst(instellingen, staat.wareStap);
    return staat;
}

std::string StapLabel(bool wareStap) {
    return wareStap ? "Ware stap grootte (mm):" : "Papieren stap grootte (mm):";
}

std::string StapTekst(const kzlClass_YSchaalWeergave::Instellingen& instellingen, bool wareStap) {
    // Steps are stored in 1/1000 cm and shown in mm, hence the hundredth: 200000 shows as 2000.
    return std::to_string((wareStap ? instellingen.wareStap : instellingen.papierStap) / 100);
}

kzlClass_YSchaalWeergave::Instellingen Toepassen(const Staat& staat,
                                                 kzlClass_YSchaalWeergave::Instellingen oud) {
    if (staat.eenheidIndex >= 0 && staat.eenheidIndex < int(std::size(eenheden)))
        oud.eenheid = eenheden[staat.eenheidIndex];
    oud.stapKeuze = staat.wareStap ? 0 : 1;
    oud.eenheidWeergeven = !staat.eenheidVerbergen;
    oud.schaalWeergeven = !staat.verbergen;
    oud.beideZijden = staat.beideZijden;
    oud.dwarslijnen = staat.dwarslijnen;
    oud.hoogte = staat.hoogte;
    oud.linksUitgelijnd = staat.linksUitlijnen;
    // Multiplied in 64 bits and capped before narrowing: 30000000 mm would be 3000000000, which is
    // stored as INT32_MAX. A product of 0 is raised to 100.
    const std::int64_t stap = std::int64_t(StrToInt(staat.stapTekst)) * 100;
    const auto geldig =
        y_schaal::GeldigeStap(static_cast<std::int32_t>(std::min<std::int64_t>(stap, INT32_MAX)));
    (staat.wareStap ? oud.wareStap : oud.papierStap) = geldig;
    return oud;
}

} // namespace y_schaal_dialoog
