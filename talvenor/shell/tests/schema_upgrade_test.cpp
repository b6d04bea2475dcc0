/*
 * Runs the schema upgrade on SQLite files and checks its result, its question to the user, its
 * progress and its behaviour when a step fails. The fixture creates a fresh pair of databases for
 * each test and builds older ones from SQL scripts. A test then either calls UpgradeDatabase
 * directly with a starting version, or lets CheckVersions compare versions and ask first.
 * Connections to an upgraded file are closed with Exit before a new session reads it back. The
 * message sink and progress record belong to the fixture and are shared by the modules a test
 * makes.
 */
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/schema_upgrade.h"
#include "talvenor/shell/tests/schema_upgrade_support.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using upgradetest::fixtureFolder;
using upgradetest::programdbFolder;

constexpr const char* catalogueQuery =
    "SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
    "WHERE m.type = 'table' ORDER BY 1, 2";
// The version is stored as text, so tests compare it literally: "1.7" and "1.70" would differ
// here.
constexpr const char* versionQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'database_version'";

// Chooses the file of the fresh pair and whether an old database also gets local.sql.
enum class Role { Central, Local };

// Fresh program databases of the create command in "fresh/", older ones made
// from the fixtures beside them, and the module on a local database.
class SchemaUpgradeTest : public testsupport::OdbcTest {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without the
    // fresh pair.
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("fresh").string()}),
                  0);
    }

    std::filesystem::path fresh(Role role) const {
        return scratch("fresh") / (role == Role::Central ? "talvenor_main.db" : "talvenor_user.db");
    }

    // A database of the role made from the current rows taken back by the
    // fixtures; extra statements run last.
    std::filesystem::path oldDatabase(const std::string& name, Role role,
                                      const std::vector<std::string>& fixtures,
                                      const std::string& extra = "") {
        // sqlite3 creates the file when it does not exist yet.
        const std::filesystem::path file = scratch(name);
        // With -bail sqlite3 stops at the first error and exits with a non-zero code, which the
        // check at the end relies on. The arguments after the file name run in order, so scripts
        // and extra statements take effect in the order they are added.
        std::vector<std::string> words = {SQLITE3_COMMAND, "-bail", file.string()};
        auto read = [&](const std::filesystem::path& path) {
            // The quotes keep a path with spaces together as one argument of .read.
            words.push_back(".read '" + path.string() + "'");
        };
        read(programdbFolder / "schema.sql");
        read(programdbFolder / "system.sql");
        for (const std::string& fixture : fixtures)
            read(fixtureFolder / fixture);
        if (role == Role::Local)
            read(programdbFolder / "local.sql");
        if (!extra.empty())
            words.push_back(extra);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void
        // and this one returns the path.
        EXPECT_EQ(testsupport::runProgram(words), 0);
        return file;
    }

    // The module gets an empty central source; tests that need the central database open a
    // connection of their own. The result refers to the fixture's sink and progress record, so it
    // must not outlive the fixture.
    std::unique_ptr<kzlClass_ProgrammaDatabase> module(const std::filesystem::path& local) {
        auto database = std::make_unique<kzlClass_ProgrammaDatabase>("", local.string(), nullptr, 0,
                                                                     15, 1, "", 0, &messages);
        database->SetProgressMaker(progress.maker());
        return database;
    }

    // Opens the file directly, apart from the module, so that checks see what was really stored.
    static OdbcSession session(const std::filesystem::path& file) {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(file));
    }

    // Starts without an answer: a test that expects the question scripts one before calling
    // CheckVersions.
    platform::RecordingMessageSink messages;
    // The maker handed to the module captures the address of this record, and the counts add up
    // over all upgrades of one test.
    upgradetest::ProgressRecord progress;
};

