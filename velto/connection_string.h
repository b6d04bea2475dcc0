#pragma once

#include <optional>
#include <string>
#include <vector>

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

// One KEY=value item of an ODBC connection text; a braced or quoted value is
// given without its braces or quotes.
struct ConnectionTextItem {
    std::string key;
    std::string value;
};
// The items of an ODBC connection text ("DSN=a;UID=u;PWD={x;y}"), keys and
// values trimmed; a value in braces or in double or single quotes is one
// item, whatever ";" it holds ("PWD=\"x;y\""). Nothing when a part is no
// KEY=value item (a key holds none of the marks ODBC forbids in keys, nor a
// path's "/", "\\" or "~") or a braced or quoted value is left open or
// followed by more than blanks.
std::optional<std::vector<ConnectionTextItem>> ReadConnectionTextItems(const std::string& text);
