#include "talvenor/document/profiellijn_wijziging.h"

#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

bool MaakLosVanProfiellijn(kzlClass_Profiellijn* lijn, const kzlClass_Locatie& locatie) {
    bool gevonden = false;
    if (!lijn)
        return gevonden;
    for (kzlClass_ProfielLocatie* punt : lijn->GetProfielLocaties()) {
        while (punt->GetLocaties().Remove(&locatie))
            gevonden = true;
    }
    return gevonden;
}

void VulProfiellijn(kzlClass_Profiellijn& lijn,
                    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten) {
    lijn.Leegmaken();
    for (auto& punt : punten)
        lijn.AddProfielLocatie(std::move(punt));
}
