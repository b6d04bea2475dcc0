#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/velto-server/tests/velto_server_process.h"
#include "velto/database.h"
#include "velto/empty_recordset.h"
#include "velto/remote_socket_client.h"
#include "velto/set_manager.h"

namespace velto_server_test {

using namespace std::chrono_literals;

constexpr std::size_t maximumMessage = 65536;
constexpr std::size_t maximumValue = 16384;

// A velto-server on a free loopback port serving MAIN (not SECRET), both
// SQLite files in the scratch folder.
class VeltoServerTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        for (const char* name : {"MAIN", "SECRET"})
            odbc().addSqliteDataSource(name, scratch(std::string(name) + ".db"));
        ASSERT_NO_FATAL_FAILURE(startServer(""));
        local_ = manager("MAIN");
        run(*local_,
            {"CREATE TABLE boring (id INTEGER, naam TEXT, opmerking TEXT)",
             "INSERT INTO boring VALUES (1, 'B1', NULL)",
             "INSERT INTO boring VALUES (2, 'caf\xE9\tterras', '" + std::string(300, 'z') + "')"});
    }
    void TearDown() override {
        SetRemoteClientFactory(nullptr);
        server_.stop();
    }

    // A server with the test's configuration and the lines given for its
    // [server] section (before its own); one started before is stopped. Every
    // client of a test comes from one address, which may take every place
    // unless the lines say otherwise.
    void startServer(const std::string& serverLines) {
        server_.start(scratch(""),
                      serverLines + "\nmaximum-message=" + std::to_string(maximumMessage) +
                          "\nmaximum-value=" + std::to_string(maximumValue) +
                          "\nmaximum-connections-per-address=1000",
                      {"MAIN"});
        port_ = server_.port();
    }

    void signal(int number) { server_.signal(number); }

    std::string remoteName(const std::string& dataSource = "MAIN") const {
        return server_.remoteName(dataSource);
    }
    std::unique_ptr<kzlClass_SetManager> manager(const std::string& dataSource) const {
        return std::make_unique<kzlClass_SetManager>(dataSource, nullptr, 0, 15, 0,
                                                     scratch("velto.log").string());
    }
    static void run(kzlClass_SetManager& on, std::initializer_list<std::string> statements) {
        for (const std::string& statement : statements) {
            std::string errors;
            ASSERT_EQ(1, on.Statement(statement, 0, &errors, 1)) << statement << "\n" << errors;
        }
    }
    // Every row as "value|value|…", NULL as <NULL>.
    static std::vector<std::string> rows(kzlClass_SetManager& on, const std::string& query,
                                         std::string* errors = nullptr) {
        std::vector<std::string> result;
        kzlClass_EmptyRecordset* set = on.Query(query, 0, errors, 1);
        if (!set)
            return {"<no result>"};
        for (; !set->IsEOF(); set->MoveNext()) {
            std::string row;
            for (long column = 0; column < set->GetAantalMembers(); ++column)
                row += (set->IsFieldNull(int(column)) ? "<NULL>" : set->GetMember(column)) + "|";
            result.push_back(row);
        }
        on.CloseQuery(set);
        return result;
    }

    // A new client is served within the time (the place it needs may still be held).
    bool servedWithin(std::chrono::seconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        do {
            auto remote = manager(remoteName());
            if (rows(*remote, "SELECT COUNT(*) FROM boring") == std::vector<std::string>{"2|"})
                return true;
            std::this_thread::sleep_for(200ms);
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    void expectStillServing() {
        auto remote = manager(remoteName());
        EXPECT_EQ(std::vector<std::string>{"2|"}, rows(*remote, "SELECT COUNT(*) FROM boring"));
    }
    void expectNoFile(const std::string& name) const {
        EXPECT_FALSE(std::filesystem::exists(scratch(name))) << name;
    }

    // A query finds no server, and a statement says why.
    static void expectNotConnected(kzlClass_SetManager& remote) {
        EXPECT_EQ(std::vector<std::string>{"<no result>"}, rows(remote, "SELECT 1"));
        std::string errors;
        EXPECT_EQ(0, remote.Statement("DELETE FROM boring", 0, &errors, 1));
        EXPECT_NE(std::string::npos, errors.find("State: 08S01 - ##NOT CONNECTED TO SERVER##"))
            << errors;
    }

    std::string port_;
    VeltoServerProcess server_;
    std::unique_ptr<kzlClass_SetManager> local_;
};

} // namespace velto_server_test
