/*
 * Runs the create command on SQLite and checks the pair of files it makes, talvenor_main.db and
 * talvenor_user.db. The fixture creates a fresh pair for each of its tests, and these look at
 * references, join rows, registered plug-ins, and the way the local database mirrors the central
 * one. The CreateCommand tests work without the fixture in a folder of their own, because they
 * prepare files beforehand or pass other arguments, and they judge the command by its exit status
 * and by the files left behind.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "data/programdb/tests/easy_sql.h"
#include "data/programdb/tests/program_database_check.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

namespace {

using program_database_check::runCreateCommand;
using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

class NewSqliteProgramDatabases : public testsupport::OdbcTest {
protected:
    // One folder argument yields both databases. A failed command ends SetUp before the sessions
    // are opened, and GoogleTest then skips the test body, so central() and local() are not used
    // while null.
    void SetUp() override {
        ASSERT_EQ(runCreateCommand({scratch("db").string()}), 0);
        central_ = std::make_unique<OdbcSession>(centralConnection());
        local_ = std::make_unique<OdbcSession>(localConnection());
    }

    std::string centralConnection() const {
        return OdbcEnvironment::sqliteConnectionString(scratch("db/talvenor_main.db"));
    }
    std::string localConnection() const {
        return OdbcEnvironment::sqliteConnectionString(scratch("db/talvenor_user.db"));
    }

    OdbcSession& central() { return *central_; }
    OdbcSession& local() { return *local_; }

private:
    std::unique_ptr<OdbcSession> central_;
    std::unique_ptr<OdbcSession> local_;
};

TEST_F(NewSqliteProgramDatabases, LocalOneCountsAsSynchronisedWithCentralOne) {
    program_database_check::expectSynchronisedPair(central(), local());
}

TEST_F(NewSqliteProgramDatabases, RunEveryListedStatement) {
    // The sessions are taken by address because a braced list cannot hold references. Each failing
    // statement becomes its own test failure, so the loop runs to the end on both databases.
    for (OdbcSession* database : {&central(), &local()})
        for (const auto& failure : program_database_check::failingStatements(*database))
            ADD_FAILURE() << failure;
}

TEST_F(NewSqliteProgramDatabases, RunEveryListedStatementThroughTheLibrary) {
    // Passes connection strings instead of the open sessions, since the set manager opens its own
    // connection. The fixture's sessions stay open on the same files meanwhile.
    for (const std::string& connection : {centralConnection(), localConnection()})
        for (const auto& failure : program_database_check::failingLibraryStatements(connection))
            ADD_FAILURE() << failure;
}

TEST_F(NewSqliteProgramDatabases, HoldOnlyValidReferences) {
    // SQLite returns one row for each broken reference here, so an empty result means that all
    // foreign keys resolve.
    EXPECT_TRUE(central().query("PRAGMA foreign_key_check").empty());
    EXPECT_TRUE(local().query("PRAGMA foreign_key_check").empty());
}

// Treats the join rows as an undirected graph and requires that the tables of each easy statement
// hang together in it. Otherwise the completed SQL would contain a table without a link to the
// rest and multiply its rows. The names from the join rows are compared as stored, while
// easy_sql::tables gives lower case, so the rows must hold lower-case names.
TEST_F(NewSqliteProgramDatabases, JoinRowsConnectEveryTableOfAnEasyStatement) {
    std::map<std::string, std::set<std::string>> neighbours;
    for (const auto& row : central().query("SELECT tabel1, tabel2 FROM s_join_condities")) {
        neighbours[row[0]].insert(row[1]);
        neighbours[row[1]].insert(row[0]);
    }
    for (const auto& statement : program_database_check::listedStatements()) {
        if (!statement.easy)
            continue;
        const auto tables = easy_sql::tables(statement.text);
        // Starts from the first table, so an easy statement has to name at least one.
        std::set<std::string> reached{tables.front()};
        // Repeats until a full pass adds nothing. For tables a, c, b with joins a-b and b-c, the
        // first pass misses c and adds b, the second reaches c through b, and the third adds
        // nothing and ends the loop with all 3 reached.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& table : tables)
                if (!reached.count(table) &&
                    std::any_of(reached.begin(), reached.end(), [&](const std::string& from) {
                        return neighbours[from].count(table) > 0;
                    }))
                    grew = reached.insert(table).second;
        }
        EXPECT_EQ(reached.size(), tables.size()) << "tables not joined in: " << statement.text;
    }
}

// The self-join looks for rows that mirror one another: (x, y) together with (y, x) counts 2, as
// each takes both roles. A row that names the same table twice mirrors itself and counts as well.
TEST_F(NewSqliteProgramDatabases, HaveOneJoinRowPerPairOfTables) {
    // Two rows for one pair would be run together into one broken condition.
    EXPECT_EQ(central().value("SELECT count(*) FROM s_join_condities a, s_join_condities b "
                              "WHERE a.tabel1 = b.tabel2 AND a.tabel2 = b.tabel1"),
              "0");
}

TEST_F(NewSqliteProgramDatabases, RegisterThePlugInsByProgId) {
    // Comparing whole maps makes a missing, an extra and a wrongly typed plug-in fail alike. The
    // list has 14 entries, and the test for empty databases expects the same number of activex
    // rows, so a new plug-in needs a change in both places.
    const std::map<std::string, std::string> plugIns = {
        {"XML.TalvenorTemplate.1", "TEMPLATE"},
        {"TarvikSbb5.TalvenorTemplate.1", "TEMPLATE"},
        {"TarvikSondering.TalvenorTemplate.1", "TEMPLATE"},
        {"Sondix.TalvenorTemplate.1", "TEMPLATE"},
        {"LAS.TalvenorTemplate.1", "TEMPLATE"},
        {"Var5Ozizeze.WeergavePatroon.1", "WEERGAVE_PATROON"},
        {"DER5104AdiduviDazovizev.WeergavePatroon.1", "WEERGAVE_PATROON"},
        {"LagenKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"TekstKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"BoorgatInrichtingKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"AnalogeKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"YSchaalKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"SymbolenKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
        {"StavenKolom.KolomWeergave.1", "KOLOM_WEERGAVE"},
    };
    std::map<std::string, std::string> registered;
    for (const auto& row : central().query("SELECT clsid, type_cd FROM activex"))
        registered[row[0]] = row[1];
    EXPECT_EQ(registered, plugIns);
}

TEST_F(NewSqliteProgramDatabases, KnowTheBaseTypesByName) {
    // Exactly one row per name is required: a missing type gives 0 and a duplicate gives 2, and
    // either fails with the name in the message.
    for (const char* type :
         {"int", "float", "double", "date/time", "string", "char", "kenmerkgroep"})
        EXPECT_EQ(central()
                      .query("SELECT typeID FROM ref_type WHERE type = '" + std::string(type) + "'")
                      .size(),
                  1u)
            << type;
}

// A shared row with identifier 7 in the central database is expected as -7 in the local one, and
// references to it are negated too. Codes and names are compared unchanged. The sign of prioriteit
// differs by table: it is negated in data_template but not in data_criteriumeenheid. ORDER BY 1
// sorts on the selected value, after the negation, so both lists come in the same order and can be
// compared row by row.
TEST_F(NewSqliteProgramDatabases, LocalOneKeepsSharedRowsUnderNegatedIdentifiers) {
    // Each pair reads the central rows and the local rows negated back.
    const std::vector<std::pair<std::string, std::string>> shared = {
        {"SELECT activexID, type_cd, naam, clsid FROM activex ORDER BY 1",
         "SELECT -activexID, type_cd, naam, clsid FROM activex ORDER BY 1"},
        {"SELECT typeID, type FROM ref_type ORDER BY 1",
         "SELECT -typeID, type FROM ref_type ORDER BY 1"},
        {"SELECT orientatieID, orientatie FROM ref_orientatie ORDER BY 1",
         "SELECT -orientatieID, orientatie FROM ref_orientatie ORDER BY 1"},
        {"SELECT parameterID, parameter_code, typeID FROM ref_parameter ORDER BY 1",
         "SELECT -parameterID, parameter_code, -typeID FROM ref_parameter ORDER BY 1"},
        {"SELECT criteriumeenheidID, criteriumID, criteriumeenheid FROM criteriumeenheid ORDER BY "
         "1",
         "SELECT -criteriumeenheidID, -criteriumID, criteriumeenheid FROM criteriumeenheid "
         "ORDER BY 1"},
        {"SELECT data_objectID, datadefinitieID, typeID, naam FROM data_object ORDER BY 1",
         "SELECT -data_objectID, -datadefinitieID, -typeID, naam FROM data_object ORDER BY 1"},
        {"SELECT datarepresentatieID, prioriteit, voorwaarde FROM data_template ORDER BY 1, 2",
         "SELECT -datarepresentatieID, -prioriteit, voorwaarde FROM data_template ORDER BY 1, 2"},
        {"SELECT datainterpretatieID, datadefinitieID, criteriumID, kolomweergaveID FROM "
         "datainterpretatie ORDER BY 1",
         "SELECT -datainterpretatieID, -datadefinitieID, -criteriumID, -kolomweergaveID FROM "
         "datainterpretatie ORDER BY 1"},
        {"SELECT datainterpretatieID, criteriumeenheidID, prioriteit FROM data_criteriumeenheid "
         "ORDER BY 1, 2",
         "SELECT -datainterpretatieID, -criteriumeenheidID, prioriteit FROM "
         "data_criteriumeenheid ORDER BY 1, 2"},
        {"SELECT rorudozID, criteriumeenheidID, weergavepatroonID FROM rorudoz_eenheid_weergave "
         "ORDER BY 1, 2",
         "SELECT -rorudozID, -criteriumeenheidID, -weergavepatroonID FROM "
         "rorudoz_eenheid_weergave ORDER BY 1, 2"},
        {"SELECT weergavepatroonID, activexID, key FROM weergavepatroon ORDER BY 1",
         "SELECT -weergavepatroonID, -activexID, key FROM weergavepatroon ORDER BY 1"},
        {"SELECT templateID, boorstaattemplateID, naam FROM template ORDER BY 1",
         "SELECT -templateID, -boorstaattemplateID, naam FROM template ORDER BY 1"},
        {"SELECT templateID, parameterID, sequencenr, waarde1 FROM parameter ORDER BY 1, 2, 3",
         "SELECT -templateID, -parameterID, sequencenr, waarde1 FROM parameter ORDER BY 1, 2, 3"},
        {"SELECT templateID, activexID, parametercode, waarde FROM parameter_activex "
         "ORDER BY 1, 2, 3",
         "SELECT -templateID, -activexID, parametercode, waarde FROM parameter_activex "
         "ORDER BY 1, 2, 3"},
    };
    for (const auto& [centralRows, localRows] : shared) {
        // Two empty results would be equal, so the central rows must exist for the comparison
        // below to mean anything.
        EXPECT_FALSE(central().query(centralRows).empty()) << centralRows;
        EXPECT_EQ(local().query(localRows), central().query(centralRows)) << localRows;
    }
}

TEST_F(NewSqliteProgramDatabases, GiveNewRowsVersionZero) {
    // The insert leaves versienr out, so the 0 read back must come from the database itself.
    central().execute("INSERT INTO criterium (criteriumID, naam, interpretatie_orientatieID) "
                      "VALUES (1000, 'Eigen lithologie', 1)");
    EXPECT_EQ(central().value("SELECT versienr FROM criterium WHERE criteriumID = 1000"), "0");
}

TEST(CreateCommand, RefusesToOverwriteAnExistingDatabase) {
    testsupport::TemporaryFolder folder;
    // A file with known text stands in the way of the central database. Reading the text back
    // shows that the command left it untouched, which the exit status alone would not tell.
    const auto existing = folder.write("talvenor_main.db", "keep");
    EXPECT_NE(runCreateCommand({folder.path().string()}), 0);
    EXPECT_EQ(testsupport::TemporaryFolder::read(existing), "keep");
}

TEST(CreateCommand, MakesNeitherDatabaseWhenTheSecondOneFails) {
    testsupport::TemporaryFolder folder;
    // Here the local file is in the way, so the failure concerns the second database. The central
    // file must be absent afterwards, whether it was not made at all or removed again.
    const auto existing = folder.write("talvenor_user.db", "keep");
    EXPECT_NE(runCreateCommand({folder.path().string()}), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.file("talvenor_main.db")));
    EXPECT_EQ(testsupport::TemporaryFolder::read(existing), "keep");
}

TEST(CreateCommand, RejectsAMissingFolderArgument) {
    // Status 2 is set apart for wrong arguments; the refusals above ask only for a status other
    // than 0. An option alone does not count as a folder.
    EXPECT_EQ(runCreateCommand({}), 2);
    EXPECT_EQ(runCreateCommand({"--empty"}), 2);
}

TEST(CreateCommand, LeavesTheDefinitionsOutWhenAskedForEmptyDatabases) {
    // Declared before the loop, so it outlives the sessions opened there.
    OdbcEnvironment odbc;
    testsupport::TemporaryFolder folder;
    ASSERT_EQ(runCreateCommand({"--empty", folder.path().string()}), 0);
    for (const char* file : {"talvenor_main.db", "talvenor_user.db"}) {
        OdbcSession database(OdbcEnvironment::sqliteConnectionString(folder.path() / file));
        // These eight tables must be empty in both files. The registered plug-ins and the version
        // row are still expected, so --empty drops the definitions but not what is checked below.
        for (const char* table : {"criterium", "datadefinitie", "datainterpretatie", "rorudoz",
                                  "weergavepatroon", "template", "boorstaattemplate", "parameter"})
            EXPECT_EQ(database.value("SELECT count(*) FROM " + std::string(table)), "0")
                << file << " " << table;
        EXPECT_EQ(database.value("SELECT count(*) FROM activex"), "14") << file;
        EXPECT_EQ(database.value("SELECT waarde FROM s_database WHERE parameter = "
                                 "'database_version'"),
                  "1.80");
    }
}

} // namespace
