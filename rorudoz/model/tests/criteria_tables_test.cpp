/*
 * Tests the tables of criteria and their units on a database with shipped rows. One test follows a
 * new criterion and its units from insert to delete and compares the exact statements, clearing
 * database->writes between the stages. Two tests run lists of cases through the insert and update
 * checks. The others cover refused deletes and the texts of Describe. Each unit change must also
 * raise the version of its criterion.
 */
#include "rorudoz/model/criterium_eenheid_tabel.h"
#include "rorudoz/model/criterium_tabel.h"
#include "rorudoz/model/tests/legend_database.h"

namespace {

// Shipped: criteria 1 to 11 (1 "Sbb5 lithologie" with units 1 to 16, G for
// Grind among them; 11 "Tekstopmaak" with units 110 and 111).
// Interpretations and legends use criterion 1 and its units.
class CriteriaTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_CriteriumTabel& criteria() { return table<kzlClass_CriteriumTabel>(LT_CRITERIUM); }
    kzlClass_CriteriumEenheidTabel& units() {
        return table<kzlClass_CriteriumEenheidTabel>(LT_CRITERIUMEENHEID);
    }
    // Reads the stored number, so the tests see the effect of the statements and not only their
    // text.
    long versienr(long criteriumID) {
        return number("SELECT versienr FROM criterium WHERE criteriumID = " +
                      std::to_string(criteriumID));
    }
};

using Writes = std::vector<std::string>;

// The steps depend on each other: later stages use criterion 12 and the units made before them.
TEST_F(CriteriaTablesTest, ACriterionAndItsUnitsAreWrittenWithTheirExactStatements) {
    EXPECT_EQ(criteria().CheckInsert(1, "Bert's indeling", ""), ".");
    // The apostrophe has to be doubled in the lookup as well as in the write.
    EXPECT_TRUE(contains(database->lookups,
                         "SELECT criterium.naam WHERE criterium.naam = 'Bert''s indeling'"));
    // Criteria 1 to 11 are shipped, so the next key is 12. The empty description is written as
    // NULL.
    ASSERT_EQ(criteria().Insert(1, "Bert's indeling", ""), 12);
    EXPECT_EQ(database->writes,
              Writes{"INSERT INTO criterium (criteriumID,interpretatie_orientatieID,naam,"
                     "omschrijving,versienr) VALUES (12,1,'Bert''s indeling',NULL,0)"});
    EXPECT_EQ(versienr(12), 0);

    database->writes.clear();
    ASSERT_NE(criteria().Update(12, 2, "Bert's indeling", "Eigen"), 0);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE criterium SET interpretatie_orientatieID = 2,naam = 'Bert''s "
                      "indeling',omschrijving = 'Eigen' WHERE criteriumID = 12",
                      "UPDATE criterium SET versienr = versienr + 1  WHERE criteriumID = 12"}));
    EXPECT_EQ(versienr(12), 1);

    database->writes.clear();
    // The first unit key is worked out from the table, so the test does not depend on how many
    // units are shipped; the second insert must get the key after it.
    const long first = number("SELECT MAX(criteriumeenheidID) FROM criteriumeenheid") + 1;
    const std::string one = std::to_string(first), two = std::to_string(first + 1);
    EXPECT_EQ(units().CheckInsert(12, "K'1", "Klasse", ""), ".");
    ASSERT_EQ(units().Insert(12, "K'1", "Klasse", ""), first);
    ASSERT_NE(units().Update(first, 12, "K'1", "Klasse een", "Eerste"), 0);
    ASSERT_EQ(units().Insert(12, "K2", "Klasse twee", ""), first + 1);
    ASSERT_NE(units().Delete(first + 1), 0);
    EXPECT_EQ(database->writes,
              (Writes{"INSERT INTO criteriumeenheid (criteriumeenheidID,criteriumID,"
                      "criteriumeenheid,naam,omschrijving) VALUES (" +
                          one + ",12,'K''1','Klasse',NULL)",
                      "UPDATE criterium SET versienr = versienr + 1  WHERE criteriumID = 12",
                      "UPDATE criteriumeenheid SET criteriumID = 12,criteriumeenheid = 'K''1',"
                      "naam = 'Klasse een',omschrijving = 'Eerste' WHERE criteriumeenheidID = " +
                          one,
                      "UPDATE criterium SET versienr = versienr + 1  WHERE criteriumID = 12",
                      "INSERT INTO criteriumeenheid (criteriumeenheidID,criteriumID,"
                      "criteriumeenheid,naam,omschrijving) VALUES (" +
                          two + ",12,'K2','Klasse twee',NULL)",
                      "UPDATE criterium SET versienr = versienr + 1  WHERE criteriumID = 12",
                      "DELETE FROM criteriumeenheid WHERE criteriumeenheidID = " + two,
                      "UPDATE criterium SET versienr = versienr + 1  WHERE criteriumID = 12"}));
    // One from the update of the criterion and four from the unit changes: insert, update, insert
    // and delete.
    EXPECT_EQ(versienr(12), 5);
    EXPECT_EQ(units().Describe(first, 0), "Eenheid:\tK'1\nNaam:\t\tKlasse een\nCriterium:\tBert's "
                                          "indeling\nOmschrijving:\tEerste");
    EXPECT_EQ(criteria().Describe(12, 0), "Criterium:\tBert's indeling\nOri\xEBntatie:\tVERTICAAL\n"
                                          "Omschrijving:\tEigen\nVersie 5");

    database->writes.clear();
    EXPECT_EQ(criteria().CheckDelete(12), ".");
    ASSERT_NE(criteria().Delete(12), 0);
    // Units go before their criterion, and no version statement follows since the row is gone.
    EXPECT_EQ(database->writes, (Writes{"DELETE FROM criteriumeenheid WHERE criteriumID = 12",
                                        "DELETE FROM criterium WHERE criteriumID = 12"}));
    EXPECT_EQ(count("SELECT criteriumeenheidID FROM criteriumeenheid WHERE criteriumID = 12"), 0);
    EXPECT_EQ(count("SELECT criteriumID FROM criterium WHERE criteriumID = 12"), 0);
}

