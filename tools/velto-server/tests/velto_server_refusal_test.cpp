// Requests no client may get the server to carry out, sent as a client on
// the wire would: each is refused with a diagnostic, touches no file outside
// the data sources served, and leaves the server serving the next client.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

// Drives a running server with raw calls and checks that what it may not do is turned down. A
// WireClient sends a call and gets a list back whose element 0 is the return code; after a refusal
// the diagnostic is read from the same handle, so it must be asked for before the next call on it.
// Files that a refused request would have made are then looked for in the scratch folder, and
// expectStillServing shows that the server outlived the request. Tests on stored schema objects go
// through manager(remoteName()) instead, and local_ is used for what must be prepared or checked
// apart from the client under test.
class VeltoServerRefusalTest : public VeltoServerTest {
protected:
    void SetUp() override {
        // The mark has to be in the environment before the base class sets up, because a process
        // takes its environment when it starts; a variable set later would not reach a server
        // already running.
        setenv("VELTO_PROBE_MARK", scratch("loaded").c_str(), 1);
        VeltoServerTest::SetUp();
    }
    void TearDown() override {
        // The reverse order of SetUp: the variable goes last, after the base class has finished
        // with it.
        VeltoServerTest::TearDown();
        unsetenv("VELTO_PROBE_MARK");
    }
    // The text with <dir> for the scratch folder and <probe> for the marking library.
    std::string placed(std::string text) {
        // The cases write "<dir>other.db" without a separator, so the value for <dir> has to end
        // in one.
        for (auto [placeholder, value] :
             {std::pair<std::string, std::string>{"<dir>", scratch("").string()},
              {"<probe>", VELTO_PROBE_EXTENSION}}) {
            // The search begins at the front again after each replacement, so a value must not
            // hold its own placeholder: the loop would then never end.
            for (auto at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder))
                text.replace(at, placeholder.size(), value);
        }
        return text;
    }
};

} // namespace

TEST_F(VeltoServerRefusalTest, AConnectionTextMayNameOnlyAServedDataSource) {
    struct Case {
        std::string text;
        std::string says;
    };
    // Keywords come back in capitals however they were sent, as LoadExt does in LOADEXT. An
    // allowed keyword in front (Timeout) does not end the check, and a second DSN is refused
    // rather than one of the two being picked. Within braces a semicolon belongs to the value, so
    // the Database in the PWD case is reported as a bad PWD and not as a keyword.
    const Case cases[] = {
        {"DSN=MAIN;LoadExt=<probe>", "sleutelwoord niet toegestaan: LOADEXT"},
        {"DSN=MAIN;Database=<dir>other.db", "sleutelwoord niet toegestaan: DATABASE"},
        {"DSN=MAIN;Tracefile=<dir>trace.log;Trace=yes", "niet toegestaan: TRACEFILE"},
        {"DRIVER=SQLite3;Database=<dir>other.db", "niet toegestaan: DRIVER"},
        {"DSN=MAIN;PWD={x;Database=<dir>other.db}", "ongeldige waarde voor PWD"},
        {"DSN=MAIN;DSN=SECRET", "sleutelwoord dubbel: DSN"},
        {"DSN=MAIN;Timeout=5000;LoadExt=<probe>", "niet toegestaan: LOADEXT"},
        {"DSN=MAIN;FKSupport=0", "ongeldige waarde voor FKSUPPORT"},
        {"DSN=SECRET", "niet bediend door deze server: SECRET"},
    };
    for (const Case& each : cases) {
        // A client of its own for each case keeps a diagnostic or a half-made connection of the
        // previous case out of this one.
        WireClient client(port_);
        client.open();
        EXPECT_NE(succeeded, client.connect(placed(each.text))) << each.text;
        EXPECT_NE(std::string::npos,
                  client.diagnostic(SQL_HANDLE_DBC, client.connection).find(each.says))
            << each.text;
    }
    // The probe case is judged by the file that VELTO_PROBE_MARK names: loading the library would
    // leave it behind even if the connection failed afterwards.
    expectNoFile("loaded");
    expectNoFile("other.db");
    expectNoFile("trace.log");
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AServedSourceConnectsWithUserPasswordAndBusyWait) {
    WireClient client(port_);
    client.open();
    // The accepted side of the rules above: blanks around the key and the value, small letters, an
    // equals sign within braces and a closing semicolon all pass. FKSupport=1 is taken where
    // FKSupport=0 was refused.
    EXPECT_EQ(succeeded,
              client.connect(" dsn = main ; UID=geoloog;PWD={g=h};Timeout=5000;FKSupport=1;"));
}

