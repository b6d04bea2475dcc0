#pragma once

#include "plugins/columns/depthscale/y_schaal_weergave.h"

#include <string>

// What the Y-scale property dialog shows and how OK turns it into the
// scale's settings, without a window.
namespace y_schaal_dialoog {

// The units of the list, in list order.
inline constexpr const char* eenheden[] = {"mm", "cm", "dm", "m"};

struct Staat {
    bool verbergen = false;
    bool hoogte = true;
    bool linksUitlijnen = true;
    bool beideZijden = true;
    bool dwarslijnen = true;
    bool eenheidVerbergen = false;
    int eenheidIndex = -1; // no selection for a unit not in the list
    bool wareStap = true;
    std::string stapTekst;
};

// The controls as the dialog opens on the settings.
Staat Open(const kzlClass_YSchaalWeergave::Instellingen& instellingen);
// The label of the step edit for the choice.
std::string StapLabel(bool wareStap);
// The stored step of the choice as the edit shows it (a hundredth).
std::string StapTekst(const kzlClass_YSchaalWeergave::Instellingen& instellingen, bool wareStap);
// The settings after OK: the chosen step from the edit (× 100), never below
// the smallest step the ticks can use; the other step is kept.
kzlClass_YSchaalWeergave::Instellingen Toepassen(const Staat& staat,
                                                 kzlClass_YSchaalWeergave::Instellingen oud);

} // namespace y_schaal_dialoog
