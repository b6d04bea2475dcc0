/*
 * Builds the smallest set of connected objects from which a location record can make its columns.
 * The constructor names the definitions and interpretations; a test then adds links with Koppel
 * and Link, and locations with Locatie and Data, before it has the record build its columns. The
 * world owns these objects, while links and the profile location refer to them by plain pointer,
 * so it has to outlive each record made from it. The order of the calls shows in the results, both
 * in the columns and in the joined object number.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/kolom_data.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/tests/stubs/stub_names.h"

// What location records are built from: two data definitions with their
// interpretations (drawn by the single-engine stub column), one legend, the profile's
// definition links, template settings, and one profile location to which
// the test attaches locations with their column data.
struct LocatieRecordWereld {
    // Differs from the link widths 900, 700 and 500 used by the tests, whose expected columns
    // follow the links.
    static constexpr long startBreedte = 600;

    LocatieRecordWereld() {
        boringen.SetNaam("Boringen");
        sonderingen.SetNaam("Sonderingen");
        // The tuples hold pointers, so the loop changes the members themselves. The headings are
        // short enough to fit: "Lith." takes 500 of its 900 at 100 per character.
        for (auto [interpretatie, naam, kop] : {std::tuple{&lithologie, "Lithologie", "Lith."},
                                                std::tuple{&monsters, "Monsters", "Mon."},
                                                std::tuple{&sondeerkolom, "Conus", "qc"}}) {
            interpretatie->SetNaam(naam);
            interpretatie->SetKolomKopTekst(kop);
            interpretatie->SetKolomWeergave("Stubkolom", singleEngineColumnProgId);
        }
        legenda.SetNaam("Standaard");
        docIni.SetParameter(605, startBreedte);
    }

    // A definition link of the profile; the links are given with their widths.
    kzlClass_DefinitieKoppeling& Koppel(kzlClass_Datadefinitie& definitie) {
        auto koppeling = std::make_unique<kzlClass_DefinitieKoppeling>(&definitie);
        // The reference is taken before the move, because the pointer is empty once the list has
        // taken over the object.
        kzlClass_DefinitieKoppeling& gemaakt = *koppeling;
        koppelingen.Add(std::move(koppeling));
        return gemaakt;
    }
    // Static because it uses nothing of the world, so it can also add links to a real profile's
    // definition link. The interpretation and legend are passed on by address and must outlive the
    // link.
    static kzlClass_InterpretatieKoppeling& Link(kzlClass_DefinitieKoppeling& koppeling,
                                                 kzlClass_Datainterpretatie& interpretatie,
                                                 kzlClass_Rorudoz* legenda, long breedte) {
        auto link =
            std::make_unique<kzlClass_InterpretatieKoppeling>(&interpretatie, legenda, breedte);
        kzlClass_InterpretatieKoppeling& gemaakt = *link;
        koppeling.GetInterpretatieKoppelingen().Add(std::move(link));
        return gemaakt;
    }

    kzlClass_Locatie& Locatie(const std::string& id) {
        // Each location is allocated separately, so references returned earlier stay valid when
        // the vector grows.
        locaties.push_back(std::make_unique<kzlClass_Locatie>());
        kzlClass_Locatie& locatie = *locaties.back();
        locatie.SetId(id);
        profielLocatie.AddLocatie(&locatie);
        return locatie;
    }
    static kzlClass_KolomData& Data(kzlClass_Locatie& locatie, kzlClass_Datadefinitie& definitie,
                                    std::int32_t sleutel = 1, std::int32_t lid = 1) {
        auto data = std::make_unique<kzlClass_KolomData>();
        data->SetDatadefinitie(&definitie);
        data->SetKolomType(sleutel);
        data->SetKolomNummer(lid);
        kzlClass_KolomData& gemaakt = *data;
        // The location takes over the data here, and the returned reference is good for as long as
        // the location keeps it.
        locatie.GetKolomDataLijst().Add(std::move(data));
        return gemaakt;
    }

    kzlClass_Datadefinitie boringen;
    kzlClass_Datadefinitie sonderingen;
    kzlClass_Datainterpretatie lithologie;
    kzlClass_Datainterpretatie monsters;
    kzlClass_Datainterpretatie sondeerkolom;
    kzlClass_Rorudoz legenda;
    kzlClass_DefinitieKoppelingLijst koppelingen{nullptr, 132};
    kzlClass_DocIni docIni;
    std::vector<std::unique_ptr<kzlClass_Locatie>> locaties;
    // Declared last and so destroyed first, before the locations it points to. In the same way the
    // links go before the definitions and interpretations they refer to.
    kzlClass_ProfielLocatie profielLocatie;
};
