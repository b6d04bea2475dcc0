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

#include <malloc.h>

#include "platform/atomic_file.h"
#include "platform/program_start.h"
#include "platform/socket.h"
#include "tools/velto-server/descriptor_reserve.h"
#include "tools/velto-server/server_config.h"
#include "tools/velto-server/server_connection.h"
#include "tools/velto-server/server_log.h"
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
        LogLine(error.what());
        connections.makeRoom();
        return platform::TcpSocket();
    }
}

} // namespace

int main(int argc, char** argv) {
    platform::startProgram();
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
    // Large blocks (requests, values) go back to the system when freed,
    // instead of staying in one thread's arena after another.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    try {
        ServerConfig config = ReadServerConfig(argv[1]);
        // Before SQLite is first used.
        CountSqliteMemoryPerClient(config.sqliteMemory);
        if (!portText.empty()) {
            unsigned port = 0;
            auto [end, error] =
                std::from_chars(portText.data(), portText.data() + portText.size(), port);
            if (error != std::errc() || end != portText.data() + portText.size() || port > 65535)
                return usage();
            config.port = std::uint16_t(port);
        }
        // The bounds come from the limit found before the port is made known.
        RaiseDescriptorLimit();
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
        LogLine("luistert op " + config.address + ":" + std::to_string(listener.port()) +
                " (onversleuteld)");
        if (!IsLoopbackAddress(config.address))
            LogLine("WAARSCHUWING: " + config.address +
                    " is bereikbaar vanaf het netwerk; iedereen die de poort bereikt, kan de "
                    "gegevensbronnen gebruiken. Gebruik een SSH-tunnel of VPN.");
        LogLine("bedient ten hoogste " + std::to_string(config.maximumConnections) +
                " clients tegelijk (" + std::to_string(PlacesPerAddress(config)) +
                " per adres), elk met ten hoogste " + std::to_string(databasesPerClient) +
                " databases (" + std::to_string(descriptors) +
                " bestandsdescriptoren); geheugen: " + std::to_string(config.sqliteMemory) +
                " bytes voor SQLite, " + std::to_string(config.requestMemory) +
                " bytes voor verzoeken, statements en gebonden waarden; per client een kwart "
                "daarvan");
        // Newcomers before their first request: a few for every place.
        ConnectionTable connections(config.maximumConnections, config.evictionIdle,
                                    PlacesPerAddress(config), 4 * config.maximumConnections);
        MemoryBudget memory(config.requestMemory);
        HeldShares kept(KeptShareOf(config.requestMemory), config.maximumConnections);
        DescriptorReserve reserve;
        for (;;) {
            reserve.restore();
            platform::TcpSocket socket;
            bool outOfDescriptors = false;
            try {
                socket = listener.accept();
            } catch (const platform::SocketError& error) {
                LogLine(error.what());
                outOfDescriptors = IsOutOfDescriptors(error);
                if (outOfDescriptors)
                    socket = acceptOnReserve(listener, reserve, connections);
                if (!socket.isOpen()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    continue;
                }
            }
            // A newcomer waits for its place on a thread of its own.
            std::thread([&connections, &config, &memory, &kept, outOfDescriptors,
                         socket = std::move(socket)]() mutable {
                ServeConnection(std::move(socket), config, connections, memory, kept,
                                outOfDescriptors);
            }).detach();
        }
    } catch (const std::exception& error) {
        LogLine(error.what());
        return 1;
    }
}
