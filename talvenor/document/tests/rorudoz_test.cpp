/*
 * Checks the lookups of a legend, kzlClass_Rorudoz, in memory and without a registry. Its units
 * tie a key to a display pattern and to a unit of a criterion; one lookup goes from key to
 * pattern, the other from the name of the criterion unit back to the key. Both take the first
 * match in the order in which the units were added and compare case-sensitively.
 */
#include "talvenor/document/rorudoz.h"

#include "framework/display_pattern.h"
#include "talvenor/document/criterium.h"

#include <gtest/gtest.h>

namespace {

TEST(Rorudoz, IsFoundByItsUpperCaseName) {
    kzlClass_Rorudoz rorudoz;
    EXPECT_EQ(rorudoz.GetNaam(), "");
    EXPECT_EQ(rorudoz.GetVersie(), 0);
    EXPECT_EQ(rorudoz.GetCriterium(), nullptr);
    rorudoz.SetNaam("Lithostratigrafie 1975");
    EXPECT_EQ(rorudoz.GetNaam(), "LITHOSTRATIGRAFIE 1975");
    EXPECT_EQ(rorudoz.GetWeergaveNaam(), "Lithostratigrafie 1975");
}

void AddEenheid(kzlClass_Rorudoz& rorudoz, const char* sleutel,
                kzlClass_WeergavePatroon* patroon = nullptr) {
    auto eenheid = std::make_unique<kzlClass_RorudozEenheidWeergave>();
    eenheid->SetSleutel(sleutel);
    eenheid->SetWeergavePatroon(patroon);
    rorudoz.GetEenheidWeergaven().Add(std::move(eenheid));
}

TEST(Rorudoz, GivesThePatternOfTheFirstUnitWithTheKey) {
    kzlClass_WeergavePatroon zand, klei, veen;
    kzlClass_Rorudoz rorudoz;
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("Z"), nullptr) << "a legend without units";
    // "K" occurs twice to show that the first pattern, klei, wins. The unit with the empty key
    // does have a pattern, so the null for "" comes from refusing the key and not from a lack of
    // units.
    const struct {
        const char* sleutel;
        kzlClass_WeergavePatroon* patroon;
    } eenheden[] = {{"Z", &zand}, {"K", &klei}, {"K", &veen}, {"", &veen}};
    for (const auto& e : eenheden)
        AddEenheid(rorudoz, e.sleutel, e.patroon);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("Z"), &zand);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("K"), &klei);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("k"), nullptr);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon("V"), nullptr);
    EXPECT_EQ(rorudoz.ZoekWeergavePatroon(""), nullptr) << "an empty key finds nothing";
}

TEST(Rorudoz, FindsTheKeyOfAUnitByTheNameOfItsCriterionUnit) {
    kzlClass_Criterium criterium;
    // Two criterion units share the name "klei", with K ahead of KZ, while the legend below has
    // KZ-1 ahead of K-1. The answer thus shows whose order is followed.
    for (const auto& [code, naam] : {std::pair{"Z", "zand"}, {"K", "klei"}, {"KZ", "klei"}}) {
        auto eenheid = std::make_unique<kzlClass_CriteriumEenheid>();
        eenheid->SetCode(code);
        eenheid->SetNaam(naam);
        criterium.GetEenheden().Add(std::move(eenheid));
    }
    // Keys need not be the criterion's codes: a unit names its criterion unit.
    kzlClass_Rorudoz rorudoz;
    for (const auto& [sleutel, code] :
         {std::pair{"V", ""}, {"KZ-1", "KZ"}, {"K-1", "K"}, {"Z-1", "Z"}}) {
        AddEenheid(rorudoz, sleutel);
        // Relies on AddEenheid having just appended the unit at the back. No criterion unit has an
        // empty code, so V is left with null, which the lookup by name has to skip.
        rorudoz.GetEenheidWeergaven().GetElements().back()->SetEenheid(criterium.ZoekEenheid(code));
    }
    EXPECT_EQ(rorudoz.ZoekSleutelBijEenheid("zand"), "Z-1");
    EXPECT_EQ(rorudoz.ZoekSleutelBijEenheid("klei"), "KZ-1") << "the legend's order counts";
    EXPECT_EQ(rorudoz.ZoekSleutelBijEenheid("Zand"), "");
    EXPECT_EQ(rorudoz.ZoekSleutelBijEenheid("veen"), "") << "V has no criterion unit";
}

TEST(Rorudoz, MakesUnitDisplaysForTheirTypeAndPlainObjectsOtherwise) {
    kzlClass_Rorudoz rorudoz;
    const auto eenheid = rorudoz.CreateElement(kzlClass_RorudozEenheidWeergave::elementType);
    EXPECT_NE(dynamic_cast<kzlClass_RorudozEenheidWeergave*>(eenheid.get()), nullptr);
    // A type other than the unit display still yields an object, not null, so a caller has to
    // check what it got.
    const auto anders = rorudoz.CreateElement(kzlClass_Rorudoz::elementType);
    ASSERT_NE(anders, nullptr);
    EXPECT_EQ(dynamic_cast<kzlClass_RorudozEenheidWeergave*>(anders.get()), nullptr);
}

} // namespace
