#include "tools/testsupport/odbc_environment.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace testsupport {
namespace {

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restoreEnvironment(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

OdbcEnvironment::OdbcEnvironment()
    : previousSystemIni_(environmentValue("ODBCSYSINI")),
      previousUserIni_(environmentValue("ODBCINI")) {
    folder_.write("odbcinst.ini", std::string("[") + sqliteDriver + "]\n" +
                                      "Driver=" SUITE_SQLITE_ODBC_DRIVER "\n\n" + "[" +
                                      postgresDriver + "]\n" +
                                      "Driver=" SUITE_POSTGRES_ODBC_DRIVER "\n");
    folder_.write("odbc.ini", "");
    setenv("ODBCSYSINI", folder_.path().c_str(), 1);
    setenv("ODBCINI", folder_.file("odbc.ini").c_str(), 1);
}

OdbcEnvironment::~OdbcEnvironment() {
    restoreEnvironment("ODBCSYSINI", previousSystemIni_);
    restoreEnvironment("ODBCINI", previousUserIni_);
}

void OdbcEnvironment::appendDataSource(const std::string& text) {
    std::ofstream out(folder_.file("odbc.ini"), std::ios::app);
    out << text << "\n";
    if (!out)
        throw std::runtime_error("cannot write odbc.ini");
}

void OdbcEnvironment::addSqliteDataSource(const std::string& name,
                                          const std::filesystem::path& database) {
    appendDataSource("[" + name + "]\nDriver=" + sqliteDriver + "\nDatabase=" + database.string() +
                     "\n");
}

void OdbcEnvironment::addPostgresDataSource(const std::string& name,
                                            const PostgresCluster& cluster) {
    appendDataSource("[" + name + "]\nDriver=" + postgresDriver + "\nServername=" + cluster.host +
                     "\nPort=" + std::to_string(cluster.port) + "\nDatabase=" + cluster.database +
                     "\nUserName=" + cluster.user + "\n");
}

std::string OdbcEnvironment::sqliteConnectionString(const std::filesystem::path& database) {
    return std::string("DRIVER=") + sqliteDriver + ";Database=" + database.string() + ";";
}

std::string OdbcEnvironment::postgresConnectionString(const PostgresCluster& cluster) {
    return std::string("DRIVER={") + postgresDriver + "};Server=" + cluster.host +
           ";Port=" + std::to_string(cluster.port) + ";Database=" + cluster.database +
           ";UID=" + cluster.user + ";";
}

} // namespace testsupport
