/*
 * Runs the legend, legend unit and pattern tables against the shipped legend data and compares the
 * SQL they write, the codes their checks return and the texts they describe themselves with. A
 * check returns a string of codes and a write method sends its statements to the database, whose
 * recorded lookups and writes the tests read back. Legends and their units share one version
 * number in the legend row, which grows with each accepted change to either. The write list keeps
 * growing during a test, so a test clears it before the next step whose statements it compares.
 */
#include <algorithm>

#include "rorudoz/model/rorudoz_datadefinitie_tabel.h"
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/model/tests/legend_database.h"
#include "rorudoz/model/weergavepatroon_tabel.h"

namespace {

// Shipped: legend 1 "Sbb5 lithologie" (criterion 1, version 1) gives unit 1
// (G, Grind) the SBB5 component's pattern 1; legend 3 gives unit 30 its own
// pattern 30. Legend ids go up to 11.
class LegendTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_RorudozTabel& legends() { return table<kzlClass_RorudozTabel>(LT_RORUDOZ); }
    kzlClass_RorudozEenheidWeergaveTabel& units() {
        return table<kzlClass_RorudozEenheidWeergaveTabel>(LT_RORUDOZ_EENHEID_WEERGAVE);
    }
    // Reads the version straight from the row instead of through the table classes, so an error in
    // Load cannot hide one in the counting. Text that does not start with a number makes std::stol
    // throw, which fails the test.
    long versienr(long rorudozID) {
        return std::stol(
            value("SELECT versienr FROM rorudoz WHERE rorudozID = " + std::to_string(rorudozID)));
    }
    // Compares whole query strings, so a lookup that differs by one space counts as not made.
    bool looked(const std::string& query) const {
        const auto& lookups = database->lookups;
        return std::find(lookups.begin(), lookups.end(), query) != lookups.end();
    }
};

using Writes = std::vector<std::string>;

// Follows one legend from insert to delete; each step builds on the row and version the step
// before left, so the steps cannot be reordered. The version runs 0 after the insert, 1 after the
// legend's update, 2 after adding a unit and 3 after changing that unit's pattern.
TEST_F(LegendTablesTest, ALegendIsWrittenWithItsExactStatementsAndItsVersionCountsEveryChange) {
    EXPECT_EQ(legends().CheckInsert(3, "Bert's legenda", "Eigen", 0), ".");
    EXPECT_TRUE(looked("SELECT rorudoz.criteriumID WHERE criteriumID = 3 AND rorudoz.naam = "
                       "'Bert''s legenda'"));
    // The new id is the highest shipped id plus one: 11 + 1 = 12. The later statements name 12
    // literally, so another shipped legend would shift them all.
    ASSERT_EQ(legends().Insert(3, "Bert's legenda", "Eigen", 0), 12);
    EXPECT_EQ(database->writes,
              Writes{"INSERT INTO rorudoz (rorudozID,criteriumID,naam,omschrijving,is_vast,"
                     "versienr) VALUES (12,3,'Bert''s legenda','Eigen',0, 0)"});
    EXPECT_EQ(versienr(12), 0);
    // A name has to be unique within its criterion only: the name just stored under criterion 3 is
    // refused there and accepted under criterion 4.
    EXPECT_EQ(legends().CheckInsert(3, "Bert's legenda", "", 0), "0001.");
    EXPECT_EQ(legends().CheckInsert(4, "Bert's legenda", "", 0), ".");

    database->writes.clear();
    // Update reports success as a nonzero number, hence the comparison with 0. The empty
    // description is stored as NULL, and the version is raised by a second statement, not in the
    // SET list of the first.
    ASSERT_NE(legends().Update(12, 3, "Bert's", "", 0), 0);
    // A list of more than one string needs the extra parentheses: braces do not keep the
    // preprocessor from splitting macro arguments at the commas.
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE rorudoz SET criteriumID = 3,naam = 'Bert''s',omschrijving = "
                      "NULL,is_vast = 0 WHERE rorudozID = 12",
                      "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 12"}));
    EXPECT_EQ(versienr(12), 1);

    database->writes.clear();
    // The arguments are unit, legend, pattern. Adding a unit returns 1, not a new id, because the
    // row is identified by its unit and legend; the version that goes up is that of the legend.
    ASSERT_EQ(units().Insert(30, 12, 1), 1);
    EXPECT_EQ(database->writes,
              (Writes{"INSERT INTO rorudoz_eenheid_weergave (criteriumeenheidID,rorudozID,"
                      "weergavepatroonID) VALUES (30,12,1)",
                      "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 12"}));
    EXPECT_EQ(versienr(12), 2);

    database->writes.clear();
    // The row is found by legend and unit, the same two values the SET list writes back, so only
    // the pattern really changes.
    ASSERT_NE(units().Update(30, 12, 2), 0);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE rorudoz_eenheid_weergave SET rorudozID = 12,criteriumeenheidID = "
                      "30,weergavepatroonID = 2 WHERE rorudozID = 12 AND criteriumeenheidID = 30",
                      "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 12"}));
    EXPECT_EQ(versienr(12), 3);

    long criteriumID = 0, version = 0;
    char isVast = 1;
    std::string criteriumNaam, naam, omschrijving;
    // Load fills its arguments by reference and returns 1. The criterion's name comes along with
    // the legend although the legend row holds only the criterion's id.
    ASSERT_EQ(
        legends().Load(12, criteriumID, criteriumNaam, naam, omschrijving, isVast, version, 0), 1);
    EXPECT_EQ(naam, "Bert's");
    EXPECT_EQ(criteriumNaam, "Lithostratigrafie");
    EXPECT_EQ(version, 3);

    database->writes.clear();
    EXPECT_EQ(legends().CheckDelete(12), ".");
    ASSERT_NE(legends().Delete(12), 0);
    // The unit rows go before the legend they point to, and no version update follows, since the
    // row that would hold it is gone.
    EXPECT_EQ(database->writes, (Writes{"DELETE FROM rorudoz_eenheid_weergave WHERE rorudozID = 12",
                                        "DELETE FROM rorudoz WHERE rorudozID = 12"}));
    EXPECT_EQ(count("SELECT rorudozID FROM rorudoz_eenheid_weergave WHERE rorudozID = 12"), 0);
    EXPECT_EQ(count("SELECT rorudozID FROM rorudoz WHERE rorudozID = 12"), 0);
    // The component's pattern is shared and stays.
    EXPECT_EQ(count("SELECT weergavepatroonID FROM weergavepatroon WHERE weergavepatroonID = 2"),
              1);
}

