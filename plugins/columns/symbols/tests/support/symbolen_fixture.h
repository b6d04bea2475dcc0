#pragma once

#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"
#include "plugins/columns/symbols/symbolen_kolom_component.h"

#include <string>
#include <utility>
#include <vector>

// A symbols column at x 1000, 1500 wide, over a column 5000 deep at 1:100 (a
// millimetre of depth per logical unit below y 0), with one layer per (lower
// boundary, text). The units: GRIND ("G", symbol "gr") for GRIND=1, WATER
// (no legend unit) and VEEN ("V", symbol "ve") both for VEEN=1.
class SymbolenFixture {
public:
    static constexpr std::int32_t bottom = -5000;

    explicit SymbolenFixture(const std::vector<std::pair<int, std::string>>& layers)
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{"GRIND", "GRIND=1", "G"}, {"WATER", "VEEN=1", ""}, {"VEEN", "VEEN=1", "V"}}) {
        legend.data.SetKolomKopTekst("BNR=S3");
        platform::LogicalFont font;
        font.height = 10;
        font.setFaceName("Arial");
        const char* texts[] = {"gr", "ve"};
        for (std::size_t n = 0; n < legend.patronen.size(); ++n) {
            legend.patronen[n]->SetTekst(texts[n]);
            legend.patronen[n]->SetFont(&font);
            legend.patronen[n]->SetTekstkleur(n == 0 ? platform::rgb(0, 120, 0)
                                                     : platform::rgb(120, 60, 0));
        }
        for (const auto& [depth, text] : layers) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(depth, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        display().SetProfielSchaal(&schaal);
        component.setBoundRect({1000, 0, 2500, bottom});
        Set(kolom_weergave::set_tag::widthSetting, 1500);
        component.setObj(kolom_weergave::set_tag::legendEngine, &legend.engine);
        component.AttachGlobalPatern(&global);
        component.setPaternToGlobal();
    }

    kzlClass_SymbolenKolomWeergave& display() { return component.GetDisplay(); }
    kzlClass_SymboolLaagWeergave& Laag(std::size_t n) { return *display().GetLagen().GetAt(n); }
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    void Refresh(std::int32_t status = 1) { Set(kolom_weergave::set_tag::status, status); }

    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 5000, bottom}};
    kzlClass_WeergavePatroon global{false, ""};
    SymbolenKolom component;
};
