// The remote database server's handling of requests, past the frame layer:
// each line of the input is one request to a server that serves one SQLite
// data source (in memory), as a client could send it. Handles cannot be
// guessed, so "@E", "@C" and "@S" stand for an environment, a connected
// connection and a statement made beforehand, and "@H" for the handle the
// last APIAllocHandle made. Attribute and info numbers, by-reference items,
// and bind and release sequences reach the handlers as they stand. SQL is
// the driver's business, and a statement could run for ever, so
// APIExecDirect runs only the fixed statements "@Q0" to "@Q7" name.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/testsupport/odbc_environment.h"
#include "tools/velto-server/odbc_server.h"
#include "velto/remote_text.h"

namespace {

constexpr std::size_t maximumValue = 4096;
constexpr std::size_t maximumRequests = 64;
constexpr std::size_t maximumReferences = 16;

constexpr std::array<std::string_view, 8> statements = {
    "SELECT id, naam FROM boring",
    "INSERT INTO boring VALUES (?, ?)",
    "UPDATE boring SET naam = ? WHERE id = ?",
    "SELECT hex(zeroblob(5000))",
    "ATTACH DATABASE ':memory:' AS other",
    "SELECT load_extension('none')",
    "DELETE FROM boring",
    "SELECT naam, id, naam FROM boring WHERE id > ?",
};

testsupport::OdbcEnvironment& environment() {
    static testsupport::OdbcEnvironment odbc;
    static const bool added = (odbc.addSqliteDataSource("MAIN", ":memory:"), true);
    (void)added;
    return odbc;
}

void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

class Session {
public:
    Session() : server_({"MAIN"}, maximumValue) {
        server_.SetMaximumReferences(maximumReferences);
        environment_ = handle(call("APIAllocHandle\t1\t0\t \t"));
        call("APISetEnvAttr\t" + environment_ + "\t200\t3\tFALSE\t");
        connection_ = handle(call("APIAllocHandle\t2\t" + environment_ + "\t \t"));
        call("APIDriverConnect\t" + connection_ + "\t0\tDSN=MAIN\t \t0\t");
        statement_ = handle(call("APIAllocHandle\t3\t" + connection_ + "\t \t"));
        call("APIExecDirect\t" + statement_ + "\tCREATE TABLE boring (id INTEGER, naam TEXT)\t");
        call("APIExecDirect\t" + statement_ + "\tINSERT INTO boring VALUES (1, 'B1'), (2, 'B2')\t");
    }

    void run(std::string request) {
        if (request.rfind("APIExecDirect\t", 0) == 0 && !chooseStatement(request))
            return;
        replaceAll(request, "@E", environment_);
        replaceAll(request, "@C", connection_);
        replaceAll(request, "@S", statement_);
        replaceAll(request, "@H", allocated_);
        const std::string reply = call(request);
        if (request.rfind("APIAllocHandle\t", 0) == 0)
            allocated_ = handle(reply);
    }

private:
    std::string call(const std::string& request) { return server_.ExecuteFunction(request); }
    static std::string handle(const std::string& reply) {
        std::vector<std::string> items = RapiCutItems(reply);
        return items.size() > 3 ? items[3] : std::string();
    }
    // Puts the fixed statement in place of "@Qn"; false when there is none.
    static bool chooseStatement(std::string& request) {
        const std::size_t at = request.find("@Q");
        if (at == std::string::npos || at + 2 >= request.size() || request[at + 2] < '0' ||
            request[at + 2] > '7')
            return false;
        const std::string_view statement = statements[std::size_t(request[at + 2] - '0')];
        request.replace(at, 3, statement);
        return request.find("@Q") == std::string::npos;
    }

    VeltoODBCServer server_;
    std::string environment_, connection_, statement_, allocated_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    environment();
    Session session;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !input.empty() && count < maximumRequests; ++count) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        session.run(std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return 0;
}
