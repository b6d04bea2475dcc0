#pragma once

#include "platform/socket.h"
#include "tools/velto-server/connection_table.h"
#include "tools/velto-server/held_shares.h"
#include "tools/velto-server/memory_budget.h"
#include "tools/velto-server/server_config.h"

// Serves a new connection: it arrives in the table and holds no place until
// its first whole request has come within the first-request time-out; then it
// takes a place and its requests are answered until it goes away, stays
// silent for the idle time-out, or the table asks its place for a newcomer. A
// connection the server ends or turns away is told why in a last reply (the
// result -1 and the reason behind "RAPI-FAREWELL:"). A request is charged to
// memory before its text is read: one that finds no room is read past and
// refused, and so is one longer than the configured maximum; a broken stream
// ends the connection too, with a line on stderr; the client's open work is
// then rolled back. While it waits for a lock, the table ends the connections
// whose transactions have held others up for the transaction time-out. What
// it keeps between requests comes from its seat in kept.
void ServeConnection(platform::TcpSocket socket, const ServerConfig& config, ConnectionTable& table,
                     MemoryBudget& memory, HeldShares& kept, bool outOfDescriptors);
