#pragma once

#include <string>
#include <string_view>

// Why a remote client's statement may not run on a served SQLite database,
// or "" when it may. What may run is listed, not what may not:
// - functions (a name before "(" outside strings and comments, quoted names
//   included): SQLite's core scalar, aggregate, window, date, math and JSON
//   functions; nothing that reads or writes files, registers tokenizers or
//   loads extensions. The same holds inside CREATE TRIGGER, VIEW, DEFAULT and
//   CHECK, so no refused call waits in the schema for another user.
// - PRAGMAs: those that read the schema, and those that set a behaviour of
//   the client's own connection only (foreign keys, recursive triggers, ...);
//   the pragma_… table functions only for the schema readers.
// - ATTACH, VACUUM INTO and CREATE VIRTUAL TABLE are refused, and so are
//   SQLite's raw page tables and a text holding a zero byte.
std::string RefusedOnServedSqlite(std::string_view statement);
