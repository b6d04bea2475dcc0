/*
 * Runs the data definition and data object tables against a freshly created program database and
 * compares the SQL they write, word for word, with the expected statements. The recording database
 * keeps the statements in database->writes while still executing them, so a test can check both
 * the text and the rows that result. SetUp builds a new database for each test, which is why the
 * keys of new rows can be predicted from the shipped ones. The two tables are tied together by
 * versienr: a change to a data object raises the number of the definition that owns it.
 */
#include "rorudoz/model/data_object_tabel.h"
#include "rorudoz/model/datadefinitie_tabel.h"
#include "rorudoz/model/tests/legend_database.h"

namespace {

// Shipped: data definitions 1 to 11 ("Boring" is 1, "Sbb5 lithologie" 2, used by
// interpretations, representations and legends), data objects up to 128 (OD
// in definition 1), value types 1 to 10.
class DataDefinitionTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_DatadefinitieTabel& definitions() {
        return table<kzlClass_DatadefinitieTabel>(LT_DATADEFINITIE);
    }
    kzlClass_DataObjectTabel& objects() { return table<kzlClass_DataObjectTabel>(LT_DATA_OBJECT); }
    // Reads the stored column with plain SQL instead of through the table class under test. The
    // text goes through std::stol, which throws if it holds no number.
    long versienr(long datadefinitieID) {
        return number("SELECT versienr FROM datadefinitie WHERE datadefinitieID = " +
                      std::to_string(datadefinitieID));
    }
};

using Writes = std::vector<std::string>;

TEST_F(DataDefinitionTablesTest, ADefinitionAndItsObjectsAreWrittenWithTheirExactStatements) {
    EXPECT_EQ(definitions().CheckInsert(1, "Bert's boring", ""), ".");
    // Insert returns the new key, one above the highest in use: 11 shipped definitions give 12,
    // and the highest shipped object 128 gives 129 below.
    ASSERT_EQ(definitions().Insert(1, "Bert's boring", ""), 12);
    EXPECT_EQ(versienr(12), 0);
    ASSERT_EQ(objects().Insert(12, "D'IEPTE", 2, "Diepte", "diepte/@waarde"), 129);
    // The empty description and xpath must reach the database as NULL, not as ''. The quote in a
    // name such as D'IEPTE is doubled in the statement text.
    ASSERT_NE(objects().Update(129, 12, "DIEPTE", 8, "", ""), 0);
    ASSERT_EQ(objects().Insert(12, "KLEUR", 3, "", ""), 130);
    ASSERT_NE(objects().Delete(130), 0);
    ASSERT_NE(definitions().Update(12, 3, "Bert's boring", "Eigen"), 0);
    EXPECT_EQ(
        database->writes,
        (Writes{"INSERT INTO datadefinitie (datadefinitieID,data_orientatieID,naam,"
                "omschrijving,versienr) VALUES (12,1,'Bert''s boring',NULL, 0)",
                "INSERT INTO data_object (data_objectID,datadefinitieID,naam,typeID,"
                "omschrijving,xpath) VALUES (129,12,'D''IEPTE',2,'Diepte','diepte/@waarde')",
                "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID = 12",
                "UPDATE data_object SET datadefinitieID = 12,naam = 'DIEPTE',typeID = 8,"
                "omschrijving = NULL,xpath = NULL WHERE data_objectID = 129",
                "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID = 12",
                "INSERT INTO data_object (data_objectID,datadefinitieID,naam,typeID,"
                "omschrijving,xpath) VALUES (130,12,'KLEUR',3,NULL,NULL)",
                "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID = 12",
                "DELETE FROM data_object WHERE data_objectID = 130",
                "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID = 12",
                "UPDATE datadefinitie SET naam = 'Bert''s boring',data_orientatieID = 3,"
                "omschrijving = 'Eigen' WHERE datadefinitieID = 12",
                "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID = "
                "12"}));
    // Five raises from 0: insert of 129, update of 129, insert of 130, delete of 130, and the
    // update of the definition itself.
    EXPECT_EQ(versienr(12), 5);
    EXPECT_EQ(definitions().Describe(12, 0), "Datadefinitie:\tBert's boring\nData-ori\xEBntatie:\t"
                                             "PUNT\nOmschrijving:\tEigen\nVersie 5");
    EXPECT_EQ(objects().Describe(129, 0), "Data object:\tDIEPTE\nDatadefinitie:\tBert's boring\n"
                                          "Type:\t\tfloat\nOmschrijving:\t\nXPath:\t");

    // Cleared so that the next comparison sees the delete alone. The objects go before their
    // definition, and no version is raised for a definition that is about to vanish.
    database->writes.clear();
    EXPECT_EQ(definitions().CheckDelete(12), ".");
    ASSERT_NE(definitions().Delete(12), 0);
    EXPECT_EQ(database->writes, (Writes{"DELETE FROM data_object WHERE datadefinitieID = 12",
                                        "DELETE FROM datadefinitie WHERE datadefinitieID = 12"}));
    EXPECT_EQ(count("SELECT data_objectID FROM data_object WHERE datadefinitieID = 12"), 0);
    EXPECT_EQ(count("SELECT datadefinitieID FROM datadefinitie WHERE datadefinitieID = 12"), 0);
}

