/*
 * Runs the program-database module against real database files through ODBC and checks connecting,
 * identity changes on commit, password masking and failure messages. The fixture makes a new
 * database before each test and gives the module a recording sink in place of real message boxes.
 * Tests change and read the same file through sessions of their own, so stored values are compared
 * apart from the module's view of them. Where an error box is expected, an answer is scripted
 * before the module is constructed, because connecting happens in the constructor. The last two
 * tests need no database: they check how a source text becomes a connection string and how it is
 * shown.
 */
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/programma_database_source.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

// Read through a session outside the module, so the file's own value can be set beside what
// GetDatabaseID() reports.
constexpr const char* identityQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";

// A fresh local program database (and its central one) in the scratch
// folder, made by the create command, and the module on it.
class ProgrammaDatabaseTest : public testsupport::OdbcTest {
protected:
    // The ASSERT is a fatal failure, and gtest skips the test body when SetUp ends in one, so no
    // test runs on a half-made database. The command gets the folder and picks the file names
    // itself; localFile() has to name the file it makes.
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
    }

    std::filesystem::path localFile() const { return scratch("talvenor_user.db"); }
    std::filesystem::path logFile() const { return scratch("talvenor.log"); }

    // The source is handed over unparsed, so a test can pass a path, a data source name or a
    // login. The module keeps working with the fixture's sink and log file, which several modules
    // in one test share; a module must be gone before the fixture is.
    std::unique_ptr<kzlClass_ProgrammaDatabase> module(const std::string& localSource,
                                                       int noConnect = 0) {
        return std::make_unique<kzlClass_ProgrammaDatabase>("talvenor_main", localSource, nullptr,
                                                            noConnect, 15, 0, logFile().string(), 0,
                                                            &messages);
    }
    std::unique_ptr<kzlClass_ProgrammaDatabase> localModule() {
        return module(localFile().string());
    }

    // An empty SQLite file, changed through a connection of its own.
    OdbcSession otherDatabase(const std::string& name) {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch(name)));
    }
    // Opens a new connection on each call and therefore sees what is committed in the file, not a
    // change still pending in the module.
    std::string storedIdentity() {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(localFile()))
            .value(identityQuery);
    }
    // Reads the file again on each call, with the lines of all modules the test has made so far.
    std::string log() const { return testsupport::TemporaryFolder::read(logFile()); }
    // A box's text before the driver's reason that follows it.
    static std::string head(const std::string& text) { return text.substr(0, text.find("\n\n")); }

    // Boxes pile up during a test. A test with several modules must look at the last box or count
    // from the size it noted before.
    platform::RecordingMessageSink messages;
};

TEST_F(ProgrammaDatabaseTest, ConnectsToAFileAndReadsIdentityAndVersion) {
    auto database = localModule();
    EXPECT_EQ(database->IsConnected(), 1);
    EXPECT_EQ(database->IsReadOnly(), 0);
    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
    EXPECT_FALSE(database->GetDatabaseID().empty());
    // The identity is compared with the file instead of a constant, while the version is a fixed
    // text.
    EXPECT_EQ(database->GetDatabaseID(), storedIdentity());
    EXPECT_EQ(database->GetCentralSource(), "talvenor_main");
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ProgrammaDatabaseTest, LogsAConnectionStringWholeWithoutItsDataSourceName) {
    odbc().addSqliteDataSource("talvenor_user", localFile());
    auto database = module("talvenor_user");
    ASSERT_EQ(database->IsConnected(), 1);
    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
    // The session header shows the converted connection string: the bare name talvenor_user has
    // become ODBC;DSN=talvenor_user. The next check wants the DSN= field of the connection line to
    // be empty.
    EXPECT_NE(log().find("[ODBC;DSN=talvenor_user - "), std::string::npos) << log();
    EXPECT_NE(log().find("Connection\tDSN=\tStatus=Open\tMessage="), std::string::npos) << log();
}

