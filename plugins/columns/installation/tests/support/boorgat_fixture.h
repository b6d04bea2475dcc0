#pragma once

#include "plugins/columns/common/tests/support/rorudoz_fixture.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_component.h"

#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "talvenor/document/datadefinitie.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The column data of one tube or of the backfill under a data definition,
// its codes the bottom depths of the layers (mm below the reference level),
// read through a legend of blind pipe, filter, reducer and backfill materials.
class BoorgatData {
public:
    using Waarden = std::vector<std::pair<std::int32_t, std::string>>;

    BoorgatData(const std::string& naam, const std::string& definitie, const Waarden& waarden)
        : legend(1, {{"BUIS", "(ST=\"BUIS\")", "BUIS"},
                     {"FILTER", "(ST=\"FILTER\")", "FILTER"},
                     {"VS", "(ST=\"VS\")", "VS"},
                     {"BENTONIET", "(OM=\"BENTONIET\")", "BENTONIET"},
                     {"GRIND", "(OM=\"GRIND\")", "GRIND"}}) {
        const struct {
            platform::Colour achtergrond;
            std::int32_t arcering;
        } stijlen[] = {{platform::rgb(240, 240, 240), kzlClass_WeergavePatroon::noHatch},
                       {platform::rgb(255, 255, 255), 0},
                       {platform::rgb(160, 160, 160), kzlClass_WeergavePatroon::noHatch},
                       {platform::rgb(200, 220, 255), 5},
                       {platform::rgb(255, 230, 170), 4}};
        for (std::size_t i = 0; i < legend.patronen.size(); ++i) {
            legend.patronen[i]->SetAchtergrondkleur(stijlen[i].achtergrond);
            legend.patronen[i]->SetBrush(stijlen[i].arcering);
        }
        definition.SetNaam(definitie);
        legend.data.SetDatadefinitie(&definition);
        legend.data.SetNaam(naam);
        legend.data.SetKolomKopTekst("BNR=PB1");
        for (const auto& [code, tekst] : waarden) {
            auto waarde = std::make_unique<kzlClass_AttribuutWaarde>(code, tekst);
            waarde->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(waarde));
        }
    }

    kzlClass_RorudozEngine& engine() { return legend.engine; }

    kzlClass_Datadefinitie definition;
    RorudozFixture legend;
};

// A column over 12 m: backfill of bentonite and gravel, a tube of blind pipe
// (125 mm), a reducer and a filter (63 mm), and a second tube of 50 mm.
struct BoorgatKolom {
    BoorgatKolom() {
        display().SetProfielSchaal(&schaal);
        component.AttachGlobalPatern(&globaal);
        component.setBoundRect({1000, 0, 1200, -12000});
        component.setObj(kolom_weergave::set_tag::detailMode, nullptr);
        for (BoorgatData* data : {&omstorting, &buis1, &buis2})
            component.setObj(kolom_weergave::set_tag::legendEngine, &data->engine());
        std::int32_t herlezen = 1;
        component.setObj(kolom_weergave::set_tag::status, &herlezen);
    }
    kzlClass_BoorgatInrichtingKolomWeergave& display() { return component.GetDisplay(); }

    BoorgatData omstorting{"OMSTORTING",
                           "Omstorting",
                           {{1000, "OM=BENTONIET"}, {6000, "OM=GRIND"}, {11000, "OM=BENTONIET"}}};
    BoorgatData buis1{"PB1-1",
                      "PEILBUIS",
                      {{5000, "ST=BUIS BDI=125"}, {6000, "ST=VS"}, {10000, "ST=FILTER BDI=63"}}};
    BoorgatData buis2{"PB1-2", "PEILBUIS", {{3000, "ST=BUIS BDI=50"}, {5000, "ST=FILTER BDI=50"}}};
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    kzlClass_WeergavePatroon globaal{false, ""};
    BoorgatInrichtingKolom component;
};
