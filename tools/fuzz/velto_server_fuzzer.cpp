// The remote database server's handling of requests, past the frame layer:
// each line of the input is one request to a server that serves one SQLite
// data source (in memory), as a client could send it. "@E", "@C" and "@S"
// stand for the numbers of an environment, a connected connection and a
// statement made beforehand, and "@H" for the handle the last APIAllocHandle
// made. Attribute and info numbers, by-reference items,
// and bind and release sequences reach the handlers as they stand. SQL is
// the driver's business, and a statement could run for ever, so
// APIExecDirect runs only the fixed statements "@Q0" to "@Q7" name.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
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

// One server for the whole run: a connect costs more than most inputs, so
// after each input the session undoes what the input left (its variables,
// its handles, the rows) and builds itself anew only when the input changed
// the fixed environment or connection.
class Session {
public:
    Session() { open(); }

    void run(std::string request) {
        if (request.rfind("APIExecDirect\t", 0) == 0 && !chooseStatement(request))
            return;
        replaceAll(request, "@E", environment_);
        replaceAll(request, "@C", connection_);
        replaceAll(request, "@S", statement_);
        replaceAll(request, "@H", allocated_);
        const std::vector<std::string> items = RapiCutItems(request);
        if (!items.empty())
            noteWhatStays(items);
        const std::vector<std::string> reply = RapiCutItems(call(request));
        if (!items.empty() && items[0] == "APIAllocHandle" && !reply.empty() && reply[0] == "0" &&
            reply.size() > 3 && items.size() > 1) {
            allocated_ = reply[3];
            made_.emplace_back(items[1], allocated_);
        }
    }

    void reset() {
        for (unsigned long long address : mirrored_)
            call("RAPI-ReleasePointer\t" + std::string(rapiReleasedPrefix) +
                 std::to_string(address) + "\t");
        for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
            if (made->first == "2")
                call("APIDisconnect\t" + made->second + "\t");
            call("APIFreeHandle\t" + made->first + "\t" + made->second + "\t");
        }
        mirrored_.clear();
        made_.clear();
        allocated_.clear();
        if (fixedChanged_ || server_->ReferenceCount() > 0 || !renewStatement()) {
            open();
            return;
        }
        call("APIExecDirect\t" + statement_ + "\tDELETE FROM boring\t");
        call("APIExecDirect\t" + statement_ + "\t" + rows + "\t");
    }

private:
    static constexpr const char* rows = "INSERT INTO boring VALUES (1, 'B1'), (2, 'B2')";

    void open() {
        server_ = std::make_unique<VeltoODBCServer>(std::vector<std::string>{"MAIN"}, maximumValue);
        server_->SetMaximumReferences(maximumReferences);
        fixedChanged_ = false;
        environment_ = handle(call("APIAllocHandle\t1\t0\t \t"));
        call("APISetEnvAttr\t" + environment_ + "\t200\t3\tFALSE\t");
        connection_ = handle(call("APIAllocHandle\t2\t" + environment_ + "\t \t"));
        call("APIDriverConnect\t" + connection_ + "\t0\tDSN=MAIN\t \t0\t");
        statement_ = handle(call("APIAllocHandle\t3\t" + connection_ + "\t \t"));
        call("APIExecDirect\t" + statement_ + "\tCREATE TABLE boring (id INTEGER, naam TEXT)\t");
        call("APIExecDirect\t" + statement_ + "\t" + rows + "\t");
        // The first input meets a statement numbered as every later one does.
        renewStatement();
    }
    // A new statement in place of the old; false when the connection has none to give.
    bool renewStatement() {
        call("APIFreeHandle\t3\t" + statement_ + "\t");
        statement_ = handle(call("APIAllocHandle\t3\t" + connection_ + "\t \t"));
        return statement_ != "0" && !statement_.empty();
    }
    // The variables an input mirrors, and whether it changed the fixed handles.
    void noteWhatStays(const std::vector<std::string>& items) {
        for (const std::string& item : items)
            if (item.rfind(rapiReferencePrefix, 0) == 0)
                mirrored_.insert(RapiSplitItem(item).address);
        const std::string& function = items[0];
        const std::string first = items.size() > 1 ? items[1] : std::string();
        const std::string second = items.size() > 2 ? items[2] : std::string();
        if ((function == "APIDisconnect" || function == "APIDriverConnect" ||
             function == "APISetConnectAttr") &&
            first == connection_)
            fixedChanged_ = true;
        if (function == "APISetEnvAttr" && first == environment_)
            fixedChanged_ = true;
        if (function == "APIFreeHandle" && (second == connection_ || second == environment_))
            fixedChanged_ = true;
    }
    std::string call(const std::string& request) { return server_->ExecuteFunction(request); }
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

    std::unique_ptr<VeltoODBCServer> server_;
    std::string environment_, connection_, statement_, allocated_;
    // Handles the input made, with their types, in order.
    std::vector<std::pair<std::string, std::string>> made_;
    std::set<unsigned long long> mirrored_;
    bool fixedChanged_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    environment();
    static Session session;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t count = 0; !input.empty() && count < maximumRequests; ++count) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        session.run(std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    session.reset();
    return 0;
}
