#pragma once

#include <map>
#include <string>
#include <string_view>

struct sqlite3;

// What a client's statement adds to a served SQLite database's schema is
// tried before it is kept: the statement runs inside a savepoint, then every
// use of each object it made or changed (reading it, inserting, updating and
// deleting, which compiles its triggers, defaults and checks) is prepared as
// a client's would be. SQLite, which does not trust the schema, refuses there
// what it would refuse every user from then on (a function or virtual table
// it holds unsafe in a schema); then the statement is undone and refused.
class SqliteSchemaTrial {
public:
    // Whether a statement of the text may make or change a schema object.
    static bool IsNeededFor(std::string_view statement);
    // Begins the trial; a transaction the driver begins for the statement
    // has to be open already.
    explicit SqliteSchemaTrial(sqlite3* database);
    ~SqliteSchemaTrial();
    SqliteSchemaTrial(const SqliteSchemaTrial&) = delete;
    SqliteSchemaTrial& operator=(const SqliteSchemaTrial&) = delete;

    // After the statement ran: keeps what it did, or undoes it and says why.
    // "" when it is kept (or there was nothing to try).
    std::string finish();

private:
    using Schema = std::map<std::string, std::string>;
    Schema schema() const;
    std::string refusalOfUses(const std::string& schemaName, const std::string& target) const;
    bool end(const char* statement);

    sqlite3* database_ = nullptr;
    bool open_ = false;
    Schema before_;
};
