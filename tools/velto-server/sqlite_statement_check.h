#pragma once

#include <string>
#include <string_view>

// Why a remote client's statement may not run on a served SQLite database,
// or "" when it may. ATTACH, VACUUM INTO and load_extension() reach files
// other than the one the server serves, so they are refused wherever they
// stand outside strings and comments (quoted names included, as SQLite
// takes those as names too).
std::string RefusedOnServedSqlite(std::string_view statement);