TEST_F(VeltoServerRefusalTest, StatementsThatReachPastTheServedDatabaseAreRefusedOnSqlite) {
    // The file really exists, so the blob_import below names something that could be read.
    std::ofstream(scratch("secret.txt")) << "topsecret";
    const std::string statements[] = {
        "ATTACH DATABASE '<dir>attached.db' AS s",
        "attach/* */'<dir>attached.db' as s",
        "VACUUM INTO '<dir>attached.db'",
        "VACUUM main -- copy\n INTO '<dir>attached.db'",
        "SELECT load_extension('<probe>')",
        "SELECT \"load_extension\"('<probe>')",
        "SELECT [LOAD_EXTENSION]('<probe>')",
        "SELECT hex(blob_import('<dir>secret.txt'))",
        "SELECT blob_export(x'41', '<dir>written.txt')",
        "CREATE TRIGGER tb AFTER INSERT ON boring BEGIN "
        "SELECT blob_export(new.naam, '<dir>by_trigger.txt'); END",
        "SELECT fts3_tokenizer('evil', x'4141414141414141')",
        "SELECT hex(fts3_tokenizer('simple'))",
        "CREATE VIRTUAL TABLE temp.t USING fts3(tokenize=simple)",
        "PRAGMA hard_heap_limit=1000",
        "SELECT * FROM pragma_hard_heap_limit(1000)",
        "PRAGMA trusted_schema=ON",
    };
    WireClient client(port_);
    client.openStatement();
    for (const std::string& statement : statements) {
        // One statement handle serves the whole list, so each refusal must also leave it fit for
        // the next statement.
        auto reply = client.call("APIExecDirect", {client.statement, placed(statement)});
        EXPECT_NE(succeeded, reply[0]) << statement;
        EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, client.statement)
                                         .find("wordt door deze server niet uitgevoerd"))
            << statement;
    }
    // Besides showing that the handle still works, this insert would fire the trigger tb had it
    // been stored; that is why the files are looked for only after it.
    EXPECT_EQ(succeeded,
              client.call("APIExecDirect",
                          {client.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0]);
    expectNoFile("attached.db");
    expectNoFile("loaded");
    expectNoFile("written.txt");
    expectNoFile("by_trigger.txt");
    // Words in strings and comments are data.
    EXPECT_EQ(succeeded,
              client.call("APIExecDirect",
                          {client.statement, "SELECT 'attach' /* load_extension( */"})[0]);
    EXPECT_EQ(succeeded, client.call("APIExecDirect",
                                     {client.statement, "DELETE FROM boring WHERE id = 3"})[0]);
    // A new connection still gets memory.
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, ACallNamedLikeAKeywordIsRefusedBeforeItIsStored) {
    auto remote = manager(remoteName());
    std::string errors;
    // Statement returns 0 when it fails and puts the message in errors. MATCH is a keyword of
    // SQLite as well as a possible function name, so the name before the parenthesis must be
    // looked at even when it is a keyword.
    EXPECT_EQ(0, remote->Statement("CREATE TRIGGER t AFTER INSERT ON boring BEGIN "
                                   "SELECT match('a', new.naam); END",
                                   0, &errors, 1));
    EXPECT_NE(std::string::npos, errors.find("Functie MATCH()")) << errors;
    // This insert would fire the trigger t if it had been kept, and would then fail at its MATCH
    // call.
    run(*remote, {"INSERT INTO boring VALUES (3, 'B3', NULL)"});
    // The counterpart: a keyword without parentheses and the JSON operator remain usable in a
    // query. Each column in a row is followed by a bar, so two ones read "1|1|".
    EXPECT_EQ(std::vector<std::string>{"1|1|"},
              rows(*remote, "SELECT CURRENT_TIMESTAMP IS NOT NULL, '{\"a\":1}' ->> '$.a'"));
}

