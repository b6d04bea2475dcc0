#pragma once

struct sqlite3;

// Catches the SQLite database that a driver opens on this thread while the
// object lives, so the server can ask SQLite itself what ODBC does not tell:
// whether a transaction is open, however it was begun.
class SqliteDatabaseCapture {
public:
    SqliteDatabaseCapture();
    ~SqliteDatabaseCapture();
    SqliteDatabaseCapture(const SqliteDatabaseCapture&) = delete;
    SqliteDatabaseCapture& operator=(const SqliteDatabaseCapture&) = delete;

    // The last database opened meanwhile; null when none was.
    sqlite3* database() const { return database_; }

private:
    sqlite3* database_ = nullptr;
};

// False while the database is in a transaction (BEGIN, SAVEPOINT or the
// driver's own when autocommit is off).
bool IsSqliteAutocommit(sqlite3* database);
