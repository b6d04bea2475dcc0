/*
 * Drives kzlClass_Database against real SQLite files through ODBC, from opening and closing to
 * statements, transactions, settings, error texts and character conversion. The fixture supplies
 * an open connection named database, and tests that need a second view of the same file open
 * another kzlClass_Database on connectionString(). Outcomes are read back through selectValue,
 * which goes straight to the API wrapper, or from trace, log and file contents. Message strings
 * keep what they held before a failing call, so tests that reuse one clear it between calls.
 */
#include "velto/database.h"

#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "velto/connection_string.h"
#include "velto/tests/sqlite_database.h"

// POSIX leaves it to the program to declare environ; it is handed to the child so that it runs in
// the environment of the tests.
extern char** environ;

namespace {

// First column of the first row, as the library's call layer reads it.
std::string selectValue(kzlClass_Database& database, const std::string& query) {
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
    // Stays in place when the statement fails or yields no row, so a failed comparison can be told
    // apart from an empty value.
    std::string value = "<no row>";
    if (SQL_SUCCEEDED(api->APIExecDirect(statement, query)) &&
        SQL_SUCCEEDED(api->APIFetch(statement)))
        api->APIGetData(statement, 1, &value);
    // The statement goes first, so that no cursor is open when the transaction ends.
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
    // With autocommit off even a SELECT starts a transaction, and its lock on the file would
    // hinder other connections. The commit also ends a transaction that a test began itself, so
    // call this only before or after one.
    api->APIEndTran(SQL_HANDLE_DBC, database.GetConnectionHandle(), SQL_COMMIT);
    return value;
}

// Output of a program started with an argument list.
std::string runProgram(std::vector<std::string> arguments) {
    // The child writes its standard output into one end and this function reads the other until
    // end of file. A program that can't be started gives empty output.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "<no pipe>";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    // The pointers refer to the strings in the by-value parameter, so that vector must stay
    // unchanged until the spawn has returned.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own copy of the write end, or read would never report end of
    // file and the loop below would hang.
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    // Reading to the end comes before waitpid, because a child that fills the pipe blocks until
    // somebody empties it. Both end of file (0) and an error (-1) stop the loop.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    close(pipeEnds[0]);
    // Only a successful spawn has set child; waiting for it keeps it from staying behind as a
    // zombie process.
    if (spawned == 0)
        waitpid(child, nullptr, 0);
    return output;
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps "\r\n" as it was written, which the log tests compare. A file that can't
    // be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

using DatabaseTest = SqliteDatabaseTest;

TEST_F(DatabaseTest, OpensWithAutocommitOffAndClosesOnce) {
    EXPECT_EQ(1, database.IsOpen());
    EXPECT_EQ("Off", database.GetConnectionSetting(SQL_ATTR_AUTOCOMMIT, nullptr, 0));
    EXPECT_EQ(1, database.IsConnectionStillOpen());
    // Close replaces the old text instead of appending to it, and a second Close on the same
    // object does nothing and reports nothing.
    std::string messages = "old";
    database.Close(&messages);
    EXPECT_EQ("", messages);
    EXPECT_EQ(0, database.IsOpen());
    database.Close(&messages);
    EXPECT_EQ("", messages);
    EXPECT_EQ(0, database.IsConnectionStillOpen());
}

TEST_F(DatabaseTest, DescribesDateColumnsAsTheOdbcVersionAsks) {
    execute("CREATE TABLE t (d TIMESTAMP)");
    // ODBC 3 numbers its date types differently from ODBC 2. Only version 3 gives the new code; 0
    // and 5 are answered in the same way as 2.
    struct Case {
        int odbcVersion;
        SQLSMALLINT type;
    } cases[] = {
        {3, SQL_TYPE_TIMESTAMP}, {2, SQL_TIMESTAMP}, {0, SQL_TIMESTAMP}, {5, SQL_TIMESTAMP}};
    for (const Case& c : cases) {
        kzlClass_Database other;
        ASSERT_EQ(1, other.Open(connectionString(), nullptr, 0, "", 0, c.odbcVersion));
        kzlClass_ODBCAPIWrapper* api = other.GetAPI();
        SQLHANDLE statement = SQL_NULL_HANDLE;
        api->APIAllocHandle(SQL_HANDLE_STMT, other.GetConnectionHandle(), &statement);
        ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(statement, "SELECT d FROM t")));
        std::string name;
        SQLSMALLINT type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        api->APIDescribeCol(statement, 1, &name, &type, &size, &decimals, &nullable);
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        EXPECT_EQ("d", name);
        EXPECT_EQ(c.type, type) << c.odbcVersion;
        other.Close(nullptr);
    }
}

