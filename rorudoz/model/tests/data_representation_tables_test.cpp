/*
 * Exercises representations and the templates that belong to them: checks, exact SQL, descriptions
 * and reordering, each test on a new program database. A template has no key of its own and is
 * found by its representation and its priority, so changing the priority changes the row's
 * identity. That makes a swap a matter of three ordered statements. Template changes raise
 * versienr of the representation, while an update of the representation itself does not.
 */
#include "rorudoz/model/data_template_tabel.h"
#include "rorudoz/model/datarepresentatie_tabel.h"
#include "rorudoz/model/tests/legend_database.h"

namespace {

// Shipped: representations 1 to 8, each with one template at priority 1;
// 1 and 2 belong to data definition 2, 2 is named "Kort".
class DataRepresentationTablesTest : public LegendDatabaseTest {
protected:
    kzlClass_DatarepresentatieTabel& representations() {
        return table<kzlClass_DatarepresentatieTabel>(LT_DATAREPRESENTATIE);
    }
    kzlClass_DataTemplateTabel& templates() {
        return table<kzlClass_DataTemplateTabel>(LT_DATA_TEMPLATE);
    }
    long versienr(long datarepresentatieID) {
        return number("SELECT versienr FROM datarepresentatie WHERE datarepresentatieID = " +
                      std::to_string(datarepresentatieID));
    }
    // Fetches the text standing at a priority, which is how the tests tell after a move which
    // template ended up where.
    std::string templateAt(long datarepresentatieID, long prioriteit) {
        return value("SELECT template FROM data_template WHERE datarepresentatieID = " +
                     std::to_string(datarepresentatieID) +
                     " AND prioriteit = " + std::to_string(prioriteit));
    }
    // A new representation with templates "een", "twee" and "vijf" at
    // priorities 1, 2 and 5.
    long representationWithGaps() {
        // Key 9 follows the eight shipped representations. The three template inserts leave its
        // version at 3, and clearing the writes does not change that.
        const long id = representations().Insert(2, "Gaten", "");
        EXPECT_EQ(templates().GetNextPriority(id), 1);
        for (const auto& [prioriteit, text] :
             {std::pair{1L, "een"}, std::pair{2L, "twee"}, std::pair{5L, "vijf"}})
            EXPECT_EQ(templates().Insert(id, prioriteit, "1", text), 1);
        database->writes.clear();
        return id;
    }
};

using Writes = std::vector<std::string>;

TEST_F(DataRepresentationTablesTest, ARepresentationAndItsTemplatesAreWrittenExactly) {
    EXPECT_EQ(representations().CheckInsert(2, "Bert's", ""), ".");
    ASSERT_EQ(representations().Insert(2, "Bert's", ""), 9);
    // Insert returns 1 here rather than a new key, since the caller already supplies both parts of
    // the key.
    ASSERT_EQ(templates().Insert(9, 1, "GD=\"Z\"", "%GD 'zand'"), 1);
    // Priority 1 selects the row in the WHERE clause and is not among the columns being set;
    // changing it is left to the move methods.
    ASSERT_NE(templates().Update(9, 1, "GD=\"K\"", "%GD 'klei'"), 0);
    ASSERT_NE(representations().Update(9, 3, "Bert's", "Eigen"), 0);
    EXPECT_EQ(database->writes,
              (Writes{"INSERT INTO datarepresentatie (datarepresentatieID,datadefinitieID,naam,"
                      "omschrijving) VALUES (9,2,'Bert''s',NULL)",
                      "INSERT INTO data_template (datarepresentatieID,prioriteit,voorwaarde,"
                      "template) VALUES (9,1,'GD=\"Z\"','%GD ''zand''')",
                      "UPDATE datarepresentatie SET versienr = versienr + 1  WHERE "
                      "datarepresentatieID = 9",
                      "UPDATE data_template SET voorwaarde = 'GD=\"K\"',template = '%GD ''klei''' "
                      "WHERE datarepresentatieID = 9 AND prioriteit = 1",
                      "UPDATE datarepresentatie SET versienr = versienr + 1  WHERE "
                      "datarepresentatieID = 9",
                      "UPDATE datarepresentatie SET datadefinitieID = 3,naam = 'Bert''s',"
                      "omschrijving = 'Eigen' WHERE datarepresentatieID = 9"}));
    // Its own update raises no version.
    EXPECT_EQ(versienr(9), 2);
    EXPECT_EQ(representations().Describe(9, 0), "Data Definitie:\t\tSbb5 lithostratigrafie\n"
                                                "Data Representatie:\tBert's\nEigen");
    // The priority comes first in this call and the representation second, the reverse of Insert
    // and Update.
    EXPECT_EQ(templates().Describe(1, 9, 0), "DataRepresentatie:\tBert's\nVoorwaarde:\t\t"
                                             "GD=\"K\"\nTemplate:\t\t%GD 'klei'");

    database->writes.clear();
    // Templates go first, then the representation, with no version statement for a row that is
    // being removed.
    ASSERT_NE(representations().Delete(9), 0);
    EXPECT_EQ(database->writes,
              (Writes{"DELETE FROM data_template WHERE datarepresentatieID = 9",
                      "DELETE FROM datarepresentatie WHERE datarepresentatieID = 9"}));
    EXPECT_EQ(count("SELECT prioriteit FROM data_template WHERE datarepresentatieID = 9"), 0);
}

// Moves take a priority, not a row key, and return the one where the template ends up. The helper
// leaves "een" at 1, "twee" at 2 and "vijf" at 5.
TEST_F(DataRepresentationTablesTest, MovesExchangePrioritiesThroughTheParkingPriority) {
    const long id = representationWithGaps();
    EXPECT_EQ(templates().GetNextPriority(id), 6);

    // The first cannot go up and the last cannot go down; both calls give back their own priority
    // without writing.
    EXPECT_EQ(templates().MoveUp(id, 1), 1);
    EXPECT_EQ(templates().MoveDown(id, 5), 5);
    EXPECT_TRUE(database->writes.empty());

    // The nearest larger priority is 5, not 3.
    EXPECT_EQ(templates().MoveDown(id, 2), 5);
    // The row at 5 is parked at 0, 2 becomes 5, then 0 becomes 2. Without the parking step both
    // rows would share one priority for a moment, and the next WHERE on that number would hit the
    // two of them. Zero is free for this because the checks refuse it as a priority.
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE data_template SET prioriteit = 0 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 5",
                      "UPDATE data_template SET prioriteit = 5 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 2",
                      "UPDATE data_template SET prioriteit = 2 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 0",
                      "UPDATE datarepresentatie SET versienr = versienr + 1  WHERE "
                      "datarepresentatieID = 9"}));
    EXPECT_EQ(templateAt(id, 5), "twee");
    EXPECT_EQ(templateAt(id, 2), "vijf");
    // Three from the helper and one for the move: the three updates of a swap count as a single
    // change.
    EXPECT_EQ(versienr(id), 4);

    database->writes.clear();
    // "vijf" now stands at 2 and swaps with "een" at 1. The row with the larger priority is parked
    // again, which this time is the one being moved.
    EXPECT_EQ(templates().MoveUp(id, 2), 1);
    EXPECT_EQ(database->writes,
              (Writes{"UPDATE data_template SET prioriteit = 0 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 2",
                      "UPDATE data_template SET prioriteit = 2 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 1",
                      "UPDATE data_template SET prioriteit = 1 WHERE datarepresentatieID = 9 AND "
                      "prioriteit = 0",
                      "UPDATE datarepresentatie SET versienr = versienr + 1  WHERE "
                      "datarepresentatieID = 9"}));
    EXPECT_EQ(templateAt(id, 1), "vijf");
    EXPECT_EQ(templateAt(id, 2), "een");
    // Counts over all representations, so a row left behind at the parking priority would show up.
    EXPECT_EQ(count("SELECT prioriteit FROM data_template WHERE prioriteit = 0"), 0);

    // Removes "twee", which moved to 5 earlier. The largest priority left is 2, so the next one
    // drops from 6 to 3.
    ASSERT_NE(templates().Delete(id, 5), 0);
    EXPECT_EQ(templates().GetNextPriority(id), 3);
}