TEST_F(VeltoServerRefusalTest, AJsonCallThatWouldBreakATableIsRefusedWhenItIsMade) {
    auto remote = manager(remoteName());
    for (const char* statement :
         {"CREATE TRIGGER tj AFTER INSERT ON boring BEGIN UPDATE boring SET opmerking = "
          "json_extract('{\"a\":\"x\"}', '$.a') WHERE id = -1; END",
          "CREATE VIEW vj AS SELECT naam ->> '$.a' FROM boring",
          "CREATE TABLE tj (a TEXT DEFAULT (json_object('a', 1)))",
          // Quoted, a name is the same call; the schema's table functions alike.
          "CREATE TRIGGER tq AFTER INSERT ON boring BEGIN UPDATE boring SET opmerking = "
          "\"json_extract\"('{\"a\":\"x\"}', '$.a') WHERE id = -1; END",
          "CREATE VIEW vq AS SELECT [json_object]('a', naam) FROM boring",
          "CREATE TABLE tq (a TEXT DEFAULT (`json_valid`('{}')))",
          "CREATE TRIGGER tp AFTER INSERT ON boring BEGIN UPDATE boring SET opmerking = "
          "(SELECT count(*) FROM pragma_table_info('boring')) WHERE id = -1; END",
          "CREATE VIEW vp AS SELECT name FROM pragma_index_list('boring')",
          "CREATE VIEW vx AS SELECT * FROM \"pragma_table_xinfo\"('boring')"}) {
        std::string errors;
        EXPECT_EQ(0, remote->Statement(statement, 0, &errors, 1)) << statement;
        EXPECT_NE(std::string::npos, errors.find("in een trigger, view of DEFAULT wordt door deze "
                                                 "server niet uitgevoerd"))
            << statement << "\n"
            << errors;
    }
    // Every client can still use the table; JSON outside the schema runs.
    run(*remote, {"INSERT INTO boring VALUES (3, 'B3', NULL)",
                  "CREATE TABLE kopie AS SELECT json_object('naam', naam) AS j FROM boring"});
    // Three rows were copied; the comparison gives 1 for the row named B3 and 0 for the others, so
    // the sum is 1.
    EXPECT_EQ(std::vector<std::string>{"3|1|"},
              rows(*remote, "SELECT COUNT(*), SUM(j ->> '$.naam' = 'B3') FROM kopie"));
}

