/*
 * Runs the database class against a real PostgreSQL server, from opening and transactions to
 * stored functions, character sets and time-outs. The fixture opens a connection and picks a table
 * name for the test; tests that need a second view or limits of their own open further
 * connections. Statements go through execute, which reports a failure to the test, and values come
 * back through selectValue, which uses the ODBC calls directly. The time-out tests write their
 * settings before they open the connections meant to follow them, and remove the file at the end.
 */
#include "velto/database.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/settings_store.h"
#include "platform/socket.h"
#include "platform/text.h"
#include "tools/testsupport/odbc_environment.h"
#include "velto/connection_timeouts.h"

namespace {

using ParameterList = kzlClass_VeltoAggregatie<kzlClass_Parameter>;

// TearDown closes the connection but drops nothing, so a table outlives its test until the SetUp
// of a next run drops it.
class PostgresDatabaseTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        cluster = testsupport::PostgresCluster::running();
        ASSERT_NE(0, cluster.port);
        database.SetErrorsInMessageboxes(0);
        database.SetLogFile(scratch("velto.log").string());
        std::string messages;
        ASSERT_EQ(1, database.Open(connectionString(), &messages, 0)) << messages;
        // Tests run in parallel on one cluster: each has a table of its own.
        table = "velto_" + ToLower(::testing::UnitTest::GetInstance()->current_test_info()->name());
        execute("DROP TABLE IF EXISTS " + table);
    }
    void TearDown() override { database.Close(nullptr); }

    std::string connectionString() const {
        return testsupport::OdbcEnvironment::postgresConnectionString(cluster);
    }

    // A failure marks the test as failed but returns from this helper alone: the lines after the
    // call still run.
    void execute(const std::string& statement) {
        std::string messages;
        ASSERT_EQ(1, database.ExecuteSQL(statement, &messages, 0)) << messages;
    }

    // Gives the first column of the first row. A query that fails or finds nothing gives "<no
    // row>", which cannot be taken for an empty value.
    std::string selectValue(kzlClass_Database& on, const std::string& query) {
        kzlClass_ODBCAPIWrapper* api = on.GetAPI();
        SQLHANDLE statement = SQL_NULL_HANDLE;
        api->APIAllocHandle(SQL_HANDLE_STMT, on.GetConnectionHandle(), &statement);
        std::string value = "<no row>";
        if (SQL_SUCCEEDED(api->APIExecDirect(statement, query)) &&
            SQL_SUCCEEDED(api->APIFetch(statement)))
            api->APIGetData(statement, 1, &value);
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        // With autocommit off even a SELECT opens a transaction. Ending it lets go of the lock on
        // the table, which would hold up a DROP TABLE on another connection.
        api->APIEndTran(SQL_HANDLE_DBC, on.GetConnectionHandle(), SQL_COMMIT);
        return value;
    }

    // The cast is needed because tolower is undefined for a negative char. Lower case is also what
    // PostgreSQL makes of a name without quotes.
    static std::string ToLower(std::string text) {
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    testsupport::PostgresCluster cluster;
    std::string table;
    kzlClass_Database database;
};

} // namespace

TEST_F(PostgresDatabaseTest, OpensProbesAndCloses) {
    EXPECT_EQ(1, database.IsConnectionStillOpen());
    // The driver's autocommit is off although statements outside a transaction do get committed,
    // so the class has to end those transactions itself.
    EXPECT_EQ("Off", database.GetConnectionSetting(SQL_ATTR_AUTOCOMMIT, nullptr, 0));
    EXPECT_EQ("Read/Write", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0));
    EXPECT_EQ(cluster.database,
              database.GetConnectionSetting(SQL_ATTR_CURRENT_CATALOG, nullptr, 0));
    // TearDown closes the database once more, so Close must also accept one that is closed
    // already.
    database.Close(nullptr);
    EXPECT_EQ(0, database.IsOpen());
}

TEST_F(PostgresDatabaseTest, KeepsTheServersStateBehindAFailedStatementsLine) {
    std::string messages;
    EXPECT_EQ(0, database.ExecuteSQL("SELECT * FROM velto_bestaat_niet", &messages, 0));
    // 42P01 is PostgreSQL's state for a table that does not exist.
    EXPECT_EQ("42P01", database.GetLastError().state);
    EXPECT_EQ(messages, database.GetLastError().Text());
}

// A server's message longer than any buffer of the call layer is told whole.
TEST_F(PostgresDatabaseTest, TellsALongServerMessageWhole) {
    std::string messages;
    EXPECT_EQ(0, database.ExecuteSQL(
                     "DO $$ BEGIN RAISE EXCEPTION 'begin%einde', repeat('x', 2000); END $$",
                     &messages, 0));
    // RAISE puts the 2000 letters in the place of the %, so finding "einde" behind them shows that
    // the tail was not cut off.
    EXPECT_NE(messages.find("begin" + std::string(2000, 'x') + "einde"), std::string::npos)
        << messages.size() << " bytes";
}

