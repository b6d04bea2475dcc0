#pragma once

#include "plugins/columns/bars/staven_kolom_component.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <utility>
#include <vector>

// A bars column at x 1000 over a column 5000 deep at 1:100 (a millimetre of
// depth per logical unit below y 0), with one bar per (top, bottom) range;
// odd bars are sand (key Z), even ones clay (key K).
class StavenFixture {
public:
    static constexpr std::int32_t bottom = -5000;

    explicit StavenFixture(const std::vector<std::pair<int, int>>& ranges)
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{"ZAND", "SOORT=1", "Z"}, {"KLEI", "SOORT=2", "K"}}) {
        legend.data.SetKolomKopTekst("BNR=B7");
        int n = 0;
        for (const auto& [top, bottomDepth] : ranges) {
            const std::string text = "BDO=" + std::to_string(top) +
                                     " LDO=" + std::to_string(bottomDepth) +
                                     " SOORT=" + std::to_string(n % 2 + 1);
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(++n, text);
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

    kzlClass_StavenKolomWeergave& display() { return component.GetDisplay(); }
    void Set(ContractTag tag, std::int32_t value) { component.setObj(tag, &value); }
    void Refresh(std::int32_t status = 1) { Set(kolom_weergave::set_tag::status, status); }

    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 5000, bottom}};
    kzlClass_WeergavePatroon global{false, ""};
    StavenKolom component;
};
