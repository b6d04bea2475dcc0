#include "komvell/data_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "komvell/regular_file.h"
#include "platform/odbc_configuration.h"

namespace komvell {
namespace {

// Opened for appending and closed again, so that it stays as it is.
bool canAppendTo(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return descriptor >= 0 && ::close(descriptor) == 0;
}

// A missing odbc.ini is made in its folder once every data source is in.
bool canMakeIn(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

std::filesystem::path odbcIniOf(DataSourceScope scope) {
    return scope == DataSourceScope::System ? platform::odbcSystemFolder() / "odbc.ini"
                                            : platform::odbcUserDataSourceFile();
}

DataSourceScope scopeOfThisProcess() {
    return geteuid() == 0 ? DataSourceScope::System : DataSourceScope::User;
}

bool checkOdbcIni(DataSourceScope scope, std::string& error) {
    const auto file = odbcIniOf(scope);
    std::error_code lookFailure;
    const bool exists = std::filesystem::exists(file, lookFailure);
    if (exists || lookFailure) {
        if (const std::string problem = regularFileProblem(file); !problem.empty()) {
            error = file.string() + " " + problem;
            return false;
        }
    }
    if (!(exists ? canAppendTo(file)
                 : canMakeIn(file.has_parent_path() ? file.parent_path() : "."))) {
        error = (exists ? "cannot write " : "cannot create ") + file.string() + ": " +
                std::strerror(errno);
        return false;
    }
    return true;
}

void AddDataSource(const std::string& name, const std::string& description,
                   const std::filesystem::path& database, OdbcIniText& odbcIni) {
    odbcIni.setSection(name, {
                                 {"Driver", sqliteDriverName},
                                 {"Description", description},
                                 {"Database", database.string()},
                                 // The driver opens a missing database file as a new, empty one
                                 // otherwise.
                                 {"NoCreat", "1"},
                             });
}

} // namespace komvell
