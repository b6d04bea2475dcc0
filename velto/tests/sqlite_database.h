#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tools/testsupport/odbc_environment.h"
#include "velto/database.h"

// A test with its own ODBC configuration and an open connection to a fresh
// SQLite file in the scratch folder.
class SqliteDatabaseTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        database.SetErrorsInMessageboxes(0);
        database.SetLogFile(logFile().string());
        std::string messages;
        ASSERT_EQ(1, database.Open(connectionString(), &messages, 0)) << messages;
    }
    void TearDown() override { database.Close(nullptr); }

    std::filesystem::path file() const { return scratch("test.db"); }
    std::filesystem::path logFile() const { return scratch("velto.log"); }
    std::string connectionString() const {
        return testsupport::OdbcEnvironment::sqliteConnectionString(file());
    }

    // Runs a statement that must succeed.
    void execute(const std::string& statement) {
        std::string messages;
        ASSERT_EQ(1, database.ExecuteSQL(statement, &messages, 0)) << messages;
    }

    kzlClass_Database database;
};
