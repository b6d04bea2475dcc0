#pragma once

#include <memory>

#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/hoogte_grid.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/document/tests/stub_plugin_test.h"

// A registry as the main frame fills it: the empty height grid "NAP" and a
// default profile template "standaard" with the defaults; services for the
// profiles, with no part set until a test sets one but the framework's boxes,
// which are recorded as the registry's are.
class ProfielTest : public StubPluginTest {
protected:
    ProfielTest() {
        definities.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
        definities.GetDocInis().push_back(std::make_unique<kzlClass_DocIni>("standaard"));
        definities.SetStandaardTemplate("standaard");
        definities.SetFrameworkServices(&services);
        diensten.framework.messages = &messages;
    }

    kzlClass_DocIni& standaard() { return *definities.GetDocInis().front(); }

    // Appends a profile location at (x, y) with its ground level and end depth.
    static kzlClass_ProfielLocatie* Punt(kzlClass_Profiel& profiel, std::int32_t x, std::int32_t y,
                                         std::int32_t maaiveld = 0, std::int32_t onderdiepte = 0) {
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        punt->SetPositie(x, y, maaiveld);
        punt->SetOnderdiepte(onderdiepte);
        return profiel.GetProfiellijn()->AddProfielLocatie(std::move(punt));
    }

    // A location with that end depth, owned by the test.
    kzlClass_Locatie* Locatie(std::int32_t onderdiepte) {
        locaties.push_back(std::make_unique<kzlClass_Locatie>());
        locaties.back()->SetOnderdiepte(onderdiepte);
        return locaties.back().get();
    }

    kzlClass_Definities definities;
    TalvenorServices diensten;
    std::vector<std::unique_ptr<kzlClass_Locatie>> locaties;
};