TEST_F(PostgresDatabaseTest, ReportsAReadOnlySessionReadOnly) {
    EXPECT_EQ("Read/Write", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0));
    // The session changes by plain SQL after opening: a setting remembered from the opening would
    // still say Read/Write.
    execute("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
    EXPECT_EQ("Read Only", database.GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0));
}

TEST_F(PostgresDatabaseTest, CommitsOutsideATransactionAndRollsBackInsideOne) {
    execute("CREATE TABLE " + table + " (a integer);");
    execute("INSERT INTO " + table + " VALUES (1)");
    // A second connection sees committed rows only. It counts 1 after the loose insert, and still
    // 1 while the second row waits in an open transaction.
    kzlClass_Database reader;
    ASSERT_EQ(1, reader.Open(connectionString(), nullptr, 0));
    EXPECT_EQ("1", selectValue(reader, "SELECT count(*) FROM " + table));

    ASSERT_EQ(1, database.BeginTrans(nullptr, 0));
    execute("INSERT INTO " + table + " VALUES (2)");
    EXPECT_EQ("1", selectValue(reader, "SELECT count(*) FROM " + table));
    EXPECT_EQ(1, database.Rollback(nullptr, 0));
    // The writer would see its own uncommitted row, so a count of 1 on this connection shows that
    // the row is really gone.
    EXPECT_EQ("1", selectValue(database, "SELECT count(*) FROM " + table));
    reader.Close(nullptr);
}

TEST_F(PostgresDatabaseTest, StaysUsableAfterAFailedStatement) {
    std::string messages;
    EXPECT_EQ(0, database.ExecuteSQL("SELECT * FROM no_such_table", &messages, 0));
    EXPECT_EQ(0u, messages.find("State: 42P01 - ")) << messages;
    EXPECT_EQ(std::string::npos, messages.find('\n'));
    // After an error PostgreSQL refuses further statements until the transaction is rolled back,
    // so this one works only if the failed SELECT left no transaction open.
    execute("CREATE TABLE " + table + " (a integer)");
}

TEST_F(PostgresDatabaseTest, StoresWindows1252TextAsUtf8) {
    const std::string text = "Gr\xF6nlo \x80 \x93quoted\x94";
    execute("CREATE TABLE " + table + " (a varchar(40))");
    execute("INSERT INTO " + table + " VALUES ('" + text + "')");
    EXPECT_EQ(text, selectValue(database, "SELECT a FROM " + table));
    // Reading the text back would also succeed if its bytes had been stored unconverted. The
    // server's own hex shows the conversion: the byte F6 became c3b6 and the byte 80 became
    // e282ac.
    EXPECT_EQ("4772c3b66e6c6f20e282ac20e2809c71756f746564e2809d",
              selectValue(database, "SELECT encode(convert_to(a, 'UTF8'), 'hex') FROM " + table));
}

// The function takes the number before the prefix, while the list has them the other way round, in
// mixed case, with the return value behind them and one parameter too many. The run puts the list
// in the function's order with the return value first, and takes P_EXTRA out with a warning.
TEST_F(PostgresDatabaseTest, RunsAStoredFunctionWithItsParametersReordered) {
    execute("CREATE OR REPLACE FUNCTION velto_label(p_number integer, p_prefix varchar) "
            "RETURNS varchar AS $$ SELECT p_prefix || (p_number + 2)::text $$ LANGUAGE sql");
    platform::RecordingMessageSink sink{platform::AnswerOk};
    database.SetMessageSink(&sink);
    database.SetErrorsInMessageboxes(1);

    ParameterList parameters;
    parameters.setByValue();
    parameters.AddTail(new kzlClass_Parameter("P_PREFIX", ParameterDirection_Input,
                                              ParameterType_Text, "Boring \xE9", 0, 0));
    parameters.AddTail(new kzlClass_Parameter("p_number", ParameterDirection_Input,
                                              ParameterType_Integer, "5", 0, 0));
    parameters.AddTail(new kzlClass_Parameter("RETURN_VALUE", ParameterDirection_Output,
                                              ParameterType_Text, "", 0, 0));
    parameters.AddTail(
        new kzlClass_Parameter("P_EXTRA", ParameterDirection_Input, ParameterType_Text, "x", 0, 0));
    database.SetParameters(&parameters);
    std::string messages;
    EXPECT_EQ(1, database.RunStoredProcedure("velto_label", 1, &messages, 1)) << messages;
    // The sink ends with this test body but the database lives on into TearDown, so the pointer to
    // it is taken away first.
    database.SetMessageSink(nullptr);

    ASSERT_EQ(3, parameters.GetCount());
    EXPECT_EQ("RETURN_VALUE", database.GetParameterName(1));
    EXPECT_EQ("p_number", database.GetParameterName(2));
    EXPECT_EQ("P_PREFIX", database.GetParameterName(3));
    // 5 + 2 gives the 7 behind the prefix. The literal is split because a 7 directly after \xE9
    // would be read as another digit of the escape.
    EXPECT_EQ("Boring \xE9"
              "7",
              database.sGetParameter("RETURN_VALUE"));
    ASSERT_EQ(1u, sink.boxes().size());
    EXPECT_EQ("Velto Warning: Parameter P_EXTRA not bound!", sink.boxes()[0].text);
}

