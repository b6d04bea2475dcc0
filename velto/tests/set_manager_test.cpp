/*
 * Runs the set manager against SQLite data sources and checks the rows, return codes and log text
 * that come back. The CloneTest cases work on one main database and two clones holding different
 * rows, so each row tells which database it came from; the other cases use a manager with a single
 * connection or with none. In the query calls a database index picks the target: 0 goes over all
 * databases, 1 is the main one, and the clones follow from 2 in the order they were added. Results
 * are handed back through CloseQuery, which brings the count of open connections down again. The
 * sign-off line reaches the log when the manager is destroyed, so tests that need it read the file
 * after an inner block.
 */
#include "velto/set_manager.h"

#include <chrono>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// The log with every time stamp replaced by "<time>".
std::string maskedTimes(const std::string& log) {
    // The digit counts are fixed, so 04/07/2003 09:05:00 is masked but 4/7/2003 9:5:0 is not; a
    // change of the time format in the log shows up as a failing comparison. The static keeps the
    // pattern compiled between calls.
    static const std::regex time(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
    return std::regex_replace(log, time, "<time>");
}

// Gives each test three databases with the same table and different rows: ids 1 and 2 in the main
// one, 3 in the first clone, 4 in the second. Since no id occurs twice, the expected texts can
// name exactly which database delivered a row.
class CloneTest : public SetManagerTest {
protected:
    // A failing ASSERT in here keeps gtest from running the test body, so the tests use sets
    // without checking the connection themselves.
    void SetUp() override {
        SetManagerTest::SetUp();
        sets = manager();
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        // The first argument says whether queries may run on the clone. The order of these two
        // calls fixes the indexes: CLONE1 becomes 2 and CLONE2 becomes 3.
        ASSERT_EQ(1, sets->AddCloneDB(1, 1, 1, "", "CLONE1", nullptr));
        ASSERT_EQ(1, sets->AddCloneDB(1, 1, 1, "", "CLONE2", nullptr));
        // Index 0 creates the table in all three databases at once; the inserts below name one
        // database each.
        run(*sets, {"CREATE TABLE boring (id INTEGER, naam TEXT)"}, 0);
        run(*sets, {"INSERT INTO boring VALUES (1, 'm1')", "INSERT INTO boring VALUES (2, 'm2')"},
            1);
        run(*sets, {"INSERT INTO boring VALUES (3, 'a')"}, 2);
        run(*sets, {"INSERT INTO boring VALUES (4, 'b')"}, 3);
    }

    // "name:index" of every row.
    template <class Result> static std::string rowsOf(Result* result) {
        std::string rows;
        // A null result counts as one without rows, so a failed query gives an empty text to
        // compare instead of a crash. There is no move to the first row beforehand, because a
        // result just opened already stands on it.
        for (; result && !result->IsEOF(); result->MoveNext())
            rows +=
                result->sGetMember("naam") + ":" + std::to_string(result->GetDatabaseIndex()) + " ";
        return rows;
    }

    // Filled by SetUp. gtest builds a new fixture object for each test, so no test sees the
    // manager of another.
    std::unique_ptr<kzlClass_SetManager> sets;
};

} // namespace

// Reads the same query through the forward result and the buffered one and expects the same rows
// with the same indexes. The ids rise with the database index, so sorting on id and going through
// the databases in order give the same text here.
TEST_F(CloneTest, RowsCarryTheIndexOfTheirDatabaseInBothResultKinds) {
    const std::string query = "SELECT naam FROM boring ORDER BY id";
    kzlClass_EmptyRecordset* forward = sets->Query(query, 0, nullptr, 0);
    EXPECT_EQ("m1:1 m2:1 a:2 b:3 ", rowsOf(forward));
    sets->CloseQuery(forward);
    kzlClass_StaticRecordset* buffered = sets->QueryToStatic(query, 0, nullptr, 0);
    ASSERT_NE(nullptr, buffered);
    // Two rows from the main database and one from each clone.
    EXPECT_EQ(4, buffered->GetRecordCount());
    EXPECT_EQ("m1:1 m2:1 a:2 b:3 ", rowsOf(buffered));
    sets->CloseQuery(buffered);

    // A non-zero index limits the query to that one database, and the row still carries index 3
    // rather than starting again at 1.
    forward = sets->Query(query, 0, nullptr, 3);
    EXPECT_EQ("b:3 ", rowsOf(forward));
    sets->CloseQuery(forward);
    // Three results were opened and closed above, so a CloseQuery that forgot to count down would
    // leave a number here.
    EXPECT_EQ(0, sets->GetOpenConnections());
    EXPECT_EQ("MAIN, CLONE1, CLONE2", sets->GiveDsnName());
}

