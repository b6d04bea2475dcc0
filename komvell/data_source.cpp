#include "komvell/data_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <odbcinst.h>

#include "komvell/regular_file.h"
#include "platform/odbc_configuration.h"

namespace komvell {
namespace {

std::string installerError() {
    DWORD code = 0;
    char message[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD length = 0;
    if (SQLInstallerError(1, &code, message, sizeof message, &length) != SQL_SUCCESS)
        return "unknown ODBC installer error";
    return message;
}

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

bool AddDataSource(const std::string& name, const std::string& description,
                   const std::filesystem::path& database, const std::filesystem::path& odbcIni,
                   std::string& error) {
    // An earlier data source of the name goes first, as the installer's
    // SQLWriteDSNToIni does; a full path names the file to write.
    if (!SQLWritePrivateProfileString(name.c_str(), nullptr, nullptr, odbcIni.c_str())) {
        error = "data source " + name + ": " + installerError();
        return false;
    }
    const std::vector<std::pair<const char*, std::string>> attributes = {
        {"Driver", sqliteDriverName},
        {"Description", description},
        {"Database", database.string()},
        // The driver opens a missing database file as a new, empty one otherwise.
        {"NoCreat", "1"},
    };
    for (const auto& [key, value] : attributes)
        if (!SQLWritePrivateProfileString(name.c_str(), key, value.c_str(), odbcIni.c_str())) {
            error = "data source " + name + ": " + installerError();
            return false;
        }
    return true;
}

} // namespace komvell
