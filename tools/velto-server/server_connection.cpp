#include "tools/velto-server/server_connection.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/socket_frame.h"
#include "tools/velto-server/odbc_server.h"
#include "tools/velto-server/server_log.h"
#include "tools/velto-server/sqlite_memory_accounts.h"
#include "velto/remote_text.h"

namespace {

// How often a waiting connection looks whether it is asked to end.
constexpr platform::Timeout lookAgain{200};
// How long a last reply may take to be sent.
constexpr platform::Timeout farewellTime{1000};
// What carrying out a request may take beyond the value it reads: its text,
// its items, the driver's copy in UTF-8 and the driver's and SQLite's own.
constexpr std::size_t copies = 6;

LogOnce silentNewcomer("verbinding gesloten: geen volledig verzoek binnen de wachttijd voor het "
                       "eerste verzoek");
LogOnce turnedAway("nieuwe verbinding geweigerd: geen plaats vrijgekomen");
// Closes that may come for many connections: idle, broken off mid-request,
// sent what is no request.
LogEachOnce connectionClosed;

// Tells the client why it is ended, as the reply to whatever it asks next.
void sayFarewell(platform::TcpSocket& socket, const std::string& reason) {
    try {
        platform::sendFrame(socket,
                            "-1\t" + RapiEscape(std::string(rapiFarewellPrefix) + reason) + "\t",
                            farewellTime);
    } catch (const platform::SocketError&) {
    }
}

// False when the connection is to end before its next request; why goes to reason.
bool waitForRequest(platform::TcpSocket& socket, const ServerConfig& config,
                    const ConnectionTable::Entry& entry, std::string* reason) {
    const auto since = ConnectionTable::Clock::now();
    for (;;) {
        // Asked while it waited: a request that came meanwhile is not served.
        const bool hasRequest = socket.waitForData(lookAgain);
        if (entry.isAskedToEnd())
            return false;
        if (hasRequest)
            return true;
        if (ConnectionTable::Clock::now() - since >= config.idleTimeout) {
            *reason = "verbinding gesloten na " + std::to_string(config.idleTimeout.count()) +
                      " s zonder verzoek";
            connectionClosed.happened(*reason);
            return false;
        }
    }
}

// Reads and drops the text of a request not taken, within the time; keeps
// its head, which names the function and its first items.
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

// What cutting a request into items takes for each of them: the item in the
// list that is cut and in the list of parameters, and room for their growth.
constexpr std::size_t itemBytes = 4 * sizeof(std::string);

// A request's text was refused before it was read: no memory for it.
struct NoRoom {
    std::size_t length;
    std::size_t bytes;
    MemoryBudget::Reached reached;
};

// One request, read once its memory was given (or read past, when refused).
struct Request {
    std::string text;
    MemoryBudget::Share memory;
    std::size_t tooLong = 0;
    std::size_t noRoomFor = 0;
    MemoryBudget::Reached reached = MemoryBudget::Reached::none;
};

// Waits up to patience for the request's memory; the whole request, its text
// read past when it is refused, takes up to time.
Request receiveRequest(platform::TcpSocket& socket, const ServerConfig& config,
                       MemoryBudget& memory, platform::Timeout time, platform::Timeout patience) {
    Request request;
    std::size_t length = 0;
    auto charge = [&](std::size_t more) {
        length += more;
        const std::size_t bytes = copies * length;
        MemoryBudget::Reached reached = MemoryBudget::Reached::none;
        const bool given = request.memory
                               ? request.memory.resize(bytes, patience, &reached)
                               : bool(request.memory = memory.take(bytes, patience, &reached));
        if (!given)
            throw NoRoom{more, bytes, reached};
    };
    try {
        request.text = platform::receiveFrame(socket, config.maximumMessage, time, charge);
    } catch (const platform::FrameTooLong& error) {
        request.tooLong = error.length();
        request.text = dropRequest(socket, error.length(), patience);
        return request;
    } catch (const NoRoom& refused) {
        request.memory = MemoryBudget::Share();
        request.noRoomFor = refused.bytes;
        request.reached = refused.reached;
        request.text = dropRequest(socket, refused.length, patience);
        return request;
    }
    // A request of many short items takes far more to cut than its text.
    const std::size_t items =
        std::size_t(std::count(request.text.begin(), request.text.end(), '\t'));
    const std::size_t bytes = copies * request.text.size() + itemBytes * items;
    const bool given = request.memory
                           ? request.memory.resize(bytes, patience, &request.reached)
                           : bool(request.memory = memory.take(bytes, patience, &request.reached));
    if (!given) {
        request.memory = MemoryBudget::Share();
        request.noRoomFor = bytes;
        request.text.resize(std::min<std::size_t>(request.text.size(), 256));
        request.text.shrink_to_fit();
    }
    return request;
}

std::string answer(VeltoODBCServer& server, Request request, const ServerConfig& config,
                   MemoryBudget& memory, platform::Timeout patience) {
    if (request.tooLong)
        return server.RefuseTooLong(request.text, config.maximumMessage);
    if (request.noRoomFor)
        return server.RefuseForMemory(request.text, request.noRoomFor, request.reached);
    // A value read takes up to twice its longest beside the request.
    MemoryBudget::Share value;
    MemoryBudget::Reached reached = MemoryBudget::Reached::none;
    if (request.text.rfind("APIGetText\t", 0) == 0 &&
        !(value = memory.take(2 * config.maximumValue, patience, &reached)))
        return server.RefuseForMemory(request.text, 2 * config.maximumValue, reached);
    return server.ExecuteFunction(std::move(request.text));
}

} // namespace

