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

// The installer works on the system or the user odbc.ini by its config mode;
// this puts the mode back to its default when the registration is done.
class ConfigMode {
public:
    explicit ConfigMode(DataSourceScope scope) {
        SQLSetConfigMode(scope == DataSourceScope::System ? ODBC_SYSTEM_DSN : ODBC_USER_DSN);
    }
    ~ConfigMode() { SQLSetConfigMode(ODBC_BOTH_DSN); }
    ConfigMode(const ConfigMode&) = delete;
    ConfigMode& operator=(const ConfigMode&) = delete;
};

std::filesystem::path odbcIniOf(DataSourceScope scope) {
    return scope == DataSourceScope::System ? platform::odbcSystemFolder() / "odbc.ini"
                                            : platform::odbcUserDataSourceFile();
}

} // namespace

DataSourceScope scopeOfThisProcess() {
    return geteuid() == 0 ? DataSourceScope::System : DataSourceScope::User;
}

bool prepareOdbcIni(DataSourceScope scope, std::string& error) {
    const auto file = odbcIniOf(scope);
    std::error_code lookFailure;
    const bool exists = std::filesystem::exists(file, lookFailure);
    if (exists || lookFailure) {
        if (const std::string problem = regularFileProblem(file); !problem.empty()) {
            error = file.string() + " " + problem;
            return false;
        }
    }
    // Opened for appending, so that an existing file stays as it is.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = (exists ? "cannot write " : "cannot create ") + file.string() + ": " +
                std::strerror(errno);
        return false;
    }
    ::close(descriptor);
    return true;
}

bool AddDataSource(const std::string& name, const std::string& description,
                   const std::filesystem::path& database, DataSourceScope scope,
                   std::string& error) {
    ConfigMode mode(scope);
    if (!SQLWriteDSNToIni(name.c_str(), sqliteDriverName)) {
        error = "data source " + name + ": " + installerError();
        return false;
    }
    const std::vector<std::pair<const char*, std::string>> attributes = {
        {"Description", description},
        {"Database", database.string()},
        // The driver opens a missing database file as a new, empty one otherwise.
        {"NoCreat", "1"},
    };
    for (const auto& [key, value] : attributes)
        if (!SQLWritePrivateProfileString(name.c_str(), key, value.c_str(), "odbc.ini")) {
            error = "data source " + name + ": " + installerError();
            return false;
        }
    return true;
}

} // namespace komvell
