/*
 * Runs the set manager against a real PostgreSQL server: catalogue lookups, counts, stored
 * procedures, transactions and the loss of a connection. SetUp opens a manager on the shared
 * cluster and makes a table named after the test; TearDown drops it. Where the server's own view
 * matters, a test asks pg_stat_activity, from the manager's session or from a second one. The last
 * test has its own manager with a short time-out and stops that manager's backend process to break
 * the connection.
 */
#include "velto/set_manager.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/settings_store.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "velto/connection_timeouts.h"
#include "velto/tests/recordset_cases.h"

namespace {

// Tests run in parallel on one cluster: each has tables of its own.
class PostgresSetManagerTest : public testsupport::OdbcTest {
protected:
    // The order matters: the data source must be known before the manager opens it, and the
    // manager must be connected before run can make the table. A failing ASSERT here keeps the
    // test body from running.
    void SetUp() override {
        cluster = testsupport::PostgresCluster::running();
        ASSERT_NE(0, cluster.port);
        odbc().addPostgresDataSource("PGMAIN", cluster);
        sets = std::make_unique<kzlClass_SetManager>("PGMAIN", nullptr, 0, 15, 0,
                                                     scratch("velto.log").string());
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        // Lower case, because PostgreSQL folds unquoted names to lower case and the catalogue
        // tests compare with the stored name.
        table = "velto_sets_" +
                lowerCase(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that broke off may have left the table behind.
        run("DROP TABLE IF EXISTS " + table);
        run("CREATE TABLE " + table + " (id integer, naam varchar(40), datum date)");
    }
    // Also runs when SetUp failed, so the manager may be missing or unconnected.
    void TearDown() override {
        if (sets && sets->IsDatabaseConnectionOpen())
            sets->Statement("DROP TABLE IF EXISTS " + table, 0, nullptr, 1);
    }

    // A failing statement is reported with the server's message, but the ASSERT leaves only this
    // helper: the test itself goes on.
    void run(const std::string& statement) {
        std::string errors;
        ASSERT_EQ(1, sets->Statement(statement, 0, &errors, 1)) << errors;
    }

    // The state of this manager's session as the server sees it.
    std::string sessionState() {
        return sets->sFetchFirstMember(
            "SELECT state FROM pg_stat_activity WHERE pid = pg_backend_pid()", 0, 0, nullptr, 1,
            nullptr);
    }

    static std::string lowerCase(std::string text) {
        // The cast keeps a byte above 127 from reaching tolower as a negative number, for which it
        // is not defined.
        for (char& c : text)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    testsupport::PostgresCluster cluster;
    std::unique_ptr<kzlClass_SetManager> sets;
    std::string table;
};

} // namespace

TEST_F(PostgresSetManagerTest, FindsTheColumnsOfATableInThePublicSchema) {
    kzlClass_EmptyRecordset* columns = sets->GetODBCColumns("", "", table, "", nullptr, 0);
    std::string names;
    // A null recordset skips the loop and leaves names empty, so the comparison below fails
    // instead of the program crashing.
    for (; columns && !columns->IsEOF(); columns->MoveNext())
        names += columns->sGetMember("COLUMN_NAME") + " ";
    sets->CloseQuery(columns);
    EXPECT_EQ("id naam datum ", names);
    kzlClass_EmptyRecordset* tables = sets->GetODBCTables("", "", table, "TABLE", nullptr, 0);
    ASSERT_NE(nullptr, tables);
    EXPECT_EQ(table, tables->sGetMember("TABLE_NAME"));
    EXPECT_EQ("public", tables->GetMember(1)); // the schema column
    sets->CloseQuery(tables);
}

TEST_F(PostgresSetManagerTest, ReadsNullLongAndWideValuesOverSeveralBlocks) {
    int number = 0;
    for (const recordsetcases::Case& filled : recordsetcases::cases()) {
        const std::string caseTable = table + "_" + std::to_string(++number);
        run("DROP TABLE IF EXISTS " + caseTable);
        for (const std::string& statement : recordsetcases::statements(filled, caseTable))
            run(statement);
        recordsetcases::expectRead(*sets, filled, caseTable);
        // TearDown knows only the test's main table, so each case drops its own.
        run("DROP TABLE " + caseTable);
    }
}

TEST_F(PostgresSetManagerTest, CountsExistsAndHintsRunOnTheServer) {
    run("INSERT INTO " + table +
        " VALUES (1, 'Klei', '2024-03-05'), (2, 'Zand', NULL), "
        "(3, 'Veen', NULL)");
    EXPECT_EQ(1, sets->TableExists(table));
    EXPECT_EQ(0, sets->TableExists(table + "_niet"));
    // The statement counted has an ORDER BY, and its three rows are still counted.
    EXPECT_EQ(3, sets->NumberInTable("SELECT * FROM " + table + " ORDER BY id", 0, 0, nullptr, 1));
    // The hint stands in an SQL comment, which the server ignores. That two of the three rows come
    // back shows that the manager acted on it.
    kzlClass_StaticRecordset* top = sets->QueryToStatic(
        "/* TOP 2 */ SELECT naam FROM " + table + " ORDER BY id", 0, nullptr, 1);
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(2, top->GetRecordCount());
    sets->CloseQuery(top);
    platform::OleDate date = sets->oFetchFirstMember("SELECT datum FROM " + table + " WHERE id = 1",
                                                     0, 0, 0, nullptr, 1, nullptr);
    EXPECT_EQ(platform::OleDate::fromParts(2024, 3, 5), date);
    // The highest id in the table is 3, so the next one is 4.
    EXPECT_EQ(4, sets->GenerateID(table, "id", "", 0, nullptr, 0));
}

TEST_F(PostgresSetManagerTest, AClosedQueryLeavesNoSessionIdleInATransaction) {
    kzlClass_EmptyRecordset* result = sets->Query("SELECT * FROM " + table, 0, nullptr, 1);
    ASSERT_NE(nullptr, result);
    sets->CloseQuery(result);
    // A failed query must not leave the session refusing what follows.
    EXPECT_EQ(nullptr, sets->Query("SELECT * FROM " + table + "_niet", 0, nullptr, 1));
    // A session that looks at itself is running that very query, so it sees "active". In a
    // transaction left broken by the failed query, PostgreSQL would refuse the statement instead.
    EXPECT_EQ("active", sessionState());
    // A second session does the counting. Its own query also contains the table name, but it is
    // active while it runs and so is not counted.
    kzlClass_SetManager other("PGMAIN", nullptr, 0, 15, 0, scratch("velto.log").string());
    std::string state = other.sFetchFirstMember(
        "SELECT count(*) FROM pg_stat_activity WHERE state = 'idle in transaction' AND query "
        "LIKE '%" +
            table + "%'",
        0, 0, nullptr, 1, nullptr);
    EXPECT_EQ("0", state);
}

TEST_F(PostgresSetManagerTest, TypedStoredProceduresReturnTheFunctionsValue) {
    const std::string function = table + "_fn";
    run("CREATE OR REPLACE FUNCTION " + function +
        "(a integer) RETURNS integer AS $$ SELECT a * 2 $$ LANGUAGE sql");
    kzlClass_SetManager::ParameterList parameters;
    parameters.AddTail(
        new kzlClass_Parameter("a", ParameterDirection_Input, ParameterType_Integer, "21", 0, 0));
    std::string errors;
    // The function doubles its argument, so 21 gives 42.
    EXPECT_EQ(42, sets->lRunStoredProcedure(function, &parameters, 0, &errors, 0)) << errors;
    EXPECT_EQ(0, parameters.GetCount()); // the caller's list is emptied
    // PostgreSQL tells functions of one name apart by their argument types, so the type is part of
    // the DROP.
    run("DROP FUNCTION " + function + "(integer)");
}

TEST_F(PostgresSetManagerTest, ATransactionWhoseCommitFailsLeavesTheNextOneFree) {
    const std::string parent = table + "_ouder";
    // SetUp has already dropped a leftover child table, so no foreign key stands in the way of
    // dropping its parent.
    run("DROP TABLE IF EXISTS " + parent);
    run("CREATE TABLE " + parent + " (id integer PRIMARY KEY)");
    run("ALTER TABLE " + table + " ADD COLUMN ouder integer REFERENCES " + parent +
        " DEFERRABLE INITIALLY DEFERRED");
    // The reference is checked only by the commit, which fails.
    ASSERT_EQ(1, sets->NewTransaction("INSERT INTO " + table + " (id, ouder) VALUES (1, 99)"));
    EXPECT_EQ(0, sets->CommitTransaction(0, 0));
    // The failed commit must also end the transaction here, or the next NewTransaction would not
    // start afresh.
    EXPECT_EQ(0, sets->GiveDatabaselink()->IsInTransaction());

    ASSERT_EQ(1, sets->NewTransaction("INSERT INTO " + parent + " VALUES (99)"));
    sets->AddToTransaction("INSERT INTO " + table + " (id, ouder) VALUES (2, 99)");
    EXPECT_EQ(1, sets->CommitTransaction(0, 0));
    // Only the row with id 2 is there; the row with id 1 went with the failed commit.
    EXPECT_EQ(1,
              sets->lFetchFirstMember("SELECT count(*) FROM " + table, 0, 0, nullptr, 1, nullptr));
    // The child goes first, since its reference would block dropping the parent. The DROP in
    // TearDown has IF EXISTS and accepts that the table is gone.
    run("DROP TABLE " + table);
    run("DROP TABLE " + parent);
}

// The manager's backend stops answering (SIGSTOP) while its query waits for
// a table another session holds locked: after the query time-out the
// connection is lost, and that is told in one box. What fails on the lost
// connection after it still fails and is logged, but is not boxed again.
TEST_F(PostgresSetManagerTest, ALostConnectionIsToldInOneBoxNotOncePerStatement) {
    // Written before the manager below is made, so that it connects with a query time-out of 1.
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection, {{queryTimeoutKey, "1"}}));
    platform::RecordingMessageSink sink;
    // More answers than the one box expected, so that surplus boxes would be answered too and show
    // up in the count.
    for (int answer = 0; answer < 10; ++answer)
        sink.script(platform::AnswerOk);
    const std::filesystem::path log = scratch("lost.log");
    kzlClass_SetManager lost("PGMAIN", nullptr, 0, 15, 1, log.string());
    lost.SetMessageSink(&sink);
    ASSERT_EQ(1, lost.IsDatabaseConnectionOpen());
    // Asked while the session still answers. The process number is needed to watch the backend and
    // to send it signals.
    const std::string backend =
        lost.sFetchFirstMember("SELECT pg_backend_pid()", 0, 1, nullptr, 1, nullptr);
    ASSERT_FALSE(backend.empty());