struct CriterionCheckCase {
    long orientatieID;
    const char* naam;
    const char* insert;
    const char* update;
};

TEST_F(CriteriaTablesTest, CriterionChecksGiveOneCodePerFailedTest) {
    // Orientation 0 fails both the zero test and the lookup, and an empty name adds a third code.
    // Orientation 9 is not zero but does not exist, so it gives one.
    const CriterionCheckCase cases[] = {
        {1, "Nieuw", ".", "."},
        // A taken name is refused on insert only.
        {1, "Sbb5 lithologie", "0001.", "."},
        {0, "Nieuw", "0001;0001.", "0001;0001."},
        {0, "", "0001;0001;0001.", "0001;0001;0001."},
        {9, "Nieuw", "0001.", "0001."},
    };
    for (const CriterionCheckCase& c : cases) {
        EXPECT_EQ(criteria().CheckInsert(c.orientatieID, c.naam, ""), c.insert)
            << c.orientatieID << " " << c.naam;
        // The update is tried on criterion 2, so Sbb5 lithologie is the name of another row here
        // and still gives no code.
        EXPECT_EQ(criteria().CheckUpdate(2, c.orientatieID, c.naam, ""), c.update)
            << c.orientatieID << " " << c.naam;
    }
}

struct UnitCheckCase {
    long criteriumID;
    const char* eenheid;
    const char* naam;
    const char* insert;
    const char* update;
};

TEST_F(CriteriaTablesTest, UnitChecksGiveOneCodePerFailedTest) {
    // Criterion 0 gives two codes, for the zero and for the failed lookup, while 99 fails only the
    // lookup. With both texts empty, each adds a code.
    const UnitCheckCase cases[] = {
        {1, "Q", "Kwarts", ".", "."},
        // A unit text is unique within its criterion, not across criteria.
        {1, "G", "Grind", "0001.", "."},
        {11, "G", "Grind", ".", "."},
        {0, "Q", "Kwarts", "0001;0001.", "0001;0001."},
        {1, "", "", "0001;0001.", "0001;0001."},
        {99, "Q", "Kwarts", "0001.", "0001."},
    };
    for (const UnitCheckCase& c : cases) {
        EXPECT_EQ(units().CheckInsert(c.criteriumID, c.eenheid, c.naam, ""), c.insert)
            << c.criteriumID << " " << c.eenheid;
        EXPECT_EQ(units().CheckUpdate(1, c.criteriumID, c.eenheid, c.naam, ""), c.update)
            << c.criteriumID << " " << c.eenheid;
    }
}

TEST_F(CriteriaTablesTest, ACriterionOrUnitThatOthersUseIsNotDeleted) {
    const long unitCount = count("SELECT criteriumeenheidID FROM criteriumeenheid");
    // One answer for each of the two refused deletes; the CheckDelete calls open no box, which the
    // count of 2 below confirms.
    messages.script(platform::AnswerOk);
    messages.script(platform::AnswerOk);
    EXPECT_EQ(criteria().CheckDelete(1), "0001.");
    EXPECT_EQ(criteria().Delete(1), 0);
    EXPECT_EQ(units().CheckDelete(1), "0001.");
    EXPECT_EQ(units().Delete(1), 0);
    ASSERT_EQ(messages.boxes().size(), 2u);
    for (const auto& box : messages.boxes()) {
        EXPECT_EQ(box.caption, "rorudoz");
        // Position 0 means that the text starts with these words; the rest is left free.
        EXPECT_EQ(box.text.rfind("Kan niet verwijderen", 0), 0u) << box.text;
    }
    EXPECT_TRUE(database->writes.empty());
    EXPECT_EQ(count("SELECT criteriumeenheidID FROM criteriumeenheid"), unitCount);
    // A refused delete must leave the version as it was shipped.
    EXPECT_EQ(versienr(1), 1);
}

TEST_F(CriteriaTablesTest, ACriterionThatIsNotThereDescribesAsEmptyValues) {
    // A missing criterion still gives the labels, with nothing after them and version 0, and not
    // an empty text.
    EXPECT_EQ(criteria().Describe(99, 0),
              "Criterium:\t\nOri\xEBntatie:\t\nOmschrijving:\t\nVersie 0");
    // Unit 16 is a shipped row, so here the labels are filled.
    EXPECT_EQ(units().Describe(16, 0), "Eenheid:\tSBB5_DIRECT\nNaam:\t\tSBB5_DIRECT\nCriterium:\t"
                                       "Sbb5 lithologie\nOmschrijving:\tSleutel uit de SBB5-codes "
                                       "van de laag");
}

} // namespace
