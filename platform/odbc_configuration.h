#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// Where unixODBC keeps its configuration, by the rules it follows itself.

// The folder of the system's odbc.ini and odbcinst.ini: $ODBCSYSINI when
// set, else /etc.
std::filesystem::path odbcSystemFolder();
// The user's data sources: $ODBCINI when not empty, else .odbc.ini in the
// user's home folder as the password database names it.
std::filesystem::path odbcUserDataSourceFile();
// Every file unixODBC may read for a connection: both odbc.ini files, the
// system's odbcinst.ini ($ODBCINSTINI names it instead) and the user's
// ~/.odbcinst.ini. Where $HOME and the password database differ, both homes
// count.
std::vector<std::filesystem::path> odbcConfigurationFiles();

} // namespace platform
