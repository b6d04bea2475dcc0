#pragma once

#include <string>

// Turns the data-source notation users type (name, user@name,
// user/password@name) into an ODBC connection text.
std::string DSNToConnectionString(const std::string& text);

// A value for a connection text as given; one that could end its item or
// start another (";", "=", braces) is enclosed in braces.
std::string ConnectionStringValue(const std::string& value);

// The connection text of a SQLite database file.
std::string SQLiteFileConnectionString(const std::string& path);
