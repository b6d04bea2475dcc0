/*
 * Tests the tables of value types and of the values listed under each type, through their checks,
 * the SQL they write and their descriptions. A type is inserted first, and the id it returns is
 * the key under which its values are stored, checked and described. Deleting a type takes its
 * values along, while a type in use by data objects stays.
 */
#include "rorudoz/model/ref_type_tabel.h"
#include "rorudoz/model/tests/legend_database.h"
#include "rorudoz/model/waardenlijst_tabel.h"

namespace {

// Shipped: value types 1 to 10 without values; data objects use type 1.
class ValueTypeTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_RefTypeTabel& types() { return table<kzlClass_RefTypeTabel>(LT_REF_TYPE); }
    kzlClass_WaardenlijstTabel& values() {
        return table<kzlClass_WaardenlijstTabel>(LT_WAARDENLIJST);
    }
};

using Writes = std::vector<std::string>;

// Quotes are doubled only in the SQL; the descriptions return the text as it was given. The test
// goes on with the same rows from insert to rename.
TEST_F(ValueTypeTablesTest, ATypeAndItsValuesAreWrittenWithQuotesDoubled) {
    EXPECT_EQ(types().CheckInsert("kleur's", "Kleuren"), ".");
    const long typeID = types().Insert("kleur's", "Kleuren");
    // Inserting a type returns its new id, the highest shipped one plus one: 10 + 1 = 11.
    // Inserting a value returns 1, since a value is identified by its type and its own text.
    ASSERT_EQ(typeID, 11);
    EXPECT_EQ(types().CheckInsert("kleur's", ""), "0001.");
    EXPECT_EQ(types().Describe(typeID, 0), "kleur's\nKleuren");

    EXPECT_EQ(values().Describe(typeID, 0), "");
    EXPECT_EQ(values().CheckInsert(typeID, "d'rood", ""), ".");
    ASSERT_EQ(values().Insert(typeID, "d'rood", "Rood"), 1);
    ASSERT_EQ(values().Insert(typeID, "blauw", ""), 1);
    EXPECT_EQ(values().CheckInsert(typeID, "d'rood", ""), "0001.");
    // The same value in another type's list is accepted.
    EXPECT_EQ(values().CheckInsert(2, "d'rood", ""), ".");
    // The values are not listed in the order of insertion: blauw was added last and comes first.
    // The label appears once, before the first value, and a type without values describes itself
    // as an empty text.
    EXPECT_EQ(values().Describe(typeID, 0), "\tWaarden:blauw\nd'rood\n");
    EXPECT_EQ(database->writes,
              (Writes{"INSERT INTO ref_type (typeID,type,omschrijving) VALUES "
                      "(11,'kleur''s','Kleuren')",
                      "INSERT INTO waardenlijst (typeID,waarde,omschrijving) VALUES "
                      "(11,'d''rood','Rood')",
                      "INSERT INTO waardenlijst (typeID,waarde,omschrijving) VALUES "
                      "(11,'blauw',NULL)"}));

    database->writes.clear();
    // Renaming selects the row by its old value; a taken new value is not refused here.
    EXPECT_EQ(values().CheckUpdate(typeID, "d'rood", "blauw", ""), ".");
    ASSERT_NE(values().Update(typeID, "d'rood", "o'ranje", "Oranje"), 0);
    ASSERT_NE(types().Update(typeID, "kleur", ""), 0);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE waardenlijst SET  waarde = 'o''ranje', omschrijving = 'Oranje' "
                      "WHERE typeID = 11 AND waarde = 'd''rood'",
                      "UPDATE ref_type SET type = 'kleur',omschrijving = NULL WHERE typeID = 11"}));
    EXPECT_EQ(values().Describe(typeID, 0), "\tWaarden:blauw\no'ranje\n");
    EXPECT_EQ(types().Describe(typeID, 0), "kleur\n");
}

