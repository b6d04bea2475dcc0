/*
 * Checks, on a running PostgreSQL server, the scripts that a set manager writes to make tables and
 * foreign keys again. SetUp makes pg_laag with a named key of two columns and pg_monster that
 * refers to it, and the test compares whole scripts. These use NUMBER and VARCHAR2, so they differ
 * from the statements SetUp ran.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/postgres_cluster.h"
#include "velto/ext_set_manager.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// Two related tables on PostgreSQL, named after the test (tests share the cluster).
class PostgresCreateScriptTest : public SetManagerTest {
protected:
    void SetUp() override {
        SetManagerTest::SetUp();
        cluster = testsupport::PostgresCluster::running();
        ASSERT_NE(0, cluster.port);
        sets = std::make_unique<kzlClass_ExtSetManager>(
            testsupport::OdbcEnvironment::postgresConnectionString(cluster), nullptr, 1, 15, 0,
            logFile().string());
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        // Tables of an earlier run are dropped first, the referring one before the other:
        // PostgreSQL refuses to drop a table that a foreign key still depends on.
        run(*sets,
            {"DROP TABLE IF EXISTS pg_monster", "DROP TABLE IF EXISTS pg_laag",
             "CREATE TABLE pg_laag (boring integer NOT NULL, volg integer NOT NULL, "
             "naam varchar(40), dikte numeric(8,2), datum date, "
             "CONSTRAINT pg_laag_sleutel PRIMARY KEY (boring, volg))",
             "CREATE TABLE pg_monster (id integer PRIMARY KEY, boring integer, volg integer, "
             "CONSTRAINT monster_laag FOREIGN KEY (boring, volg) "
             "REFERENCES pg_laag (boring, volg))"});
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that failed before it made the manager.
        if (sets)
            run(*sets, {"DROP TABLE IF EXISTS pg_monster", "DROP TABLE IF EXISTS pg_laag"});
    }

    testsupport::PostgresCluster cluster;
    std::unique_ptr<kzlClass_ExtSetManager> sets;
};

TEST_F(PostgresCreateScriptTest, WritesTheLibrarysTypesAndNamedKeys) {
    // The text's length is the driver's buffer length: four bytes a character.
    EXPECT_EQ("CREATE TABLE pg_laag(\n\tboring NUMBER(10,0) NOT NULL,\n\tvolg NUMBER(10,0) NOT "
              "NULL,\n\tnaam VARCHAR2(160),\n\tdikte NUMBER(8,2),\n\tdatum date,\n\tCONSTRAINT "
              "pg_laag_sleutel PRIMARY KEY (boring,volg)\n);\n",
              sets->TableToCreateScript("public", "pg_laag", 0));
    EXPECT_EQ("ALTER TABLE pg_monster\n\tADD CONSTRAINT monster_laag FOREIGN KEY (\n\t\tboring,"
              "\n\t\tvolg)\n\tREFERENCES pg_laag(\n\t\tboring,\n\t\tvolg);\n\n",
              sets->ForeignKeysCreateScript("public", "pg_laag\tpg_monster", 0));
    // With pg_laag missing from the list the key is left out, though pg_monster holds it.
    EXPECT_EQ("", sets->ForeignKeysCreateScript("public", "pg_monster", 0));
}

} // namespace
