#include "tools/velto-server/server_connection.h"

#include <iostream>

#include "platform/socket_frame.h"
#include "tools/velto-server/odbc_server.h"

void ServeConnection(platform::TcpSocket socket, const ServerConfig& config) {
    VeltoODBCServer server(config.dataSources);
    server.SetMaximumReferences(config.maximumReferences);
    try {
        for (;;) {
            std::string request =
                platform::receiveFrame(socket, config.maximumMessage, platform::noTimeout);
            platform::sendFrame(socket, server.ExecuteFunction(request));
        }
    } catch (const platform::SocketError& error) {
        if (error.cause() != platform::SocketError::Cause::closed)
            std::cerr << "velto-server: verbinding gesloten: " << error.what() << std::endl;
    }
}