// A database that yields nothing in the middle of the row of databases must not end the result:
// reading goes on with the next one.
TEST_F(CloneTest, SkipsACloneWithoutRowsAndOneThatAllowsNoQueries) {
    // Empties the first clone only, so the step from m2 to b has to pass over index 2.
    run(*sets, {"DELETE FROM boring"}, 2);
    kzlClass_EmptyRecordset* forward =
        sets->Query("SELECT naam FROM boring ORDER BY id", 0, nullptr, 0);
    EXPECT_EQ("m1:1 m2:1 b:3 ", rowsOf(forward));
    sets->CloseQuery(forward);

    // Opens the data source of CLONE1 a second time as index 4, now with queries switched off by
    // the first argument. The permission belongs to the index, not to the data source.
    ASSERT_EQ(1, sets->AddCloneDB(0, 1, 1, "", "CLONE1", nullptr));
    EXPECT_EQ(0, sets->AreQueriesAllowed(4));
    EXPECT_EQ(1, sets->AreQueriesAllowed(3));
    kzlClass_StaticRecordset* buffered =
        sets->QueryToStatic("SELECT naam FROM boring ORDER BY id", 0, nullptr, 0);
    EXPECT_EQ("m1:1 m2:1 b:3 ", rowsOf(buffered));
    sets->CloseQuery(buffered);
}

// With one clone asked for, the first row must already carry that clone's index, without a main
// database row before it.
TEST_F(CloneTest, ClonesOnlyResultStartsWithTheClonesIndex) {
    kzlClass_EmptyRecordset* forward = sets->Query("SELECT naam FROM boring", 0, nullptr, 2);
    EXPECT_EQ("a:2 ", rowsOf(forward));
    sets->CloseQuery(forward);
    // The databases are numbered 1 to 3 here, so 4 names none and the query gives null rather than
    // an empty result.
    EXPECT_EQ(nullptr, sets->Query("SELECT naam FROM boring", 0, nullptr, 4));
}

// One database failing does not make Query return null: the rows of the others are delivered, and
// the failure is told through the error text and the log.
TEST_F(CloneTest, AQueryFailingOnOneDatabaseKeepsTheRowsOfTheOthers) {
    // Unlike the emptied table in the test above, a dropped one makes the query itself fail on
    // index 2.
    run(*sets, {"DROP TABLE boring"}, 2);
    std::string errors;
    kzlClass_EmptyRecordset* forward =
        sets->Query("SELECT naam FROM boring ORDER BY id", 0, &errors, 0);
    EXPECT_EQ("m1:1 m2:1 b:3 ", rowsOf(forward));
    sets->CloseQuery(forward);
    EXPECT_NE(std::string::npos, errors.find("State: ")) << errors;
    EXPECT_NE(std::string::npos,
              readFile(logFile()).find("Query Error\tClass=kzlClass_SetManager\tFunction=Query\t"
                                       "Message=State: "));
}

// The first two statements are valid on all databases and the third fails because its table does
// not exist. CommitTransaction reports the failure, and the work of the earlier statements has to
// be undone everywhere.
TEST_F(CloneTest, AFailingStatementInATransactionLeavesEveryDatabaseUnchanged) {
    EXPECT_EQ(1, sets->NewTransaction("INSERT INTO boring VALUES (10, 'nieuw')"));
    sets->AddToTransaction("UPDATE boring SET naam = 'veranderd'");
    sets->AddToTransaction("INSERT INTO bestaat_niet VALUES (1)");
    EXPECT_EQ(0, sets->CommitTransaction(0, 0));
    // Asks each database by its own index, so a failure message names the one that kept a change.
    // Id 10 checks that the insert is gone, 'veranderd' that the update is.
    for (long index : {1, 2, 3}) {
        EXPECT_EQ(0,
                  sets->NumberInTable("SELECT * FROM boring WHERE id = 10", 0, 0, nullptr, index))
            << index;
        EXPECT_EQ(0, sets->NumberInTable("SELECT * FROM boring WHERE naam = 'veranderd'", 0, 0,
                                         nullptr, index))
            << index;
    }
    // One failed transaction counts as one rollback, however many databases took part.
    EXPECT_EQ(1, sets->GetRollbacks());
    // The log line carries the statement that failed, not the first one of the transaction.
    EXPECT_NE(std::string::npos,
              readFile(logFile()).find("Transaction Error\tClass=kzlClass_SetManager\t"
                                       "Function=CommitTransaction\tStatement=INSERT INTO "
                                       "bestaat_niet VALUES (1)\r\n"));
}