// UpgradeDatabase is called directly, so nothing is asked. The 0.0 stands for a database without a
// version, and the last argument is 1 for the central form, 0 for the local one.
TEST_F(SchemaUpgradeTest, CentralDatabaseWithoutVersionGetsEveryStepInCentralForm) {
    const auto old =
        oldDatabase("old_main.db", Role::Central, {"before_1_60.sql", "definitions.sql"});
    auto database = module(fresh(Role::Local));
    auto central = upgradetest::centralConnection(old.string());
    ASSERT_TRUE(central->IsDatabaseConnectionOpen());

    database->UpgradeDatabase(central.get(), 0.0, 1);
    central->Exit();

    OdbcSession upgraded = session(old);
    OdbcSession current = session(fresh(Role::Central));
    upgradetest::expectSameSchemaAndSystemRows(upgraded, current, catalogueQuery);
    upgradetest::expectFreshHoldsUpgradeRows(upgraded, current);
    EXPECT_EQ(upgraded.value(versionQuery), "1.80");
    // The identifier is new for each database, so only its form can be checked: groups of 8, 4, 4
    // and 6 upper-case hexadecimal digits. The comparison of system rows leaves it out for the
    // same reason.
    EXPECT_TRUE(std::regex_match(
        upgraded.value("SELECT waarde FROM s_database WHERE parameter = 'databaseID'"),
        std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{6}")));
    // The local module's own version is not the one upgraded.
    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
    // One bar serves the whole run, and the steps taken equal the steps announced, so it ends
    // exactly full.
    EXPECT_EQ(progress.bars, 1);
    EXPECT_EQ(progress.barSteps, schemaUpgradeBarSteps);
    EXPECT_EQ(progress.steps, schemaUpgradeBarSteps);
    EXPECT_EQ(progress.action, "Synchroniseren van Main database naar nieuwste versie...");

    // Removed parameters lose their values; every template gets the new ones.
    EXPECT_EQ(upgraded.query("SELECT templateID, parameterID, waarde1 FROM parameter WHERE "
                             "parameterID IN (603, 612, 700, 803, 860, 861, 201) ORDER BY 1, 2"),
              (OdbcSession::Rows{{"1", "201", ""},
                                 {"1", "603", "500"},
                                 {"1", "612", "0"},
                                 {"1", "860", "TRUE"},
                                 {"1", "861", "3"},
                                 {"2", "201", ""},
                                 {"2", "612", "0"},
                                 {"2", "860", "TRUE"},
                                 {"2", "861", "3"}}));
    // The query above looks at seven parameters only; the total also catches rows added or lost
    // elsewhere.
    EXPECT_EQ(upgraded.value("SELECT count(*) FROM parameter"), "23");

    // The lithostratigraphies exchanged their names, then the new one's
    // objects were corrected; the old one's were not.
    EXPECT_EQ(upgraded.query("SELECT d.datadefinitieID, d.naam, o.xpath FROM datadefinitie d, "
                             "data_object o WHERE o.datadefinitieID = d.datadefinitieID AND "
                             "o.naam = 'SDO' ORDER BY 1"),
              (OdbcSession::Rows{{"19", "Sbb5 lithostratigrafie 1975", "./oud/@baseDepth"},
                                 {"20", "Sbb5 lithostratigrafie", "./@baseDepth"}}));
    // Criterion 1 is the one still called Lithostratigrafie in the rollback test below; here it
    // has the 1975 name. The description must follow the name.
    EXPECT_EQ(upgraded.query("SELECT naam, omschrijving FROM criterium ORDER BY criteriumID"),
              (OdbcSession::Rows{{"Lithostratigrafie 1975", "Lithostratigrafie 1975"},
                                 {"Lithostratigrafie", "Lithostratigrafie"},
                                 {"Boorgatmeting", "Boorgatmetingen"}}));
    // Sorted by identifier, the objects added by the upgrade, COE and the four ending in #UOM,
    // come after the four that were there. Each #UOM path reads the unit that belongs to the value
    // of the object it is named after.
    EXPECT_EQ(
        upgraded.query("SELECT naam, xpath FROM data_object WHERE datadefinitieID = 15 "
                       "ORDER BY data_objectID"),
        (OdbcSession::Rows{
            {"OD", "./borehole/lithoDescr/lithoInterval[position()=last()]/@baseDepth"},
            {"XCO", "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/"
                    "coordinateX/text()"},
            {"YCO", "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/"
                    "coordinateY/text()"},
            {"MA", "./surfaceElevation[elevation/@levelValue][position()=1]/elevation/"
                   "@levelValue"},
            {"COE", "./surveyLocation/coordinates[@projection='RD2000'][position()=1]/@UoM"},
            {"OD#UOM", "./borehole/lithoDescr/@layerDepthUoM"},
            {"XCO#UOM",
             "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/@UoM"},
            {"YCO#UOM",
             "./surveyLocation/coordinates[@originalMeasurement='JA'][position()=1]/@UoM"},
            {"MA#UOM", "./surfaceElevation[elevation/@levelValue][position()=1]/elevation/@UoM"}}));
    EXPECT_EQ(upgraded.value("SELECT xpath FROM data_object WHERE naam = 'kolomkop:BPB'"),
              "./msmHeight/@value");

    // The new definitions, each object under a new identifier.
    EXPECT_EQ(upgraded.query("SELECT d.naam, count(o.data_objectID) FROM datadefinitie d, "
                             "data_object o WHERE o.datadefinitieID = d.datadefinitieID AND "
                             "d.datadefinitieID > 20 GROUP BY d.naam ORDER BY 1"),
              (OdbcSession::Rows{{"Boorgatmeting", "10"}, {"Monsters", "5"}}));
    // Counting distinct identifiers exposes reuse: two objects sharing one would bring the count
    // below 35, the sum of the objects per definition.
    EXPECT_EQ(upgraded.value("SELECT count(DISTINCT data_objectID) FROM data_object"), "35");
    // The inner joins drop a unit whose link, interpretation, criterion or definition does not
    // match, so a wrong identifier shows up as a missing row. Names and conditions are stored
    // separately: priority 3 has the name "LN160;" with a semicolon and the condition "(LN160)"
    // without one.
    EXPECT_EQ(upgraded.query(
                  "SELECT u.criteriumeenheid, u.naam, u.omschrijving, l.prioriteit, l.voorwaarde, "
                  "i.kolomweergaveID, i.kolombreedte FROM criteriumeenheid u, "
                  "data_criteriumeenheid l, datainterpretatie i, criterium c, datadefinitie d "
                  "WHERE l.criteriumeenheidID = u.criteriumeenheidID AND "
                  "l.datainterpretatieID = i.datainterpretatieID AND c.criteriumID = "
                  "u.criteriumID AND c.criteriumID = i.criteriumID AND d.datadefinitieID = "
                  "i.datadefinitieID AND c.naam = 'Boorgatmeting' AND d.naam = 'Boorgatmeting' "
                  "ORDER BY l.prioriteit"),
              (OdbcSession::Rows{{"GAM(NAT)", "GAM(NAT)", " ", "1", "(GAM(NAT))", "9", "2000"},
                                 {"SN40", "SN40", " ", "2", "(SN40)", "9", "2000"},
                                 {"LN160;", "LN160;", " ", "3", "(LN160)", "9", "2000"},
                                 {"SP;", "SP;", " ", "4", "(SP)", "9", "2000"},
                                 {"CALIPER;", "CALIPER;", " ", "5", "(CALIPER)", "9", "2000"},
                                 {"RES;", "RES;", " ", "6", "(RES)", "9", "2000"}}));
}

TEST_F(SchemaUpgradeTest, LocalDatabaseWithoutVersionIsAskedForAndGetsTheLocalForm) {
    const auto old = oldDatabase("old_user.db", Role::Local, {"before_1_60.sql"});
    auto database = module(old);
    ASSERT_EQ(database->IsConnected(), 1);
    // A missing version is reported as an empty string, and CheckVersions below treats it as old.
    EXPECT_EQ(database->GetDatabaseVersion(), "");
    // The central database is current, so the question names User alone and uses the singular
    // "deze database".
    auto central = upgradetest::centralConnection(fresh(Role::Central).string());
    messages.script(platform::AnswerYes);

    database->CheckVersions(central.get());

    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "De volgende databases hebben een oud versienummer: "
                                        "User!\nWilt u deze database upgraden?");
    EXPECT_EQ(messages.boxes()[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Question);
    // The open module must report the new version at once, without being made again.
    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
    EXPECT_EQ(progress.action, "Synchroniseren van User database naar nieuwste versie...");
    central->Exit();
    database->Exit();

    OdbcSession upgraded = session(old);
    OdbcSession current = session(fresh(Role::Local));
    // The local form names the header parameter differently until the next
    // synchronisation copies the central name.
    upgraded.execute("UPDATE ref_parameter SET parameter_naam = 'Koptekst' WHERE "
                     "parameterID = -201 AND parameter_naam = 'Koptekst profiel'");
    upgradetest::expectSameSchemaAndSystemRows(upgraded, current, catalogueQuery);
    // Rows of the central database only come with the synchronisation.
    EXPECT_EQ(upgraded.value("SELECT count(*) FROM datadefinitie"), "0");
    EXPECT_EQ(upgraded.value("SELECT count(*) FROM criterium"), "0");

    // Checked again, nothing is left to ask.
    auto again = module(old);
    auto centralAgain = upgradetest::centralConnection(fresh(Role::Central).string());
    again->CheckVersions(centralAgain.get());
    // The sink is shared by both modules and still holds the first question, so a size of 1 means
    // that none was added.
    EXPECT_EQ(messages.boxes().size(), 1u);
}

// The starting version comes from the database itself here: CheckVersions reads 1.75 and asks, and
// the steps up to 1.75 must not run again on rows that already have their result.
TEST_F(SchemaUpgradeTest, ALocalDatabaseAt175GetsOnlyTheLaterSteps) {
    const auto old = oldDatabase("old_user.db", Role::Local, {"at_1_75.sql"});
    auto database = module(old);
    auto central = upgradetest::centralConnection(fresh(Role::Central).string());
    messages.script(platform::AnswerYes);

    database->CheckVersions(central.get());
    database->Exit();

    OdbcSession upgraded = session(old);
    EXPECT_EQ(upgraded.value(versionQuery), "1.80");
    // Local rows have negative identifiers, so "< -21" selects -22 and further down, and ascending
    // order puts -25 first.
    EXPECT_EQ(
        upgraded.query("SELECT activexID, naam FROM activex WHERE activexID < -21 ORDER BY 1"),
        (OdbcSession::Rows{
            {"-25", "LAS"}, {"-24", "GEF"}, {"-23", "Staven kolom"}, {"-22", "Symbolen kolom"}}));
    OdbcSession current = session(fresh(Role::Local));
    upgradetest::expectSameSchemaAndSystemRows(upgraded, current, catalogueQuery);
}

TEST_F(SchemaUpgradeTest, RowsTheSynchronisationCopiedAlreadyDoNotStopTheUpgrade) {
    // A local database at 1.75 that received the bars column from an upgraded
    // central database before its own upgrade.
    const auto old = oldDatabase("old_user.db", Role::Local, {"at_1_75.sql"},
                                 "INSERT INTO activex (activexID, type_cd, naam, omschrijving, "
                                 "clsid) VALUES (-23, 'KOLOM_WEERGAVE', 'Staven kolom', "
                                 "'Weergave van overlappende dieptegegevens', "
                                 "'StavenKolom.KolomWeergave.1')");
    auto database = module(old);

    // For a local database the module itself is the connection to upgrade. The inserted row -23 is
    // one that a step after 1.75 adds too; the comparison below shows that it ends up there once,
    // with the same content.
    database->UpgradeDatabase(database.get(), 1.75, 0);
    database->Exit();

    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
    OdbcSession upgraded = session(old);
    OdbcSession current = session(fresh(Role::Local));
    upgradetest::expectSameSchemaAndSystemRows(upgraded, current, catalogueQuery);
}

// One combination of stored versions and the exact question it must lead to.
struct VersionCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Both versions are written to the databases as they stand and must read back unchanged, comma
    // included.
    const char* central;
    const char* local;
    // Empty: no question.
    const char* question;
};

// googletest finds this by the type's namespace and prints the name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const VersionCase& check, std::ostream* out) {
    *out << check.name;
}

