#pragma once

#include <string>

// One setting of an ODBC data source as the odbc.ini files in effect hold it
// (the user's, then the system's); empty when the source or the key is not
// there. Names and value are the system's text.
std::string DataSourceSetting(const std::string& dataSource, const std::string& key);