// The main database and the first clone could both take the insert; their work must be given up
// because another database refuses it.
TEST_F(CloneTest, AFailureOnACloneAloneRollsTheTransactionBack) {
    // Only the second clone gets the unique index, and it already holds id 4, so the insert below
    // breaks there and nowhere else.
    run(*sets, {"CREATE UNIQUE INDEX uniek ON boring (id)"}, 3);
    sets->AddToTransaction("INSERT INTO boring VALUES (4, 'dubbel op de tweede clone')");
    EXPECT_EQ(0, sets->CommitTransaction(0, 0));
    EXPECT_EQ(
        0, sets->NumberInTable("SELECT * FROM boring WHERE naam LIKE 'dubbel%'", 0, 0, nullptr, 0));
    // The first clone is back to the single row 'a' that SetUp gave it.
    EXPECT_EQ(1, sets->lFetchFirstMember("SELECT COUNT(*) FROM boring", 0, 0, nullptr, 2, nullptr));
}

// An empty text opens a transaction without a first statement, and what is added later is carried
// out on all three databases.
TEST_F(CloneTest, ACommittedTransactionReachesEveryDatabase) {
    EXPECT_EQ(1, sets->NewTransaction(""));
    // While a transaction is open a second one is refused, and its statement is not added to the
    // open one: id 99 turns up nowhere after the commit.
    EXPECT_EQ(0, sets->NewTransaction("INSERT INTO boring VALUES (99, 'tweede')"));
    sets->AddToTransaction("INSERT INTO boring VALUES (20, 'samen')");
    EXPECT_EQ(1, sets->CommitTransaction(0, 0));
    for (long index : {1, 2, 3})
        EXPECT_EQ(1, sets->InTable("SELECT * FROM boring WHERE id = 20", 0, 0, nullptr, index));
    EXPECT_EQ(0, sets->InTable("SELECT * FROM boring WHERE id = 99", 0, 0, nullptr, 0));
    // This gives 1 again because the commit above ended the earlier transaction.
    EXPECT_EQ(1, sets->NewTransaction(""));
    EXPECT_EQ(1, sets->CommitTransaction(0, 0)); // an empty one commits too
}

// The new id is one above the highest found. Over all databases that is 4 + 1 = 5, in the main one
// alone 2 + 1 = 3, and with the condition on 'm1' only id 1 counts, which gives 2.
TEST_F(CloneTest, GenerateIdTakesTheHighestOfEveryDatabase) {
    EXPECT_EQ(5, sets->GenerateID("boring", "id", "", 0, nullptr, 0));
    EXPECT_EQ(3, sets->GenerateID("boring", "id", "", 0, nullptr, 1));
    EXPECT_EQ(2, sets->GenerateID("boring", "id", "naam = 'm1'", 0, nullptr, 1));
}

// A caller may still hold a result when the connection goes. Disconnect puts it at its end but
// does not delete it: MoveNext then changes nothing, and the caller still has to hand it to
// CloseQuery.
TEST_F(CloneTest, ResultsStillOpenAtDisconnectAreEndedAndCloseSafely) {
    kzlClass_EmptyRecordset* forward = sets->Query("SELECT naam FROM boring", 0, nullptr, 0);
    ASSERT_NE(nullptr, forward);
    // The result must stand on a row before the disconnect, or the end seen afterwards would prove
    // nothing.
    ASSERT_EQ(0, forward->IsEOF());
    sets->Disconnect();
    EXPECT_EQ(1, forward->IsEOF());
    forward->MoveNext();
    EXPECT_EQ(1, forward->IsEOF());
    sets->CloseQuery(forward);
}