// One row of input with the codes expected from the insert check and from the update check, which
// differ where the name is already in use.
struct LegendCheckCase {
    long criteriumID;
    const char* naam;
    const char* insert;
    const char* update;
};

// Each failed test adds one code; codes are joined by semicolons and closed by a period, so a lone
// period means that nothing failed. Criterion 0 with an empty name fails three tests and gives
// "0001;0001;0001.", while 99 is not zero and fails only the lookup.
TEST_F(LegendTablesTest, LegendChecksGiveOneCodePerFailedTest) {
    const LegendCheckCase cases[] = {
        {3, "Nieuw", ".", "."},
        // The name is taken within criterion 1: refused on insert only.
        {1, "Sbb5 lithologie", "0001.", "."},
        // No criterion: zero, and no such row.
        {0, "Nieuw", "0001;0001.", "0001;0001."},
        {0, "", "0001;0001;0001.", "0001;0001;0001."},
        {99, "Nieuw", "0001.", "0001."},
    };
    for (const LegendCheckCase& c : cases) {
        EXPECT_EQ(legends().CheckInsert(c.criteriumID, c.naam, "", 0), c.insert)
            << c.criteriumID << " " << c.naam;
        EXPECT_EQ(legends().CheckUpdate(1, c.criteriumID, c.naam, "", 0), c.update)
            << c.criteriumID << " " << c.naam;
    }
}

// CheckDelete only reports the code. Delete tests again by itself, shows the box and returns 0
// before any statement is written, so a caller that skips the check still cannot remove the
// legend.
TEST_F(LegendTablesTest, ALegendThatDataDefinitionsUseIsNotDeleted) {
    const std::string unitsOfLegend1 =
        "SELECT rorudozID FROM rorudoz_eenheid_weergave WHERE rorudozID = 1";
    const long unitCount = count(unitsOfLegend1);
    messages.script(platform::AnswerOk);
    EXPECT_EQ(legends().CheckDelete(1), "0001.");
    EXPECT_EQ(legends().Delete(1), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].caption, "rorudoz");
    EXPECT_NE(messages.boxes()[0].text.find("Kan niet verwijderen"), std::string::npos);
    EXPECT_TRUE(database->writes.empty());
    // Without this the comparison below would also hold for a legend that never had units.
    EXPECT_GT(unitCount, 0);
    EXPECT_EQ(count(unitsOfLegend1), unitCount);
}

TEST_F(LegendTablesTest, TheUnitsOfAFixedLegendAreNotChangedButCanBeDeleted) {
    EXPECT_EQ(units().CheckUpdate(1, 1, 2), ".");
    // The same unit with another pattern passes; with its own pattern it is there already.
    EXPECT_EQ(units().CheckInsert(1, 1, 2), ".");
    EXPECT_EQ(units().CheckInsert(1, 1, 1), "0001.");

    // The last argument sets is_vast to 1, and from here on the same checks answer differently.
    // Inserting the existing combination now fails twice, once as a duplicate and once because the
    // legend is fixed.
    ASSERT_NE(legends().Update(1, 1, "Sbb5 lithologie", "Lithologie in SBB5-symbolen", 1), 0);
    EXPECT_EQ(units().CheckUpdate(1, 1, 2), "0001.");
    EXPECT_TRUE(looked("SELECT rorudoz.rorudozID WHERE rorudozID = 1 AND is_vast = 1"));
    EXPECT_EQ(units().CheckInsert(1, 1, 1), "0001;0001.");
    EXPECT_EQ(units().CheckDelete(1, 1), ".");
    EXPECT_NE(units().Delete(1, 1), 0);
    EXPECT_EQ(count("SELECT rorudozID FROM rorudoz_eenheid_weergave WHERE rorudozID = 1 AND "
                    "criteriumeenheidID = 1"),
              0);
}

