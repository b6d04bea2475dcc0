/*
 * Upgrades a main and a user database on PostgreSQL through one confirmed question and compares
 * each with a freshly created one. psql first builds the two old databases, which are then
 * registered as data sources under the names that the module opens. CheckVersions runs the upgrade
 * over the module's own connection and a separate central one. Both are closed before new sessions
 * compare tables, columns and system rows and count the rows of the definitions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/schema_upgrade_support.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::PostgresCluster;
using upgradetest::fixtureFolder;
using upgradetest::programdbFolder;

// Rows are compared as an ordered list, so both columns take part in the sort. Only names are
// selected: a column that differs in type or default still counts as the same.
constexpr const char* catalogueQuery =
    "SELECT table_name, column_name FROM information_schema.columns "
    "WHERE table_schema = 'public' ORDER BY 1, 2";

// Loads the current schema and rows, taken back by the fixtures, into an
// empty database; the local form when `local`.
void loadOldDatabase(const PostgresCluster& database, const std::vector<std::string>& fixtures,
                     bool local) {
    // Without ON_ERROR_STOP psql carries on after a failing statement and still exits with 0, so
    // the exit code checked below would prove nothing. --no-psqlrc keeps the settings of whoever
    // runs the test out of it.
    std::vector<std::string> words = {PSQL_COMMAND,
                                      "--quiet",
                                      "--no-psqlrc",
                                      "-v",
                                      "ON_ERROR_STOP=1",
                                      "--single-transaction",
                                      "--dbname=" + database.conninfo()};
    // psql runs its --file arguments in the order given, so the order of these calls is the order
    // of execution.
    auto read = [&](const std::filesystem::path& path) {
        words.push_back("--file=" + path.string());
    };
    read(programdbFolder / "schema.sql");
    read(programdbFolder / "system.sql");
    for (const std::string& fixture : fixtures)
        read(fixtureFolder / fixture);
    if (local)
        read(programdbFolder / "local.sql");
    ASSERT_EQ(testsupport::runProgram(words), 0);
}

TEST(PostgresSchemaUpgrade, BringsBothDatabasesFromBeforeTheFirstVersionToTheCurrentOne) {
    testsupport::OdbcEnvironment odbc;
    const PostgresCluster oldMain = PostgresCluster::freshDatabase("upgrade_old_main");
    const PostgresCluster oldUser = PostgresCluster::freshDatabase("upgrade_old_user");
    const PostgresCluster freshMain = PostgresCluster::freshDatabase("upgrade_fresh_main");
    const PostgresCluster freshUser = PostgresCluster::freshDatabase("upgrade_fresh_user");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--postgres", freshMain.conninfo(),
                                       freshUser.conninfo()}),
              0);
    // Only the main database gets definitions. The user database starts without them, which is why
    // its count at the end must be 0.
    loadOldDatabase(oldMain, {"before_1_60.sql", "definitions.sql"}, false);
    loadOldDatabase(oldUser, {"before_1_60.sql"}, true);
    // The names must equal the two source names given to the module's constructor below.
    odbc.addPostgresDataSource("talvenor_main", oldMain);
    odbc.addPostgresDataSource("talvenor_user", oldUser);

    platform::RecordingMessageSink messages{platform::AnswerYes};
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 1, "", 0,
                                        &messages);
    ASSERT_EQ(database.IsConnected(), 1);
    auto central = upgradetest::centralConnection(database.GetCentralSource());
    ASSERT_TRUE(central->IsDatabaseConnectionOpen());

    database.CheckVersions(central.get());
    central->Exit();
    database.Exit();

    // One question covers both databases. The count is asserted because the next line indexes the
    // first box.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "De volgende databases hebben een oud versienummer: Main, "
                                        "User!\nWilt u deze databases upgraden?");
    OdbcSession upgradedMain(OdbcEnvironment::postgresConnectionString(oldMain));
    OdbcSession currentMain(OdbcEnvironment::postgresConnectionString(freshMain));
    upgradetest::expectSameSchemaAndSystemRows(upgradedMain, currentMain, catalogueQuery);
    upgradetest::expectFreshHoldsUpgradeRows(upgradedMain, currentMain);
    // The counts add up to 10 + 9 + 4 + 5 + 2 + 2 + 2 + 1 = 35 data objects. Boorgatmeting and
    // Monsters, with 10 and 5 of them, are the definitions that the upgrade itself adds.
    EXPECT_EQ(upgradedMain.query("SELECT d.naam, count(*) FROM datadefinitie d, data_object o "
                                 "WHERE o.datadefinitieID = d.datadefinitieID GROUP BY d.naam "
                                 "ORDER BY 1"),
              (OdbcSession::Rows{{"Boorgatmeting", "10"},
                                 {"Boring", "9"},
                                 {"Filterstellingen", "4"},
                                 {"Monsters", "5"},
                                 {"Omstorting", "2"},
                                 {"Sbb5 lithologie", "2"},
                                 {"Sbb5 lithostratigrafie", "2"},
                                 {"Sbb5 lithostratigrafie 1975", "1"}}));
    EXPECT_EQ(upgradedMain.value("SELECT count(*) FROM data_criteriumeenheid"), "6");
    EXPECT_EQ(upgradedMain.value("SELECT count(*) FROM parameter"), "23");

    OdbcSession upgradedUser(OdbcEnvironment::postgresConnectionString(oldUser));
    OdbcSession currentUser(OdbcEnvironment::postgresConnectionString(freshUser));
    // The upgrade in local form names parameter -201 'Koptekst profiel', a fresh database
    // 'Koptekst'. ref_parameter is among the compared system rows, so the name is levelled first;
    // the condition on the old name leaves any other difference visible.
    upgradedUser.execute("UPDATE ref_parameter SET parameter_naam = 'Koptekst' WHERE "
                         "parameterID = -201 AND parameter_naam = 'Koptekst profiel'");
    upgradetest::expectSameSchemaAndSystemRows(upgradedUser, currentUser, catalogueQuery);
    EXPECT_EQ(upgradedUser.value("SELECT count(*) FROM datadefinitie"), "0");
}

} // namespace