// Generated ids start at 1, also when the highest value present is negative.
TEST_F(SetManagerTest, GenerateIdOnAnEmptyAndAFilledTable) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE t (id INTEGER)"});
    EXPECT_EQ(1, sets->GenerateID("t", "id", "", 0, nullptr, 1));
    run(*sets, {"INSERT INTO t VALUES (41)", "INSERT INTO t VALUES (-50)"});
    EXPECT_EQ(42, sets->GenerateID("t", "id", "", 0, nullptr, 1));
    // Leaves only -50. Highest plus one would be -49, but the answer is 1, the same as for an
    // empty table.
    run(*sets, {"DELETE FROM t WHERE id > 0"});
    EXPECT_EQ(1, sets->GenerateID("t", "id", "", 0, nullptr, 1));
}

// This overload writes the id it hands out into the sequence table itself, so unlike the one above
// it changes the database.
TEST_F(SetManagerTest, GenerateIdBySequenceTableInsertsTheNextValue) {
    auto sets = manager();
    run(*sets,
        {"CREATE TABLE volgnummer (id INTEGER PRIMARY KEY)", "INSERT INTO volgnummer VALUES (7)",
         "INSERT INTO volgnummer VALUES (8)", "INSERT INTO volgnummer VALUES (9)"});
    // The highest value is 9, so 10 is handed out. The three old rows and the new one do not pile
    // up: the check below finds a single row left.
    EXPECT_EQ(10, sets->GenerateID("volgnummer", 1, 0, nullptr));
    EXPECT_EQ(1, sets->NumberInTable("SELECT id FROM volgnummer", 0, 0, nullptr, 1));
    // Without the table the insert cannot succeed; the call gives up after its tries, returns -1
    // and logs the count it reached.
    EXPECT_EQ(-1, sets->GenerateID("bestaat_niet", 0, 0, nullptr));
    EXPECT_NE(std::string::npos,
              readFile(logFile()).find("GenerateID error\tSequenceName=bestaat_niet\tTries=101"));
}

// Compares the whole log with one expected text, so the order of lines and fields is checked too.
// Fields are parted by tabs and lines end in a carriage return and line feed.
TEST_F(SetManagerTest, WritesTheConnectionLogAsTreeFileLines) {
    {
        auto sets = manager();
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        EXPECT_NE(std::string::npos, sets->GetSessionLog().find("Connection\tDSN=MAIN"));
        sets->CloseQuery(sets->Query("SELECT 1", 0, nullptr, 1));
        // Real tabs and line ends in a query would break up the line in the log. They are written
        // there as a backslash with a letter, which keeps the query in one field. This failed
        // query is also not counted: the sign-off line says 1 processed.
        EXPECT_EQ(nullptr, sets->Query("SELECT *\tFROM\r\nbestaat_niet", 0, nullptr, 1));
    }
    // The version depends on the SQLite library installed, so it is masked like the times.
    static const std::regex version(R"(DBMS=SQLite [0-9.]+)");
    std::string log =
        std::regex_replace(maskedTimes(readFile(logFile())), version, "DBMS=SQLite <version>");
    EXPECT_EQ("[MAIN - <time>]\r\n"
              "Connection\tDSN=MAIN\tStatus=Open\tMessage=\tTime=<time>\tDBMS=SQLite "
              "<version>\tTransactions=SQL_TC_ALL - Transactions can contain DDL statements and "
              "DML statements - in any order. (ODBC 1.0)\r\n"
              "Query Error\tClass=kzlClass_SetManager\tFunction=Query\tMessage=State: S1000 - "
              "[SQLite]no such table: bestaat_niet (1)\tQuery=SELECT *\\tFROM\\r\\nbestaat_niet\r\n"
              "Sign off\tTime=<time>\tQueries processed=1\tTransactions processed=0\t"
              "Commits=0\tRollbacks=0\tOpen connections at the time=0\tClose Message=\r\n",
              log);
}