// A text parameter reaches the procedure whole, up to the most its buffer
// holds; a longer one is refused with 22001 and the procedure is not run.
TEST_F(PostgresDatabaseTest, ATextParameterGoesWholeOrTheProcedureIsRefused) {
    execute("CREATE TABLE " + table + " (a varchar)");
    // The function stores its argument as well as returning it, so the number of rows tells
    // whether it has run.
    execute("CREATE OR REPLACE FUNCTION " + table + "_echo(p_text varchar) RETURNS varchar AS " +
            "$$ INSERT INTO " + table + " VALUES (p_text) RETURNING a $$ LANGUAGE sql");
    // A last letter of Windows-1252 and one beyond it: each counts one.
    for (const std::string& last : {std::string("\xE9"), platform::carriedCharacter(U'\u0141')}) {
        // 8190 letters and the last one make 8191 characters, the most that fits; the added x
        // makes it 8192, the number named in the refusal.
        const std::string fits = std::string(8190, 'g') + last;
        for (const std::string& value : {fits, fits + "x"}) {
            SCOPED_TRACE(value.size());
            const std::string count = "SELECT count(*) FROM " + table;
            // Counted anew each time because the fitting values leave their rows behind: the
            // refused ones find 1 row in the first round and 2 in the second.
            const std::string rowsBefore = selectValue(database, count);
            ParameterList parameters;
            parameters.setByValue();
            parameters.AddTail(new kzlClass_Parameter("RETURN_VALUE", ParameterDirection_Output,
                                                      ParameterType_Text, "", 0, 0));
            parameters.AddTail(new kzlClass_Parameter("p_text", ParameterDirection_Input,
                                                      ParameterType_Text, value, 0, 0));
            database.SetParameters(&parameters);
            std::string messages;
            const int run = database.RunStoredProcedure(table + "_echo", 0, &messages, 0);
            if (value == fits) {
                EXPECT_EQ(1, run) << messages;
                EXPECT_EQ(value, database.sGetParameter("RETURN_VALUE"));
                // The server compares the stored row itself, so a text cut on its way in cannot
                // pass. Rows with the other last letter do not match, which keeps the count at 1.
                EXPECT_EQ("1", selectValue(database, "SELECT count(*) FROM " + table +
                                                         " WHERE a = repeat('g', 8190) || '" +
                                                         last + "'"));
            } else {
                EXPECT_EQ(0, run);
                EXPECT_EQ(0u, messages.find("State: 22001 - ")) << messages;
                EXPECT_NE(std::string::npos, messages.find("telt 8192 tekens")) << messages;
                EXPECT_EQ("22001", database.GetLastError().state);
                EXPECT_EQ(rowsBefore, selectValue(database, count));
            }
        }
    }
}

// A server that takes the connection and never answers (a PostgreSQL server
// stopped with SIGSTOP looks so) ends the login at the login time-out, and a
// statement that runs long ends at the query time-out.
TEST_F(PostgresDatabaseTest, ALoginAndAStatementEndAtTheirTimeouts) {
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    // Written before the databases below are made and opened, so that they take these limits and
    // not the defaults of 15 and 120 seconds.
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection,
                                  {{loginTimeoutKey, "2"}, {queryTimeoutKey, "1"}}));
    // The system completes connections to a listening socket by itself, and nothing here accepts
    // or answers them, so the login can only wait. Port 0 asks the system for a free port.
    platform::TcpListener silent("127.0.0.1", 0);
    testsupport::PostgresCluster stopped = cluster;
    stopped.port = silent.port();
    kzlClass_Database waiting;
    waiting.SetErrorsInMessageboxes(0);
    std::string messages;
    EXPECT_EQ(0, waiting.Open(testsupport::OdbcEnvironment::postgresConnectionString(stopped),
                              &messages, 0));
    EXPECT_NE(messages.find("timeout expired"), std::string::npos) << messages;

    kzlClass_Database working;
    working.SetErrorsInMessageboxes(0);
    ASSERT_EQ(1, working.Open(connectionString(), &messages, 0)) << messages;
    // A sleep of 60 seconds lies far beyond the limit of 1 second. PostgreSQL gives the state
    // 57014 to a statement that was cancelled, so here the server still answers.
    EXPECT_EQ(0, working.ExecuteSQL("SELECT pg_sleep(60)", &messages, 0));
    EXPECT_NE(messages.find("57014"), std::string::npos) << messages;
    working.Close(nullptr);
    // Left behind, the file would give its short limits to connections opened later with the same
    // settings.
    std::filesystem::remove(settings.file());
}

