#pragma once

#include <functional>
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
// - ODBC escape clauses: the driver rewrites "{…}" before SQLite reads the
//   text, so a brace may stand only inside a '…' text or "…" name, where the
//   driver leaves it, and only when the driver sees the same texts as SQLite.
// The text is read once, front to back, in memory that does not grow with
// its length; stop is asked before each token, and when it answers true the
// check ends with a refusal.
std::string RefusedOnServedSqlite(std::string_view statement,
                                  const std::function<bool()>& stop = {});
