#include "tools/velto-server/server_connection.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>

#include "platform/socket_frame.h"
#include "tools/velto-server/odbc_server.h"
#include "tools/velto-server/sqlite_memory_accounts.h"

namespace {

// How often a waiting connection looks whether it is asked to end.
constexpr platform::Timeout lookAgain{200};

// False when the connection is to end before its next request.
bool waitForRequest(platform::TcpSocket& socket, const ServerConfig& config,
                    const ConnectionTable::Entry& entry) {
    const auto since = ConnectionTable::Clock::now();
    for (;;) {
        // Asked while it waited: a request that came meanwhile is not served.
        const bool hasRequest = socket.waitForData(lookAgain);
        if (entry.isAskedToEnd())
            return false;
        if (hasRequest)
            return true;
        if (ConnectionTable::Clock::now() - since >= config.idleTimeout) {
            std::cerr << "velto-server: verbinding gesloten na " << config.idleTimeout.count()
                      << " s zonder verzoek" << std::endl;
            return false;
        }
    }
}

// Reads and drops the text of a request too long to take, within the time;
// keeps its head, which names the function and its first items.
std::string dropRequest(platform::TcpSocket& socket, std::size_t length,
                        platform::Timeout timeout) {
    constexpr std::size_t headLength = 256;
    constexpr std::size_t pieceLength = 65536;
    const platform::Deadline deadline(timeout);
    std::string head;
    while (length > 0) {
        const std::string piece = socket.receive(std::min(length, pieceLength), deadline.left());
        length -= piece.size();
        if (head.size() < headLength)
            head += piece.substr(0, headLength - head.size());
    }
    return head;
}

// What carrying out a request may take: its items, the driver's copy in
// UTF-8 and the reply that echoes it, and for a value read, the value.
std::size_t requestBytes(const std::string& request, const ServerConfig& config) {
    constexpr std::size_t copies = 6;
    const bool readsValue = request.rfind("APIGetText\t", 0) == 0;
    return copies * request.size() + (readsValue ? 2 * config.maximumValue : 0);
}

} // namespace

void ServeConnection(platform::TcpSocket socket, const ServerConfig& config, ConnectionTable& table,
                     MemoryBudget& memory, ConnectionTable::Entry& entry) {
    // Off the table's reach before the socket closes.
    struct Attached {
        Attached(ConnectionTable::Entry& entry, const platform::TcpSocket& socket) : entry(entry) {
            entry.attach(&socket);
        }
        ~Attached() { entry.attach(nullptr); }
        ConnectionTable::Entry& entry;
    } attached(entry, socket);
    // The client's own memory, within the server's; the server below gives its shares back first.
    SqliteMemoryAccount sqliteMemory(ClientShareOf(config.sqliteMemory));
    MemoryBudget clientMemory(ClientShareOf(config.requestMemory), &memory);
    MemoryBudget::Share mirrors = clientMemory.take(0, std::chrono::milliseconds(0));
    VeltoODBCServer server(config.dataSources, config.maximumValue, config.sqliteMemory);
    server.SetMaximumReferences(config.maximumReferences);
    server.SetMaximumReply(config.maximumMessage);
    server.SetMaximumHandles(config.maximumStatements, config.maximumConnectionHandles);
    server.SetMaximumBindings(config.maximumBindings);
    server.SetMemoryBudget(&clientMemory);
    server.SetMirrorMemory([&mirrors](std::size_t bytes) { return mirrors.resize(bytes); });
    server.WatchStatements(std::make_unique<StatementWatch>(
        config.statementTimeout, [&socket] { return socket.isClosedByPeer(); }));
    server.WaitForLocks([&] { table.endTransactionsOlderThan(config.transactionTimeout, entry); });
    server.EndIdleLockHolders(config.transactionTimeout, [&](const std::vector<long>& sessions) {
        table.endHolders(sessions, config.transactionTimeout, entry);
    });
    const auto requestTimeout =
        std::chrono::duration_cast<platform::Timeout>(config.requestTimeout);
    try {
        while (waitForRequest(socket, config, entry)) {
            std::string request;
            std::size_t tooLong = 0;
            try {
                request = platform::receiveFrame(socket, config.maximumMessage, requestTimeout);
            } catch (const platform::FrameTooLong& error) {
                tooLong = error.length();
                request = dropRequest(socket, tooLong, requestTimeout);
            }
            entry.setWaiting(false);
            std::string reply;
            if (tooLong) {
                reply = server.RefuseTooLong(request, config.maximumMessage);
            } else {
                const std::size_t bytes = requestBytes(request, config);
                const MemoryBudget::Share share = clientMemory.take(bytes, requestTimeout);
                reply = share ? server.ExecuteFunction(request)
                              : server.RefuseForMemory(request, bytes);
            }
            entry.setInTransaction(server.HasOpenTransaction());
            entry.setSessions(server.PostgresSessions());
            entry.touch();
            entry.setWaiting(true);
            platform::sendFrame(socket, reply, requestTimeout);
        }
    } catch (const platform::SocketError& error) {
        if (error.cause() != platform::SocketError::Cause::closed)
            std::cerr << "velto-server: verbinding gesloten: " << error.what() << std::endl;
    }
}