TEST_F(ProgrammaDatabaseTest, NeverLogsOrShowsAPassword) {
    odbc().addSqliteDataSource("talvenor_user", localFile());
    // One answer is enough for two modules: the first connects without a box, and the count below
    // confirms that only one was shown.
    messages.script(platform::AnswerOk);
    auto connected = module("jan/geheim@talvenor_user");
    auto failed = module("jan/geheim@no_such_source");
    EXPECT_EQ(failed->IsConnected(), 0);
    // Shows that the password field did reach the log in masked form. Without this, the next check
    // would also pass on a log that holds no login at all.
    EXPECT_NE(log().find("PWD=****"), std::string::npos) << log();
    EXPECT_EQ(log().find("geheim"), std::string::npos) << log();
    // The session log is a text held by the module, separate from the log file, so it is searched
    // separately on both the connected and the failed path.
    for (auto* database : {connected.get(), failed.get()})
        EXPECT_EQ(database->GetSessionLog().find("geheim"), std::string::npos);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(head(messages.boxes()[0].text), "Kan geen verbinding maken met de\nsecundaire "
                                              "programma database (jan/****@no_such_source)");
}

TEST_F(ProgrammaDatabaseTest, NeverLogsOrShowsAPasswordHoweverTheLoginIsWritten) {
    struct Case {
        std::string source;
        std::string shown;
    };
    const Case cases[] = {
        {"jan@firma.nl/geheim@no_such_source", "jan@firma.nl/****@no_such_source"},
        {"jan/ge/heim@no_such_source", "jan/****@no_such_source"},
        {"jan/geheim", "****"},
    };
    for (const Case& c : cases) {
        // The sink is shared by all turns of the loop, so each turn counts from here and can
        // require exactly one new box.
        const size_t shownBefore = messages.boxes().size();
        messages.script(platform::AnswerOk);
        auto failed = module(c.source);
        EXPECT_EQ(failed->IsConnected(), 0) << c.source;
        ASSERT_EQ(messages.boxes().size(), shownBefore + 1) << c.source;
        EXPECT_EQ(head(messages.boxes().back().text),
                  "Kan geen verbinding maken met de\nsecundaire programma database (" + c.shown +
                      ")");
        // The search is for "heim", the ending that "geheim" and "ge/heim" share. It also catches
        // a mask that stops at the second slash and leaves the tail of the password readable.
        EXPECT_EQ(messages.boxes().back().text.find("heim"), std::string::npos) << c.source;
        EXPECT_EQ(failed->GetSessionLog().find("heim"), std::string::npos) << c.source;
    }
    EXPECT_EQ(log().find("heim"), std::string::npos) << log();
}

TEST_F(ProgrammaDatabaseTest, DataSourceOfAMissingSQLiteFileIsAFailedConnection) {
    // One letter short of the file the create command made, so the folder exists and only the file
    // is missing.
    const std::filesystem::path missing = scratch("talvenor_usr.db");
    odbc().addSqliteDataSource("talvenor_user", missing);
    messages.script(platform::AnswerOk);
    auto database = module("talvenor_user");
    EXPECT_EQ(database->IsConnected(), 0);
    EXPECT_EQ(database->IsReadOnly(), 1);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              "Kan geen verbinding maken met de\nsecundaire programma database (talvenor_user)\n\n"
              "Het databasebestand bestaat niet: " +
                  missing.string());
    // SQLite by default creates a database file that is absent when it is opened. A mistyped name
    // would then give an empty database instead of an error, so the failed attempt must leave
    // nothing behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_NE(log().find("Connection Error\tDSN=\tStatus=Failed\tMessage=Het databasebestand "
                         "bestaat niet: " +
                         missing.string()),
              std::string::npos)
        << log();
}

TEST_F(ProgrammaDatabaseTest, JoinsSeveralIdentityRowsInRowOrder) {
    OdbcSession old = otherDatabase("old.db");
    old.execute("CREATE TABLE s_database (parameter varchar(50), waarde varchar(255))");
    // The version row stands between the two identity rows: the module has to pick by parameter
    // name, and joins 'a' and 'b' to "a;b" without the '1.7' in between.
    old.execute("INSERT INTO s_database VALUES ('databaseID', 'a'), ('database_version', '1.7'), "
                "('databaseID', 'b')");
    auto database = module(scratch("old.db").string());
    EXPECT_EQ(database->GetDatabaseID(), "a;b");
    EXPECT_EQ(database->GetDatabaseVersion(), "1.7");
}