// A backend that stops answering mid-statement (SIGSTOP) cannot keep the
// query time-out itself: the statement still ends, with an error, and the
// connection is closed rather than left waiting for ever.
TEST_F(PostgresDatabaseTest, AStatementOnABackendThatStopsAnsweringEndsAfterItsTimeout) {
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection, {{queryTimeoutKey, "1"}}));
    kzlClass_Database stopping;
    stopping.SetErrorsInMessageboxes(0);
    std::string messages;
    ASSERT_EQ(1, stopping.Open(connectionString(), &messages, 0)) << messages;
    // The number is a process id on the server's machine; kill can use it because the cluster runs
    // on this one.
    const pid_t backend = pid_t(std::stol(selectValue(stopping, "SELECT pg_backend_pid()")));
    ASSERT_GT(backend, 0);
    // The backend stops once the statement has reached it.
    std::thread stopper([&] {
        // 300 ms falls inside the statement's 600 ms, and those 600 ms lie within the limit of 1
        // second. Without the stop the statement would succeed, so the error comes from the silent
        // backend.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(backend, SIGSTOP);
    });
    const int result = stopping.ExecuteSQL("SELECT pg_sleep(0.6)", &messages, 0);
    // Joined first, so that SIGCONT cannot come before SIGSTOP and leave the backend stopped for
    // good.
    stopper.join();
    ::kill(backend, SIGCONT);
    EXPECT_EQ(0, result);
    EXPECT_FALSE(messages.empty());
    stopping.Close(nullptr);
    std::filesystem::remove(settings.file());
}

// Connections opened at the same moment on several threads keep to their
// own: the backend of one stops answering, its statement ends, and every
// other connection still answers.
TEST_F(PostgresDatabaseTest, ABackendThatStopsEndsOnlyItsOwnConnectionOfThoseOpenedAtOnce) {
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection, {{queryTimeoutKey, "1"}}));
    constexpr int count = 8;
    // The databases are all made before a thread starts, so the vector does not grow while threads
    // use their elements.
    std::vector<std::unique_ptr<kzlClass_Database>> databases;
    for (int each = 0; each < count; ++each) {
        databases.push_back(std::make_unique<kzlClass_Database>());
        databases.back()->SetErrorsInMessageboxes(0);
    }
    std::atomic<int> waiting{count};
    std::atomic<int> done{0};
    // Each thread writes its own elements only, and these are read after the join, so plain ints
    // need no lock.
    std::vector<int> opened(count, 0), order(count, 0);
    std::vector<std::thread> threads;
    for (int each = 0; each < count; ++each)
        threads.emplace_back([&, each] {
            // Each thread counts itself off and then waits for the count to reach 0, which lets
            // the calls of Open start together.
            for (--waiting; waiting > 0;)
                std::this_thread::yield();
            opened[each] = databases[each]->Open(connectionString(), nullptr, 0);
            // Hands out the places 0 to 7 in the order in which the openings end; the thread that
            // gets 7 was the last.
            order[each] = done++;
        });
    for (std::thread& thread : threads)
        thread.join();
    // Checked after the join: an ASSERT that returned while threads were still joinable would end
    // the whole program.
    for (int each = 0; each < count; ++each)
        ASSERT_EQ(1, opened[each]) << each;
    // The last one connected saw the others' sockets open while it connected.
    const int stopped = int(std::find(order.begin(), order.end(), count - 1) - order.begin());
    kzlClass_Database& stopping = *databases[stopped];
    const pid_t backend = pid_t(std::stol(selectValue(stopping, "SELECT pg_backend_pid()")));
    ASSERT_GT(backend, 0);
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(backend, SIGSTOP);
    });
    std::string messages;
    const int result = stopping.ExecuteSQL("SELECT pg_sleep(0.6)", &messages, 0);
    stopper.join();
    ::kill(backend, SIGCONT);
    EXPECT_EQ(0, result);
    // The seven others must still answer. Had one of their sockets been taken for that of the
    // stopped backend, its query would give "<no row>".
    for (int each = 0; each < count; ++each) {
        if (each == stopped)
            continue;
        EXPECT_EQ("1", selectValue(*databases[each], "SELECT 1")) << each;
    }
    for (auto& database : databases)
        database->Close(nullptr);
    std::filesystem::remove(settings.file());
}
