#pragma once

#include "platform/socket.h"
#include "tools/velto-server/server_config.h"

// Answers one client's requests until it goes away. A request longer than the
// configured maximum, or a broken stream, ends the connection with a line on
// stderr; the client's open work is then rolled back.
void ServeConnection(platform::TcpSocket socket, const ServerConfig& config);