// Adds the parameter to the same fixture, so each case starts from its own fresh pair of
// databases.
class VersionCheckTest : public SchemaUpgradeTest,
                         public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, AsksForTheOldDatabasesAndChangesNothingOnNo) {
    const VersionCase& check = GetParam();
    // Each session is a temporary that ends with its statement, so both files are released before
    // the module and the central connection open them.
    for (Role role : {Role::Central, Role::Local})
        session(fresh(role))
            .execute("UPDATE s_database SET waarde = '" +
                     std::string(role == Role::Central ? check.central : check.local) +
                     "' WHERE parameter = 'database_version'");
    auto database = module(fresh(Role::Local));
    auto central = upgradetest::centralConnection(fresh(Role::Central).string());
    // An answer is scripted only where a question is expected; an empty text has the terminating
    // zero as its first character.
    if (*check.question)
        messages.script(platform::AnswerNo);

    database->CheckVersions(central.get());
    central->Exit();
    database->Exit();

    if (*check.question) {
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, check.question);
    } else {
        EXPECT_TRUE(messages.boxes().empty());
    }
    // No bar was made, so no upgrade began, neither after No nor where nothing was asked.
    EXPECT_EQ(progress.bars, 0);
    // Compared as text: a central "1,8" must still be "1,8", not rewritten as "1.80".
    EXPECT_EQ(session(fresh(Role::Central)).value(versionQuery), check.central);
    EXPECT_EQ(session(fresh(Role::Local)).value(versionQuery), check.local);
    EXPECT_EQ(session(fresh(Role::Local))
                  .value("SELECT count(*) FROM activex WHERE activexID = "
                         "-22"),
              "1");
}