// A failed connection is logged in full each time. The second block is looked for directly behind
// a Connect Attempt line, which proves that it belongs to a new try.
TEST_F(SetManagerTest, LogsAFailedConnectionAndEveryTryAgain) {
    {
        kzlClass_SetManager failing("NO_SUCH_DSN", nullptr, 0, 15, 0, logFile().string());
        EXPECT_EQ(0, failing.IsDatabaseConnectionOpen());
        EXPECT_EQ(0, failing.IsDatabaseConnectionStillOpen());
    }
    // Read after the block, because destroying the manager adds the sign-off line checked at the
    // end.
    std::string log = maskedTimes(readFile(logFile()));
    const std::string failed = "[NO_SUCH_DSN - <time>]\r\nConnection Error\tDSN=NO_SUCH_DSN\t"
                               "Status=Failed\tMessage=Velto4: fout bij openen van de database: - "
                               "State: ";
    EXPECT_EQ(0u, log.find(failed)) << log;
    EXPECT_NE(std::string::npos,
              log.find("\tTime=<time>\r\nConnect Attempt\tTime=<time>\r\n" + failed))
        << log;
    // The connection that never opened closes without a message.
    EXPECT_NE(std::string::npos, log.find("\tOpen connections at the time=0\tClose Message=\r\n"))
        << log;
}

// Connect takes a bare data source text as well as a full driver text, and may be called again
// without a Disconnect in between.
TEST_F(SetManagerTest, ConnectsWithADriverTextAndDataSourceConnectionStrings) {
    kzlClass_SetManager sets("", nullptr, 0, 15, 0, logFile().string());
    EXPECT_EQ(0, sets.IsDatabaseConnectionOpen());
    EXPECT_EQ("", readFile(logFile())); // blanks only: nothing tried, nothing logged
    EXPECT_EQ(1, sets.Connect("DSN=MAIN", nullptr));
    EXPECT_EQ("MAIN", sets.GiveDsnName());
    EXPECT_EQ("DSN=MAIN", sets.GiveConnectionString());
    EXPECT_EQ(1, sets.Connect(connectionString("CLONE1"), nullptr));
    EXPECT_EQ(1, sets.IsDatabaseConnectionStillOpen());
    // Connecting also sets the process-wide kind, which the SQL text functions go by; it has to
    // agree with the kind the link itself reports.
    EXPECT_EQ(DBType_SQLite, CurrentDBType);
    EXPECT_EQ(DBType_SQLite, sets.GiveDatabaselink()->GiveDBType());
}

TEST_F(SetManagerTest, ALogFolderThatDoesNotExistSwitchesFileLoggingOff) {
    // Declared before the manager and so destroyed after it, which keeps the sink's address valid
    // for the manager's whole life.
    platform::RecordingMessageSink sink{platform::AnswerOk};
    auto sets = manager("");
    sets->SetMessageSink(&sink);
    sets->SetInternalLogString(1);
    std::string missing = scratch("bestaat/niet").string();
    sets->SetLogFile(missing + "/log.trf", 1);
    // The file name is cleared, and the trouble is told in two other places: one message box and
    // one line in the session log.
    EXPECT_EQ("", sets->GetLogFile());
    ASSERT_EQ(1u, sink.boxes().size());
    EXPECT_NE(std::string::npos,
              sink.boxes()[0].text.find(": Kon logging niet aanzetten omdat pad '" + missing +
                                        "' niet bestaat."));
    EXPECT_EQ("[Logging error: Kon logging niet aanzetten omdat pad '" + missing +
                  "' niet bestaat.]\n",
              sets->GetSessionLog());
}

