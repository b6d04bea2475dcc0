/*
 * Makes and changes the points of a profile line. ZetLocatiesOpLegeProfiellijn turns the map's
 * locations into points, collected apart from the line, and hands them to VulProfiellijn, which
 * clears the line and passes ownership of the points to it one by one. A location without
 * coordinates is placed from the point before it, so the points have to be made in line order.
 */
#include "talvenor/document/profiellijn_wijziging.h"

#include <cstdint>
#include <limits>
#include <string>

#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

namespace {

constexpr std::int32_t eenMeter = 1000;

} // namespace

bool IsZonderCoordinaten(const kzlClass_Locatie& locatie) {
    return locatie.GetCoordinaatSysteem() == kzlClass_Locatie::geenCoordinaatSysteem &&
           locatie.GetX() == 0 && locatie.GetY() == 0;
}

std::unique_ptr<kzlClass_ProfielLocatie> NieuwProfielpunt(kzlClass_Locatie& locatie) {
    auto punt = std::make_unique<kzlClass_ProfielLocatie>();
    punt->SetPositie(locatie.GetX(), locatie.GetY(), locatie.GetMaaiveld());
    punt->SetNaam("OB");
    punt->SetOnderdiepte(locatie.GetAbsoluteOnderdiepte());
    punt->SetVolgnummer(0);
    punt->AddLocatie(&locatie);
    return punt;
}

void PlaatsNaVorige(kzlClass_ProfielLocatie& punt, const kzlClass_ProfielLocatie& vorige) {
    const kzlClass_Locatie* locatie = punt.GetLocatie(1);
    // A previous x above 2147482647 leaves the point at 0, 0, as adding 1000 would pass the 32-bit
    // maximum.
    if (locatie && IsZonderCoordinaten(*locatie) && punt.GetX() == 0 && punt.GetY() == 0 &&
        vorige.GetX() <= std::numeric_limits<std::int32_t>::max() - eenMeter)
        punt.SetPositie(vorige.GetX() + eenMeter, vorige.GetY(), vorige.GetMaaiveld());
}

bool MaakLosVanProfiellijn(kzlClass_Profiellijn* lijn, const kzlClass_Locatie& locatie) {
    bool gevonden = false;
    if (!lijn)
        return gevonden;
    for (kzlClass_ProfielLocatie* punt : lijn->GetProfielLocaties()) {
        // Repeated until Remove finds nothing, so a point that lists the location twice loses both
        // entries.
        while (punt->GetLocaties().Remove(&locatie))
            gevonden = true;
    }
    return gevonden;
}

void VulProfiellijn(kzlClass_Profiellijn& lijn,
                    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten) {
    // The points in punten are owned apart from the line, so emptying it first does not touch
    // them.
    lijn.Leegmaken();
    // A copy of one of the line's points keeps its number, so a line put
    // back unchanged is the line it was; a new point gets the next number.
    kzlClass_ProfielLocatieLijst& lijst = lijn.GetProfielLocaties();
    for (auto& punt : punten) {
        const std::uint32_t id = punt->GetObjectId();
        lijst.SetKeepIds(id != 0 && id < lijst.GetNextId());
        lijn.AddProfielLocatie(std::move(punt));
    }
    // Off again, so that points added later are numbered by the list.
    lijst.SetKeepIds(false);
}

std::vector<const kzlClass_Locatie*> ZetLocatiesOpLegeProfiellijn(kzlClass_LocatieKaart& kaart) {
    std::vector<const kzlClass_Locatie*> weggelaten;
    kzlClass_Profiellijn* lijn = kaart.GetProfiellijn();
    if (!lijn || lijn->GetProfielLocaties().GetCount() != 0)
        return weggelaten;
    std::string systeem;
    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten;
    for (kzlClass_Locatie* locatie : kaart.GetLocaties().GetElements()) {
        // A location without coordinates neither sets the line's system nor is refused for it.
        if (!IsZonderCoordinaten(*locatie)) {
            if (systeem.empty())
                systeem = locatie->GetCoordinaatSysteem();
            else if (locatie->GetCoordinaatSysteem() != systeem) {
                weggelaten.push_back(locatie);
                continue;
            }
        }
        punten.push_back(NieuwProfielpunt(*locatie));
        // The previous point already has its final place, so a run without coordinates steps on:
        // after x 5000 come 6000 and 7000.
        if (punten.size() > 1)
            PlaatsNaVorige(*punten.back(), *punten[punten.size() - 2]);
        // Counted from the points made, so a location left off leaves no gap in the numbers.
        punten.back()->SetVolgnummer(static_cast<std::int32_t>(punten.size()));
    }
    VulProfiellijn(*lijn, std::move(punten));
    return weggelaten;
}