// Versions compare as numbers and accept a decimal comma: "1,8" equals 1.80 and asks nothing,
// while "1,79" is lower and does. Cutting at the comma would turn "1,8" into 1 and ask needlessly.
// An empty version counts as old, and two old databases give the plural "deze databases".
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionCheckTest,
    ::testing::Values(
        VersionCase{"BothCurrent", "1.80", "1.80", ""},
        VersionCase{"DecimalComma", "1,8", "1.80", ""},
        VersionCase{"LocalOld", "1.80", "1.75",
                    "De volgende databases hebben een oud versienummer: User!\nWilt u deze "
                    "database upgraden?"},
        VersionCase{"CentralOldWithComma", "1,79", "1.80",
                    "De volgende databases hebben een oud versienummer: Main!\nWilt u deze "
                    "database upgraden?"},
        VersionCase{"CentralWithoutVersionAndLocalOld", "", "1.7",
                    "De volgende databases hebben een oud versienummer: Main, User!\nWilt u "
                    "deze databases upgraden?"}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

// The missing table makes the step fail near its end, after other statements of that step have
// run, so the checks can tell a rollback from a step that never started.
TEST_F(SchemaUpgradeTest, AFailingStepIsRolledBackAndEndsTheUpgradeAtTheVersionBefore) {
    // Version 1.71 renames rows in the legends table as its last statements.
    const auto old = oldDatabase("old_main.db", Role::Central,
                                 {"before_1_60.sql", "definitions.sql"}, "DROP TABLE rorudoz");
    auto database = module(fresh(Role::Local));
    const std::filesystem::path log = scratch("central.log");
    auto central = upgradetest::centralConnection(old.string(), log.string());
    // Replaces the fixture's sink on both the module and the connection, so a box shown by either
    // one would be caught here.
    platform::RecordingMessageSink libraryMessages;
    central->SetMessageSink(&libraryMessages);
    database->SetMessageSink(&libraryMessages);

    database->UpgradeDatabase(central.get(), 0.0, 1);
    central->Exit();

    // Only logged: the unchanged version brings the question back next time.
    EXPECT_TRUE(libraryMessages.boxes().empty());
    EXPECT_NE(testsupport::TemporaryFolder::read(log).find(
                  "Transaction Error\tClass=kzlClass_SetManager\tFunction=CommitTransaction\t"
                  "Statement=UPDATE rorudoz"),
              std::string::npos);
    OdbcSession upgraded = session(old);
    // The steps up to 1.7 stay committed, each with its version: parameter 860 is there, while the
    // definitions and the criterion keep their names from before the exchange.
    EXPECT_EQ(upgraded.value(versionQuery), "1.7");
    EXPECT_EQ(upgraded.value("SELECT count(*) FROM ref_parameter WHERE parameterID = 860"), "1");
    EXPECT_EQ(upgraded.query("SELECT naam FROM datadefinitie WHERE datadefinitieID IN (19, 20) "
                             "ORDER BY 1"),
              (OdbcSession::Rows{{"Sbb5 lithostratigrafie"}, {"Sbb5 nieuwe lithostratigrafie"}}));
    EXPECT_EQ(upgraded.value("SELECT naam FROM criterium WHERE criteriumID = 1"),
              "Lithostratigrafie");
    EXPECT_EQ(upgraded.value("SELECT count(*) FROM activex WHERE activexID = 22"), "0");
    EXPECT_EQ(progress.bars, 1);
}

// Here the module upgrades its own connection, so the version it reports and the stored one must
// both stop at the last step that succeeded.
TEST_F(SchemaUpgradeTest, TheLocalModuleKeepsTheVersionOfItsLastCompleteStep) {
    const auto old =
        oldDatabase("old_user.db", Role::Local, {"at_1_75.sql"}, "DROP TABLE datadefinitie");
    auto database = module(old);
    // Makes sure the fixture really gives 1.75, the version passed to the upgrade below.
    ASSERT_EQ(database->GetDatabaseVersion(), "1.75");

    database->UpgradeDatabase(database.get(), 1.75, 0);

    // 1.76 ran; 1.77 corrects objects of data definitions and failed.
    EXPECT_EQ(database->GetDatabaseVersion(), "1.76");
    database->Exit();
    // Read through a new session after Exit, this confirms that 1.76 was stored and not just
    // remembered by the module.
    EXPECT_EQ(session(old).value(versionQuery), "1.76");
}

} // namespace
