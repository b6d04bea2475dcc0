/*
 * Walks from a map's profile line through its points and their locations to the column data, and
 * answers true at the first column data that has an attribute.
 */
#include "talvenor/shell/app/stille_inhoud.h"

#include "framework/kolom_data.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

bool TekentGegevens(const kzlClass_LocatieKaart* kaart) {
    // A missing map and a map without a line both end up as null here and give false.
    const kzlClass_Profiellijn* lijn = kaart ? kaart->GetProfiellijn() : nullptr;
    if (!lijn)
        return false;
    for (const kzlClass_ProfielLocatie* punt : lijn->GetProfielLocaties())
        for (const kzlClass_Locatie* locatie : punt->GetLocaties())
            for (const kzlClass_KolomData* data : locatie->GetKolomDataLijst())
                if (data->GetAantalAttributen() > 0)
                    return true;
    return false;
}