TEST_F(ProgrammaDatabaseTest, EveryCommittedTransactionGivesANewIdentity) {
    auto database = localModule();
    const std::string original = storedIdentity();
    ASSERT_TRUE(database->NewTransaction("INSERT INTO ref_orientatie (orientatieID, orientatie) "
                                         "VALUES (-900, 'proef')"));
    ASSERT_EQ(database->CommitTransaction(0, 0), 1);
    const std::string first = storedIdentity();
    // Takes out the row the first transaction put in, so the table is back to its starting
    // contents. The identity must still change again: it follows commits, not contents.
    ASSERT_TRUE(database->NewTransaction("DELETE FROM ref_orientatie WHERE orientatieID = -900"));
    ASSERT_EQ(database->CommitTransaction(0, 0), 1);
    const std::string second = storedIdentity();
    EXPECT_NE(first, original);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.empty());
}

TEST_F(ProgrammaDatabaseTest, SingleStatementLeavesIdentityAlone) {
    auto database = localModule();
    const std::string original = storedIdentity();
    // The same insert as in the transaction test, but sent through Statement() without
    // NewTransaction() and CommitTransaction(). It succeeds with 1 and leaves the stored identity
    // as it was.
    ASSERT_EQ(database->Statement("INSERT INTO ref_orientatie (orientatieID, orientatie) "
                                  "VALUES (-900, 'proef')",
                                  0, nullptr, 0),
              1);
    EXPECT_EQ(storedIdentity(), original);
}

TEST_F(ProgrammaDatabaseTest, FailedTransactionKeepsIdentityAndRollsBack) {
    auto database = localModule();
    const std::string original = storedIdentity();
    ASSERT_TRUE(database->NewTransaction("INSERT INTO ref_orientatie (orientatieID, orientatie) "
                                         "VALUES (-900, 'proef')"));
    // The first statement is valid and this one names a table that does not exist.
    // CommitTransaction() must report the failure with 0, and the count of 0 below shows that the
    // valid insert was undone too.
    database->AddToTransaction("INSERT INTO no_such_table VALUES (1)");
    EXPECT_EQ(database->CommitTransaction(0, 0), 0);
    EXPECT_EQ(storedIdentity(), original);
    EXPECT_EQ(
        database->lFetchFirstMember("SELECT COUNT(*) FROM ref_orientatie WHERE orientatieID = -900",
                                    0, 0, nullptr, 0, nullptr),
        0);
}

// Template rows of the form before the editor's (no second value, an empty
// text as '', a font without its character set) are brought to the form the
// shipped rows have, in one commit; a database without such rows commits
// nothing, so its identity stays.
TEST_F(ProgrammaDatabaseTest, UpgradesOlderTemplateRowsOnceToTheEditorsForm) {
    OdbcSession local(OdbcEnvironment::sqliteConnectionString(localFile()));
    // quote() keeps apart what would otherwise look alike in the result: NULL comes out as the
    // word NULL, an empty text as '' and a blank as ' '. The ordering makes two results comparable
    // row by row.
    const std::string rows = "SELECT templateID, parameterID, sequencenr, quote(waarde1), "
                             "quote(waarde2) FROM parameter ORDER BY 1, 2, 3";
    const auto shipped = local.query(rows);
    // Each statement undoes one part of the shipped form: the second value becomes NULL, a single
    // blank becomes an empty text, and a font loses its last two characters, so "x;0" becomes "x".
    // Because abs() is used, rows with negative parameter numbers are covered as well.
    for (const char* older :
         {"UPDATE parameter SET waarde2 = NULL WHERE abs(parameterID) NOT IN (1000, 1001)",
          "UPDATE parameter SET waarde1 = '' WHERE waarde1 = ' ' AND abs(parameterID) NOT IN "
          "(1000, 1001)",
          "UPDATE parameter SET waarde1 = substr(waarde1, 1, length(waarde1) - 2) WHERE waarde1 "
          "LIKE '%;0' AND abs(parameterID) IN (203, 205, 852, 862)"})
        local.execute(older);
    // Guards the test itself: if the updates matched no rows, the comparison after the upgrade
    // would hold without any upgrade having been done.
    ASSERT_NE(local.query(rows), shipped);

    auto database = localModule();
    const std::string before = storedIdentity();
    EXPECT_TRUE(database->UpgradeTemplateRows());
    EXPECT_EQ(local.query(rows), shipped);
    const std::string upgraded = storedIdentity();
    EXPECT_NE(upgraded, before);
    // The second call finds nothing left to change. It still returns true, and the identity stays,
    // which shows that no commit was made.
    EXPECT_TRUE(database->UpgradeTemplateRows());
    EXPECT_EQ(storedIdentity(), upgraded);
}

