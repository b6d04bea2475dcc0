#pragma once

#include <string>
#include <vector>

// The names of the list that unixODBC knows no data source of (compared
// without regard to case): a server configured with them would serve nothing.
std::vector<std::string> UnknownDataSources(const std::vector<std::string>& names);
