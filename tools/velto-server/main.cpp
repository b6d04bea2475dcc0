// velto-server: a remote database server for VeltoLib's remote call layer.
//
//   velto-server CONFIG [--port N] [--port-file FILE]
//
// Serves the data sources of CONFIG (see server_config.h) on its address and
// port; --port overrides the port (0: any free one) and --port-file receives
// the port once the server listens. The protocol is clear text.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/socket.h"
#include "tools/velto-server/descriptor_reserve.h"
#include "tools/velto-server/server_config.h"
#include "tools/velto-server/server_connection.h"
#include "tools/velto-server/sqlite_memory_accounts.h"

namespace {

int usage() {
    std::cerr << "Gebruik: velto-server CONFIG [--port N] [--port-file BESTAND]" << std::endl;
    return 2;
}

// The newcomer takes the reserved descriptor. When even that fails, a
// connection makes room for the next try.
platform::TcpSocket acceptOnReserve(platform::TcpListener& listener, DescriptorReserve& reserve,
                                    ConnectionTable& connections) {
    reserve.release();
    try {
        return listener.accept();
    } catch (const platform::SocketError& error) {
        std::cerr << "velto-server: " << error.what() << std::endl;
        connections.makeRoom();
        return platform::TcpSocket();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string portText;
    std::string portFile;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc)
            return usage();
        if (std::strcmp(argv[i], "--port") == 0)
            portText = argv[i + 1];
        else if (std::strcmp(argv[i], "--port-file") == 0)
            portFile = argv[i + 1];
        else
            return usage();
    }
    // Before SQLite is first used.
    CountSqliteMemoryPerClient();
    try {
        ServerConfig config = ReadServerConfig(argv[1]);
        if (!portText.empty()) {
            unsigned port = 0;
            auto [end, error] =
                std::from_chars(portText.data(), portText.data() + portText.size(), port);
            if (error != std::errc() || end != portText.data() + portText.size() || port > 65535)
                return usage();
            config.port = std::uint16_t(port);
        }
        // The bounds come from the limit found before the port is made known.
        const std::size_t descriptors = DescriptorLimit();
        const std::size_t databasesPerClient = config.maximumConnectionHandles - 1;
        config.maximumConnections = std::min(
            config.maximumConnections, ClientsWithinDescriptors(descriptors, databasesPerClient));
        if (config.maximumConnections == 0)
            throw std::runtime_error("te weinig bestandsdescriptoren (" +
                                     std::to_string(descriptors) + ") om een client te bedienen");
        platform::TcpListener listener(config.address, config.port);
        if (!portFile.empty())
            platform::replaceFile(portFile, std::to_string(listener.port()) + "\n");
        std::cerr << "velto-server: luistert op " << config.address << ":" << listener.port()
                  << " (onversleuteld)" << std::endl;
        if (!IsLoopbackAddress(config.address))
            std::cerr << "velto-server: WAARSCHUWING: " << config.address
                      << " is bereikbaar vanaf het netwerk; iedereen die de poort bereikt, kan "
                         "de gegevensbronnen gebruiken. Gebruik een SSH-tunnel of VPN."
                      << std::endl;
        std::cerr << "velto-server: bedient ten hoogste " << config.maximumConnections
                  << " clients tegelijk, elk met ten hoogste " << databasesPerClient
                  << " databases (" << descriptors
                  << " bestandsdescriptoren); geheugen: " << config.sqliteMemory
                  << " bytes voor SQLite, " << config.requestMemory
                  << " bytes voor verzoeken en gebonden waarden; per client een kwart daarvan"
                  << std::endl;
        ConnectionTable connections(config.maximumConnections, config.evictionIdle);
        MemoryBudget memory(config.requestMemory);
        DescriptorReserve reserve;
        for (;;) {
            reserve.restore();
            platform::TcpSocket socket;
            bool outOfDescriptors = false;
            try {
                socket = listener.accept();
            } catch (const platform::SocketError& error) {
                std::cerr << "velto-server: " << error.what() << std::endl;
                outOfDescriptors = IsOutOfDescriptors(error);
                if (outOfDescriptors)
                    socket = acceptOnReserve(listener, reserve, connections);
                if (!socket.isOpen()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    continue;
                }
            }
            // A newcomer waits for its place on a thread of its own.
            std::thread([&connections, &config, &memory, outOfDescriptors,
                         socket = std::move(socket)]() mutable {
                std::shared_ptr<ConnectionTable::Entry> entry =
                    connections.add(outOfDescriptors, config.requestTimeout);
                if (!entry) {
                    std::cerr << "velto-server: geen plaats vrijgekomen, nieuwe verbinding "
                                 "geweigerd"
                              << std::endl;
                    return;
                }
                ServeConnection(std::move(socket), config, connections, memory, *entry);
                connections.remove(entry);
            }).detach();
        }
    } catch (const std::exception& error) {
        std::cerr << "velto-server: " << error.what() << std::endl;
        return 1;
    }
}
