#pragma once

#include "platform/socket.h"
#include "tools/velto-server/connection_table.h"
#include "tools/velto-server/memory_budget.h"
#include "tools/velto-server/server_config.h"

// Answers one client's requests until it goes away, stays silent for the idle
// time-out, or the table asks its place for a newcomer. A request longer than
// the configured maximum is read past and refused; a broken stream ends the
// connection too, with a line on stderr; the client's open work is then
// rolled back. While it waits for a lock, the table ends the connections
// whose transactions have held others up for the transaction time-out.
// Requests and bound values take their memory from memory.
void ServeConnection(platform::TcpSocket socket, const ServerConfig& config, ConnectionTable& table,
                     MemoryBudget& memory, ConnectionTable::Entry& entry);
