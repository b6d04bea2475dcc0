/*
 * Tests the Sync call that brings central rows into a local SQLite table as copies. A copy carries
 * the negated key of its central row, so central (1, 2) is stored as (-1, -2), while positive keys
 * mark the user's own rows. SetUp fills both databases with the same starting rows for each test;
 * a test then runs sync() and compares localRows() and the error text with what it expects. A
 * table named kind stands for a child table whose rows must go when their copy goes.
 */
#include <cctype>

#include <gtest/gtest.h>

#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/temporary_folder.h"
#include "velto/ext_set_manager.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// A central table on PostgreSQL (one per test: tests share the cluster) and
// the local database on SQLite, holding the user's own rows and copies.
class SyncTest : public SetManagerTest {
protected:
    // An ASSERT that fails here returns at once, so the steps run from cluster to connections to
    // tables, and later members stay null when an earlier step stops.
    void SetUp() override {
        SetManagerTest::SetUp();
        cluster = testsupport::PostgresCluster::running();
        ASSERT_NE(0, cluster.port);
        central = std::make_unique<kzlClass_SetManager>(
            testsupport::OdbcEnvironment::postgresConnectionString(cluster), nullptr, 1, 15, 0,
            logFile().string());
        ASSERT_EQ(1, central->IsDatabaseConnectionOpen());
        local = std::make_unique<kzlClass_ExtSetManager>(connectionString("MAIN"), nullptr, 1, 15,
                                                         0, logFile().string());
        ASSERT_EQ(1, local->IsDatabaseConnectionOpen());
        // PostgreSQL folds unquoted names to lower case, so the lower-case form is the name that
        // the server stores. It also cuts names at 63 bytes, which limits how long a test name can
        // be before two tables could collide.
        table =
            "sync_" + lowerCase(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::string columns = " (id integer, volg integer, naam varchar(20), laag integer, "
                                    "datum date, opm varchar(20))";
        // The drop comes first because the cluster is shared and an earlier run may have stopped
        // before its TearDown. Rows (0, 1) and (4, 0) have a key part of 0, which has no distinct
        // negative and so cannot mark a copy.
        run(*central, {"DROP TABLE IF EXISTS " + table, "CREATE TABLE " + table + columns,
                       insert(1, 1, "'Zand'", "12", "'2024-05-01'", "NULL"),
                       insert(1, 2, "'Klei'", "NULL", "NULL", "'a''b'"),
                       insert(3, 1, "'Veen'", "5", "NULL", "NULL"),
                       insert(0, 1, "'Nul'", "1", "NULL", "NULL"),
                       insert(4, 0, "'Vier'", "1", "NULL", "NULL")});
        // Locally, (1, 1) is the user's own row, (-1, -1) is an outdated copy of central (1, 1),
        // and (-2, -1) is a copy whose central row no longer exists. The table kind holds one
        // child of that last copy and one row of the user.
        run(*local, {"CREATE TABLE " + table + columns,
                     "CREATE TABLE kind (ouder integer, volg integer, naam varchar(20))",
                     insert(1, 1, "'Eigen'", "2", "NULL", "NULL"),
                     insert(-1, -1, "'Oud'", "-1", "NULL", "'weg'"),
                     insert(-2, -1, "'Verdwenen'", "NULL", "NULL", "NULL"),
                     "INSERT INTO kind VALUES (-2, -1, 'kopie')",
                     "INSERT INTO kind VALUES (2, 1, 'eigen')"});
    }
    // The central pointer is still null when SetUp stopped early, hence the check.
    void TearDown() override {
        if (central)
            central->Statement("DROP TABLE IF EXISTS " + table, 0, nullptr, 1);
    }

    // The text arguments are pasted in as SQL, so the caller quotes them: "'Zand'" is a string,
    // "NULL" a null value, and "'a''b'" stores a'b.
    std::string insert(long id, long volg, const std::string& naam, const std::string& laag,
                       const std::string& datum, const std::string& opm) const {
        return "INSERT INTO " + table + " VALUES (" + std::to_string(id) + ", " +
               std::to_string(volg) + ", " + naam + ", " + laag + ", " + datum + ", " + opm + ")";
    }

    // Every local row as "id,volg,naam,laag,datum,opm" with NULL for null values.
    std::string localRows(const std::string& from) {
        // The descending order puts own rows before copies: (1, 1), (-1, -1), (-1, -2), (-3, -1).
        kzlClass_EmptyRecordset* rows =
            local->Query("SELECT * FROM " + from + " ORDER BY 1 DESC, 2 DESC", 0, nullptr, 1);
        std::string text;
        // A null recordset skips the loop and gives an empty string.
        for (; rows && !rows->IsEOF(); rows->MoveNext()) {
            for (long column = 0; column < rows->GetAantalMembers(); ++column)
                text += (column ? "," : "") +
                        (rows->IsFieldNull(int(column)) ? "NULL" : rows->GetMember(column));
            text += "\n";
        }
        local->CloseQuery(rows);
        return text;
    }

    // Passes id and volg as the key columns. The name " LAAG \n" differs from the real column in
    // case and has blanks and a line end around it, yet must still be matched: its values are
    // negated in the copies, so 12 becomes -12, and NULL stays NULL.
    int sync(const std::string& deletes, std::string* errors) {
        return local->Sync(central.get(), table, "id", "volg", " LAAG \n", deletes, errors);
    }

    static std::string lowerCase(std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    testsupport::PostgresCluster cluster;
    // Stays null until the connection is made; TearDown relies on that.
    std::unique_ptr<kzlClass_SetManager> central;
    std::unique_ptr<kzlClass_ExtSetManager> local;
    std::string table;
};

TEST_F(SyncTest, BringsTheCopiesUpToDateAndLeavesOwnRowsAlone) {
    std::string errors;
    // For the vanished copy, %1 and %2 are filled with its local key, giving ouder = -2 AND volg =
    // -1.
    ASSERT_EQ(1, sync("DELETE FROM kind WHERE ouder = %1 AND volg = %2", &errors)) << errors;
    // The old copy (-1, -1) is overwritten in full: "Oud" becomes "Zand", and its opm "weg"
    // becomes NULL because the central value is null. Copies (-1, -2) and (-3, -1) are new.
    const std::string expected = "1,1,Eigen,2,NULL,NULL\n"
                                 "-1,-1,Zand,-12,2024-05-01,NULL\n"
                                 "-1,-2,Klei,NULL,NULL,a'b\n"
                                 "-3,-1,Veen,-5,NULL,NULL\n";
    EXPECT_EQ(expected, localRows(table));
    EXPECT_EQ("2,1,eigen\n", localRows("kind")); // the copy's child went with it
    // The rows keyed 0 are reported, not copied.
    EXPECT_NE(std::string::npos, errors.find("id = 0, volg = 1")) << errors;
    // Skipped rows only add to the error text; the call itself still returns 1.
    EXPECT_NE(std::string::npos, errors.find("id = 4, volg = 0")) << errors;
    EXPECT_EQ(std::string::npos, errors.find("eigen rij")) << errors;

    // A second run changes nothing and still succeeds.
    errors.clear();
    ASSERT_EQ(1, sync("DELETE FROM kind WHERE ouder = %1 AND volg = %2", &errors)) << errors;
    EXPECT_EQ(expected, localRows(table));
}

// With no central rows left, both (-1, -1) and (-2, -1) lose their source. Using %1 alone is
// enough to bind the statement to a copy, and ouder = -2 does not touch the child row (2, 1).
TEST_F(SyncTest, AnEmptyCentralTableDeletesEveryCopyOnly) {
    run(*central, {"DELETE FROM " + table});
    std::string errors;
    ASSERT_EQ(1, sync("DELETE FROM kind WHERE ouder = %1", &errors)) << errors;
    EXPECT_EQ("1,1,Eigen,2,NULL,NULL\n", localRows(table));
    EXPECT_EQ("2,1,eigen\n", localRows("kind"));
}

// The statements are given one per line. A line holding only a blank and a CR counts as empty too,
// so it is not run as SQL.
TEST_F(SyncTest, EmptyLinesAmongTheDeleteStatementsAreSkipped) {
    std::string errors;
    ASSERT_EQ(1, sync("\nDELETE FROM kind WHERE ouder = %1\n \r\n\n", &errors)) << errors;
    EXPECT_EQ("2,1,eigen\n", localRows("kind"));
    EXPECT_EQ(std::string::npos, localRows(table).find("Verdwenen"));
}

TEST_F(SyncTest, AFailingStatementLeavesTheLocalTableAsItWas) {
    const std::string before = localRows(table);
    std::string errors;
    // The child table has no column "weg": the whole table is rolled back.
    EXPECT_EQ(0, sync("DELETE FROM kind WHERE weg = %1", &errors));
    EXPECT_NE(std::string::npos, errors.find("teruggezet")) << errors;
    EXPECT_EQ(before, localRows(table));
    EXPECT_EQ("2,1,eigen\n-2,-1,kopie\n", localRows("kind"));
}

// Without %1 or %2 the statement would clear the whole child table, the user's row included. Sync
// returns 0, names the statement in the errors and leaves both tables unchanged.
TEST_F(SyncTest, ADeleteStatementNotBoundToACopyIsRefused) {
    const std::string before = localRows(table);
    std::string errors;
    EXPECT_EQ(0, sync("DELETE FROM kind", &errors));
    EXPECT_NE(std::string::npos, errors.find("DELETE FROM kind")) << errors;
    EXPECT_EQ(before, localRows(table));
    EXPECT_EQ("2,1,eigen\n-2,-1,kopie\n", localRows("kind"));
}

// The vanished copy has volg -1, so the statement becomes volg = -1. That matches its child (-2,
// -1) but also the added row (5, -1), whose positive ouder makes it the user's own: one own row is
// reported.
TEST_F(SyncTest, ADeleteStatementReachingTheUsersOwnRowsIsReported) {
    run(*local, {"INSERT INTO kind VALUES (5, -1, 'eigen verwijzing')"});
    std::string errors;
    ASSERT_EQ(1, sync("DELETE FROM kind WHERE volg = %2", &errors)) << errors;
    EXPECT_NE(std::string::npos,
              errors.find("de opdracht \"DELETE FROM kind WHERE volg = -1\" verwijdert ook 1 "
                          "eigen rij(en)"))
        << errors;
    const std::string log = testsupport::TemporaryFolder::read(logFile());
    EXPECT_NE(std::string::npos, log.find("Sync Warning")) << log;
    // Reported, not refused: the statement still runs.
    EXPECT_EQ("2,1,eigen\n", localRows("kind"));
}

} // namespace
