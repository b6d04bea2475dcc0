#pragma once

#include <string>

// The data-source notation users type: name, user@name or
// user/password@name.
struct DataSourceText {
    std::string user;
    std::string password;
    std::string name;
    bool hasLogin = false;
    bool hasPasswordSeparator = false;
};
DataSourceText SplitDataSourceText(const std::string& text);

// Turns the data-source notation users type (name, user@name,
// user/password@name) into an ODBC connection text.
std::string DSNToConnectionString(const std::string& text);

// A value for a connection text as given; one that could end its item or
// start another (";", "=", braces) is enclosed in braces.
std::string ConnectionStringValue(const std::string& value);

// The connection text of a SQLite database file.
std::string SQLiteFileConnectionString(const std::string& path);