// The text is tidied before it runs: blanks and semicolons at the end go, and so do comments in
// front. A comment that is never closed takes the rest of the query with it, so there is no value
// and the text is empty.
TEST_F(SetManagerTest, QueriesRunWithoutTrailingSemicolonsAndLeadingComments) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (5)"});
    struct Case {
        std::string query;
        std::string value;
    } cases[] = {{"  SELECT a FROM t ;; ", "5"},
                 {"/* commentaar */ SELECT a FROM t", "5"},
                 {"-- regel\nSELECT a + 1 FROM t", "6"},
                 {"/* nooit gesloten SELECT a FROM t", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(c.value, sets->sFetchFirstMember(c.query, 0, 0, nullptr, 1, nullptr)) << c.query;
}

// The first column of the first row is converted from text: 'WAAR' counts as true and '2,5' with a
// decimal comma becomes 2.5. A query without rows gives 0.
TEST_F(SetManagerTest, FirstMemberConversionsAndCounts) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE t (a TEXT, b TEXT)", "INSERT INTO t VALUES ('WAAR', '2,5')",
                "INSERT INTO t VALUES ('x', 'y')"});
    EXPECT_EQ(
        1, sets->bFetchFirstMember("SELECT a FROM t WHERE b = '2,5'", 0, 0, nullptr, 1, nullptr));
    EXPECT_DOUBLE_EQ(2.5, sets->dFetchFirstMember("SELECT b FROM t WHERE a = 'WAAR'", 0, 0, nullptr,
                                                  1, nullptr));
    EXPECT_EQ(0, sets->lFetchFirstMember("SELECT a FROM t WHERE 1 = 0", 0, 0, nullptr, 1, nullptr));
    // With index 0 the caller does not know which database answered; the last argument returns it.
    long index = 0;
    sets->sFetchFirstMember("SELECT a FROM t", 0, 0, nullptr, 0, &index);
    EXPECT_EQ(1, index);
    // An ORDER BY at the end of the query must not disturb the counting, with or without a WHERE
    // before it.
    EXPECT_EQ(1,
              sets->NumberInTable("SELECT * FROM t WHERE a = 'WAAR' ORDER BY a", 0, 0, nullptr, 1));
    EXPECT_EQ(2, sets->NumberInTable("SELECT * FROM t ORDER BY a", 0, 0, nullptr, 1));
    EXPECT_EQ(1, sets->TableExists("t"));
    EXPECT_EQ(0, sets->TableExists("bestaat_niet"));
}

// The limit given to the constructor is 2. Four results are opened, so the third and the fourth
// each raise a box, and the first box names 3 open. The results are delivered all the same.
TEST_F(SetManagerTest, WarnsAboutTooManyOpenResults) {
    platform::RecordingMessageSink sink;
    // Scripts more answers than the two boxes need, so that a box too many shows in the count
    // below.
    for (int answer = 0; answer < 5; ++answer)
        sink.script(platform::AnswerOk);
    kzlClass_SetManager sets("MAIN", nullptr, 0, 2, 1, logFile().string());
    sets.SetMessageSink(&sink);
    std::vector<kzlClass_EmptyRecordset*> results;
    for (int open = 0; open < 4; ++open)
        results.push_back(sets.Query("SELECT 1", 1, nullptr, 1));
    ASSERT_EQ(2u, sink.boxes().size());
    EXPECT_NE(std::string::npos,
              sink.boxes()[0].text.find(": Waarschuwing! Te veel connecties open (3)!"));
    for (kzlClass_EmptyRecordset* result : results)
        sets.CloseQuery(result);
    EXPECT_EQ(0, sets.GetOpenConnections());
    // Closing null is allowed and must not push the count below zero. The cast picks one of the
    // CloseQuery overloads, which a bare nullptr would leave open.
    sets.CloseQuery(static_cast<kzlClass_EmptyRecordset*>(nullptr));
    EXPECT_EQ(0, sets.GetOpenConnections());
}

