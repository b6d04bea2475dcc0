#pragma once

#include <filesystem>
#include <string>

#include "komvell/odbc_ini_text.h"

namespace komvell {

// Where the ODBC installer keeps a data source: the system's odbc.ini (in the
// folder ODBCSYSINI names, when set) or the user's own ($ODBCINI or
// ~/.odbc.ini).
enum class DataSourceScope { System, User };

// The scope of this process: system data sources for root, else the user's.
DataSourceScope scopeOfThisProcess();

// The SQLite ODBC driver as odbcinst.ini names it.
inline constexpr const char* sqliteDriverName = "SQLite3";

// The odbc.ini that holds the data sources of the scope.
std::filesystem::path odbcIniOf(DataSourceScope scope);

// Checks that the odbc.ini of the scope can be written, or made where it is
// missing, as the installer names no reason when it cannot. Returns false,
// with the file and the reason in error, when it cannot be made or written or
// is no regular file (which is never opened).
bool checkOdbcIni(DataSourceScope scope, std::string& error);

// Registers (or replaces) a data source of the SQLite driver for the database
// file in odbcIni, the text of the scope's odbc.ini that replaces it when
// every data source is in. Every other line stays as the user wrote it: other
// data sources, comments ("; ...", "# ...") and blank lines, also those
// inside the section replaced.
void AddDataSource(const std::string& name, const std::string& description,
                   const std::filesystem::path& database, OdbcIniText& odbcIni);

} // namespace komvell
