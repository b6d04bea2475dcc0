/*
 * Checks the two spellings of a condition's operators in two ways. The first test compares the
 * converted strings with fixed expectations in both directions. The second one writes encoded
 * conditions to a table, loads them back and lets the expression evaluator judge them against
 * sample data, so it covers encoding, storage and evaluation as one chain. Both finish by decoding
 * the stored text.
 */
#include "framework/expression.h"
#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/datainterpretatie_tabel.h"
#include "rorudoz/model/tests/legend_database.h"
#include "rorudoz/model/voorwaarde_vorm.h"

namespace {

// shownAgain differs from shown where "!=" was typed: both not-equal spellings are stored as "?",
// which decodes to "<>".
struct FormCase {
    const char* shown;
    const char* stored;
    const char* shownAgain;
};

TEST(VoorwaardeVorm, TwoCharacterOperatorsAreStoredAsOneCharacter) {
    const FormCase cases[] = {
        {"DIEPTE >= 5", "DIEPTE ] 5", "DIEPTE >= 5"},
        {"DIEPTE<=5", "DIEPTE[5", "DIEPTE<=5"},
        {"GD != \"Z\"", "GD ? \"Z\"", "GD <> \"Z\""},
        {"GD<>\"Z\"&N=1", "GD?\"Z\"&N=1", "GD<>\"Z\"&N=1"},
        {"A<B", "A<B", "A<B"},
        // A quoted literal is text, in either form.
        {"T=\"<=\"", "T=\"<=\"", "T=\"<=\""},
        {"GS != \"a<=b\"", "GS ? \"a<=b\"", "GS <> \"a<=b\""},
        {"KL=\"x?y\"|C='['", "KL=\"x?y\"|C='['", "KL=\"x?y\"|C='['"},
        {"T=\"it's\">=1", "T=\"it's\"]1", "T=\"it's\">=1"},
        // A quote that is never closed is an ordinary character.
        {"T=\"<=1", "T=\"[1", "T=\"<=1"},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(EncodeOperators(c.shown), c.stored) << c.shown;
        EXPECT_EQ(DecodeOperators(c.stored), c.shownAgain) << c.shown;
    }
}

// What the profile does with a unit condition from the program database. Its
// evaluator knows "?" only between two quoted literals, so a not-equal of a
// data item is left out here.
long double evaluate(const std::string& stored, const std::string& data) {
    kzlClass_Expressie expressie;
    const std::string filled = expressie.VulVariabelenIn(stored, data);
    // A failed EXPECT_TRUE does not end the function, so an invalid expression is reported with
    // its data and then still evaluated.
    EXPECT_TRUE(expressie.IsGeldig(filled)) << stored << " with " << data;
    expressie.SetExpressie(filled);
    return expressie.Evaluate();
}

struct TypedCase {
    const char* typed;
    const char* data;
    bool matches;
};

using ConditionEvaluationTest = LegendDatabaseTest;

TEST_F(ConditionEvaluationTest, AConditionSavedByLegendaEvaluatesAsTheUserTypedIt) {
    const TypedCase cases[] = {
        {"(DIEPTE >= 5)", "DIEPTE=5", true},
        {"(DIEPTE >= 5)", "DIEPTE=4.5", false},
        {"(DIEPTE <= 5)", "DIEPTE=5", true},
        {"(DIEPTE <= 5)", "DIEPTE=6", false},
        {"(DIEPTE>=-2.5)", "DIEPTE=-2.5", true},
        {"(GD = \"Z\")", "GD=K", false},
        {"(GD = \"Z\" & DIEPTE >= 10)", "GD=Z DIEPTE=12", true},
        {"(GD = \"Z\" & DIEPTE >= 10)", "GD=Z DIEPTE=8", false},
        {"(DIEPTE < 2)|(DIEPTE >= 10)", "DIEPTE=10", true},
        {"(DIEPTE < 2)|(DIEPTE >= 10)", "DIEPTE=5", false},
    };
    auto& conditions = table<kzlClass_DataCriteriumEenheidTabel>(LT_DATA_CRITERIUMEENHEID);
    const long interpretation = table<kzlClass_DatainterpretatieTabel>(LT_DATAINTERPRETATIE)
                                    .Insert("Proef", "", 800, "", 2, 1, 6);
    long unit = 0;
    for (const TypedCase& c : cases) {
        // Gives every case a row of its own under the one interpretation, so Load finds the
        // condition just inserted.
        ++unit;
        ASSERT_EQ(conditions.Insert(interpretation, unit, unit, EncodeOperators(c.typed)), 1);
        long prioriteit = 0;
        std::string naam, eenheid, stored;
        ASSERT_EQ(conditions.Load(interpretation, unit, prioriteit, naam, eenheid, stored, 0), 1);
        // Any nonzero result counts as a match. "DIEPTE ] 5" with DIEPTE=4.5 has to give zero.
        EXPECT_EQ(evaluate(stored, c.data) != 0, c.matches) << stored << " with " << c.data;
        // An exact round trip is possible because no case here uses "!=".
        EXPECT_EQ(DecodeOperators(stored), c.typed);
    }
}

} // namespace
