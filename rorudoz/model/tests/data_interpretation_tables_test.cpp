/*
 * Checks how interpretations and their conditions are validated, written, described and reordered,
 * on a new program database for each test. A condition is identified by its interpretation and its
 * unit together, and its priority is an ordinary column that has to stay distinct for the order to
 * mean anything. Writing a condition, or moving it past a neighbour, also raises versienr of the
 * interpretation. The tests compare the recorded statements in order and then read the rows back,
 * so both the SQL and its effect are pinned down.
 */
#include "rorudoz/model/data_criterium_eenheid_tabel.h"
#include "rorudoz/model/datainterpretatie_tabel.h"
#include "rorudoz/model/tests/legend_database.h"

namespace {

// Shipped: interpretations 1 to 12; 3 "NEN 5104 grondsoort" (definition 2,
// criterion 2, column display 6) has the conditions of units 20 to 24 at
// priorities 1 to 5. Component 4 draws patterns, not columns.
class DataInterpretationTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_DatainterpretatieTabel& interpretations() {
        return table<kzlClass_DatainterpretatieTabel>(LT_DATAINTERPRETATIE);
    }
    kzlClass_DataCriteriumEenheidTabel& conditions() {
        return table<kzlClass_DataCriteriumEenheidTabel>(LT_DATA_CRITERIUMEENHEID);
    }
    long versienr(long datainterpretatieID) {
        return number("SELECT versienr FROM datainterpretatie WHERE datainterpretatieID = " +
                      std::to_string(datainterpretatieID));
    }
    // Looks the row up by both halves of its key, since the same unit may have a condition in more
    // than one interpretation.
    long priority(long datainterpretatieID, long criteriumeenheidID) {
        return number("SELECT prioriteit FROM data_criteriumeenheid WHERE datainterpretatieID = " +
                      std::to_string(datainterpretatieID) +
                      " AND criteriumeenheidID = " + std::to_string(criteriumeenheidID));
    }
    // A new interpretation of criterion 1 with the conditions of units 1, 2
    // and 3 at priorities 1, 2 and 5.
    long interpretationWithGaps() {
        // The first free key is 13, which is why the expected statements in the tests below can
        // name it literally.
        const long id = interpretations().Insert("Gaten", "", 500, "", 2, 1, 6);
        // An interpretation without conditions starts at priority 1. These are EXPECT checks
        // because the ASSERT macros of GoogleTest need a function that returns void.
        EXPECT_EQ(conditions().GetNextPriority(id), 1);
        EXPECT_EQ(conditions().Insert(id, 1, 1, "(GD=\"G\")"), 1);
        EXPECT_EQ(conditions().Insert(id, 2, 2, "(GD=\"Z\")"), 1);
        EXPECT_EQ(conditions().Insert(id, 3, 5, "(GD=\"S\")"), 1);
        // Drops the setup statements so that the tests see their own. The version is not reset:
        // three inserts have already brought it to 3, and later counts go on from there.
        database->writes.clear();
        database->queries.clear();
        return id;
    }
};

using Writes = std::vector<std::string>;

