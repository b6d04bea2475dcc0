#pragma once

#include <filesystem>
#include <string>

namespace komvell {

// Where the ODBC installer keeps a data source: the system's odbc.ini (in the
// folder ODBCSYSINI names, when set) or the user's own ($ODBCINI or
// ~/.odbc.ini).
enum class DataSourceScope { System, User };

// The scope of this process: system data sources for root, else the user's.
DataSourceScope scopeOfThisProcess();

// The SQLite ODBC driver as odbcinst.ini names it.
inline constexpr const char* sqliteDriverName = "SQLite3";

// Makes the odbc.ini of the scope ready for the installer, which writes only
// into one that exists and names no reason when it cannot: creates a missing
// one and checks that it can be written. Returns false, with the file and the
// reason in error, when it cannot be created or written or is no regular file
// (which is never opened).
bool prepareOdbcIni(DataSourceScope scope, std::string& error);

// Registers (or replaces) a data source of the SQLite driver for the database
// file through the ODBC installer, in the odbc.ini that prepareOdbcIni made
// ready. Returns false, with the installer's message in error, when it
// refuses.
bool AddDataSource(const std::string& name, const std::string& description,
                   const std::filesystem::path& database, DataSourceScope scope,
                   std::string& error);

} // namespace komvell