    // Two more sessions are needed: the holder keeps the lock in an open transaction, while the
    // watcher looks on from the other thread.
    testsupport::OdbcSession holder(
        testsupport::OdbcEnvironment::postgresConnectionString(cluster));
    testsupport::OdbcSession watcher(
        testsupport::OdbcEnvironment::postgresConnectionString(cluster));
    holder.execute("BEGIN");
    // This lock mode conflicts even with a plain SELECT, so the query below has to wait.
    holder.execute("LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE");
    std::atomic<bool> done{false};
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        // Polls until the backend waits for the lock. The done flag ends the loop if the query
        // returns early; otherwise the join would wait for ever.
        while (!done && watcher.value("SELECT COALESCE(wait_event_type, '') FROM "
                                      "pg_stat_activity WHERE pid = " +
                                      backend) != "Lock")
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A stopped process handles nothing, not even a request to cancel, so the time-out cannot
        // end the query and keep the connection.
        if (!done && ::kill(pid_t(std::stol(backend)), SIGSTOP) == 0)
            stopped = true;
    });
    std::string first;
    EXPECT_EQ(nullptr, lost.Query("SELECT naam FROM " + table, 1, &first, 1));
    done = true;
    stopper.join();
    // Comes before the ASSERT, which may leave the test: the backend must not stay stopped, and
    // the rollback must free the table for TearDown.
    if (stopped)
        ::kill(pid_t(std::stol(backend)), SIGCONT);
    holder.execute("ROLLBACK");
    ASSERT_TRUE(stopped);
    // SQLSTATE class 08 stands for connection errors, so this tells a lost connection from a query
    // that was merely cancelled.
    EXPECT_NE(first.find("State: 08"), std::string::npos) << first;

    std::string again;
    EXPECT_EQ(nullptr, lost.Query("SELECT 1", 1, &again, 1));
    EXPECT_NE(again.find("State: 08"), std::string::npos) << again;
    std::string statement;
    EXPECT_EQ(0, lost.Statement("DELETE FROM " + table, 1, &statement, 1));
    EXPECT_FALSE(statement.empty());
    // Starting the transaction still reports success on the lost connection; the failure shows at
    // the commit, with its text in GetTransactionError.
    ASSERT_EQ(1, lost.NewTransaction("INSERT INTO " + table + " (id) VALUES (1)"));
    EXPECT_EQ(0, lost.CommitTransaction(0, 1));
    EXPECT_FALSE(lost.GetTransactionError().empty());

    std::string boxes;
    for (const platform::MessageBox& box : sink.boxes())
        boxes += "[" + box.text + "]\n";
    ASSERT_EQ(1u, sink.boxes().size()) << boxes;
    // The one box belongs to the query that lost the connection, not to one of the later failures.
    EXPECT_NE(sink.boxes()[0].text.find("SELECT naam FROM " + table), std::string::npos) << boxes;
    EXPECT_NE(sink.boxes()[0].text.find("State: 08"), std::string::npos) << boxes;
    std::ifstream logged(log);
    const std::string lines((std::istreambuf_iterator<char>(logged)),
                            std::istreambuf_iterator<char>());
    // The later failures gave no box, so the log is where they have to be found, each with its
    // statement.
    EXPECT_NE(lines.find("Query=SELECT 1"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Statement=DELETE FROM " + table), std::string::npos) << lines;
    // Takes the short time-out away again, so that it does not apply to managers made later.
    std::filesystem::remove(settings.file());
}
