/*
 * Gives a test its own ODBC configuration by writing ini files and pointing ODBCSYSINI and ODBCINI
 * at their folders while an object lives. The constructor saves both variables and the destructor
 * puts them back. Data sources are appended to the object's odbc.ini, and after each change the
 * driver manager is made to forget what it has read. The variables belong to the whole process, so
 * the object constructed last decides what they name.
 */
#include "tools/testsupport/odbc_environment.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <odbcinst.h>

namespace testsupport {
namespace {

// Keeps an unset variable (nullopt) apart from one set to an empty text, so that restoring can
// unset it again.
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

// unixODBC reads ODBCSYSINI once a process, so the drivers' folder is one
// for the whole process: it goes when the process ends.
const TemporaryFolder& processDriverFolder() {
    static const TemporaryFolder folder;
    // Runs on the first call only, after the folder exists. If a write throws, the static stays
    // uninitialised and the next call tries again.
    static const bool written = [] {
        folder.write("odbcinst.ini", std::string("[") + OdbcEnvironment::sqliteDriver + "]\n" +
                                         "Driver=" SUITE_SQLITE_ODBC_DRIVER "\n\n" + "[" +
                                         OdbcEnvironment::postgresDriver + "]\n" +
                                         "Driver=" SUITE_POSTGRES_ODBC_DRIVER "\n");
        folder.write("odbc.ini", "");
        return true;
    }();
    (void)written;
    return folder;
}

// unixODBC keeps the values it read from the configuration files for 20 s
// or more, and forgets them all when a file is written through it: removing
// a section that no file holds writes nothing else.
bool forgetReadConfiguration() {
    const std::string file = processDriverFolder().file("odbc.ini").string();
    // A null key asks for the removal of the whole section. The result is false when the file
    // cannot be written, and then the values read earlier may still be in use.
    return SQLWritePrivateProfileString("varnholt-test-nothing", nullptr, nullptr, file.c_str());
}

void forgetReadConfigurationOrThrow() {
    if (!forgetReadConfiguration())
        throw std::runtime_error("the driver manager cannot write the system's odbc.ini");
}

} // namespace

OdbcEnvironment::OdbcEnvironment()
    : previousSystemIni_(environmentValue("ODBCSYSINI")),
      previousUserIni_(environmentValue("ODBCINI")) {
    // Both files exist and are empty before the variables name them. Forgetting comes last, so
    // that the next read takes the new files.
    folder_.write("odbc.ini", "");
    processDriverFolder().write("odbc.ini", "");
    setenv("ODBCSYSINI", processDriverFolder().path().c_str(), 1);
    setenv("ODBCINI", folder_.file("odbc.ini").c_str(), 1);
    forgetReadConfigurationOrThrow();
}

OdbcEnvironment::~OdbcEnvironment() {
    restoreEnvironment("ODBCSYSINI", previousSystemIni_);
    restoreEnvironment("ODBCINI", previousUserIni_);
    // An exception must not leave a destructor, so a failed write is swallowed here and the result
    // of the last call is not looked at.
    try {
        processDriverFolder().write("odbc.ini", "");
    } catch (const std::exception&) {
        // The next configuration empties it again.
    }
    forgetReadConfiguration();
}

const std::filesystem::path& OdbcEnvironment::driverFolder() {
    return processDriverFolder().path();
}

void OdbcEnvironment::appendDataSource(const std::string& text) {
    {
        // The inner block closes the file, and with that flushes it, before the configuration is
        // forgotten; the next read then finds the new section.
        std::ofstream out(folder_.file("odbc.ini"), std::ios::app);
        out << text << "\n";
        if (!out)
            throw std::runtime_error("cannot write odbc.ini");
    }
    forgetReadConfigurationOrThrow();
}

void OdbcEnvironment::addSqliteDataSource(const std::string& name,
                                          const std::filesystem::path& database) {
    // Each data source is a section of its own. Its Driver line repeats the section name in
    // odbcinst.ini, by which the driver manager finds the library.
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
    // The braces mark the driver's name, which holds a space, as one value.
    return std::string("DRIVER={") + postgresDriver + "};Server=" + cluster.host +
           ";Port=" + std::to_string(cluster.port) + ";Database=" + cluster.database +
           ";UID=" + cluster.user + ";";
}

} // namespace testsupport
