// Requests no client may get the server to carry out, sent as a client on
// the wire would: each is refused with a diagnostic, touches no file outside
// the data sources served, and leaves the server serving the next client.
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/tests/velto_server_fixture.h"
#include "velto/remote_text.h"

using namespace velto_server_test;

namespace {

constexpr const char* succeeded = "0";

// A client speaking the frame protocol itself, without the call layer.
class WireClient {
public:
    explicit WireClient(const std::string& port)
        : socket_(platform::TcpSocket::connect("127.0.0.1", std::uint16_t(std::stoi(port)),
                                               platform::Timeout(5000))) {}

    // The reply's result and items: [0] the result, [n] item n.
    std::vector<std::string> call(const std::string& function,
                                  const std::vector<std::string>& items = {}) {
        std::string request = function;
        for (const std::string& item : items)
            request += "\t" + item;
        platform::sendFrame(socket_, request + "\t");
        return RapiCutItems(platform::receiveFrame(socket_, 1u << 26, platform::Timeout(20000)));
    }
    std::string allocate(int type, const std::string& input) {
        auto reply = call("APIAllocHandle", {std::to_string(type), input, " "});
        EXPECT_EQ(succeeded, reply[0]);
        return reply.at(3);
    }
    // An environment for ODBC 3 and a connection handle on it.
    void open() {
        environment = allocate(SQL_HANDLE_ENV, "0");
        EXPECT_EQ(succeeded, call("APISetEnvAttr", {environment, "200", "3", "FALSE"})[0]);
        connection = allocate(SQL_HANDLE_DBC, environment);
    }
    std::string connect(const std::string& text) {
        return call("APIDriverConnect", {connection, "0", text, " ", "0"})[0];
    }
    // Connected to MAIN with a statement handle.
    void openStatement() {
        open();
        ASSERT_EQ(succeeded, connect("DSN=MAIN"));
        statement = allocate(SQL_HANDLE_STMT, connection);
    }
    std::string diagnostic(int type, const std::string& handle) {
        return call("APIGetDiagRec", {std::to_string(type), handle, "1", " ", "0", " "}).at(6);
    }

    std::string environment, connection, statement;

private:
    platform::TcpSocket socket_;
};

class VeltoServerRefusalTest : public VeltoServerTest {
protected:
    void SetUp() override {
        setenv("VELTO_PROBE_MARK", scratch("loaded").c_str(), 1);
        VeltoServerTest::SetUp();
    }
    void TearDown() override {
        VeltoServerTest::TearDown();
        unsetenv("VELTO_PROBE_MARK");
    }
    void expectStillServing() {
        auto remote = manager(remoteName());
        EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*remote, "SELECT COUNT(*) FROM boring"));
    }
    void expectNoFile(const std::string& name) {
        EXPECT_FALSE(std::filesystem::exists(scratch(name))) << name;
    }
    // The text with <dir> for the scratch folder and <probe> for the marking library.
    std::string placed(std::string text) {
        for (auto [placeholder, value] :
             {std::pair<std::string, std::string>{"<dir>", scratch("").string()},
              {"<probe>", VELTO_PROBE_EXTENSION}}) {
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
        WireClient client(port_);
        client.open();
        EXPECT_NE(succeeded, client.connect(placed(each.text))) << each.text;
        EXPECT_NE(std::string::npos,
                  client.diagnostic(SQL_HANDLE_DBC, client.connection).find(each.says))
            << each.text;
    }
    expectNoFile("loaded");
    expectNoFile("other.db");
    expectNoFile("trace.log");
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AServedSourceConnectsWithUserPasswordAndBusyWait) {
    WireClient client(port_);
    client.open();
    EXPECT_EQ(succeeded,
              client.connect(" dsn = main ; UID=geoloog;PWD={g=h};Timeout=5000;FKSupport=1;"));
}