void ServeConnection(platform::TcpSocket socket, const ServerConfig& config, ConnectionTable& table,
                     MemoryBudget& memory, HeldShares& kept, bool outOfDescriptors) {
    const std::shared_ptr<ConnectionTable::Entry> entry = table.arrive(socket.peerAddress());
    // Off the table's reach before the socket closes.
    struct Attached {
        Attached(ConnectionTable& table, const std::shared_ptr<ConnectionTable::Entry>& entry,
                 const platform::TcpSocket& socket)
            : table(table), entry(entry) {
            entry->attach(&socket);
        }
        ~Attached() {
            entry->attach(nullptr);
            table.remove(entry);
        }
        ConnectionTable& table;
        const std::shared_ptr<ConnectionTable::Entry>& entry;
    } attached(table, entry, socket);
    // The client's own memory, within the server's; the server below gives its shares back first.
    SqliteMemoryAccount sqliteMemory(ClientShareOf(config.sqliteMemory));
    MemoryBudget clientMemory(ClientShareOf(config.requestMemory), &memory);
    const auto requestTimeout =
        std::chrono::duration_cast<platform::Timeout>(config.requestTimeout);
    std::string reason;
    Request first;
    try {
        const auto firstTime =
            std::chrono::duration_cast<platform::Timeout>(config.firstRequestTimeout);
        first = receiveRequest(socket, config, clientMemory, firstTime, firstTime);
    } catch (const platform::SocketError& error) {
        if (entry->isAskedToEnd()) {
            sayFarewell(socket, entry->reason());
        } else if (error.cause() == platform::SocketError::Cause::timedOut) {
            silentNewcomer.happened();
            sayFarewell(socket, "geen volledig verzoek binnen " +
                                    std::to_string(config.firstRequestTimeout.count()) + " s");
        }
        return;
    }
    if (!table.seat(entry, outOfDescriptors, config.requestTimeout, &reason)) {
        turnedAway.happened();
        sayFarewell(socket, "nieuwe verbinding geweigerd: " + reason);
        return;
    }
    HeldShares::Seat seat(kept);
    MemoryBudget keptMemory(&seat, &clientMemory);
    MemoryBudget::Share mirrors = keptMemory.take(0, std::chrono::milliseconds(0));
    VeltoODBCServer server(config.dataSources, config.maximumValue, config.sqliteMemory);
    server.SetMaximumReferences(config.maximumReferences);
    server.SetMaximumReply(config.maximumMessage);
    server.SetMaximumHandles(config.maximumStatements, config.maximumConnectionHandles);
    server.SetMaximumBindings(config.maximumBindings);
    server.SetLoginTimeout(config.loginTimeout);
    server.SetWriteAheadLog(config.writeAheadLog);
    server.SetMemoryBudget(&keptMemory, requestTimeout);
    server.SetMirrorMemory([&mirrors](std::size_t bytes) { return mirrors.resize(bytes); });
    server.WatchStatements(std::make_unique<StatementWatch>(
        config.statementTimeout, [&socket] { return socket.isClosedByPeer(); }));
    server.WaitForLocks([&] { table.endTransactionsOlderThan(config.transactionTimeout, *entry); });
    server.EndIdleLockHolders(config.transactionTimeout, [&](const std::vector<long>& sessions) {
        table.endHolders(sessions, config.transactionTimeout, *entry);
    });
    try {
        Request request = std::move(first);
        for (;;) {
            entry->setWaiting(false);
            // SQLite's memory, when the server's is full, is waited for as long as a request's.
            sqliteMemory.waitUntil(std::chrono::steady_clock::now() + config.requestTimeout);
            const std::string reply =
                answer(server, std::move(request), config, clientMemory, requestTimeout);
            entry->setInTransaction(server.HasOpenTransaction());
            entry->setSessions(server.PostgresSessions());
            entry->touch();
            entry->setWaiting(true);
            platform::sendFrame(socket, reply, requestTimeout);
            if (!waitForRequest(socket, config, *entry, &reason))
                break;
            request =
                receiveRequest(socket, config, clientMemory, 2 * requestTimeout, requestTimeout);
        }
    } catch (const platform::SocketError& error) {
        if (error.cause() != platform::SocketError::Cause::closed && !entry->isAskedToEnd())
            connectionClosed.happened("verbinding gesloten: " + std::string(error.what()));
    }
    if (entry->isAskedToEnd())
        reason = entry->reason();
    if (!reason.empty())
        sayFarewell(socket, reason);
}
