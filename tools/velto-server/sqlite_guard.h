#pragma once

struct sqlite3;

// SQLite's own judgement of what a client's statement compiles to. Every
// SQLite connection this process opens (the driver's too) gets an authorizer
// that, while SQLite prepares a statement, refuses the function calls,
// PRAGMAs, attached files, virtual tables and tables that
// sqlite_statement_check refuses on the text: whatever the driver makes of
// a text before SQLite reads it, in triggers and views too.
void GuardSqliteConnections();

// The same authorizer for one connection only.
void GuardSqliteConnection(sqlite3* connection);

// While one lives, what SQLite prepares on the calling thread is the
// server's own work (opening a connection, setting it up), not a client's.
class ServerOwnSqliteWork {
public:
    ServerOwnSqliteWork();
    ~ServerOwnSqliteWork();
    ServerOwnSqliteWork(const ServerOwnSqliteWork&) = delete;
    ServerOwnSqliteWork& operator=(const ServerOwnSqliteWork&) = delete;
};
