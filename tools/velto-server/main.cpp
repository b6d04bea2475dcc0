// velto-server: a remote database server for VeltoLib's remote call layer.
//
//   velto-server CONFIG [--port N] [--port-file FILE]
//
// Serves the data sources of CONFIG (see server_config.h) on its address and
// port; --port overrides the port (0: any free one) and --port-file receives
// the port once the server listens. The protocol is clear text. SIGTERM and
// SIGINT end it cleanly: its connections are told and closed once their
// requests are answered, and the port file is removed.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <pthread.h>

#include "platform/atomic_file.h"
#include "platform/file_status.h"
#include "platform/program_start.h"
#include "platform/socket.h"
#include "tools/velto-server/descriptor_reserve.h"
#include "tools/velto-server/known_data_sources.h"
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

// Waits in a thread of its own for SIGTERM or SIGINT, blocked in every
// thread, then stops the listener. Gone, it ends the wait.
class StopSignals {
public:
    StopSignals(const sigset_t& signals, const platform::TcpListener& listener)
        : thread_([this, signals, &listener] {
              int number = 0;
              if (sigwait(&signals, &number) == 0)
                  received_ = number;
              listener.stop();
          }) {}
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals() {
        if (received_ == 0)
            pthread_kill(thread_.native_handle(), SIGTERM);
        thread_.join();
    }
    // The signal that came; 0 while none did.
    int received() const { return received_; }

private:
    std::atomic<int> received_ = 0;
    std::thread thread_;
};

// The threads that serve connections, counted so that a clean end waits for them.
class ServingThreads {
public:
    template <typename Serve> void start(Serve serve) {
        {
            std::lock_guard lock(mutex_);
            ++running_;
        }
        std::thread([this, serve = std::move(serve)]() mutable {
            serve();
            std::lock_guard lock(mutex_);
            if (--running_ == 0)
                ended_.notify_all();
        }).detach();
    }
    void waitForAll() {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    std::size_t running_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    platform::startProgram();
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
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
    mallopt(M_ARENA_MAX, 1);
    try {
        ServerConfig config = ReadServerConfig(argv[1]);
        if (const std::vector<std::string> unknown = UnknownDataSources(config.dataSources);
            !unknown.empty())
            throw std::runtime_error("Configuratie niet gebruikt: [datasources] noemt " +
                                     unknown.front() +
                                     ", een gegevensbron die unixODBC niet kent (odbc.ini)");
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
        if (const std::string problem =
                portFile.empty() ? std::string() : platform::replacementProblem(portFile);
            !problem.empty())
            throw std::runtime_error("Het poortbestand " + portFile +
                                     " wordt niet geschreven: " + problem);
        platform::TcpListener listener(config.address, config.port);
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
        // Last: whoever waits for the port file finds the lines above written.
        if (!portFile.empty())
            platform::replaceFile(portFile, std::to_string(listener.port()) + "\n");
        // Newcomers before their first request: a few for every place.
        ConnectionTable connections(config.maximumConnections, config.evictionIdle,
                                    PlacesPerAddress(config), 4 * config.maximumConnections);
        MemoryBudget memory(config.requestMemory);
        HeldShares kept(KeptShareOf(config.requestMemory), config.maximumConnections);
        DescriptorReserve reserve;
        ServingThreads serving;
        StopSignals stops(stopSignals, listener);
        for (;;) {
            reserve.restore();
            platform::TcpSocket socket;
            bool outOfDescriptors = false;
            try {
                socket = listener.accept();
            } catch (const platform::SocketError& error) {
                if (stops.received() != 0)
                    break;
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
            serving.start([&connections, &config, &memory, &kept, outOfDescriptors,
                           socket = std::move(socket)]() mutable {
                ServeConnection(std::move(socket), config, connections, memory, kept,
                                outOfDescriptors);
            });
        }
        LogLine(std::string("gestopt door ") + (stops.received() == SIGINT ? "SIGINT" : "SIGTERM") +
                ": de verbindingen worden gesloten");
        connections.endAll("de server stopt");
        serving.waitForAll();
        std::error_code ignored;
        if (!portFile.empty())
            std::filesystem::remove(portFile, ignored);
        return 0;
    } catch (const std::exception& error) {
        LogLine(error.what());
        return 1;
    }
}
