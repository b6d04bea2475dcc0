/*
 * Runs the program database module against a PostgreSQL server instead of SQLite. SetUp has the
 * create command fill a fresh central and local database and registers the local one as a data
 * source, which must happen before a test constructs the module. The tests then change or read the
 * local database through separate connections, beside the module, and so see only what it has
 * committed. The stored identity serves as the witness: a commit through the module replaces it,
 * while a refused or needless change leaves it alone.
 */
#include <unistd.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::PostgresCluster;

constexpr const char* identityQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";

// A central and a local program database on the server, the local one known
// as the data source "talvenor_user".
class PostgresProgrammaDatabaseTest : public testsupport::OdbcTest {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a half-made
    // database.
    void SetUp() override {
        const PostgresCluster central = PostgresCluster::freshDatabase("programdb_module_main");
        local_ = PostgresCluster::freshDatabase("programdb_module_user");
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--postgres",
                                           central.conninfo(), local_.conninfo()}),
                  0);
        odbc().addPostgresDataSource("talvenor_user", local_);
    }

    std::string storedIdentity() {
        return OdbcSession(OdbcEnvironment::postgresConnectionString(local_)).value(identityQuery);
    }
    void onLocal(const std::string& statement) {
        OdbcSession(OdbcEnvironment::postgresConnectionString(local_)).execute(statement);
    }
    const PostgresCluster& local() const { return local_; }

private:
    PostgresCluster local_;
};

TEST_F(PostgresProgrammaDatabaseTest, ReadsIdentityAndVersionAndStampsEveryCommit) {
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 1);
    EXPECT_EQ(database.IsReadOnly(), 0);
    EXPECT_EQ(database.GetDatabaseVersion(), "1.80");
    const std::string original = storedIdentity();
    EXPECT_EQ(database.GetDatabaseID(), original);

    // A single Statement does not renew the identity; the NewTransaction and CommitTransaction
    // pair below does.
    ASSERT_EQ(database.Statement("INSERT INTO ref_orientatie (orientatieID, orientatie) "
                                 "VALUES (-900, 'proef')",
                                 0, nullptr, 0),
              1);
    EXPECT_EQ(storedIdentity(), original);

    ASSERT_TRUE(database.NewTransaction("DELETE FROM ref_orientatie WHERE orientatieID = -900"));
    ASSERT_EQ(database.CommitTransaction(0, 0), 1);
    EXPECT_NE(storedIdentity(), original);
}

// As on SQLite: older template rows are brought to the editor's form once.
TEST_F(PostgresProgrammaDatabaseTest, UpgradesOlderTemplateRowsOnceToTheEditorsForm) {
    OdbcSession session(OdbcEnvironment::postgresConnectionString(local()));
    // The coalesce gives NULL a text of its own, so that a NULL and an empty string compare as
    // different. Ordering by the first three columns keeps the comparison independent of the order
    // in which updates leave the rows.
    const std::string rows = "SELECT templateID, parameterID, sequencenr, coalesce(waarde1, "
                             "'<null>'), coalesce(waarde2, '<null>') FROM parameter ORDER BY 1, "
                             "2, 3";
    const auto shipped = session.query(rows);
    // These three updates imitate older rows. The abs covers the local copies, whose identifiers
    // are negated. The last update cuts off two characters, so "1;2;0" becomes "1;2".
    onLocal("UPDATE parameter SET waarde2 = NULL WHERE abs(parameterID) NOT IN (1000, 1001)");
    onLocal("UPDATE parameter SET waarde1 = '' WHERE waarde1 = ' ' AND abs(parameterID) NOT IN "
            "(1000, 1001)");
    onLocal("UPDATE parameter SET waarde1 = substr(waarde1, 1, length(waarde1) - 2) WHERE "
            "waarde1 LIKE '%;0' AND abs(parameterID) IN (203, 205, 852, 862)");
    // Without this check the test would also pass if the updates had matched no row.
    ASSERT_NE(session.query(rows), shipped);

    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 1);
    EXPECT_TRUE(database.UpgradeTemplateRows());
    EXPECT_EQ(session.query(rows), shipped);
    const std::string upgraded = storedIdentity();
    // The second run finds nothing to upgrade. An unchanged identity shows that it committed
    // nothing, as a commit would have stamped a new one.
    EXPECT_TRUE(database.UpgradeTemplateRows());
    EXPECT_EQ(storedIdentity(), upgraded);
}

// As on SQLite: the shipped profile templates use the report template "Standaard".
TEST_F(PostgresProgrammaDatabaseTest, RefusesToDeleteAReportTemplateProfileTemplatesUse) {
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 1);
    const std::string original = storedIdentity();
    // Queuing the delete succeeds; the refusal comes from CommitTransaction, which returns 0.
    ASSERT_TRUE(database.NewTransaction("DELETE FROM boorstaattemplate WHERE naam = 'Standaard'"));
    EXPECT_EQ(database.CommitTransaction(0, 0), 0);
    EXPECT_EQ(OdbcSession(OdbcEnvironment::postgresConnectionString(local()))
                  .value("SELECT COUNT(*) FROM boorstaattemplate WHERE naam = 'Standaard'"),
              "1");
    EXPECT_EQ(storedIdentity(), original);
}

TEST_F(PostgresProgrammaDatabaseTest, ReadOnlyDatabaseIsReportedReadOnly) {
    // PostgreSQL applies this setting to sessions that start afterwards, so it has to precede the
    // module's connection.
    onLocal("ALTER DATABASE " + local().database + " SET default_transaction_read_only = on");
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    EXPECT_EQ(database.IsConnected(), 1);
    EXPECT_EQ(database.IsReadOnly(), 1);
    EXPECT_EQ(database.GetDatabaseVersion(), "1.80");
}

TEST_F(PostgresProgrammaDatabaseTest, UserWithoutWriteRightsIsReadOnly) {
    // Roles belong to the whole server rather than to one database, so a fresh database does not
    // clear them away. The process number keeps runs side by side from sharing a role.
    const std::string reader = "lezer_" + std::to_string(getpid());
    onLocal("DROP ROLE IF EXISTS " + reader);
    onLocal("CREATE ROLE " + reader + " LOGIN");
    onLocal("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + reader);
    {
        // The user name goes before the "@" of the data source. The checks are EXPECTs, so a
        // failing one still reaches the clean-up; an ASSERT would return and leave the role on the
        // server.
        kzlClass_ProgrammaDatabase database("talvenor_main", reader + "@talvenor_user", nullptr, 0,
                                            15, 0, "", 0);
        EXPECT_EQ(database.IsConnected(), 1);
        EXPECT_EQ(database.IsReadOnly(), 1);
        EXPECT_EQ(database.GetDatabaseVersion(), "1.80");
    }
    // PostgreSQL refuses to drop a role that still holds privileges, so the grants go first.
    onLocal("DROP OWNED BY " + reader);
    onLocal("DROP ROLE " + reader);
}

} // namespace
