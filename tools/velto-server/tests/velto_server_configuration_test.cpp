/*
 * Runs the server program as a child process on small configuration files written per case, and
 * checks how it ends: its exit status, what it prints on standard error and what it leaves on
 * disk. The fixture registers the data source MAIN first, so a file naming MAIN cannot be refused
 * for lack of that source. The tests only prepare files and compare; one helper starts the
 * process, bounds the wait and hands back the outcome.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/temporary_folder.h"

// velto-server refuses to start on a configuration it does not understand
// wholly, naming what it does not understand, and writes its port file only
// where it was told: it would otherwise listen and serve nothing, or write
// through a link into another user's folder.
namespace {

using namespace std::chrono_literals;

class VeltoServerConfigurationTest : public testsupport::OdbcTest {
protected:
    void SetUp() override { odbc().addSqliteDataSource("MAIN", scratch("MAIN.db")); }

    struct Outcome {
        bool ended = false;
        int status = -1;
        std::string errors;
    };
    // The server started on the configuration; one that still runs after
    // a minute serves and is stopped.
    Outcome start(const std::filesystem::path& config, const std::filesystem::path& portFile) {
        const std::filesystem::path errors = scratch("errors.txt");
        const int descriptor =
            ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Port 0 lets the system pick a free port, so a server that does start cannot collide with
        // another one.
        platform::Command command{
            VELTO_SERVER_PROGRAM,
            {config.string(), "--port", "0", "--port-file", portFile.string()},
            {}};
        command.errorDescriptor = descriptor;
        platform::Process server = platform::Process::start(command);
        ::close(descriptor);
        const pid_t id = server.id();
        // The wait blocks, so it runs on a second thread and this one can give up after 60 s. A
        // server still running is killed first, since get() would otherwise never return. The
        // lambda holds server by reference, so get() must also come before server goes out of
        // scope.
        std::future<int> status =
            std::async(std::launch::async, [&server] { return server.wait(); });
        Outcome outcome;
        outcome.ended = status.wait_for(60s) == std::future_status::ready;
        if (!outcome.ended)
            ::kill(id, SIGKILL);
        outcome.status = status.get();
        outcome.errors = testsupport::TemporaryFolder::read(errors);
        return outcome;
    }
};

TEST_F(VeltoServerConfigurationTest, AConfigurationItDoesNotUnderstandIsRefusedNamingTheLine) {
    std::string garbage(4096, '\0');
    // The fixed seed gives the same bytes on each run. The remainder plus one lies between 1 and
    // 255, so the text holds no zero byte.
    std::mt19937 random(112);
    for (char& byte : garbage)
        byte = char(random() % 255 + 1);
    garbage[0] = 'x';
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"random bytes", garbage, "regel 1 ("},
        {"empty", "", "noemt geen gegevensbron"},
        {"misspelt key", "[server]\nmaximum-conections=5\n[datasources]\nMAIN=\n",
         "regel 2 (\"maximum-conections=5\") is een onbekende sleutel in [server]"},
        {"misspelt section", "[server]\nport=0\n[datasource]\nMAIN=\n",
         "regel 3 (\"[datasource]\") is een onbekende sectie"},
        {"key before a section", "port=0\n[datasources]\nMAIN=\n",
         "regel 1 (\"port=0\") staat voor de eerste sectie"},
        {"unknown data source", "[datasources]\nMIAN=\n", "MIAN, een gegevensbron die unixODBC"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the server starts.
        std::ofstream(scratch("server.ini"), std::ios::binary | std::ios::trunc) << refused.text;
        const Outcome outcome = start(scratch("server.ini"), scratch("port"));
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.errors.find(refused.reason), std::string::npos) << outcome.errors;
        EXPECT_FALSE(std::filesystem::exists(scratch("port")));
    }
    std::filesystem::create_directories(scratch("map.ini"));
    const Outcome folder = start(scratch("map.ini"), scratch("port"));
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.errors.find("het is een map"), std::string::npos) << folder.errors;
}

TEST_F(VeltoServerConfigurationTest, APortFileLinkedToNothingIsRefused) {
    std::ofstream(scratch("server.ini"), std::ios::binary) << "[datasources]\nMAIN=\n";
    std::filesystem::create_directories(scratch("elders"));
    // The folder elders exists but the file port in it does not, so writing through the link could
    // create it there. The last check looks for exactly that file.
    std::filesystem::create_symlink(scratch("elders") / "port", scratch("port"));
    const Outcome outcome = start(scratch("server.ini"), scratch("port"));
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("which does not exist"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(std::filesystem::exists(scratch("elders") / "port"));
}

} // namespace