TEST_F(VeltoServerRefusalTest, StatementsThatReachOtherFilesAreRefusedOnSqlite) {
    const std::string statements[] = {
        "ATTACH DATABASE '<dir>attached.db' AS s", "attach/* */'<dir>attached.db' as s",
        "VACUUM INTO '<dir>attached.db'",          "VACUUM main -- copy\n INTO '<dir>attached.db'",
        "SELECT load_extension('<probe>')",        "SELECT \"load_extension\"('<probe>')",
        "SELECT [LOAD_EXTENSION]('<probe>')",
    };
    WireClient client(port_);
    client.openStatement();
    for (const std::string& statement : statements) {
        EXPECT_NE(succeeded, client.call("APIExecDirect", {client.statement, placed(statement)})[0])
            << statement;
        EXPECT_NE(std::string::npos, client.diagnostic(SQL_HANDLE_STMT, client.statement)
                                         .find("wordt door deze server niet uitgevoerd"))
            << statement;
    }
    expectNoFile("attached.db");
    expectNoFile("loaded");
    // Words in strings and comments are data.
    EXPECT_EQ(succeeded, client.call("APIExecDirect", {client.statement,
                                                       "SELECT 'attach' /* load_extension */"})[0]);
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AttributesAndInfoTypesOutsideTheTablesAreRefused) {
    struct Case {
        std::string function;
        std::string attribute;
        std::string value;
        std::string isText;
    };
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
    for (bool connected : {false, true}) {
        for (const Case& each : cases) {
            WireClient client(port_);
            client.open();
            if (connected) {
                ASSERT_EQ(succeeded, client.connect("DSN=MAIN"));
            }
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
    for (const std::string& statement : {first, second}) {
        ASSERT_EQ(succeeded,
                  client.call("APIExecDirect", {statement, "SELECT naam FROM boring"})[0]);
        client.call("APIBindCol",
                    {statement, "1", "1", "RAPI-RP:1000:3:", "8192", "RAPI-RP:1001:0:0"});
    }
    client.call("RAPI-ReleasePointer", {"RELEASED-RAPI-RP:1000"});
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE), client.call("APIFetch", {first})[0]);
    EXPECT_EQ(std::to_string(SQL_INVALID_HANDLE), client.call("APIFetch", {second})[0]);
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AValueLargerThanTheServerAllowsIsRefused) {
    WireClient client(port_);
    client.openStatement();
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
    std::this_thread::sleep_for(2500ms);
    EXPECT_THROW(client.call("APIAllocHandle", {"1", "0", " "}), platform::SocketError);
    expectStillServing();
}

TEST_F(VeltoServerRefusalTest, AFullServerDropsItsLongestIdleConnectionForANewOne) {
    ASSERT_NO_FATAL_FAILURE(startServer("maximum-connections=16"));
    std::vector<std::unique_ptr<WireClient>> idle;
    for (int i = 0; i < 16; ++i) {
        idle.push_back(std::make_unique<WireClient>(port_));
        idle.back()->open();
    }
    expectStillServing();
    // The first one waited longest, and made room.
    EXPECT_THROW(idle.front()->call("APIAllocHandle", {"1", "0", " "}), platform::SocketError);
    EXPECT_NO_THROW(idle.back()->call("APIAllocHandle", {"1", "0", " "}));
}

TEST_F(VeltoServerRefusalTest, AnAddressOutsideThisMachineNeedsTheConfigurationsConsent) {
    signal(SIGKILL);
    std::ofstream(scratch("open.ini")) << "[server]\naddress=0.0.0.0\n[datasources]\nMAIN=\n";
    platform::Process refused = platform::Process::start(
        {VELTO_SERVER_PROGRAM, {scratch("open.ini").string(), "--port", "0"}, {}});
    const pid_t id = refused.id();
    std::future<int> status = std::async(std::launch::async, [&refused] { return refused.wait(); });
    if (status.wait_for(10s) != std::future_status::ready) {
        ::kill(id, SIGKILL);
        ADD_FAILURE() << "the server listens on 0.0.0.0";
    }
    EXPECT_EQ(1, status.get());
    ASSERT_NO_FATAL_FAILURE(startServer("address=0.0.0.0\nallow-network=yes"));
}
