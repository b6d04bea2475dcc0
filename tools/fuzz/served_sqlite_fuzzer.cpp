// velto-server's statement check against what SQLite compiles through the
// real driver: each line of the input is a statement; one the check lets
// through is sent to the SQLite ODBC driver (which rewrites escape clauses
// first) as EXPLAIN, so SQLite compiles it and runs nothing. SQLite's program
// names every function it calls, and VCreate and Vacuum; SQLite's authorizer
// names every PRAGMA, ATTACH, virtual table and function, in triggers too.
// One the check would refuse on its own is a fault.
#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/velto-server/sqlite_allowed.h"
#include "tools/velto-server/sqlite_statement_check.h"

namespace {

constexpr std::size_t maximumStatements = 16;

// The statement SQLite is compiling, for the report; empty while the
// driver and the set-up do their own work.
std::string current;

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "The check let through %s in: %s\n", what.c_str(), current.c_str());
    std::abort();
}

bool refusedFunction(std::string_view name) {
    // ANALYZE's own, which SQLite calls without looking them up by name.
    for (std::string_view own : {"STAT_INIT", "STAT_PUSH", "STAT_GET"})
        if (name == own)
            return false;
    return !IsAllowedSqliteFunction(name);
}

int authorize(void*, int action, const char* first, const char* second, const char*, const char*) {
    if (current.empty())
        return SQLITE_OK;
    const std::string a = first ? platform::toUpper(first) : std::string();
    const std::string b = second ? platform::toUpper(second) : std::string();
    switch (action) {
    case SQLITE_FUNCTION:
        if (refusedFunction(b))
            fault(b + "()");
        break;
    case SQLITE_PRAGMA: {
        const std::optional<PragmaUse> use = AllowedPragmaUse(a);
        if (!use || (second && *use == PragmaUse::read))
            fault("PRAGMA " + a);
        break;
    }
    case SQLITE_ATTACH:
    case SQLITE_CREATE_VTABLE:
        fault("ATTACH or a virtual table");
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (!RefusedSqliteTable(a).empty())
            fault(a);
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

// Every SQLite connection the driver opens reports to the authorizer.
int watchConnection(sqlite3* connection, const char**, const void*) {
    return sqlite3_set_authorizer(connection, authorize, nullptr);
}

class Driver {
public:
    Driver() {
        odbc_.addSqliteDataSource("MAIN", ":memory:");
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_);
        SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
        SQLCHAR text[] = "DSN=MAIN";
        if (!SQL_SUCCEEDED(SQLDriverConnect(connection_, nullptr, text, SQL_NTS, nullptr, 0,
                                            nullptr, SQL_DRIVER_NOPROMPT)))
            std::abort();
        SQLAllocHandle(SQL_HANDLE_STMT, connection_, &statement_);
        for (const char* schema :
             {"CREATE TABLE boring (id INTEGER PRIMARY KEY, naam TEXT, diepte REAL)",
              "CREATE INDEX boring_naam ON boring (naam)",
              "CREATE VIEW v AS SELECT id, upper(naam) AS naam FROM boring",
              "CREATE TRIGGER t AFTER INSERT ON boring BEGIN "
              "UPDATE boring SET naam = trim(naam) WHERE id = new.id; END"})
            run(schema);
    }

    // Compiles the statement as SQLite gets it from the driver.
    void explain(const std::string& statement) {
        current = statement;
        run("EXPLAIN " + statement, judge);
        current.clear();
    }

private:
    void run(std::string text, void (*eachRow)(SQLHSTMT) = nullptr) {
        if (SQL_SUCCEEDED(SQLExecDirect(statement_, reinterpret_cast<SQLCHAR*>(text.data()),
                                        SQLINTEGER(text.size())))) {
            while (eachRow && SQL_SUCCEEDED(SQLFetch(statement_)))
                eachRow(statement_);
        }
        SQLFreeStmt(statement_, SQL_CLOSE);
    }

    static std::string column(SQLHSTMT handle, SQLUSMALLINT number) {
        char value[256] = {};
        SQLLEN length = 0;
        if (!SQL_SUCCEEDED(SQLGetData(handle, number, SQL_C_CHAR, value, sizeof value, &length)) ||
            length == SQL_NULL_DATA)
            return std::string();
        return value;
    }

    // One instruction of the program: opcode, p1, p2, p3, p4 in columns 2 to 6.
    static void judge(SQLHSTMT handle) {
        const std::string opcode = column(handle, 2);
        if (opcode == "VCreate")
            fault("a virtual table");
        if (opcode == "Vacuum" && column(handle, 4) != "0")
            fault("VACUUM INTO");
        if (opcode == "Function" || opcode == "PureFunc" || opcode.rfind("Agg", 0) == 0) {
            const std::string call = column(handle, 6);
            const std::string name = platform::toUpper(call.substr(0, call.find('(')));
            if (!name.empty() && refusedFunction(name))
                fault(name + "()");
        }
    }

    testsupport::OdbcEnvironment odbc_;
    SQLHENV environment_ = SQL_NULL_HENV;
    SQLHDBC connection_ = SQL_NULL_HDBC;
    SQLHSTMT statement_ = SQL_NULL_HSTMT;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Driver driver;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !input.empty() && count < maximumStatements; ++count) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string statement(input.substr(0, end));
        if (RefusedOnServedSqlite(statement).empty())
            driver.explain(statement);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return 0;
}
