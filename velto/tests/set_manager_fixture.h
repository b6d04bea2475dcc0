#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"
#include "velto/set_manager.h"

// A test with its own ODBC configuration and SQLite files in the scratch
// folder: a main database and two clones, each known as a data source.
class SetManagerTest : public testsupport::OdbcTest {
public:
    // Runs statements that must succeed on one data source.
    static void run(kzlClass_SetManager& on, std::initializer_list<std::string> statements,
                    long databaseIndex = 1) {
        for (const std::string& statement : statements) {
            std::string errors;
            ASSERT_EQ(1, on.Statement(statement, 0, &errors, databaseIndex)) << errors;
        }
    }

protected:
    void SetUp() override {
        for (const char* name : {"MAIN", "CLONE1", "CLONE2"})
            odbc().addSqliteDataSource(name, file(name));
    }

    std::filesystem::path file(const std::string& name) const { return scratch(name + ".db"); }
    std::filesystem::path logFile() const { return scratch("velto.log"); }
    std::string connectionString(const std::string& name) const {
        return testsupport::OdbcEnvironment::sqliteConnectionString(file(name));
    }

    // A manager on MAIN without message boxes, logging to the scratch log.
    std::unique_ptr<kzlClass_SetManager> manager(const std::string& dataSource = "MAIN") const {
        return std::make_unique<kzlClass_SetManager>(dataSource, nullptr, 0, 15, 0,
                                                     logFile().string());
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};