TEST_F(DatabaseTest, ConnectsWithTheTextBehindTheOdbcPrefix) {
    kzlClass_Database other;
    std::string messages;
    // The "ODBC;" in front is not part of what the driver manager gets to see; the rest is an
    // ordinary connection string.
    EXPECT_EQ(1, other.Open("ODBC;" + connectionString(), &messages, 0)) << messages;
    other.Close(nullptr);
}

TEST_F(DatabaseTest, OpensAFileThroughTheSqliteDriverOnce) {
    const std::filesystem::path trace = scratch("trace.sql");
    kzlClass_Database other;
    std::string messages;
    // Tracefile makes the SQLite driver write down its library calls, so the trace tells how often
    // the file was really opened.
    ASSERT_EQ(1, other.Open(connectionString() + "Tracefile=" + trace.string() + ";", &messages, 0))
        << messages;
    other.Close(nullptr);
    const std::string traced = readFile(trace);
    std::size_t opens = 0;
    // Each search resumes one character after the previous hit, so every occurrence is counted
    // once.
    for (std::size_t at = traced.find("sqlite3_open"); at != std::string::npos;
         at = traced.find("sqlite3_open", at + 1))
        ++opens;
    EXPECT_EQ(1u, opens) << traced;
}

TEST_F(DatabaseTest, ReportsAFailedOpenWithTheDriversDiagnostic) {
    kzlClass_Database other;
    std::string messages;
    EXPECT_EQ(0, other.Open("ODBC;DRIVER=NoSuchDriver;", &messages, 0));
    EXPECT_EQ(0, other.IsOpen());
    // Position 0 means that the text starts with this heading; what follows the state depends on
    // the driver manager and is only shown on failure.
    EXPECT_EQ(0u, messages.find("Velto4: fout bij openen van de database:\nState: ")) << messages;
    other.Close(nullptr);
}

TEST_F(DatabaseTest, ExecutesStatementsTrimmedToOneLine) {
    // Leading blanks, a line break inside the statement and a tail of semicolons and blanks must
    // not make it fail. The insert and the count show that the table was really made.
    execute("  CREATE TABLE t (a INTEGER,\r\n b TEXT)\n;; ; \t");
    execute("INSERT INTO t VALUES (1, 'x');");
    EXPECT_EQ("1", selectValue(database, "SELECT count(*) FROM t"));
}

TEST_F(DatabaseTest, ReportsAFailedStatementAsOneStateLine) {
    platform::RecordingMessageSink sink{platform::AnswerOk};
    database.SetMessageSink(&sink);
    // With this switched on, one failure is reported twice: appended to messages and shown in a
    // box through the sink.
    database.SetErrorsInMessageboxes(1);
    std::string messages = "earlier";
    EXPECT_EQ(0, database.ExecuteSQL("SELEC nonsense", &messages, 1));
    // The sink is local to this test while the database belongs to the fixture, so it is detached
    // before it goes out of scope.
    database.SetMessageSink(nullptr);
    EXPECT_EQ(0u, messages.find("earlier\nState: HY000 - ")) << messages;
    // "earlier" and its line break take 8 characters, so position 8 is the "S" of "State". No
    // further line break after it means that the error takes exactly one line.
    EXPECT_EQ(std::string::npos, messages.find('\n', 8));
    ASSERT_EQ(1u, sink.boxes().size());
    EXPECT_EQ("Velto4: Fout bij uitvoeren statement\n\nStatement: SELEC nonsense\n" +
                  messages.substr(8),
              sink.boxes()[0].text);
    EXPECT_EQ("Velto 4.3.7", sink.boxes()[0].caption);
}

TEST_F(DatabaseTest, KeepsStateAndNativeCodeBehindAFailedStatementsLine) {
    std::string messages;
    EXPECT_EQ(0, database.ExecuteSQL("SELECT * FROM bestaat_niet", &messages, 0));
    const OdbcError& error = database.GetLastError();
    EXPECT_EQ("HY000", error.state);
    EXPECT_EQ(1, error.nativeCode); // SQLITE_ERROR
    EXPECT_NE(std::string::npos, error.message.find("bestaat_niet")) << error.message;
    // messages was empty beforehand, so the line stands there without a line break in front and
    // equals the text of the stored error.
    EXPECT_EQ(messages, error.Text());
}

TEST_F(DatabaseTest, CommitsEachStatementOutsideATransaction) {
    execute("CREATE TABLE t (a INTEGER)");
    execute("INSERT INTO t VALUES (1)");
    // A separate connection sees the row only if it was committed. Since autocommit is off,
    // ExecuteSQL must have done that itself.
    kzlClass_Database reader;
    ASSERT_EQ(1, reader.Open(connectionString(), nullptr, 0));
    EXPECT_EQ("1", selectValue(reader, "SELECT count(*) FROM t"));
    reader.Close(nullptr);
}

