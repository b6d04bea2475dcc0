/*
 * Checks how an interpretation classifies a data text into a unit code. Conditions are tried in
 * the order they were added, and the first that holds gives the code of its unit, or an empty text
 * if it has none. The orientation of the criterion decides whether a condition is compared
 * literally or evaluated as an expression. Units belong to the criterion, and conditions only
 * refer to them.
 */
#include "talvenor/document/datainterpretatie.h"

#include <gtest/gtest.h>

#include "talvenor/document/criterium.h"

namespace {

// A criterion with the units Z and K, read with the given orientation.
class Classification : public ::testing::Test {
protected:
    // Call this before AddCondition: a condition takes its orientation when it is added, and its
    // unit is looked up among those made here. Orientation 2 gives literal conditions, 1 gives
    // expressions.
    void UseCriterion(long orientation) {
        criterion.SetOrientatie(orientation);
        for (const char* code : {"K", "Z"}) {
            auto unit = std::make_unique<kzlClass_CriteriumEenheid>();
            unit->SetCode(code);
            criterion.GetEenheden().Add(std::move(unit));
        }
        interpretation.SetCriterium(&criterion);
    }

    void AddCondition(const std::string& condition, const std::string& unitCode) {
        auto added = std::make_unique<kzlClass_DataCriteriumEenheid>();
        added->SetVoorwaarde(condition);
        // An unknown code such as "geen" leaves the condition without a unit.
        added->SetEenheid(criterion.ZoekEenheid(unitCode));
        interpretation.AddVoorwaarde(std::move(added));
    }

    kzlClass_Criterium criterion;
    kzlClass_Datainterpretatie interpretation;
};

// Brackets are dropped from the condition but not from the data text: "(Z)" matches Z, while K
// does not match "(K)". Case counts.
TEST_F(Classification, LiteralConditionsMatchTheDataTextBareOrInBrackets) {
    UseCriterion(2);
    AddCondition("(Z)", "Z");
    AddCondition("K", "K");
    EXPECT_EQ("Z", interpretation.BepaalEenheid("Z"));
    EXPECT_EQ("", interpretation.BepaalEenheid("z"));
    EXPECT_EQ("K", interpretation.BepaalEenheid("K"));
    EXPECT_EQ("", interpretation.BepaalEenheid("(K)"));
}

TEST_F(Classification, ExpressionConditionsHoldWhenTheirValueIsNotZero) {
    UseCriterion(1);
    AddCondition("(DIEPTE>", "K");
    // Both parts must hold, so klei at depth 3 falls through to the next condition and yields K.
    AddCondition("(SOORT=\"zand\")&(DIEPTE>2)", "Z");
    AddCondition("(DIEPTE>1)", "K");
    AddCondition("(DIEPTE>0)", "geen");
    EXPECT_EQ("Z", interpretation.BepaalEenheid("SOORT=zand DIEPTE=3"));
    EXPECT_EQ("K", interpretation.BepaalEenheid("SOORT=klei DIEPTE=3"));
    // The condition that holds has no unit.
    EXPECT_EQ("", interpretation.BepaalEenheid("SOORT=klei DIEPTE=0.5"));
    EXPECT_EQ("", interpretation.BepaalEenheid("DIEPTE=0"));
    // An expression that cannot be read evaluates to zero, which means not met.
    EXPECT_EQ(0.0L, interpretation.GetVoorwaarden().GetElements()[0]->Evalueer("DIEPTE=3"));
}

TEST_F(Classification, ConditionsKeepTheOrientationInForceWhenTheyWereAdded) {
    // No criterion is set yet, so this condition gets the default orientation 4, under which even
    // an equal text does not match.
    AddCondition("Z", "Z");
    UseCriterion(2);
    AddCondition("Z", "Z");
    const auto& conditions = interpretation.GetVoorwaarden().GetElements();
    EXPECT_EQ(4, conditions[0]->GetOrientatie());
    EXPECT_EQ(2, conditions[1]->GetOrientatie());
    EXPECT_FALSE(conditions[0]->IsVoldaan("Z"));
    EXPECT_TRUE(conditions[1]->IsVoldaan("Z"));
}

TEST(Datainterpretatie, StartsWithoutCriterionConditionsOrVersionAndWithDefaultWidth) {
    kzlClass_Datainterpretatie interpretation;
    EXPECT_EQ(800, interpretation.GetKolomBreedte());
    EXPECT_EQ(4, interpretation.GetOrientatie());
    EXPECT_EQ(0, interpretation.GetVersie());
    EXPECT_EQ("", interpretation.BepaalEenheid("Z"));
    interpretation.SetNaam("Lithologie");
    EXPECT_EQ("LITHOLOGIE", interpretation.GetNaam());
    EXPECT_EQ("Lithologie", interpretation.GetWeergaveNaam());
}

TEST(Criterium, FindsAUnitByItsExactCodeButNeverAnEmptyOne) {
    kzlClass_Criterium criterion;
    criterion.SetNaam("Lithologie");
    EXPECT_EQ("LITHOLOGIE", criterion.GetNaam());
    for (const char* code : {"", "Z"}) {
        auto unit = std::make_unique<kzlClass_CriteriumEenheid>();
        unit->SetCode(code);
        criterion.GetEenheden().Add(std::move(unit));
    }
    // A unit with an empty code is in the list, yet an empty search must not return it.
    EXPECT_EQ(nullptr, criterion.ZoekEenheid(""));
    EXPECT_EQ(nullptr, criterion.ZoekEenheid("z"));
    ASSERT_NE(nullptr, criterion.ZoekEenheid("Z"));
    EXPECT_EQ("Z", criterion.ZoekEenheid("Z")->GetCode());
}

} // namespace