// One template with the codes expected from both checks. The update check takes the same arguments
// as the insert check, as the priority is part of the key.
struct TemplateCheckCase {
    long datarepresentatieID;
    long prioriteit;
    const char* voorwaarde;
    const char* templateText;
    const char* insert;
    const char* update;
};

// Representation 1 already has a template at priority 1, so that case fails on insert alone. A
// zero representation gives two codes and an unknown one, 99, gives one; the zero priority with
// two empty texts gives three.
TEST_F(DataRepresentationTablesTest, TemplateChecksRefuseATakenPriorityOnInsertOnly) {
    const TemplateCheckCase cases[] = {
        {1, 2, "1", "%GD", ".", "."},
        {1, 1, "1", "%GD", "0001.", "."},
        {2, 2, "1", "%GD", ".", "."},
        {1, 0, "", "", "0001;0001;0001.", "0001;0001;0001."},
        {0, 2, "1", "%GD", "0001;0001.", "0001;0001."},
        {99, 2, "1", "%GD", "0001.", "0001."},
    };
    for (const TemplateCheckCase& c : cases) {
        EXPECT_EQ(templates().CheckInsert(c.datarepresentatieID, c.prioriteit, c.voorwaarde,
                                          c.templateText),
                  c.insert)
            << c.datarepresentatieID << " " << c.prioriteit;
        EXPECT_EQ(templates().CheckUpdate(c.datarepresentatieID, c.prioriteit, c.voorwaarde,
                                          c.templateText),
                  c.update)
            << c.datarepresentatieID << " " << c.prioriteit;
    }
    // A name is unique within its definition; only a zero definition is refused.
    EXPECT_EQ(representations().CheckInsert(2, "Kort", ""), "0001.");
    EXPECT_EQ(representations().CheckInsert(3, "Kort", ""), ".");
    EXPECT_EQ(representations().CheckInsert(99, "Nieuw", ""), ".");
    EXPECT_EQ(representations().CheckInsert(0, "", ""), "0001;0001.");
    // Representation 1 may take the name "Kort" of representation 2 in the same definition,
    // although inserting that name is refused above.
    EXPECT_EQ(representations().CheckUpdate(1, 2, "Kort", ""), ".");
}

} // namespace