TEST_F(DatabaseTest, RollsBackStatementsOfATransaction) {
    execute("CREATE TABLE t (a INTEGER)");
    // The table is made before the transaction starts, so the rollback takes away the row and
    // leaves the table to be counted.
    ASSERT_EQ(1, database.BeginTrans(nullptr, 0));
    execute("INSERT INTO t VALUES (1)");
    std::string messages;
    EXPECT_EQ(1, database.Rollback(&messages, 0));
    EXPECT_EQ("", messages);
    EXPECT_EQ(0, database.IsInTransaction());
    EXPECT_EQ("0", selectValue(database, "SELECT count(*) FROM t"));

    ASSERT_EQ(1, database.BeginTrans(nullptr, 0));
    execute("INSERT INTO t VALUES (2)");
    EXPECT_EQ(1, database.CommitTrans(nullptr, 0));
    // Only the row with 2 is there: the row with 1 was rolled back, so a count of 2 would mean
    // that it had survived.
    EXPECT_EQ("1", selectValue(database, "SELECT count(*) FROM t"));
}

TEST_F(DatabaseTest, RefusesASecondTransactionAndAnEndWithoutOne) {
    // Rollback and CommitTrans answer with the same text when no transaction is active.
    const std::string noTransaction = "Velto4 waarschuwing\nCommit van de transactie is "
                                      "mislukt\nomdat er geen transactie actief was.";
    std::string messages;
    EXPECT_EQ(0, database.Rollback(&messages, 0));
    EXPECT_EQ(noTransaction, messages);
    messages.clear();
    EXPECT_EQ(0, database.CommitTrans(&messages, 0));
    EXPECT_EQ(noTransaction, messages);
    messages.clear();
    ASSERT_EQ(1, database.BeginTrans(&messages, 0));
    // The refused second start leaves the first transaction running, as IsInTransaction shows
    // below.
    EXPECT_EQ(0, database.BeginTrans(&messages, 0));
    EXPECT_EQ("Velto4 waarschuwing\nBeginTrans heeft geen nieuwe transactie gestart\nomdat er "
              "al een transactie actief was.",
              messages);
    EXPECT_EQ(1, database.IsInTransaction());
}

TEST_F(DatabaseTest, ClosingRollsBackAnOpenTransaction) {
    execute("CREATE TABLE t (a INTEGER)");
    ASSERT_EQ(1, database.BeginTrans(nullptr, 0));
    execute("INSERT INTO t VALUES (1)");
    // Closing with an uncommitted insert must not keep it; the reopened file shows the table,
    // which was committed earlier, with 0 rows.
    database.Close(nullptr);
    ASSERT_EQ(1, database.Open(connectionString(), nullptr, 0));
    EXPECT_EQ("0", selectValue(database, "SELECT count(*) FROM t"));
}

TEST_F(DatabaseTest, DescribesTheTransactionCapability) {
    std::string messages;
    EXPECT_EQ(1, database.CanTransact(&messages, 0));
    // The first line of the text is the ODBC name of the capability; the explanation after it is
    // left unchecked.
    EXPECT_EQ(0u, messages.find("SQL_TC_ALL\n"));
}

TEST_F(DatabaseTest, ReportsAReadOnlyFileAsReadOnly) {
    EXPECT_EQ("Read/Write", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0));
    // Writing a table makes sure that the file exists on disk before its permissions are changed.
    execute("CREATE TABLE t (a INTEGER)");
    database.Close(nullptr);
    // The given bits replace the old ones, so nobody keeps write permission. This is done between
    // Close and Open because the system checks permissions when a file is opened. Root is not
    // bound by them, so the test needs an ordinary user.
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    ASSERT_EQ(1, database.Open(connectionString(), nullptr, 0));
    EXPECT_EQ("Read Only", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0));
}

TEST_F(DatabaseTest, LogsAFailedSettingRead) {
    // Without a connection the attribute can't be read. The caller gets the text "NULL", a
    // message, and a line in the log.
    database.Close(nullptr);
    std::string messages;
    EXPECT_EQ("NULL", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, &messages, 0));
    EXPECT_FALSE(messages.empty());
    std::string log = readFile(logFile());
    // Fields are separated by tabs, and 101 is the number of SQL_ATTR_ACCESS_MODE.
    EXPECT_EQ(0u, log.find("Setting Error\tClass=kzlClass_Database\tFunction=GetConnectionSetting"
                           "\tInFunction=After GetConnectAttr\tSetting=101\tError="))
        << log;
    EXPECT_EQ("\r\n", log.substr(log.size() - 2));
}