// The shipped profile templates both use the report template "Standaard".
TEST_F(ProgrammaDatabaseTest, RefusesToDeleteAReportTemplateProfileTemplatesUse) {
    auto database = localModule();
    ASSERT_EQ(database->IsConnected(), 1);
    const std::string original = storedIdentity();
    ASSERT_TRUE(database->NewTransaction("DELETE FROM boorstaattemplate WHERE naam = 'Standaard'"));
    // The refusal comes at the commit, not when the statement is handed over. The separate session
    // then confirms that the row is still there and that the refused commit did not change the
    // identity.
    EXPECT_EQ(database->CommitTransaction(0, 0), 0);
    OdbcSession local(OdbcEnvironment::sqliteConnectionString(localFile()));
    EXPECT_EQ(local.value("SELECT COUNT(*) FROM boorstaattemplate WHERE naam = 'Standaard'"), "1");
    EXPECT_EQ(storedIdentity(), original);
}

TEST_F(ProgrammaDatabaseTest, ReadOnlyFileIsReportedReadOnly) {
    // permissions() replaces the whole mode by default, so no write bit is left for anyone. It has
    // to happen before the module is made, since that is when it connects.
    std::filesystem::permissions(localFile(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    auto database = localModule();
    EXPECT_EQ(database->IsConnected(), 1);
    EXPECT_EQ(database->IsReadOnly(), 1);
    EXPECT_EQ(database->GetDatabaseVersion(), "1.80");
}

// Connected, the module's reads wait for another program's lock as long as
// the source asks (the library's five seconds), not only as long as the
// check made at connecting tried.
TEST_F(ProgrammaDatabaseTest, ReadsAfterConnectingWaitForAMomentaryLock) {
    auto database = localModule();
    ASSERT_EQ(database->IsConnected(), 1);
    OdbcSession holder(OdbcEnvironment::sqliteConnectionString(localFile()));
    // In SQLite's rollback-journal mode an exclusive transaction keeps other connections from
    // reading, too. The update writes each value back to itself, so the identity is the same after
    // the commit.
    holder.execute("BEGIN EXCLUSIVE");
    holder.execute("UPDATE s_database SET waarde = waarde WHERE parameter = 'databaseID'");
    // From here on the thread alone uses holder, while the main thread reads through the module's
    // own connection. The lock lasts about 300 ms, far below the five seconds a read may wait.
    std::thread release([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder.execute("COMMIT");
    });
    const std::string version = database->sFetchFirstMember(
        "SELECT waarde FROM s_database WHERE parameter = 'database_version'", 0, 0, nullptr, 1,
        nullptr);
    // Must come before the end of the test: destroying a thread that has not been joined ends the
    // program, and the thread still refers to holder.
    release.join();
    EXPECT_EQ(version, "1.80");
}

TEST_F(ProgrammaDatabaseTest, DatabaseWithoutSystemTableHasNoIdentityAndCommitsUnstamped) {
    // The session is a temporary and is closed at the end of this statement, before the module
    // opens the file.
    otherDatabase("bare.db").execute("CREATE TABLE notitie (tekst varchar(20))");
    auto database = module(scratch("bare.db").string());
    ASSERT_EQ(database->IsConnected(), 1);
    EXPECT_EQ(database->GetDatabaseID(), "");
    EXPECT_EQ(database->GetDatabaseVersion(), "");
    ASSERT_TRUE(database->NewTransaction("INSERT INTO notitie VALUES ('x')"));
    // Without s_database there is nowhere to store a new identity, yet the commit has to succeed.
    EXPECT_EQ(database->CommitTransaction(0, 0), 1);
}

// velto-server serves the Tarvik databases, not a program database: every
// way of writing a server address is refused with that reason, not with the
// driver's "Data source name not found".
TEST_F(ProgrammaDatabaseTest, AServerAddressIsRefusedSayingWhy) {
    // The same address without a user, with a user, with user and password, and inside a
    // ready-made connection string. The last two carry a password, which must not turn up in the
    // box, the error text or the log.
    const std::string sources[] = {
        "talvenor_user@127.0.0.1:7700",
        "jan@talvenor_user@127.0.0.1:7700",
        "jan/geheim@talvenor_user@127.0.0.1:7700",
        "DSN=talvenor_user@127.0.0.1:7700;UID=jan;PWD=geheim",
    };
    for (const std::string& source : sources) {
        messages.script(platform::AnswerOk);
        auto database = module(source);
        EXPECT_EQ(database->IsConnected(), 0) << source;
        const std::string box = messages.boxes().back().text;
        EXPECT_NE(box.find("is een adres van velto-server"), std::string::npos) << box;
        EXPECT_NE(box.find("psqlODBC"), std::string::npos) << box;
        EXPECT_EQ(box.find("geheim"), std::string::npos) << box;
        EXPECT_EQ(box.find("not found"), std::string::npos) << box;
        EXPECT_EQ(database->GetConnectionError().find("geheim"), std::string::npos);
    }
    EXPECT_EQ(log().find("geheim"), std::string::npos) << log();
}

TEST_F(ProgrammaDatabaseTest, FailedConnectionLeavesAnUnconnectedReadOnlyModule) {
    messages.script(platform::AnswerOk);
    // Has no folder and no file extension, so it is taken for a data source name, and it is the
    // driver manager that rejects it.
    auto database = module("no_such_source");
    EXPECT_EQ(database->IsConnected(), 0);
    EXPECT_EQ(database->IsReadOnly(), 1);
    EXPECT_EQ(database->GetDatabaseID(), "");
    EXPECT_EQ(database->GetDatabaseVersion(), "");
    // Callers must be ready for a null link when the connection failed; the identity and version
    // are then empty texts.
    EXPECT_EQ(database->GiveDatabaselink(), nullptr);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(head(messages.boxes()[0].text),
              "Kan geen verbinding maken met de\nsecundaire programma database (no_such_source)");
    // One box, with the driver's reason.
    EXPECT_NE(messages.boxes()[0].text.find("\n\n[unixODBC][Driver Manager]Data source name not "
                                            "found"),
              std::string::npos)
        << messages.boxes()[0].text;
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Error);
    EXPECT_NE(log().find("Connection Error\tDSN=\tStatus=Failed"), std::string::npos) << log();
}

TEST_F(ProgrammaDatabaseTest, MissingFileIsAFailedConnectionAndStaysMissing) {
    messages.script(platform::AnswerOk);
    const std::filesystem::path missing = scratch("talvenor_usr.db");
    // Here the path is the source itself, without a data source in between. The connection string
    // made from it carries NoCreat=1, and the check below shows that no file appears.
    auto database = module(missing.string());
    EXPECT_EQ(database->IsConnected(), 0);
    EXPECT_EQ(database->IsReadOnly(), 1);
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ProgrammaDatabaseTest, NoConnectFlagLeavesItUnconnected) {
    // The file is present and usable, so the flag alone explains the missing connection. As
    // nothing was tried, there is no failure to report and no box.
    auto database = module(localFile().string(), 1);
    EXPECT_EQ(database->IsConnected(), 0);
    EXPECT_EQ(database->IsReadOnly(), 1);
    EXPECT_EQ(database->GiveDatabaselink(), nullptr);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ProgrammaDatabaseTest, LoggingSetManagerConnectsThroughItsOwnStepFromTheStart) {
    // The manager takes a finished connection string, so the test does the conversion here itself.
    // The same text is then expected in the header of the session log.
    const std::string connection = ProgramDatabaseConnectionString(localFile().string());
    kzlClass_LoggingSetManager manager(connection, nullptr, 1, 15, 0, logFile().string(), 0);
    EXPECT_EQ(manager.IsDatabaseConnectionOpen(), 1);
    EXPECT_NE(manager.GetSessionLog().find("[" + connection + " - "), std::string::npos)
        << manager.GetSessionLog();
    EXPECT_NE(log().find("Connection\tDSN=\tStatus=Open"), std::string::npos) << log();
}

TEST(ProgramDatabaseConnectionString, TellsFilesFromDataSources) {
    struct Case {
        std::string source;
        std::string connection;
    };
    // An extension such as .db or .sqlite marks a file in either letter case, even without a
    // folder. A slash after the @ belongs to the data source: jan@talvenor/2 gives DSN=talvenor/2.
    // A login without a data source gives an empty string. Backslashes become slashes, and a path
    // with a semicolon is put in braces, as the semicolon would otherwise end the value.
    // Ready-made connection strings pass through, but one for SQLite gets NoCreat=1 in front
    // unless it sets that option itself, in whatever case.
    const Case cases[] = {
        {"talvenor_user", "ODBC;DSN=talvenor_user"},
        {"jan@talvenor_user", "ODBC;DSN=talvenor_user;UID=jan"},
        {"jan/geheim@talvenor_user", "ODBC;DSN=talvenor_user;UID=jan;PWD=geheim"},
        {"/data/talvenor_user.db", "DRIVER=SQLite3;Database=/data/talvenor_user.db;NoCreat=1"},
        {"data\\talvenor_user.db", "DRIVER=SQLite3;Database=data/talvenor_user.db;NoCreat=1"},
        {"/data/a;b.db", "DRIVER=SQLite3;Database={/data/a;b.db};NoCreat=1"},
        {"~/talvenor_user.db", "DRIVER=SQLite3;Database=/home/jan/talvenor_user.db;NoCreat=1"},
        {"~", "DRIVER=SQLite3;Database=/home/jan;NoCreat=1"},
        {"talvenor_user.sqlite", "DRIVER=SQLite3;Database=talvenor_user.sqlite;NoCreat=1"},
        {"Talvenor.DB", "DRIVER=SQLite3;Database=Talvenor.DB;NoCreat=1"},
        {"jan/ge/heim@talvenor_user", "ODBC;DSN=talvenor_user;UID=jan;PWD=ge/heim"},
        {"jan@firma.nl/geheim@talvenor_user", "ODBC;DSN=talvenor_user;UID=jan@firma.nl;PWD=geheim"},
        {"jan@talvenor/2", "ODBC;DSN=talvenor/2;UID=jan"},
        {"jan/geheim", ""},
        {"DSN=NOPE;UID=u;PWD=secret", "DSN=NOPE;UID=u;PWD=secret"},
        {" Driver=SQLite3;Database=/x/y.db;PWD=secret; ",
         "NoCreat=1;Driver=SQLite3;Database=/x/y.db;PWD=secret"},
        {"Driver=SQLite3;Database=/x/y.db;PWD=\"ge;heim\"",
         "NoCreat=1;Driver=SQLite3;Database=/x/y.db;PWD=\"ge;heim\""},
        {"Driver=SQLite3;Database=/x/y.db;nocreat=0", "Driver=SQLite3;Database=/x/y.db;nocreat=0"},
        {"Driver={PostgreSQL Unicode};Servername=/var/run/postgresql;UID=u;PWD={a/b@c}",
         "Driver={PostgreSQL Unicode};Servername=/var/run/postgresql;UID=u;PWD={a/b@c}"},
    };
    const char* home = std::getenv("HOME");
    // Copied before setenv(), which may make the pointer from getenv() invalid.
    const std::string previousHome = home ? home : "";
    setenv("HOME", "/home/jan", 1);
    // Uses EXPECT and not ASSERT, so a wrong case does not leave the test early and HOME is always
    // put back below.
    for (const Case& c : cases)
        EXPECT_EQ(ProgramDatabaseConnectionString(c.source), c.connection) << c.source;
    // An unset HOME is removed again instead of being set to an empty text, which later tests in
    // this process could tell apart.
    if (home)
        setenv("HOME", previousHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// A connection text is shown as given, with only its password masked.
TEST(ProgramDatabaseSource, ShowsEverySourceWithoutItsPassword) {
    struct Case {
        std::string source;
        std::string shown;
    };
    // A password in braces may contain a semicolon. {se;cret} has to be masked as one value; a cut
    // at the first semicolon would leave "cret}" in view.
    const Case cases[] = {
        {"Driver=SQLite3;Database=/x/y.db;PWD=secret", "Driver=SQLite3;Database=/x/y.db;PWD=****"},
        {"Driver={PostgreSQL Unicode};Host=/var/run/postgresql;UID=u;PWD={se;cret}",
         "Driver={PostgreSQL Unicode};Host=/var/run/postgresql;UID=u;PWD=****"},
        {"DSN=NOPE;UID=u;PWD=secret", "DSN=NOPE;UID=u;PWD=****"},
        {"jan/geheim@talvenor_user", "jan/****@talvenor_user"},
        {"jan/geheim", "****"},
        {"/data/talvenor_user.db", "/data/talvenor_user.db"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramDatabaseSource(c.source).Shown(), c.shown) << c.source;
}

} // namespace
