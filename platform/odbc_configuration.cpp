/*
 * Builds the paths of the ODBC configuration from environment variables and the password database.
 * They are read afresh on each call, and no path is checked for existence.
 */
#include "platform/odbc_configuration.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// unixODBC's own folder when ODBCSYSINI is not set.
constexpr const char* systemFolder = "/etc";

fs::path passwordHome() {
    const passwd* user = ::getpwuid(::getuid());
    // A user without an entry or a home gives an empty path, which the list of files leaves out.
    return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path();
}

fs::path environmentHome() {
    const char* home = std::getenv("HOME");
    return home ? fs::path(home) : fs::path();
}

} // namespace

fs::path odbcSystemFolder() {
    const char* folder = std::getenv("ODBCSYSINI");
    return folder ? fs::path(folder) : fs::path(systemFolder);
}

fs::path odbcUserDataSourceFile() {
    // An empty ODBCINI counts as unset, whereas an empty ODBCSYSINI is taken as given.
    if (const char* file = std::getenv("ODBCINI"); file && *file)
        return file;
    return passwordHome() / ".odbc.ini";
}

std::vector<fs::path> odbcConfigurationFiles() {
    // unixODBC joins the folder and the name with "/", even an absolute name.
    const char* driverName = std::getenv("ODBCINSTINI");
    const fs::path folder = odbcSystemFolder();
    std::vector<fs::path> files = {
        odbcUserDataSourceFile(),
        folder.string() + "/odbc.ini",
        folder.string() + "/" + (driverName ? driverName : "odbcinst.ini"),
    };
    // When both homes are the same, their files appear twice.
    for (const fs::path& home : {passwordHome(), environmentHome()})
        if (!home.empty()) {
            files.push_back(home / ".odbc.ini");
            files.push_back(home / ".odbcinst.ini");
        }
    return files;
}

} // namespace platform