TEST_F(DatabaseTest, StoresWindows1252TextAsUtf8AndReadsItBack) {
    // "Zuid-Hollandse café, € 5" in Windows-1252.
    const std::string text = "Zuid-Hollandse caf\xE9, \x80 5";
    execute("CREATE TABLE t (a TEXT)");
    execute("INSERT INTO t VALUES ('" + text + "')");
    EXPECT_EQ(text, selectValue(database, "SELECT a FROM t WHERE a = '" + text + "'"));

    // The first half reads through APIGetData in selectValue; this one fetches into a bound
    // buffer, where text and length must be converted as well.
    char value[64] = {};
    SQLLEN indicator = 0;
    kzlClass_ODBCAPIWrapper* api = database.GetAPI();
    SQLHANDLE statement = SQL_NULL_HANDLE;
    api->APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &statement);
    api->APIBindCol(statement, 1, SQL_C_CHAR, value, sizeof value, &indicator);
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(statement, "SELECT a FROM t")));
    ASSERT_TRUE(SQL_SUCCEEDED(api->APIFetch(statement)));
    api->APIFreeHandle(SQL_HANDLE_STMT, statement);
    EXPECT_EQ(text, value);
    // The length counts Windows-1252 bytes: 24 here, not the 27 bytes that the same text takes in
    // UTF-8.
    EXPECT_EQ(SQLLEN(text.size()), indicator);

    database.Close(nullptr);
    // The sqlite3 program looks at the stored bytes without this library in between: C3A9 is the é
    // and E282AC the € in UTF-8. The line break is its own.
    EXPECT_EQ("5A7569642D486F6C6C616E64736520636166C3A92C20E282AC2035\n",
              runProgram({"sqlite3", file().string(), "SELECT hex(a) FROM t"}));
}

TEST_F(DatabaseTest, ConnectsThroughADataSourceNameAsUsersTypeIt) {
    odbc().addSqliteDataSource("Lokaal", scratch("lokaal.db"));
    kzlClass_Database other;
    std::string messages;
    // The blanks around the text and the user name before the @ must not get in the way of finding
    // the data source Lokaal.
    EXPECT_EQ(1, other.Open(DSNToConnectionString(" piet@Lokaal "), &messages, 0)) << messages;
    EXPECT_EQ(1, other.IsConnectionStillOpen());
    other.Close(nullptr);
}

// SQLite checks references only on a connection that asks for it.
TEST_F(DatabaseTest, EveryConnectionRefusesToCommitADeleteOfARowStillReferred) {
    execute("CREATE TABLE ouder (id INTEGER PRIMARY KEY)");
    // A deferred reference is checked at the commit and not at the statement, which is why the
    // DELETE below succeeds and CommitTrans returns 0.
    execute(
        "CREATE TABLE kind (ouder INTEGER REFERENCES ouder (id) DEFERRABLE INITIALLY DEFERRED)");
    execute("INSERT INTO ouder VALUES (1)");
    execute("INSERT INTO kind VALUES (1)");
    // The data source points to the fixture's own file, so both ways of connecting meet the same
    // two rows.
    odbc().addSqliteDataSource("Lokaal", file());
    for (const std::string& connection : {connectionString(), DSNToConnectionString("Lokaal")}) {
        kzlClass_Database other;
        ASSERT_EQ(1, other.Open(connection, nullptr, 0)) << connection;
        EXPECT_EQ("1", selectValue(other, "PRAGMA foreign_keys")) << connection;
        ASSERT_EQ(1, other.BeginTrans(nullptr, 0));
        EXPECT_EQ(1, other.ExecuteSQL("DELETE FROM ouder", nullptr, 0));
        EXPECT_EQ(0, other.CommitTrans(nullptr, 0)) << connection;
        // Closing drops whatever the refused commit left open, so the next round starts from the
        // same rows and finds no lock.
        other.Close(nullptr);
    }
    EXPECT_EQ("1", selectValue(database, "SELECT count(*) FROM ouder"));
}

TEST_F(DatabaseTest, DescribesConnectionSettingsInWords) {
    // These are the values of a freshly opened connection, where autocommit is the one setting
    // that differs from the ODBC default.
    struct Case {
        int attribute;
        const char* text;
    } cases[] = {
        {SQL_ATTR_AUTOCOMMIT, "Off"},
        {SQL_ATTR_ACCESS_MODE, "Read/Write"},
        {SQL_ATTR_ODBC_CURSORS, "Use Driver"},
        {SQL_ATTR_CONNECTION_DEAD, "No"},
        {SQL_ATTR_TRACE, "Off"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, database.GetConnectionSetting(c.attribute, nullptr, 0)) << c.attribute;
}
