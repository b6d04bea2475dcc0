#pragma once

#include "framework/display_pattern.h"
#include "framework/kolom_data.h"
#include "talvenor/document/criterium.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <memory>
#include <string>
#include <vector>

// A criterion, an interpretation of text or expression conditions, a legend
// with one plain pattern per unit and an engine over a column data: the
// definitions a column reads through its legend engine.
class RorudozFixture {
public:
    struct Eenheid {
        std::string code;       // criterion-unit code and name
        std::string voorwaarde; // the condition that gives it; none when empty
        std::string sleutel;    // its legend key; no legend unit when empty
    };

    RorudozFixture(long orientatie, const std::vector<Eenheid>& eenheden) {
        criterium.SetNaam("CRIT");
        criterium.SetOrientatie(orientatie);
        interpretatie.SetNaam("SONDERING");
        interpretatie.SetCriterium(&criterium);
        for (const Eenheid& e : eenheden) {
            auto unit = std::make_unique<kzlClass_CriteriumEenheid>();
            unit->SetCode(e.code);
            unit->SetNaam(e.code);
            kzlClass_CriteriumEenheid* u = unit.get();
            criterium.GetEenheden().Add(std::move(unit));
            if (!e.voorwaarde.empty()) {
                auto condition = std::make_unique<kzlClass_DataCriteriumEenheid>();
                condition->SetEenheid(u);
                condition->SetVoorwaarde(e.voorwaarde);
                interpretatie.AddVoorwaarde(std::move(condition));
            }
            if (!e.sleutel.empty()) {
                auto pattern = std::make_unique<kzlClass_WeergavePatroon>(false, e.sleutel);
                pattern->SetLijnkleur(patronen.empty() ? platform::rgb(200, 0, 0)
                                                       : platform::rgb(0, 0, 200));
                auto display = std::make_unique<kzlClass_RorudozEenheidWeergave>();
                display->SetSleutel(e.sleutel);
                display->SetEenheid(u);
                display->SetWeergavePatroon(pattern.get());
                rorudoz.GetEenheidWeergaven().Add(std::move(display));
                patronen.push_back(std::move(pattern));
            }
        }
        koppeling =
            std::make_unique<kzlClass_InterpretatieKoppeling>(&interpretatie, &rorudoz, 800);
        engine.SetInterpretatieKoppeling(koppeling.get());
        engine.SetKolomData(&data);
    }

    kzlClass_Criterium criterium;
    kzlClass_Datainterpretatie interpretatie;
    kzlClass_Rorudoz rorudoz;
    std::vector<std::unique_ptr<kzlClass_WeergavePatroon>> patronen;
    std::unique_ptr<kzlClass_InterpretatieKoppeling> koppeling;
    kzlClass_KolomData data;
    kzlClass_RorudozEngine engine;
};
