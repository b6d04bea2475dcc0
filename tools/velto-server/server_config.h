#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The server's configuration file, an INI text:
//
//   [server]
//   address=127.0.0.1          listen here (loopback unless set)
//   allow-network=yes          needed for an address that is not loopback
//   port=7700
//   maximum-message=4194304    longest request and reply in bytes
//   maximum-value=1048576      longest text value read for a client in bytes
//   maximum-references=1000    variables mirrored per connection
//   maximum-connections=100    clients served at once, lowered at start to
//                              what the descriptor limit allows; a newcomer
//                              waits up to request-timeout for a place
//   maximum-connections-per-address=0
//                              places one client address may hold (0:
//                              all but a tenth of maximum-connections)
//   first-request-timeout=5    seconds a new connection has for its first
//                              whole request; until then it holds no place
//   eviction-idle=5            seconds a connection must have been idle
//                              before a waiting newcomer may take its place
//   maximum-statements=1000    statement handles one connection may hold
//   maximum-connection-handles=4
//                              environment and connection handles one
//                              connection may hold, together
//   maximum-bindings=64        columns and parameters one connection may
//                              have bound, and the highest number bound
//   idle-timeout=600           seconds without a request before a close
//   request-timeout=30         seconds for a whole request to arrive and for
//                              a reply to be taken
//   statement-timeout=60       seconds one driver call may run before it is
//                              cancelled (so is a call whose client went);
//                              a client's lock wait is cut to it
//   login-timeout=15          seconds the server's own connect to a
//                              database may wait for its answer
//   transaction-timeout=20     seconds a transaction may stay open while
//                              another client waits for its lock (SQLite):
//                              then its client is ended and it rolls back
//   sqlite-memory=268435456    bytes SQLite may hold in the whole server
//   request-memory=134217728   bytes the requests being carried out, the
//                              values bound and the variables mirrored may
//                              take in the whole server; a request waits up
//                              to request-timeout for room
//                              One client takes at most a quarter of either.
//   write-ahead-log=yes        served SQLite databases use write-ahead
//                              logging (no: they keep their journal)
//   [datasources]
//   MAIN=                      the data sources served, one key each
struct ServerConfig {
    std::string address = "127.0.0.1";
    bool allowNetwork = false;
    std::uint16_t port = 7700;
    std::size_t maximumMessage = 4u * 1024u * 1024u;
    std::size_t maximumValue = 1024u * 1024u;
    std::size_t maximumReferences = 1000;
    std::size_t maximumConnections = 100;
    std::size_t maximumConnectionsPerAddress = 0;
    std::chrono::seconds firstRequestTimeout{5};
    std::chrono::seconds evictionIdle{5};
    std::size_t maximumStatements = 1000;
    std::size_t maximumConnectionHandles = 4;
    std::size_t maximumBindings = 64;
    std::chrono::seconds idleTimeout{600};
    std::chrono::seconds requestTimeout{30};
    std::chrono::seconds statementTimeout{60};
    std::chrono::seconds loginTimeout{15};
    std::chrono::seconds transactionTimeout{20};
    std::size_t sqliteMemory = 256u * 1024u * 1024u;
    std::size_t requestMemory = 128u * 1024u * 1024u;
    bool writeAheadLog = true;
    std::vector<std::string> dataSources;
};

// The places one address may hold of maximum.
std::size_t PlacesPerAddress(const ServerConfig& config);

// What one client may take of the server's memory of either kind.
constexpr std::size_t ClientShareOf(std::size_t serverBytes) {
    return serverBytes / 4;
}

// What the clients may keep between their requests (statements, bound
// values, mirrored variables) of the server's request memory: the rest stays
// free for the requests being carried out.
constexpr std::size_t KeptShareOf(std::size_t serverBytes) {
    return serverBytes / 4 * 3;
}

// Throws std::runtime_error with a message for the user when the file cannot
// be read, holds a value that is not a number in range, or names an address
// that is not loopback without allow-network=yes.
ServerConfig ReadServerConfig(const std::filesystem::path& file);

// 127.0.0.0/8, ::1 or localhost.
bool IsLoopbackAddress(const std::string& address);