// Once a result is closed, the reader must hold nothing on the file any more, whichever way it
// read: a forward result, InTable or a buffered result.
TEST_F(SetManagerTest, AReaderDoesNotLockOutAWriterOnTheSameFile) {
    auto reader = manager();
    auto writer = manager();
    run(*writer, {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (1)"});
    kzlClass_EmptyRecordset* forward = reader->Query("SELECT a FROM t", 0, nullptr, 1);
    ASSERT_NE(nullptr, forward);
    // Reads one row without going on to the end, so the close has to end a read that is still
    // under way.
    EXPECT_EQ(1, forward->lGetMember("a"));
    reader->CloseQuery(forward);
    EXPECT_EQ(1, reader->InTable("SELECT a FROM t", 0, 0, nullptr, 1));
    kzlClass_StaticRecordset* buffered = reader->QueryToStatic("SELECT a FROM t", 0, nullptr, 1);
    reader->CloseQuery(buffered);
    std::string errors;
    EXPECT_EQ(1, writer->Statement("INSERT INTO t VALUES (2)", 0, &errors, 1)) << errors;
    EXPECT_EQ(2, reader->NumberInTable("SELECT a FROM t", 0, 0, nullptr, 1));
}

// Between separate reads another connection could change the file. While ReadTogether lives the
// file stays held, also after each single query is finished, so the writer is refused both times.
TEST_F(SetManagerTest, QueriesReadTogetherSeeOneStateAndFreeTheFileAfter) {
    auto reader = manager();
    // A writer that gives up at once on a file a read holds.
    kzlClass_SetManager writer(connectionString("MAIN") + "Timeout=1;", nullptr, 1, 15, 0,
                               logFile().string());
    run(writer, {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (1)"});
    {
        // The guard needs a name: an unnamed one would be destroyed at the end of this line and
        // hold nothing for the reads below.
        const kzlClass_SetManager::ReadTogether together(*reader);
        EXPECT_EQ(1, reader->NumberInTable("SELECT a FROM t", 0, 0, nullptr, 1));
        EXPECT_EQ(0, writer.Statement("INSERT INTO t VALUES (2)", 0, nullptr, 1));
        kzlClass_EmptyRecordset* forward = reader->Query("SELECT a FROM t", 0, nullptr, 1);
        ASSERT_NE(nullptr, forward);
        reader->CloseQuery(forward);
        EXPECT_EQ(0, writer.Statement("INSERT INTO t VALUES (2)", 0, nullptr, 1));
    }
    std::string errors;
    EXPECT_EQ(1, writer.Statement("INSERT INTO t VALUES (3)", 0, &errors, 1)) << errors;
    // Rows 1 and 3. The two refused inserts of 2 left nothing behind.
    EXPECT_EQ(2, reader->NumberInTable("SELECT a FROM t", 0, 0, nullptr, 1));
}

// Names differing only in case count as equal, and a second query under the same name is kept
// behind the first. Destroying removes one at a time, so 'twee' appears once 'een' is gone. A
// query that failed to run is found as null.
TEST_F(SetManagerTest, StaticQueriesAreFoundWhateverTheCaseFirstOneFirst) {
    auto sets = manager();
    sets->CreateStaticQuery("SELECT 'een' AS w", "Lijst", 0, 1);
    sets->CreateStaticQuery("SELECT 'twee' AS w", "LIJST", 0, 1);
    sets->CreateStaticQuery("SELECT * FROM bestaat_niet", "fout", 0, 1);
    ASSERT_NE(nullptr, sets->GetStaticQuery("lijst"));
    EXPECT_EQ("een", sets->GetStaticQuery("lijst")->sGetMember("w"));
    sets->DestroyStaticQuery("lijst");
    ASSERT_NE(nullptr, sets->GetStaticQuery("Lijst"));
    EXPECT_EQ("twee", sets->GetStaticQuery("Lijst")->sGetMember("w"));
    EXPECT_EQ(nullptr, sets->GetStaticQuery("fout"));
}

// The configuration's data sources are the user's (ODBCINI), not the system's.
TEST_F(SetManagerTest, ListsTheDataSourcesOfTheConfiguration) {
    auto sets = manager("");
    // The pairs are the system and user flags. MAIN and CLONE2 must be listed exactly when the
    // user flag is set, whatever the system flag says.
    for (auto [system, user] : {std::pair{1, 1}, {1, 0}, {0, 1}}) {
        kzlClass_StaticRecordset* sources = sets->GetDataSources(system, user, 0, "", 0);
        ASSERT_NE(nullptr, sources);
        EXPECT_EQ("Datasources", sources->GetName());
        std::string names;
        for (sources->MoveFirstRecord(); !sources->IsEOF(); sources->MoveNext())
            names += sources->sGetMember("name") + "=" + sources->sGetMember("description") + " ";
        for (const char* name : {"MAIN=SQLite3 ", "CLONE2=SQLite3 "})
            EXPECT_EQ(user != 0, names.find(name) != std::string::npos) << system << user << names;
        sets->CloseQuery(sources);
    }
}

TEST_F(SetManagerTest, CatalogueQueriesWithoutConnectionSayWhy) {
    auto sets = manager("");
    // Starts with old text to show that the message replaces what was there instead of being added
    // to it.
    std::string errors = "oud";
    EXPECT_EQ(nullptr, sets->GetODBCTables("", "", "", "", &errors, 0));
    EXPECT_EQ("[GetODBCTables zonder connectie]\n", errors);
}

// The catalogue comes back as ordinary results, read by the column names ODBC gives them and
// closed like any other. The columns are expected in the order the table declares them.
TEST_F(SetManagerTest, CatalogueListsTablesAndColumns) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE boring (id INTEGER, naam TEXT)"});
    kzlClass_EmptyRecordset* tables = sets->GetODBCTables("", "", "", "TABLE", nullptr, 0);
    ASSERT_NE(nullptr, tables);
    EXPECT_EQ("boring", tables->sGetMember("TABLE_NAME"));
    sets->CloseQuery(tables);
    kzlClass_EmptyRecordset* columns = sets->GetODBCColumns("", "", "boring", "", nullptr, 0);
    std::string names;
    for (; columns && !columns->IsEOF(); columns->MoveNext())
        names += columns->sGetMember("COLUMN_NAME") + " ";
    sets->CloseQuery(columns);
    EXPECT_EQ("id naam ", names);
}

// A connection text naming no data source connects nowhere: the driver would
// take it for a database file named after the text, in the current folder.
TEST_F(SetManagerTest, AnEmptyDataSourceNameConnectsNowhereAndMakesNoFile) {
    // Counts the entries of the current folder before anything connects; a database file made by
    // mistake would raise the number, whatever its name.
    const auto before = std::distance(std::filesystem::directory_iterator("."),
                                      std::filesystem::directory_iterator());
    auto sets = manager("");
    // The name is empty, blank, or missing with nothing behind it; settings that follow do not
    // make up for it.
    for (const char* text : {"DSN=;Timeout=5000;FKSupport=1;", "DSN= ;Timeout=5000", "DSN="}) {
        std::string errors;
        EXPECT_EQ(0, sets->Connect(text, &errors)) << text;
        EXPECT_NE(std::string::npos, errors.find("geen databron")) << text << ": " << errors;
    }
    EXPECT_EQ(before, std::distance(std::filesystem::directory_iterator("."),
                                    std::filesystem::directory_iterator()));
}

// A name with @ and a host goes to the remote client factory. Without a port, 700 is used.
TEST_F(SetManagerTest, ADataSourceOnARemoteServerGoesThroughTheRemoteApi) {
    std::vector<std::string> asked;
    // Records what was asked and then gives no client, so both connections fail without any
    // network. The factory is set for the whole process and refers to the local list, so it is
    // taken away again below before that list goes.
    SetRemoteClientFactory([&](const std::string& host, long port, int, std::string* errors) {
        asked.push_back(host + ":" + std::to_string(port));
        *errors = "geen server";
        return std::unique_ptr<kzlClass_RAPIClient>();
    });
    auto sets = manager("");
    EXPECT_EQ(0, sets->Connect("DSN=MAIN@pc12:1234;UID=jan", nullptr));
    EXPECT_EQ(0, sets->Connect("MAIN@pc12", nullptr));
    SetRemoteClientFactory(nullptr);
    EXPECT_EQ((std::vector<std::string>{"pc12:1234", "pc12:700"}), asked);
    std::string log = maskedTimes(readFile(logFile()));
    // With DSN= the log names the source without its server; the bare form in the second check
    // keeps MAIN@pc12.
    EXPECT_NE(std::string::npos,
              log.find("[MAIN - <time>]\r\nConnection Error\tDSN=MAIN\tStatus=Failed\t"))
        << log;
    EXPECT_NE(std::string::npos,
              log.find("[MAIN@pc12 - <time>]\r\nConnection Error\tDSN=MAIN@pc12\tStatus=Failed\t"))
        << log;
}

// The open result may keep the writer out. Either outcome of the write is accepted, but a refusal
// has to come within 30 seconds.
TEST_F(SetManagerTest, AWriterFacingAnOpenReadGivesUpAfterTheBusyTimeOut) {
    auto reader = manager();
    auto writer = manager();
    run(*writer, {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (1)"});
    kzlClass_EmptyRecordset* open = reader->Query("SELECT a FROM t", 0, nullptr, 1);
    ASSERT_NE(nullptr, open);
    // A steady clock, so that a change of the system time cannot spoil the measured wait.
    auto start = std::chrono::steady_clock::now();
    int written = writer->Statement("INSERT INTO t VALUES (2)", 0, nullptr, 1);
    auto waited = std::chrono::steady_clock::now() - start;
    reader->CloseQuery(open);
    // The driver's own wait would take minutes.
    if (!written) {
        EXPECT_LT(waited, std::chrono::seconds(30));
    }
    // With the result closed, the same writer gets through.
    EXPECT_EQ(1, writer->Statement("INSERT INTO t VALUES (3)", 0, nullptr, 1));
}