// Each of the three ids is tested for zero and for an existing row, so three zeros give 3 x 2 = 6
// codes. A zero id enters the lookup as IS NULL, not as = 0.
TEST_F(LegendTablesTest, AZeroKeyFailsBothItsOwnTestAndTheExistenceTest) {
    EXPECT_EQ(units().CheckReferences(0, 1, 1), "0001;0001.");
    EXPECT_EQ(units().CheckReferences(0, 0, 0), "0001;0001;0001;0001;0001;0001.");
    EXPECT_TRUE(looked("SELECT criteriumeenheid.criteriumeenheidID WHERE criteriumeenheidID IS "
                       "NULL"));
}

// Unit 30 in legend 3 has pattern 30 to itself, so that pattern goes with it, after the row that
// refers to it. Unit 1 in legend 1 uses a component's pattern, so there only the unit row and the
// version are written.
TEST_F(LegendTablesTest, DeletingAUnitRemovesItsOwnSignatureButNotAComponentPattern) {
    ASSERT_NE(units().Delete(30, 3), 0);
    EXPECT_EQ(database->writes,
              (Writes{"DELETE FROM rorudoz_eenheid_weergave WHERE criteriumeenheidID = 30 AND "
                      "rorudozID = 3",
                      "DELETE FROM weergavepatroon WHERE weergavepatroonID = 30",
                      "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 3"}));
    EXPECT_EQ(count("SELECT weergavepatroonID FROM weergavepatroon WHERE weergavepatroonID = 30"),
              0);
    EXPECT_EQ(versienr(3), 2);

    database->writes.clear();
    ASSERT_NE(units().Delete(1, 1), 0);
    EXPECT_EQ(database->writes.size(), 2u);
    EXPECT_EQ(count("SELECT weergavepatroonID FROM weergavepatroon WHERE weergavepatroonID = 1"),
              1);
}

// Without a unit row there is no pattern id to delete by, so the pattern statement is left out
// altogether. Delete still succeeds and the legend's version still goes up.
TEST_F(LegendTablesTest, DeletingAUnitThatIsNotThereWritesNoBrokenStatement) {
    ASSERT_NE(units().Delete(30, 1), 0);
    EXPECT_EQ(database->writes,
              (Writes{"DELETE FROM rorudoz_eenheid_weergave WHERE criteriumeenheidID = 30 AND "
                      "rorudozID = 1",
                      "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 1"}));
}

TEST_F(LegendTablesTest, AFailedCommitGivesMinusOneAndRollsBack) {
    // The unit is in the legend already, with another pattern: the table's key refuses it.
    EXPECT_EQ(units().Insert(1, 1, 2), -1);
    // The version is still the shipped 1: a refused insert must not count as a change of the
    // legend.
    EXPECT_EQ(versienr(1), 1);
}

TEST_F(LegendTablesTest, DescriptionsJoinTheLabelsAndTheValues) {
    EXPECT_EQ(legends().Describe(1, 0),
              "Naam:\t\tSbb5 lithologie\nCriterium:\tSbb5 lithologie (niet vast)\n"
              "Omschrijving:\tLithologie in SBB5-symbolen\nVersie 1");
    // Setting the fixed flag changes "niet vast" to "vast" and the update takes the version from 1
    // to 2. The emptied description reads back as an empty text after its label.
    ASSERT_NE(legends().Update(1, 1, "Sbb5 lithologie", "", 1), 0);
    EXPECT_EQ(legends().Describe(1, 0),
              "Naam:\t\tSbb5 lithologie\nCriterium:\tSbb5 lithologie (vast)\n"
              "Omschrijving:\t\nVersie 2");
    // A legend that is not there: the labels with empty values.
    EXPECT_EQ(legends().Describe(99, 0),
              "Naam:\t\t\nCriterium:\t (niet vast)\nOmschrijving:\t\nVersie 0");

    EXPECT_EQ(units().Describe(1, 1, 0),
              "G is het patroon voor Grind in de Sbb5 lithologie legenda");
    EXPECT_EQ(table<kzlClass_RorudozDatadefinitieTabel>(LT_RORUDOZ_DATADEFINITIE).Describe(2, 1, 0),
              "Sbb5 lithologie is een legenda voor Sbb5 lithologie");

    auto& patterns = table<kzlClass_WeergavepatroonTabel>(LT_WEERGAVEPATROON);
    EXPECT_EQ(patterns.Describe(1, 0), "Sleutel:\t\tG\nComponent:\tSBB5\n"
                                       "CLSID:\tVar5Ozizeze.WeergavePatroon.1\n"
                                       "Omschrijving:\tSBB5 lithologie symbolen");
    // A unit's own pattern has no component, so the component, CLSID and description labels stay
    // with nothing behind them.
    EXPECT_EQ(patterns.Describe(30, 0),
              "Sleutel:\t\tEigen Signatuur\nComponent:\t\nCLSID:\t\nOmschrijving:\t");
}

} // namespace
