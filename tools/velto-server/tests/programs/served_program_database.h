#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/message_sink.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"
#include "tools/velto-server/tests/velto_server_process.h"

namespace velto_server_test {

// One ODBC configuration for the whole test program, which the server is
// started with: the driver manager keeps the first configuration it was
// shown, so every test names its data sources anew.
inline testsupport::OdbcEnvironment& ProgramsOdbc() {
    static testsupport::OdbcEnvironment odbc;
    return odbc;
}

// A data source name no test of this program used before.
inline std::string NewDataSourceName(const std::string& stem) {
    static int count = 0;
    return stem + "_" + std::to_string(++count);
}

// A new pair of program databases made by data/programdb/create, one of
// them served by velto-server as a data source of its own.
class ServedProgramDatabase {
public:
    // file: "talvenor_main" (central) or "talvenor_user" (local).
    void Start(const std::string& file) {
        ProgramsOdbc();
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, folder_.path().string()}), 0);
        file_ = folder_.file(file + ".db");
        dataSource_ = NewDataSourceName(file);
        ProgramsOdbc().addSqliteDataSource(dataSource_, file_);
        ASSERT_NO_FATAL_FAILURE(server_.start(folder_.path(), "", {dataSource_}));
    }

    // The module on the database file, as the program connects it.
    std::unique_ptr<kzlClass_ProgrammaDatabase> ConnectLocal(platform::MessageSink* messages) {
        auto database = std::make_unique<kzlClass_ProgrammaDatabase>("", file_.string(), nullptr, 0,
                                                                     15, 0, "", 0, messages);
        EXPECT_EQ(database->IsConnected(), 1);
        return database;
    }
    // The module on the served database. Its own source text names no
    // server, so the module is connected through the library as a data
    // source on a remote server; it then counts as not connected for the
    // module's own checks.
    std::unique_ptr<kzlClass_ProgrammaDatabase> ConnectRemote(platform::MessageSink* messages) {
        auto database = std::make_unique<kzlClass_ProgrammaDatabase>(
            "", "", nullptr, 1, 15, 0, LogFile().string(), 0, messages);
        EXPECT_EQ(database->SetNewDSNName(server_.remoteName(dataSource_), 1, ""), 1);
        return database;
    }

    const std::filesystem::path& File() const { return file_; }
    // The connection log of the remote module: a statement the server
    // refused leaves an error line there, shown to the user or not.
    std::filesystem::path LogFile() const { return folder_.file("velto.log"); }
    std::string Log() const {
        std::ifstream in(LogFile());
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

private:
    testsupport::TemporaryFolder folder_;
    std::filesystem::path file_;
    std::string dataSource_;
    VeltoServerProcess server_;
};

} // namespace velto_server_test