// A value may go while another remains in the list: with S and M present S passes, and once S is
// gone M is refused.
TEST_F(ValueTypeTablesTest, TheLastValueOfAListCannotBeDeleted) {
    const long typeID = types().Insert("maat", "");
    ASSERT_EQ(values().Insert(typeID, "S", ""), 1);
    ASSERT_EQ(values().Insert(typeID, "M", ""), 1);
    EXPECT_EQ(values().CheckDelete(typeID, "S"), ".");
    database->writes.clear();
    ASSERT_NE(values().Delete(typeID, "S"), 0);
    EXPECT_EQ(database->writes,
              Writes{"DELETE FROM waardenlijst WHERE typeID = 11 AND waarde = 'S'"});
    EXPECT_EQ(values().CheckDelete(typeID, "M"), "0001.");
}

// The values go before the type they belong to, so no value is left under an id that no longer
// exists.
TEST_F(ValueTypeTablesTest, DeletingATypeDeletesItsValuesInOneTransaction) {
    const long typeID = types().Insert("maat", "");
    ASSERT_EQ(values().Insert(typeID, "S", ""), 1);
    ASSERT_EQ(values().Insert(typeID, "M", ""), 1);
    database->writes.clear();
    EXPECT_EQ(types().CheckDelete(typeID), ".");
    ASSERT_NE(types().Delete(typeID), 0);
    EXPECT_EQ(database->writes, (Writes{"DELETE FROM waardenlijst WHERE typeID = 11",
                                        "DELETE FROM ref_type WHERE typeID = 11"}));
    EXPECT_EQ(count("SELECT typeID FROM waardenlijst WHERE typeID = 11"), 0);
    EXPECT_EQ(count("SELECT typeID FROM ref_type WHERE typeID = 11"), 0);
}

TEST_F(ValueTypeTablesTest, ATypeThatDataObjectsUseIsNotDeleted) {
    messages.script(platform::AnswerOk);
    EXPECT_EQ(types().CheckDelete(1), "0001.");
    // Delete repeats the test that CheckDelete made, so it refuses by itself: one box, result 0
    // and no statement written.
    EXPECT_EQ(types().Delete(1), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_NE(messages.boxes()[0].text.find("Kan niet verwijderen"), std::string::npos);
    EXPECT_TRUE(database->writes.empty());
    EXPECT_EQ(count("SELECT typeID FROM ref_type WHERE typeID = 1"), 1);
}

struct ValueCheckCase {
    long typeID;
    const char* waarde;
    const char* expected;
};

// Type 0 fails as a zero key and again as a missing row, and an empty value adds a third code;
// type 99 fails only as a missing row.
TEST_F(ValueTypeTablesTest, ValueChecksGiveOneCodePerFailedTest) {
    const ValueCheckCase cases[] = {
        {2, "1", "."},      {2, "", "0001."}, {0, "1", "0001;0001."}, {0, "", "0001;0001;0001."},
        {99, "1", "0001."},
    };
    for (const ValueCheckCase& c : cases)
        EXPECT_EQ(values().CheckReferences(c.typeID, c.waarde, ""), c.expected)
            << c.typeID << " '" << c.waarde << "'";
    EXPECT_EQ(types().CheckReferences("", "x"), "0001.");
    // Storing a type again under its present name is no duplicate, so an update that changes only
    // the description passes.
    EXPECT_EQ(types().CheckUpdate(1, "int", ""), ".");
}

// Load returns 1 even without a row, so its result does not tell whether the type exists. The
// texts start as x and y to show that they are really emptied, and the description keeps only the
// line break between its two parts.
TEST_F(ValueTypeTablesTest, ATypeThatIsNotThereLoadsAsEmptyTexts) {
    std::string type = "x", omschrijving = "y";
    EXPECT_EQ(types().Load(99, type, omschrijving, 0), 1);
    EXPECT_EQ(type, "");
    EXPECT_EQ(omschrijving, "");
    EXPECT_EQ(types().Describe(99, 0), "\n");
}

} // namespace