TEST_F(DataInterpretationTablesTest, AnInterpretationIsWrittenWithItsExactStatements) {
    EXPECT_EQ(interpretations().CheckInsert("Bert's kolom", "Kop", 800, "", 2, 1, 6), ".");
    ASSERT_EQ(interpretations().Insert("Bert's kolom", "Kop", 800, "", 2, 1, 6), 13);
    EXPECT_EQ(versienr(13), 0);
    // The condition mixes both kinds of quote. In the SQL text the single quotes are doubled and
    // the double quotes stay as they are.
    ASSERT_EQ(conditions().Insert(13, 1, 1, "(GD=\"G\"&NAAM='x')"), 1);
    // Emptying the column heading stores NULL, and the update replaces the other columns in the
    // same statement, even those whose value stays the same.
    ASSERT_NE(interpretations().Update(13, "Bert's kolom", "", 1200, "Eigen", 2, 1, 7), 0);
    EXPECT_EQ(database->writes,
              (Writes{"INSERT INTO datainterpretatie (datainterpretatieID,naam,kolomkoptekst,"
                      "kolombreedte,omschrijving,datadefinitieID,criteriumID,kolomweergaveID,"
                      "versienr) VALUES (13,'Bert''s kolom','Kop',800,NULL,2,1,6, 0)",
                      "INSERT INTO data_criteriumeenheid (datainterpretatieID,criteriumeenheidID,"
                      "prioriteit,voorwaarde) VALUES (13,1,1,'(GD=\"G\"&NAAM=''x'')')",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13",
                      "UPDATE datainterpretatie SET naam = 'Bert''s kolom',kolomkoptekst = NULL,"
                      "kolombreedte = 1200,omschrijving = 'Eigen',datadefinitieID = 2,"
                      "criteriumID = 1,kolomweergaveID = 7 WHERE datainterpretatieID = 13",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13"}));
    // The condition insert and the interpretation's own update count one each; the insert of the
    // interpretation starts it at 0.
    EXPECT_EQ(versienr(13), 2);
    EXPECT_EQ(interpretations().Describe(13, 0),
              "Naam:\t\tBert's kolom\nCriterium:\tSbb5 lithologie\nDatadefinitie:\tSbb5 "
              "lithologie\nWeergavecomp.:\tTekst kolom (1200)\nOmschrijving:\tEigen\nVersie 2");
    // Interpretation 3 shows a text in brackets after its name. Number 13, whose heading was just
    // emptied, shows no brackets at all.
    EXPECT_EQ(interpretations().Describe(3, 0),
              "Naam:\t\tNEN 5104 grondsoort (Grondsoort)\nCriterium:\tNEN 5104 grondsoort\n"
              "Datadefinitie:\tSbb5 lithologie\nWeergavecomp.:\tLagen kolom (800)\n"
              "Omschrijving:\tGrondsoort volgens NEN 5104\nVersie 1");
    // The unit first for the description, the interpretation first for the load.
    EXPECT_EQ(conditions().Describe(1, 13, 0),
              "Criteriumeenheid:\tG\nDatainterpretatie\t\tBert's kolom\n\t(Prioriteit:1)\n"
              "Voorwaarde:\t(GD=\"G\"&NAAM='x')");

    database->writes.clear();
    // The conditions are removed before the interpretation they belong to, and no version
    // statement follows.
    ASSERT_NE(interpretations().Delete(13), 0);
    EXPECT_EQ(database->writes,
              (Writes{"DELETE FROM data_criteriumeenheid WHERE datainterpretatieID = 13",
                      "DELETE FROM datainterpretatie WHERE datainterpretatieID = 13"}));
    EXPECT_EQ(count("SELECT prioriteit FROM data_criteriumeenheid WHERE datainterpretatieID = 13"),
              0);
}

// The arguments that vary, with the expected codes for an insert and for an update of
// interpretation 1. Definition 2 and criterion 1 are fixed in the loop.
struct InterpretationCheckCase {
    const char* naam;
    long kolombreedte;
    long kolomweergaveID;
    const char* insert;
    const char* update;
};

// A width of 1 is enough, whereas 0 fails. The taken name is refused on insert but accepted when
// interpretation 1 is updated, and a component has to exist and draw columns.
TEST_F(DataInterpretationTablesTest, InterpretationChecksTestTheComponentType) {
    const InterpretationCheckCase cases[] = {
        {"Nieuw", 1, 6, ".", "."},
        {"Sbb5 lithologie", 800, 6, "0001.", "."},
        // No component: no type test.
        {"Nieuw", 0, 0, "0001;0001.", "0001;0001."},
        // A pattern component, and a component that is not there.
        {"Nieuw", 800, 4, "0001.", "0001."},
        {"Nieuw", 800, 99, "0001.", "0001."},
    };
    for (const InterpretationCheckCase& c : cases) {
        EXPECT_EQ(
            interpretations().CheckInsert(c.naam, "", c.kolombreedte, "", 2, 1, c.kolomweergaveID),
            c.insert)
            << c.naam << " " << c.kolombreedte << " " << c.kolomweergaveID;
        EXPECT_EQ(interpretations().CheckUpdate(1, c.naam, "", c.kolombreedte, "", 2, 1,
                                                c.kolomweergaveID),
                  c.update)
            << c.naam << " " << c.kolombreedte << " " << c.kolomweergaveID;
    }
    // The empty name, the zero definition and the zero criterion give one code each. A zero key
    // does not add a second code here, unlike in the data object checks.
    EXPECT_EQ(interpretations().CheckInsert("", "", 1, "", 0, 0, 6), "0001;0001;0001.");
}

// Interpretation 3 has units 20 to 24 at priorities 1 to 5, so unit 25 at priority 6 is free on
// both counts. The next two calls each reuse one of the taken values and get one code. An empty
// condition text is accepted.
TEST_F(DataInterpretationTablesTest, ConditionChecksRefuseATakenUnitOrPriorityOnInsertOnly) {
    EXPECT_EQ(conditions().CheckInsert(3, 25, 6, ""), ".");
    EXPECT_EQ(conditions().CheckInsert(3, 20, 6, ""), "0001.");
    EXPECT_EQ(conditions().CheckInsert(3, 25, 5, ""), "0001.");
    // Unit 20 stands at priority 1 and priority 5 belongs to unit 24, yet the update check lets
    // this through.
    EXPECT_EQ(conditions().CheckUpdate(3, 20, 5, ""), ".");
    EXPECT_EQ(conditions().CheckInsert(0, 0, 0, ""), "0001;0001;0001;0001.");
    EXPECT_EQ(conditions().CheckInsert(99, 25, 6, ""), "0001.");
    EXPECT_EQ(conditions().GetNextPriority(3), 6);
}

// A move returns the priority that the condition has afterwards. At either end of the order it
// returns the current one and writes nothing, so the version stays put as well.
TEST_F(DataInterpretationTablesTest, MovesExchangePrioritiesWithTheNearestNeighbour) {
    const long id = interpretationWithGaps();
    EXPECT_EQ(conditions().GetNextPriority(id), 6);

    // The first one has nobody above it.
    EXPECT_EQ(conditions().MoveUp(id, 1), 1);
    EXPECT_TRUE(database->writes.empty());

    // Unit 3 stands at 5 and the nearest smaller priority is 2, held by unit 2, so they swap 5 and
    // 2. The gap is kept: nothing is renumbered to 3 or 4. The descending order of the query puts
    // that nearest neighbour first.
    EXPECT_EQ(conditions().MoveUp(id, 3), 2);
    EXPECT_TRUE(contains(database->queries,
                         "SELECT data_criteriumeenheid.criteriumeenheidID, "
                         "data_criteriumeenheid.prioriteit WHERE prioriteit < 5 AND "
                         "datainterpretatieID = 13 ORDER BY prioriteit DESC"));
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE data_criteriumeenheid SET prioriteit = 2 WHERE datainterpretatieID "
                      "= 13 AND criteriumeenheidID = 3",
                      "UPDATE data_criteriumeenheid SET prioriteit = 5 WHERE datainterpretatieID "
                      "= 13 AND criteriumeenheidID = 2",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13"}));
    EXPECT_EQ(priority(id, 3), 2);
    EXPECT_EQ(priority(id, 2), 5);
    // Three inserts in the helper and one move; the first MoveUp changed nothing and does not
    // count.
    EXPECT_EQ(versienr(id), 4);

    database->writes.clear();
    // The order is now unit 1 at 1, unit 3 at 2 and unit 2 at 5, so unit 1 trades places with unit
    // 3. As in the move above, the smaller number is written first. Rows are addressed by unit, so
    // no temporary priority is needed in between.
    EXPECT_EQ(conditions().MoveDown(id, 1), 2);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE data_criteriumeenheid SET prioriteit = 1 WHERE datainterpretatieID "
                      "= 13 AND criteriumeenheidID = 3",
                      "UPDATE data_criteriumeenheid SET prioriteit = 2 WHERE datainterpretatieID "
                      "= 13 AND criteriumeenheidID = 1",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13"}));
    EXPECT_EQ(priority(id, 1), 2);
    EXPECT_EQ(priority(id, 3), 1);

    database->writes.clear();
    // Unit 2 has been last since the first swap, with priority 5.
    EXPECT_EQ(conditions().MoveDown(id, 2), 5);
    EXPECT_TRUE(database->writes.empty());
}

// An unknown unit gives 0, which cannot be mistaken for a position, as priorities start at 1.
TEST_F(DataInterpretationTablesTest, MovingAConditionThatIsNotThereChangesNothing) {
    const long id = interpretationWithGaps();
    EXPECT_EQ(conditions().MoveDown(id, 99), 0);
    EXPECT_EQ(conditions().MoveUp(id, 99), 0);
    EXPECT_TRUE(database->writes.empty());
    EXPECT_EQ(priority(id, 1), 1);
}

TEST_F(DataInterpretationTablesTest, ChangingOrDeletingAConditionRaisesTheInterpretationVersion) {
    const long id = interpretationWithGaps();
    ASSERT_NE(conditions().Update(id, 2, 7, "(GD=\"Z\")|(GD=\"L\")"), 0);
    ASSERT_NE(conditions().Delete(id, 1), 0);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE data_criteriumeenheid SET prioriteit = 7,voorwaarde = "
                      "'(GD=\"Z\")|(GD=\"L\")' WHERE datainterpretatieID = 13 AND "
                      "criteriumeenheidID = 2",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13",
                      "DELETE FROM data_criteriumeenheid WHERE datainterpretatieID = 13 AND "
                      "criteriumeenheidID = 1",
                      "UPDATE datainterpretatie SET versienr = versienr + 1  WHERE "
                      "datainterpretatieID = 13"}));
    // Version 3 from the helper, plus one for the update and one for the delete.
    EXPECT_EQ(versienr(id), 5);
    long prioriteit = 0;
    std::string naam, eenheid, voorwaarde;
    // Load fills its arguments from more than the condition row: it also returns the name of the
    // interpretation and the code of the unit.
    ASSERT_EQ(conditions().Load(id, 2, prioriteit, naam, eenheid, voorwaarde, 0), 1);
    EXPECT_EQ(prioriteit, 7);
    EXPECT_EQ(naam, "Gaten");
    EXPECT_EQ(eenheid, "Z");
    EXPECT_EQ(voorwaarde, "(GD=\"Z\")|(GD=\"L\")");
    // One above the largest priority left, 7, and not the number of conditions plus one, which
    // would be 3.
    EXPECT_EQ(conditions().GetNextPriority(id), 8);
}

} // namespace
