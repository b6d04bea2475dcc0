/*
 * Checks how a coded text such as GD=K BS=s1 becomes a legend unit and key, first by the direct
 * rule alone and then through an engine whose criterion, conditions and legend come from
 * RorudozFixture. In the engine tests with DirectLegend the condition holds for each text, so the
 * outcome turns on the legend key and the text. The last test goes the other way, from unit code
 * to key, and also checks which texts a condition accepts.
 */
#include "plugins/columns/common/rorudoz_sleutel.h"

#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <gtest/gtest.h>

namespace {

// The fixture links its members to each other by address, so the return builds it straight in the
// caller's variable and it is not moved afterwards.
RorudozFixture DirectLegend(const std::string& legendKey) {
    return RorudozFixture(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                          {{sbb5Direct, "1", legendKey}, {"KLEI", "", "K"}});
}

} // namespace

TEST(Sbb5DirecteSleutel, BuildsTheKeyInTheRuleOrder) {
    const struct {
        const char* text;
        const char* key;
    } rows[] = {
        {"GD=K BS=s1", "Ks1"},
        {"BS=Z1 GD=V", "Vz1"},
        {"GD=Z BS=S2 BH=H1 ZMK=ZMF", "Zs2h1_ZMF"},
        {"GD=Z BK=K3 BZ=Z1 BH=H2 BG=G1 BS=S1", "Zs1g1h2z1k3"},
        {"GD=G GMK=GFN", "G_GFN"},
        {"GD=Z ZMK=ZZF GMK=GFN", "Z_ZZF_GFN"},
        {"GD= BS=S1", "s1"},
        {"XGD=K", ""},
        {"", ""},
    };
    // The rule sets the order, not the text: GD keeps its capital, BS, BG, BH, BZ and BK follow in
    // lower case, and ZMK and GMK close with an underscore before each. An empty GD adds nothing,
    // and XGD does not count as GD.
    for (const auto& row : rows)
        EXPECT_EQ(Sbb5DirecteSleutel(row.text), row.key) << row.text;
}

TEST(BepaalSleutel, AppliesTheDirectRuleOnlyWhenUnitAndKeyAreBothSbb5Direct) {
    // The condition "1" holds for every text.
    const struct {
        const char* legendKey;
        const char* text;
        bool direct;
        const char* unit;
        const char* key;
    } rows[] = {
        {sbb5Direct, "GD=K BS=s1", true, "Ks1", "Ks1"},
        {"ANDERS", "GD=K BS=s1", false, sbb5Direct, "ANDERS"},
        {sbb5Direct, "BS=S1 GD=V", true, "Vs1", "Vs1"},
    };
    for (const auto& row : rows) {
        RorudozFixture legend = DirectLegend(row.legendKey);
        std::string unit;
        std::string key;
        EXPECT_EQ(BepaalSleutel(legend.engine, row.text, unit, key), row.direct) << row.text;
        EXPECT_EQ(unit, row.unit) << row.text;
        EXPECT_EQ(key, row.key) << row.text;
    }
}

TEST(BepaalSleutel, FindsTheTextOfAValueByItsCodeThroughTheEngine) {
    RorudozFixture legend = DirectLegend(sbb5Direct);
    auto value = std::make_unique<kzlClass_AttribuutWaarde>(1500, std::string("GD=V BH=h3"));
    value->SetDataType("BSTR");
    legend.data.AddAttribuut(std::move(value));
    std::string unit;
    std::string key;
    EXPECT_TRUE(GetRorudozEenheid(legend.engine, 1500, unit, key));
    EXPECT_EQ(key, "Vh3");
    EXPECT_EQ(GetWeergavePatroon(legend.engine, sbb5Direct), legend.patronen[0].get());
    EXPECT_EQ(GetWeergavePatroon(legend.engine, ""), nullptr);

    kzlClass_RorudozEngine empty;
    EXPECT_FALSE(GetRorudozEenheid(empty, 1500, unit, key));
    kzlClass_KolomData data;
    empty.SetKolomData(&data);
    // key still holds Vh3 from the lookup that succeeded, so both are emptied to show that a
    // failed lookup fills in nothing.
    unit.clear();
    key.clear();
    EXPECT_FALSE(GetRorudozEenheid(empty, 1500, unit, key));
    EXPECT_EQ(unit + key, "");
    EXPECT_EQ(GetWeergavePatroon(empty, "K"), nullptr);
}

TEST(ZoekSleutelBijEenheid, FindsTheKeyOfTheFirstUnitWithThatCode) {
    RorudozFixture legend(kzlClass_DataCriteriumEenheid::waardeOrientatie,
                          {{"CONUS", "(CONUS)", "QC"}, {"PLKL", "PLKL", "FS"}});
    EXPECT_EQ(ZoekSleutelBijEenheid(legend.rorudoz, "PLKL"), "FS");
    EXPECT_EQ(ZoekSleutelBijEenheid(legend.rorudoz, ""), "");
    EXPECT_EQ(ZoekSleutelBijEenheid(legend.rorudoz, "plkl"), "");
    // A text condition accepts the name bare or in brackets, never in another case.
    EXPECT_EQ(legend.interpretatie.BepaalEenheid("CONUS"), "CONUS");
    EXPECT_EQ(legend.interpretatie.BepaalEenheid("PLKL"), "PLKL");
    EXPECT_EQ(legend.interpretatie.BepaalEenheid("conus"), "");
}
