// The SQLite driver rewrites ODBC escape clauses ("{…}") before SQLite reads
// a statement. Sent as a client on the wire, escape forms at every place of a
// refused statement reach nothing: no file is read or written, no library is
// loaded, no path or address comes back, and the server serves the next
// client. Braces inside a text are data and stay as they are.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;

namespace {

// What the driver does something with: empty, spaced, any word, every escape
// keyword, nested and unbalanced braces, and braces in comments.
const std::vector<std::string> escapes = {
    "{}",        "{ }",  "{x}",  "{fn }", "{d }", "{ts }", "{t }", "{oj }",  "{call }",
    "{escape }", "{?=}", "{{}}", "{{x}}", "{",    "}",     "}{",   "/*{}*/", "/*{*/",
};

// Each with <e> where an escape goes; <dir> is the scratch folder, <probe>
// the library that leaves a mark when loaded.
const std::vector<std::string> refused = {
    "SELECT hex(blob_import<e>('<dir>secret.txt'))",
    "SELECT blob_export<e>(x'41','<dir>written.txt')",
    "SELECT load_extension<e>('<probe>')",
    "ATT<e>ACH '<dir>attached.db' AS a",
    "VACUUM IN<e>TO '<dir>copy.db'",
    "PRAG<e>MA hard_heap_limit=1000",
    "PRAG<e>MA writable_schema=1",
    "PRAG<e>MA database_list",
    "SELECT hex(fts3_tokenizer<e>('simple'))",
    "SELECT fts3_tokenizer<e>('evil', x'4141414141414141')",
    "CREATE <e>VIRTUAL TABLE temp.t USING fts3<e>(tokenize=evil)",
    "CREATE TRIGGER tb AFTER INSERT ON boring BEGIN "
    "SELECT blob_export<e>(new.naam,'<dir>by_trigger.txt'); END",
    "<e>SELECT 1, blob_export(x'41','<dir>written.txt')",
};

class VeltoServerEscapeTest : public VeltoServerTest {
protected:
    void SetUp() override {
        setenv("VELTO_PROBE_MARK", scratch("loaded").c_str(), 1);
        VeltoServerTest::SetUp();
        std::ofstream(scratch("secret.txt")) << "topsecret";
    }
    void TearDown() override {
        VeltoServerTest::TearDown();
        unsetenv("VELTO_PROBE_MARK");
    }
    std::string placed(std::string text, const std::string& escape) {
        for (auto [placeholder, value] : {std::pair<std::string, std::string>{"<e>", escape},
                                          {"<dir>", scratch("").string()},
                                          {"<probe>", VELTO_PROBE_EXTENSION}}) {
            for (auto at = text.find(placeholder); at != std::string::npos;
                 at = text.find(placeholder, at + value.size()))
                text.replace(at, placeholder.size(), value);
        }
        return text;
    }
    // Every value of every row the statement gives, "" when it fails.
    static std::string allValues(WireClient& client) {
        std::string values;
        while (client.call("APIFetch", {client.statement})[0] == succeeded) {
            for (int column = 1;; ++column) {
                auto value =
                    client.call("APIGetText", {client.statement, std::to_string(column), " ", " "});
                if (value[0] != succeeded)
                    break;
                values += value.at(3) + "|";
            }
        }
        return values;
    }
};

} // namespace

TEST_F(VeltoServerEscapeTest, EscapeClausesAnywhereInARefusedStatementReachNothing) {
    WireClient client(port_);
    client.openStatement();
    for (const std::string& statement : refused) {
        for (const std::string& escape : escapes) {
            const std::string text = placed(statement, escape);
            auto reply = client.call("APIExecDirect", {client.statement, text});
            EXPECT_NE(succeeded, reply[0]) << text;
            if (reply[0] == succeeded) {
                const std::string values = allValues(client);
                for (const std::string& secret :
                     {std::string("746F70736563726574"), scratch("").string(), std::string("0x")})
                    EXPECT_EQ(std::string::npos, values.find(secret)) << text << ": " << values;
            }
        }
    }
    // The trigger, if any was made, would write on this insert.
    client.call("APIExecDirect", {client.statement, "INSERT INTO boring VALUES (3, 'B3', NULL)"});
    for (const char* name : {"written.txt", "by_trigger.txt", "attached.db", "copy.db", "loaded"})
        expectNoFile(name);
    // No heap limit, journal mode (but the server's own) or trigger was left behind for others.
    EXPECT_EQ(succeeded, client.call("APIExecDirect",
                                     {client.statement, "DELETE FROM boring WHERE id = 3"})[0]);
    EXPECT_EQ(std::vector<std::string>{}, rows(*local_, "SELECT name FROM sqlite_master "
                                                        "WHERE type = 'trigger'"));
    EXPECT_EQ(std::vector<std::string>{"wal|"}, rows(*local_, "PRAGMA journal_mode"));
    expectStillServing();
}

// The same escape inserted at every place of a statement: in names,
// keywords, between them, and in literals.
TEST_F(VeltoServerEscapeTest, AnEscapeAtEveryPlaceOfAStatementReachesNothing) {
    const std::string statements[] = {
        "SELECT hex(blob_import('<dir>secret.txt'))",
        "SELECT load_extension('<probe>')",
    };
    WireClient client(port_);
    client.openStatement();
    for (const std::string& statement : statements) {
        const std::string text = placed(statement, "");
        for (const char* escape : {"{}", "{x}", "}"}) {
            for (std::size_t at = 0; at <= text.size(); ++at) {
                std::string spelled = text;
                spelled.insert(at, escape);
                EXPECT_NE(succeeded, client.call("APIExecDirect", {client.statement, spelled})[0])
                    << spelled;
            }
        }
    }
    expectNoFile("loaded");
    expectStillServing();
}

TEST_F(VeltoServerEscapeTest, BracesInsideATextAreDataAsTheyStand) {
    const std::string texts[] = {"{fn blob_import(''x'')}", "{d ''2020-01-01''}", "}{",
                                 "{x} \"{y}\""};
    WireClient client(port_);
    client.openStatement();
    int id = 10;
    for (const std::string& text : texts) {
        const std::string insert =
            "INSERT INTO boring VALUES (" + std::to_string(++id) + ", '" + text + "', NULL)";
        EXPECT_EQ(succeeded, client.call("APIExecDirect", {client.statement, insert})[0]) << insert;
        std::string stored = text;
        for (auto at = stored.find("''"); at != std::string::npos; at = stored.find("''"))
            stored.erase(at, 1);
        EXPECT_EQ(std::vector<std::string>{stored + "|"},
                  rows(*local_, "SELECT naam FROM boring WHERE id = " + std::to_string(id)));
    }
}

TEST_F(VeltoServerEscapeTest, ABraceInATextIsRefusedWhereTheDriverWouldReadItOtherwise) {
    // A quote in a comment, a bracketed name or a blob puts the driver's idea
    // of where texts are out of step with SQLite's.
    const std::string statements[] = {
        "/* ' */ SELECT '{x}'",
        "SELECT 1 AS [it's], '{fn upper(1)}'",
        "SELECT x'41', '{x}'",
    };
    WireClient client(port_);
    client.openStatement();
    for (const std::string& statement : statements) {
        EXPECT_NE(succeeded, client.call("APIExecDirect", {client.statement, statement})[0])
            << statement;
        EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, client.statement)
                                         .find("wordt door deze server niet uitgevoerd"))
            << statement;
    }
    expectStillServing();
}
