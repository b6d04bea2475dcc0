#include "talvenor/document/rorudoz.h"

#include "framework/display_pattern.h"

#include <gtest/gtest.h>

namespace {

TEST(Rorudoz, IsFoundByItsUpperCaseName) {
    kzlClass_Rorudoz rorudoz;
    EXPECT_EQ(rorudoz.GetNaam(), "");
    EXPECT_EQ(rorudoz.GetVersie(), 0);
    EXPECT_EQ(rorudoz.GetCriterium(), nullptr);
    rorudoz.SetNaam("Lithostratigrafie 1975");
    EXPECT_EQ(rorudoz.GetNaam(), "LITHOSTRATIGRAFIE 1975");
}

TEST(Rorudoz, GivesThePatternOfTheFirstUnitWithTheKey) {
    kzlClass_WeergavePatroon zand, klei, veen;
    kzlClass_Rorudoz rorudoz;
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("Z"), nullptr) << "a legend without units";
    const struct {
        const char* sleutel;
        kzlClass_WeergavePatroon* patroon;
    } eenheden[] = {{"Z", &zand}, {"K", &klei}, {"K", &veen}, {"", &veen}};
    for (const auto& e : eenheden) {
        auto eenheid = std::make_unique<kzlClass_RorudozEenheidWeergave>();
        eenheid->SetSleutel(e.sleutel);
        eenheid->SetWeergavePatroon(e.patroon);
        rorudoz.GetEenheidWeergaven().Add(std::move(eenheid));
    }
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("Z"), &zand);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("K"), &klei);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("k"), nullptr);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("V"), nullptr);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon(""), nullptr) << "an empty key finds nothing";
}

TEST(Rorudoz, MakesUnitDisplaysForTheirTypeAndPlainObjectsOtherwise) {
    kzlClass_Rorudoz rorudoz;
    const auto eenheid = rorudoz.CreateElement(kzlClass_RorudozEenheidWeergave::elementType);
    EXPECT_NE(dynamic_cast<kzlClass_RorudozEenheidWeergave*>(eenheid.get()), nullptr);
    const auto anders = rorudoz.CreateElement(kzlClass_Rorudoz::elementType);
    ASSERT_NE(anders, nullptr);
    EXPECT_EQ(dynamic_cast<kzlClass_RorudozEenheidWeergave*>(anders.get()), nullptr);
}

} // namespace