TEST_F(VeltoServerRefusalTest, NoSchemaObjectThatSqliteWouldRefuseAtEveryUseIsKept) {
    auto remote = manager(remoteName());
    // An INSTEAD OF trigger can only be made on a view, so ti below needs this one; without it the
    // statement would fail for another reason.
    run(*remote, {"CREATE VIEW gewoon AS SELECT id, naam FROM boring"});
    // The tables dbstat and sqlite_stmt are reached in a WHEN clause, in a view, in quoted
    // capitals, with main. in front and from a trigger on a view; td does it with a function in a
    // DEFAULT.
    for (const char* statement :
         {"CREATE TRIGGER tq AFTER INSERT ON boring WHEN (SELECT count(*) FROM dbstat) > 0 "
          "BEGIN SELECT 1; END",
          "CREATE VIEW vq AS SELECT count(*) AS n FROM sqlite_stmt",
          "CREATE VIEW vt AS SELECT * FROM \"DBSTAT\"",
          "CREATE TRIGGER tu AFTER UPDATE OF naam ON boring BEGIN UPDATE boring SET opmerking = "
          "(SELECT count(*) FROM main.dbstat) WHERE id = -1; END",
          "CREATE TRIGGER ti INSTEAD OF INSERT ON gewoon BEGIN SELECT * FROM sqlite_stmt; END",
          "CREATE TABLE td (a INTEGER DEFAULT (json_array_length('[1]')))"}) {
        std::string errors;
        EXPECT_EQ(0, remote->Statement(statement, 0, &errors, 1)) << statement;
        EXPECT_NE(std::string::npos, errors.find("in een trigger, view of DEFAULT wordt door deze "
                                                 "server niet uitgevoerd"))
            << statement << "\n"
            << errors;
    }
    // Nothing of them stayed: every client can still use the tables.
    run(*remote,
        {"INSERT INTO boring VALUES (3, 'B3', NULL)", "UPDATE boring SET naam = naam",
         "CREATE TRIGGER tg AFTER INSERT ON boring BEGIN UPDATE boring SET opmerking = "
         "upper(new.naam) WHERE id = new.id; END",
         "CREATE TABLE standaard (a TEXT DEFAULT (lower('A')), b AS (a || 'b'))",
         "INSERT INTO boring VALUES (4, 'b4', NULL)", "INSERT INTO standaard DEFAULT VALUES"});
    // The trigger tg exists only from after row 3, so row 4 is the one looked at: its 'b4' becomes
    // 'B4' in opmerking.
    EXPECT_EQ(std::vector<std::string>{"4|B4|"},
              rows(*remote, "SELECT COUNT(*), MAX(opmerking) FILTER (WHERE id = 4) FROM boring"));
    // The default lower('A') gives 'a', and the generated column adds 'b' to it.
    EXPECT_EQ(std::vector<std::string>{"ab|"}, rows(*remote, "SELECT b FROM standaard"));
    // The schema is read as well, since an object could have stayed without being used by the
    // statements above.
    EXPECT_EQ(std::vector<std::string>{"0|"},
              rows(*remote, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('tq', 'vq', "
                            "'vt', 'tu', 'ti', 'td')"));
}

TEST_F(VeltoServerRefusalTest, ATriggerAlreadyInTheDatabaseCannotCallWhatAClientMayNot) {
    // Made through local_, because the server refuses this very statement from a client. What is
    // tested is therefore the moment the trigger fires, not the moment it is created.
    run(*local_, {placed("CREATE TRIGGER tb AFTER INSERT ON boring BEGIN "
                         "SELECT blob_export(new.naam, '<dir>by_trigger.txt'); END")});
    WireClient client(port_);
    client.openStatement();
    // The call within the trigger fails, and the client's own INSERT fails with it.
    EXPECT_NE(succeeded,
              client.call("APIExecDirect",
                          {client.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"})[0]);
    expectNoFile("by_trigger.txt");
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AQueryCannotTakeMoreMemoryThanTheServerAllows) {
    // The limit is 64 MiB. The query needs a blob of 200,000,000 bytes and its hex text of
    // 400,000,000, so it cannot fit.
    ASSERT_NO_FATAL_FAILURE(startServer("sqlite-memory=67108864"));
    WireClient client(port_);
    client.openStatement();
    auto reply =
        client.call("APIExecDirect", {client.statement, "SELECT length(hex(zeroblob(200000000)))"});
    // A SELECT may be accepted and only computed when its first row is fetched, so the refusal may
    // come at either call.
    if (reply[0] == succeeded)
        reply = client.call("APIFetch", {client.statement});
    EXPECT_NE(succeeded, reply[0]);
    // VmHWM is the peak of the resident memory, so it still shows memory that was taken and given
    // back. The number follows the six characters of the key and is in KiB: the bound is 409,600,
    // while the blob and its text together would take about 585,900.
    std::ifstream status("/proc/" + std::to_string(server_.id()) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            EXPECT_LT(std::stol(line.substr(6)), 400L * 1024) << line;
        }
    }
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, ABoundLengthBeyondTheMirrorIsRefusedBeforeAnythingIsAllocated) {
    WireClient client(port_);
    client.openStatement();
    // Buffer, indicator, column size and the limit the refusal names: the
    // mirror's size for an indicator, the longest value for a size.
    const std::string mirror = "8192", longest = std::to_string(maximumValue);
    // The first three cases keep the size at 10 so that only the indicator can be at fault; 8193
    // is one more than the mirror holds. The last has a small indicator and a huge column size,
    // and so names the other limit.
    const std::string cases[][4] = {
        {"RAPI-RP:7:3:x", "RAPI-RP:8:0:1099511627776", "10", mirror},
        {"RAPI-RP:9:3:x", "RAPI-RP:10:0:2000000000", "10", mirror},
        {"RAPI-RP:11:3:x", "RAPI-RP:12:1:8193", "10", mirror},
        {"RAPI-RP:13:3:x", "RAPI-RP:14:0:1", "1099511627776", longest},
    };
    for (const auto& [buffer, indicator, size, limit] : cases) {
        auto reply = client.call("APIBindParameter", {client.statement, "1", "1", "1", "12", size,
                                                      "0", buffer, "10", indicator});
        EXPECT_NE(succeeded, reply[0]) << indicator;
        // The whole text is compared, so the limit named must be the right one of the two.
        EXPECT_EQ("Waarde groter dan de server toestaat (bytes): " + limit,
                  client.diagnostic(SQL_HANDLE_STMT, client.statement))
            << indicator << " " << size;
    }
    expectStillServing();
}

// A bound text longer than the server's copy of it holds, or than it lets
// the database store, from a client of its own making, is refused: when it
// is bound and when it is changed before the statement runs, and nothing is
// stored cut.
TEST_F(VeltoServerRefusalTest, ABoundTextLongerThanItsMirrorIsRefusedNotStoredCut) {
    WireClient client(port_);
    client.openStatement();
    const std::string longer(rapiBufferSize, 'x');
    // Fits the copy; three bytes a euro sign in the database.
    const std::string euros(rapiStoredTextBytes / 3 + 1, '\x80');
    auto bind = [&](const std::string& buffer, const std::string& indicator) {
        return client.call("APIBindParameter", {client.statement, "1", "1", "1", "12", "0", "0",
                                                buffer, "8192", indicator})[0];
    };
    // Refused at the binding itself; the variables 9 and 10 bound next are others, so nothing of
    // this attempt is left in them.
    EXPECT_NE(succeeded, bind("RAPI-RP:7:3:" + longer, "RAPI-RP:8:0:-3"));
    ASSERT_EQ(succeeded, bind("RAPI-RP:9:3:kort", "RAPI-RP:10:0:-3"));
    // The CHANGED text travels with the execute call and replaces the value of variable 9 before
    // the statement runs; the refusal must keep row 20 from being stored.
    EXPECT_NE(succeeded, client.call("APIExecDirect",
                                     {client.statement, "INSERT INTO boring VALUES (20, ?, NULL)",
                                      "CHANGED-RAPI-RP:9:3:" + longer})[0]);
    // No change is sent this time, so the value bound first still counts: the refused text has not
    // replaced "kort".
    EXPECT_EQ(succeeded,
              client.call("APIExecDirect",
                          {client.statement, "INSERT INTO boring VALUES (21, ?, NULL)"})[0]);
    EXPECT_NE(succeeded, client.call("APIExecDirect",
                                     {client.statement, "INSERT INTO boring VALUES (22, ?, NULL)",
                                      "CHANGED-RAPI-RP:9:3:" + euros})[0]);
    EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, client.statement)
                                     .find("2731 tekens (8193 bytes), velto-server neemt er 8191"));
    // Only row 21 is there, with the four characters of "kort"; a row 20 or 22 would mean that a
    // text had been stored cut.
    EXPECT_EQ(std::vector<std::string>{"21|4|"},
              rows(*local_, "SELECT id, length(naam) FROM boring WHERE id >= 20"));
    run(*local_, {"DELETE FROM boring WHERE id >= 20"});
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, TheDataSourceNameStandsForTheServersFile) {
    WireClient client(port_);
    client.open();
    auto connected =
        client.call("APIDriverConnect", {client.connection, "0", "DSN=MAIN", " ", "0"});
    // Elements of the reply after the return code stand at the places of the arguments sent, so
    // element 4 is the connection text that the server filled in. It must be the text as sent,
    // without the file behind the data source.
    ASSERT_EQ(succeeded, connected[0]);
    EXPECT_EQ("DSN=MAIN", connected.at(4));
    // Asked as text these types give the name of the data source; type 2 asked as a number is
    // refused in the next test.
    for (const char* infoType : {"13", "16", "2"}) {
        auto reply = client.call("APIGetInfo", {client.connection, infoType, " ", "TRUE"});
        EXPECT_EQ(succeeded, reply[0]) << infoType;
        EXPECT_EQ("MAIN", reply.at(3)) << infoType;
    }
}

TEST_F(VeltoServerRefusalTest, AttributesAndInfoTypesOutsideTheTablesAreRefused) {
    struct Case {
        std::string function;
        std::string attribute;
        std::string value;
        std::string isText;
    };
    // The way a value is sent counts as much as its number: 102 is refused as text but taken as a
    // number in the test below, and info type 17 the other way round. Attribute 105 is refused in
    // both forms, and for reading too.
    const Case cases[] = {
        {"APISetConnectAttr", "105", "1094795585", "FALSE"},
        {"APISetConnectAttr", "105", "1", "FALSE"},
        {"APISetConnectAttr", "105", "<dir>trace.log", "TRUE"},
        {"APISetConnectAttr", "104", "1", "FALSE"},
        {"APISetConnectAttr", "106", "<probe>", "TRUE"},
        {"APISetConnectAttr", "102", "1", "TRUE"},
        {"APIGetConnectAttr", "105", "0", "FALSE"},
        {"APIGetConnectAttr", "111", "0", "FALSE"},
        {"APIGetInfo", "2", "0", "FALSE"},
        {"APIGetInfo", "17", "0", "FALSE"},
        {"APIGetInfo", "3", "0", "FALSE"},
        {"APISetEnvAttr", "105", "1", "FALSE"},
    };
    // Each case is tried before and after connecting, since an attribute accepted early could take
    // effect when the connection is made.
    for (bool connected : {false, true}) {
        for (const Case& each : cases) {
            WireClient client(port_);
            client.open();
            if (connected) {
                ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
            }
            // The environment call needs the environment's handle; with the connection's it could
            // be refused for the wrong handle instead of for the attribute.
            const std::string& handle =
                each.function == "APISetEnvAttr" ? client.environment : client.connection;
            EXPECT_NE(succeeded, client.call(each.function, {handle, each.attribute,
                                                             placed(each.value), each.isText})[0])
                << each.function << " " << each.attribute;
        }
    }
    expectNoFile("trace.log");
    expectNoFile("loaded");
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, TheAttributesAndInfoTypesTheLibraryUsesStillWork) {
    WireClient client(port_);
    client.open();
    ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
    EXPECT_EQ(succeeded,
              client.call("APISetConnectAttr", {client.connection, "102", "0", "FALSE"})[0]);
    auto name = client.call("APIGetInfo", {client.connection, "17", " ", "TRUE"});
    EXPECT_EQ(succeeded, name[0]);
    EXPECT_EQ("SQLite", name[3]);
    EXPECT_EQ(succeeded, client.call("APIGetInfo", {client.connection, "46", "0", "FALSE"})[0]);
    EXPECT_EQ(succeeded,
              client.call("APIGetConnectAttr", {client.connection, "102", "0", "FALSE"})[0]);
}

TEST_F(VeltoServerRefusalTest, AReleasedVariableBoundToTwoStatementsTakesBothAlong) {
    WireClient client(port_);
    client.openStatement();
    std::string first = client.statement;
    std::string second = client.allocate(SQL_HANDLE_STMT, client.connection);
    // Both statements bind column 1 to the same variables, 1000 and 1001.
    for (const std::string& statement : {first, second}) {
        ASSERT_EQ(succeeded,
                  client.call("APIExecDirect", {statement, "SELECT naam FROM boring"})[0]);
        client.call("APIBindCol",
                    {statement, "1", "1", "RAPI-RP:1000:3:", "8192", "RAPI-RP:1001:0:0"});
    }
    // A fetch writes into the bound variable, so no statement may keep a binding to a released
    // one. The release names only the variable, yet both statement handles must be invalid
    // afterwards, not just the one that bound it last.
    client.call("RAPI-ReleasePointer", {"RELEASED-RAPI-RP:1000"});
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE), client.call("APIFetch", {first})[0]);
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE), client.call("APIFetch", {second})[0]);
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AValueLargerThanTheServerAllowsIsRefused) {
    WireClient client(port_);
    client.openStatement();
    // The text is 2,000,000 characters long. Running the query and fetching the row succeed; only
    // the request for the value itself is refused, and the place of the text stays empty rather
    // than holding a part of it.
    ASSERT_EQ(succeeded,
              client.call("APIExecDirect", {client.statement, "SELECT hex(zeroblob(1000000))"})[0]);
    ASSERT_EQ(succeeded, client.call("APIFetch", {client.statement})[0]);
    auto reply = client.call("APIGetText", {client.statement, "1", " ", " "});
    EXPECT_NE(succeeded, reply[0]);
    EXPECT_TRUE(reply.at(3).empty());
    EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, client.statement)
                                     .find("Waarde groter dan de server toestaat"));
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AnIdleConnectionIsClosedAfterTheTimeOut) {
    ASSERT_NO_FATAL_FAILURE(startServer("idle-timeout=1"));
    WireClient client(port_);
    client.open();
    // Well past the one second allowed, so that the server has had time to notice and close the
    // connection.
    std::this_thread::sleep_for(2500ms);
    expectEnded(client, "verbinding gesloten na 1 s zonder verzoek");
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AFullServerDropsItsLongestIdleConnectionForANewOne) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=16"));
    std::vector<std::unique_ptr<WireClient>> idle;
    // These take all 16 places, in order of age, so the check after the loop needs one more than
    // there are.
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<WireClient>(port_));
        idle.back()->open();
    }
    expectStillServing();
    // The first one waited longest, and made room.
    expectEnded(*idle.front(), "haar plaats ging naar een nieuwe client");
    // The youngest connection still answers, so the place was not taken from just any idle client.
    EXPECT_NO_THROW(idle.back()->call("APIAllocHandle", {"1", "0", " "}));
}

TEST_F(VeltoServerRefusalTest, AnAddressOutsideThisMachineNeedsTheConfigurationsConsent) {
    signal(SIGKILL);
    // The address is given without an allow-network line.
    std::ofstream(scratch("open.ini")) << "[server]\naddress=0.0.0.0\n[datasources]\nMAIN=\n";
    platform::Process refused = platform::Process::start(
        {VELTO_SERVER_PROGRAM, {scratch("open.ini").string(), "--port", "0"}, {}});
    const pid_t id = refused.id();
    // A server that accepted the address would run on and wait() would not return, so it waits in
    // a thread of its own and the test can give up after ten seconds.
    std::future<int> status = std::async(std::launch::async, [&refused] { return refused.wait(); });
    // Killing the server lets wait() return, without which status.get() below would block for
    // good.
    if (status.wait_for(10s) != std::future_status::ready) {
        ::kill(id, SIGKILL);
        ADD_FAILURE() << "the server listens on 0.0.0.0";
    }
    EXPECT_EQ(1, status.get());
    // The same address with consent is accepted. These lines come before the default address in
    // the configuration, and the first of two equal keys holds.
    ASSERT_NO_FATAL_FAILURE(startServer("address=0.0.0.0\nallow-network=yes"));
}
