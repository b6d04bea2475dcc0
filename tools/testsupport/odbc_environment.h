#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/temporary_folder.h"

namespace testsupport {

// An ODBC configuration of the test's own: odbc.ini in its folder holds the
// data sources a test adds (ODBCINI); odbcinst.ini names the SQLite3 and
// PostgreSQL drivers by full path beside the system's odbc.ini, empty at the
// object's start and end (ODBCSYSINI, a folder for the whole process: the
// driver manager reads that variable once). Both point there for the
// object's lifetime, and the values read from earlier files are forgotten,
// except the driver of a data source name, which the driver manager keeps.
class OdbcEnvironment {
public:
    static constexpr const char* sqliteDriver = "SQLite3";
    static constexpr const char* postgresDriver = "PostgreSQL Unicode";

    OdbcEnvironment();
    ~OdbcEnvironment();
    OdbcEnvironment(const OdbcEnvironment&) = delete;
    OdbcEnvironment& operator=(const OdbcEnvironment&) = delete;

    const std::filesystem::path& folder() const { return folder_.path(); }
    static const std::filesystem::path& driverFolder();

    void addSqliteDataSource(const std::string& name, const std::filesystem::path& database);
    void addPostgresDataSource(const std::string& name, const PostgresCluster& cluster);

    static std::string sqliteConnectionString(const std::filesystem::path& database);
    static std::string postgresConnectionString(const PostgresCluster& cluster);

private:
    void appendDataSource(const std::string& text);

    TemporaryFolder folder_;
    std::optional<std::string> previousSystemIni_;
    std::optional<std::string> previousUserIni_;
};

// Test fixture with its own ODBC configuration and a scratch folder.
class OdbcTest : public ::testing::Test {
protected:
    OdbcEnvironment& odbc() { return odbc_; }
    std::filesystem::path scratch(const std::string& name) const { return odbc_.folder() / name; }

private:
    OdbcEnvironment odbc_;
};

} // namespace testsupport
