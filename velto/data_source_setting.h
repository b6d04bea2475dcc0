#pragma once

#include <string>

// One setting of an ODBC data source as the odbc.ini files in effect hold it
// (the user's, then the system's); empty when the source or the key is not
// there. Names are the system's text; the value is the system's bytes as a
// path text holds them (a path in it names the same file, a backslash in it
// is a letter).
std::string DataSourceSetting(const std::string& dataSource, const std::string& key);
