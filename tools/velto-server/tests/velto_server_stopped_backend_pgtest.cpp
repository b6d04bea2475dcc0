// A PostgreSQL backend that stops answering (SIGSTOP) cannot take a cancel:
// the server's own call on it still ends at the statement time-out, and a
// client that goes while its backend is stopped frees its place at once.
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"
#include "tools/velto-server/tests/velto_server_process.h"
#include "tools/velto-server/tests/wire_client.h"

using namespace velto_server_test;
using namespace std::chrono_literals;

namespace {

// The backend, stopped while the object lives.
class StoppedBackend {
public:
    // SIGSTOP cannot be caught or ignored: the process freezes where it is, while its sockets stay
    // open, so the other side sees silence and not a closed connection.
    explicit StoppedBackend(pid_t backend) : backend_(backend) { ::kill(backend_, SIGSTOP); }
    ~StoppedBackend() { ::kill(backend_, SIGCONT); }
    // A copy would send SIGCONT when it is destroyed and wake the backend while the first object
    // still counts on it being stopped.
    StoppedBackend(const StoppedBackend&) = delete;
    StoppedBackend& operator=(const StoppedBackend&) = delete;

private:
    pid_t backend_;
};

// The server is not started in SetUp, because each test gives it settings of its own. MAIN is a
// SQLite source that can be used without any PostgreSQL backend.
class VeltoServerStoppedBackendTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        cluster_ = testsupport::PostgresCluster::freshDatabase("velto_server_stopped");
        ASSERT_NE(0, cluster_.port);
        odbc().addPostgresDataSource("PG", cluster_);
        odbc().addSqliteDataSource("MAIN", scratch("main.db"));
    }

    // The backend that serves the client's connection to PG.
    static pid_t backendOf(WireClient& client) {
        // The backend is asked for its own process id, which can be signalled because the cluster
        // runs on the test's machine. The statement is freed afterwards, so this query leaves no
        // cursor behind on the connection.
        const std::string statement = client.allocate(SQL_HANDLE_STMT, client.connection);
        EXPECT_EQ(succeeded,
                  client.call("APIExecDirect", {statement, "SELECT pg_backend_pid()"})[0]);
        EXPECT_EQ(succeeded, client.call("APIFetch", {statement})[0]);
        const std::string backend = client.call("APIGetText", {statement, "1", " ", " "}).at(3);
        EXPECT_EQ(succeeded, client.call("APIFreeHandle", {"3", statement})[0]);
        return pid_t(std::stol(backend));
    }

    testsupport::PostgresCluster cluster_;
    VeltoServerProcess server_;
};

} // namespace

TEST_F(VeltoServerStoppedBackendTest, AStatementOnAStoppedBackendEndsAtTheServersTimeOut) {
    ASSERT_NO_FATAL_FAILURE(server_.start(scratch(""), "statement-timeout=2", {"PG"}));
    // The client waits 60 s for a reply, far beyond the server's 2 s, so the server's limit is the
    // one that is met first.
    WireClient client(server_.port(), platform::Timeout(60000));
    client.open();
    ASSERT_EQ(succeeded, client.connect("DSN=PG"));
    const pid_t backend = backendOf(client);
    client.statement = client.allocate(SQL_HANDLE_STMT, client.connection);
    // Declared outside the thread, so the backend stays stopped after the thread ends and while
    // the diagnostic is fetched.
    std::optional<StoppedBackend> stopped;
    // The backend stops once the statement has reached it.
    std::thread stopper([&] {
        // The sleep of 1 s would end within the limit of 2 s. Stopped after 300 ms it cannot end,
        // so the time-out can only come from the stop.
        std::this_thread::sleep_for(300ms);
        stopped.emplace(backend);
    });
    std::vector<std::string> reply;
    // An exception that left the test before the join would destroy a running thread and end the
    // whole program, so it is caught and recorded first.
    try {
        reply = client.call("APIExecDirect", {client.statement, "SELECT pg_sleep(1)"});
    } catch (const platform::SocketError& error) {
        ADD_FAILURE() << "no answer: " << error.what();
    }
    stopper.join();
    ASSERT_FALSE(reply.empty());
    EXPECT_NE(succeeded, reply[0]);
    // Item 4 of the reply is the SQLSTATE, HYT00 for an expired time-out, and item 6 the message,
    // which must name the limit of 2 s.
    const auto diagnostic =
        client.call("APIGetDiagRec", {"3", client.statement, "1", " ", "0", " "});
    EXPECT_EQ("HYT00", diagnostic.at(4)) << diagnostic.at(6);
    EXPECT_NE(std::string::npos, diagnostic.at(6).find("de tijdslimiet van 2 s"))
        << diagnostic.at(6);
}

TEST_F(VeltoServerStoppedBackendTest, AClientThatGoesWhileItsBackendIsStoppedFreesItsPlace) {
    // With one place, the newcomer gets in only when the first client's place is free. The
    // statement limit of 600 s outlasts the newcomer's wait of 120 s, so it cannot be what frees
    // the place.
    ASSERT_NO_FATAL_FAILURE(server_.start(
        scratch(""), "statement-timeout=600\nmaximum-connections=1\nrequest-timeout=60",
        {"PG", "MAIN"}));
    // Gone in the middle of a statement, and gone between calls with a
    // transaction and a cursor open.
    for (const bool inACall : {true, false}) {
        // It outlives the client's block, so the backend is still stopped when the client has gone
        // and the newcomer connects. It is continued at the end of each pass.
        std::optional<StoppedBackend> stopped;
        {
            WireClient client(server_.port(), platform::Timeout(1000));
            client.open();
            ASSERT_EQ(succeeded, client.connect("DSN=PG"));
            const pid_t backend = backendOf(client);
            client.statement = client.allocate(SQL_HANDLE_STMT, client.connection);
            if (inACall) {
                std::thread stopper([&] {
                    std::this_thread::sleep_for(300ms);
                    stopped.emplace(backend);
                });
                // The backend stops at 300 ms and the client gives up after 1 s without a reply.
                // The macro catches the exception, so the join below is reached.
                EXPECT_THROW(client.call("APIExecDirect", {client.statement, "SELECT pg_sleep(1)"}),
                             platform::SocketError);
                stopper.join();
            } else {
                // Both replies are in before the backend is stopped, so no thread is needed here.
                // None of the 1000 rows is fetched.
                for (const char* statement : {"BEGIN", "SELECT generate_series(1, 1000)"})
                    ASSERT_EQ(succeeded,
                              client.call("APIExecDirect", {client.statement, statement})[0]);
                stopped.emplace(backend);
            }
        }
        // The one place is the newcomer's, on the SQLite source.
        WireClient newcomer(server_.port(), platform::Timeout(120000));
        newcomer.open();
        ASSERT_EQ(succeeded, newcomer.connect("DSN=MAIN")) << (inACall ? "in a call" : "between");
        newcomer.statement = newcomer.allocate(SQL_HANDLE_STMT, newcomer.connection);
        // A statement must run too: the newcomer is served and not merely let in.
        EXPECT_EQ(succeeded, newcomer.call("APIExecDirect", {newcomer.statement, "SELECT 1"})[0]);
    }
}