// One set of arguments with the result expected from CheckInsert and from CheckUpdate on object 1.
// The xpath is given as a length, because its size is what these cases vary: 100 characters pass,
// 101 do not.
struct ObjectCheckCase {
    long datadefinitieID;
    const char* naam;
    long typeID;
    std::size_t xpathLength;
    const char* insert;
    const char* update;
};

// A result holds one 0001 per failed test, joined by semicolons and closed by a full stop, so a
// lone "." means that nothing failed.
TEST_F(DataDefinitionTablesTest, DataObjectChecksGiveOneCodePerFailedTest) {
    const ObjectCheckCase cases[] = {
        {1, "NIEUW", 2, 100, ".", "."},
        {1, "NIEUW", 2, 101, "0001.", "0001."},
        // A name is unique within its definition only.
        {1, "OD", 2, 0, "0001.", "."},
        {2, "OD", 2, 0, ".", "."},
        // Each zero key fails its own test and its existence test.
        {0, "NIEUW", 0, 0, "0001;0001;0001;0001.", "0001;0001;0001;0001."},
        {99, "", 99, 0, "0001;0001;0001.", "0001;0001;0001."},
    };
    for (const ObjectCheckCase& c : cases) {
        const std::string xpath(c.xpathLength, 'x');
        EXPECT_EQ(objects().CheckInsert(c.datadefinitieID, c.naam, c.typeID, "", xpath), c.insert)
            << c.datadefinitieID << " " << c.naam << " " << c.xpathLength;
        EXPECT_EQ(objects().CheckUpdate(1, c.datadefinitieID, c.naam, c.typeID, "", xpath),
                  c.update)
            << c.datadefinitieID << " " << c.naam << " " << c.xpathLength;
    }
    EXPECT_EQ(definitions().CheckInsert(1, "Boring", ""), "0001.");
    // Definition 2 may take the name of definition 1 here, while the insert above is refused for
    // the same name.
    EXPECT_EQ(definitions().CheckUpdate(2, 1, "Boring", ""), ".");
    EXPECT_EQ(definitions().CheckInsert(0, "", ""), "0001;0001;0001.");
}

TEST_F(DataDefinitionTablesTest, ADefinitionThatOthersUseIsNotDeleted) {
    const long objectCount = count("SELECT data_objectID FROM data_object");
    // Prepares the answer to the message box that the refused delete shows.
    messages.script(platform::AnswerOk);
    EXPECT_EQ(definitions().CheckDelete(2), "0001.");
    EXPECT_EQ(definitions().Delete(2), 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].caption, "rorudoz");
    // rfind with position 0 can match at the start alone, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(messages.boxes()[0].text.rfind("Kan niet verwijderen", 0), 0u);
    EXPECT_TRUE(database->writes.empty());
    EXPECT_EQ(count("SELECT data_objectID FROM data_object"), objectCount);
}

// With no object 999 there is no owner to find, so the version statement ends in IS NULL and
// definition 1 keeps its version 1. Delete still reports success.
TEST_F(DataDefinitionTablesTest, DeletingAnObjectThatIsNotThereRaisesNoVersion) {
    ASSERT_NE(objects().Delete(999), 0);
    EXPECT_EQ(database->writes,
              (Writes{"DELETE FROM data_object WHERE data_objectID = 999",
                      "UPDATE datadefinitie SET versienr = versienr + 1  WHERE datadefinitieID IS "
                      "NULL"}));
    EXPECT_EQ(versienr(1), 1);
}

} // namespace
