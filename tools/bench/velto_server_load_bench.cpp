// The load case of scripts/bench: CLIENTS clients at once, each connecting to
// the data source "load" of a velto-server on PORT and inserting INSERTS rows
// into its table boring, one request at a time as the call layer sends them.
// Usage: velto_server_load_bench PORT CLIENTS INSERTS
#include <atomic>
#include <charconv>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_text.h"

namespace {

constexpr const char* succeeded = "0";
// Applies to connecting and to each send and receive alike.
constexpr platform::Timeout patience{600000};

// One connection whose calls take turns: each sends a frame and blocks until its reply frame
// arrives. Every thread builds its own, so no socket is shared.
class LoadClient {
public:
    explicit LoadClient(std::uint16_t port)
        : socket_(platform::TcpSocket::connect("127.0.0.1", port, patience)) {}

    // The reply's result and items.
    std::vector<std::string> call(const std::string& request) {
        // The closing tab is added here, so callers put tabs only between items.
        platform::sendFrame(socket_, request + "\t", patience);
        return RapiCutItems(platform::receiveFrame(socket_, 1u << 22, patience));
    }
    std::string allocate(const std::string& type, const std::string& input) {
        auto reply = call("APIAllocHandle\t" + type + "\t" + input + "\t ");
        // Item 0 is the result; item 3 is the new handle, in the place of the request's blank
        // third argument. A refused call gives an empty string.
        return reply[0] == succeeded ? reply.at(3) : std::string();
    }

private:
    platform::TcpSocket socket_;
};

// The rows one client wrote.
int insertRows(std::uint16_t port, int client, int inserts) {
    LoadClient load(port);
    const std::string environment = load.allocate("1", "0");
    load.call("APISetEnvAttr\t" + environment + "\t200\t3\tFALSE");
    const std::string connection = load.allocate("2", environment);
    if (load.call("APIDriverConnect\t" + connection + "\t0\tDSN=load\t \t0")[0] != succeeded)
        return 0;
    const std::string statement = load.allocate("3", connection);
    int written = 0;
    for (int insert = 0; insert < inserts; ++insert) {
        // Clients get adjoining id ranges that never overlap: with 3 inserts each, client 0 writes
        // 0 to 2 and client 2 writes 6 to 8.
        const std::string id = std::to_string(client * inserts + insert);
        // The comparison adds 1 or 0, so a refused insert lowers the count without ending the
        // loop.
        written += load.call("APIExecDirect\t" + statement + "\tINSERT INTO boring VALUES (" + id +
                             ", 'L')")[0] == succeeded;
    }
    load.call("APIFreeHandle\t3\t" + statement);
    load.call("APIDisconnect\t" + connection);
    return written;
}

// Accepts only a positive int filling the whole text: "12x", "0" and values too large for an int
// fail.
bool readNumber(const char* text, int* number) {
    const std::string value = text;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *number);
    return error == std::errc() && end == value.data() + value.size() && *number > 0;
}

} // namespace

int main(int argc, char** argv) {
    int port = 0, clients = 0, inserts = 0;
    if (argc != 4 || !readNumber(argv[1], &port) || !readNumber(argv[2], &clients) ||
        !readNumber(argv[3], &inserts) || port > 65535) {
        std::cerr << "usage: velto_server_load_bench PORT CLIENTS INSERTS\n";
        return 2;
    }
    std::atomic<int> written = 0;
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        // The client number is captured by value because the loop goes on changing it.
        threads.emplace_back([&, client] {
            try {
                // A SocketError leaves insertRows before it returns, so that client adds nothing,
                // not even rows already inserted. It is caught here because an exception escaping
                // a thread ends the process.
                written += insertRows(std::uint16_t(port), client, inserts);
            } catch (const platform::SocketError& error) {
                std::cerr << "client " << client << ": " << error.what() << "\n";
            }
        });
    }
    // The total is final only once every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    std::cerr << "load: " << written << " of " << clients * inserts << " rows written\n";
    return written == clients * inserts ? 0 : 1;
}
