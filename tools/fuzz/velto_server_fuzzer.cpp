// The remote database server's handling of one client, past the frame layer:
// each input is a client that connects to a server serving one SQLite file,
// sends the input's lines as requests and goes without tidying up. "@E", "@C"
// and "@S" stand for the numbers of an environment, a connected connection
// and a statement made beforehand, "@H" for the handle the last
// APIAllocHandle made, and "@Q0" to "@Q7" for fixed statements; any other
// statement text goes to the server as it stands, which checks it. The
// server's bounds are small, and a statement runs for a moment at most.
// Faults besides the sanitizers':
// - a statement the server accepted that SQLite refuses to compile ("not
//   authorized"): the check let a refused call through, or the schema holds
//   one;
// - once the client has gone, a descriptor on the database, a lock on it or
//   memory of the server's budget still held, or SQLite holding more memory
//   than before.
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/testsupport/odbc_environment.h"
#include "tools/velto-server/memory_budget.h"
#include "tools/velto-server/odbc_server.h"
#include "tools/velto-server/statement_watch.h"
#include "velto/remote_text.h"

namespace {

constexpr std::size_t maximumValue = 4096;
constexpr std::size_t maximumRequests = 32;
constexpr std::size_t maximumReferences = 16;
constexpr std::size_t memoryBytes = 1u << 20;
constexpr std::size_t sqliteBytes = 64u << 20;
// SQLite's own caches may keep a little beyond what a client left.
constexpr sqlite3_int64 sqliteSlack = 256 * 1024;
constexpr std::chrono::milliseconds callLimit{50};

constexpr std::array<std::string_view, 8> statements = {
    "SELECT id, naam FROM boring",
    "INSERT INTO boring VALUES (?, ?)",
    "UPDATE boring SET naam = ? WHERE id = ?",
    "SELECT hex(zeroblob(5000))",
    "BEGIN EXCLUSIVE",
    "SELECT load_extension('none')",
    "DELETE FROM boring",
    "SELECT naam, id, naam FROM boring WHERE id > ?",
};

[[noreturn]] void fault(const std::string& what, std::string_view input) {
    std::fprintf(stderr, "%s\nafter: %.*s\n", what.c_str(), int(input.size()), input.data());
    std::abort();
}

// The served database, made anew for every client.
class ServedFile {
public:
    ServedFile() : file_(odbc_.folder() / "served.db") { odbc_.addSqliteDataSource("MAIN", file_); }

    void renew() {
        std::filesystem::remove(file_);
        sqlite3* database = open();
        sqlite3_exec(database,
                     "CREATE TABLE boring (id INTEGER, naam TEXT); "
                     "INSERT INTO boring VALUES (1, 'B1'), (2, 'B2')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    // This process's descriptors on the file and its journals.
    std::size_t descriptors() const {
        std::size_t count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            const std::filesystem::path target = std::filesystem::read_symlink(entry, error);
            if (!error && target.string().rfind(file_.string(), 0) == 0)
                ++count;
        }
        return count;
    }
    // No connection holds a lock: another may take the file at once.
    bool unlocked() const {
        sqlite3* database = open();
        const bool free = sqlite3_exec(database, "BEGIN EXCLUSIVE; ROLLBACK", nullptr, nullptr,
                                       nullptr) == SQLITE_OK;
        sqlite3_close(database);
        return free;
    }

private:
    sqlite3* open() const {
        sqlite3* database = nullptr;
        sqlite3_open(file_.c_str(), &database);
        return database;
    }

    testsupport::OdbcEnvironment odbc_;
    std::filesystem::path file_;
};

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string handleOf(const std::string& reply) {
    std::vector<std::string> items = RapiCutItems(reply);
    return items.size() > 3 ? items[3] : std::string();
}

// One client of the server, from its connect to its going.
class Client {
public:
    explicit Client(MemoryBudget& memory)
        : server_(std::vector<std::string>{"MAIN"}, maximumValue, sqliteBytes) {
        server_.SetMaximumReferences(maximumReferences);
        server_.SetMaximumHandles(8, 4);
        server_.SetMaximumBindings(4);
        server_.SetMemoryBudget(&memory);
        server_.WatchStatements(std::make_unique<StatementWatch>(callLimit, nullptr));
        server_.WaitForLocks(nullptr);
        environment_ = handleOf(call("APIAllocHandle\t1\t0\t \t"));
        call("APISetEnvAttr\t" + environment_ + "\t200\t3\tFALSE\t");
        connection_ = handleOf(call("APIAllocHandle\t2\t" + environment_ + "\t \t"));
        call("APIDriverConnect\t" + connection_ + "\t0\tDSN=MAIN\t \t0\t");
        statement_ = handleOf(call("APIAllocHandle\t3\t" + connection_ + "\t \t"));
    }

    // The diagnostic of an accepted statement that SQLite would not compile,
    // or "".
    std::string run(std::string request) {
        if (request.rfind("APIExecDirect\t", 0) == 0)
            chooseStatement(request);
        replaceAll(request, "@E", environment_);
        replaceAll(request, "@C", connection_);
        replaceAll(request, "@S", statement_);
        replaceAll(request, "@H", allocated_);
        const std::vector<std::string> items = RapiCutItems(request);
        const std::vector<std::string> reply = RapiCutItems(call(request));
        if (items.size() > 1 && items[0] == "APIAllocHandle" && reply.size() > 3 && reply[0] == "0")
            allocated_ = reply[3];
        if (items.size() > 1 && items[0] == "APIExecDirect" && !reply.empty() &&
            reply[0] == std::to_string(SQL_ERROR)) {
            const std::vector<std::string> diagnostic =
                RapiCutItems(call("APIGetDiagRec\t3\t" + items[1] + "\t1\t \t0\t \t"));
            if (diagnostic.size() > 6 && diagnostic[6].find("not authorized") != std::string::npos)
                return diagnostic[6];
        }
        return std::string();
    }

private:
    std::string call(const std::string& request) { return server_.ExecuteFunction(request); }
    // Puts the fixed statement in place of "@Qn".
    static void chooseStatement(std::string& request) {
        const std::size_t at = request.find("@Q");
        if (at == std::string::npos || at + 2 >= request.size() || request[at + 2] < '0' ||
            request[at + 2] > '7')
            return;
        request.replace(at, 3, statements[std::size_t(request[at + 2] - '0')]);
    }

    VeltoODBCServer server_;
    std::string environment_, connection_, statement_, allocated_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ServedFile served;
    static MemoryBudget memory(memoryBytes);
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    served.renew();
    const sqlite3_int64 sqliteBefore = sqlite3_memory_used();
    {
        Client client(memory);
        std::string_view input = whole;
        for (std::size_t count = 0; !input.empty() && count < maximumRequests; ++count) {
            const std::size_t end = std::min(input.find('\n'), input.size());
            const std::string refused = client.run(std::string(input.substr(0, end)));
            if (!refused.empty())
                fault("An accepted statement compiles to a refused call: " + refused, whole);
            input.remove_prefix(std::min(end + 1, input.size()));
        }
    }
    if (served.descriptors() != 0)
        fault("The client left a descriptor on the database", whole);
    if (!served.unlocked())
        fault("The client left a lock on the database", whole);
    if (!memory.take(memoryBytes, std::chrono::milliseconds(0)))
        fault("The client left memory of the server's budget taken", whole);
    if (sqlite3_memory_used() > sqliteBefore + sqliteSlack)
        fault("The client left SQLite holding memory", whole);
    return 0;
}
