// The remote API's messages as they arrive on a connection: the input is the
// byte stream a server reads (archive-string frames), each request is carried
// out by a server that writes into the variables it mirrors, and the same text
// is then decoded as a client decodes a reply. In a reply "@0" to "@3" stand
// for the addresses of the client's four variables, so that changed items can
// reach them.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/remote_client.h"
#include "velto/remote_server.h"

namespace {

constexpr std::size_t maximumMessage = 64 * 1024;
constexpr platform::Timeout wait{2000};
// Longer inputs are cut here.
constexpr std::size_t maximumInput = 96 * 1024;

// Writes into every mirrored variable it is given, as a driver would.
class WritingServer : public kzlClass_RAPIServer {
protected:
    void OnExecute() override {
        for (int number = 1; number <= ParameterCount(); ++number) {
            RapiReference* reference = nullptr;
            void* storage = GetRemotePointer(sGetParameter(number), &reference);
            if (!storage)
                continue;
            const std::string text = FunctionName();
            switch (reference->Type()) {
            case rpType_Int:
            case rpType_Long:
                *static_cast<std::int64_t*>(storage) = lGetParameter(number) + 1;
                break;
            case rpType_String:
                *static_cast<std::string*>(storage) = text;
                break;
            case rpType_Buffer: {
                const std::size_t length = std::min(text.size(), rapiBufferSize - 1);
                std::memcpy(storage, text.data(), length);
                static_cast<char*>(storage)[length] = '\0';
                break;
            }
            }
        }
        SetResult(std::to_string(iGetNextParameter()) + sGetNextParameter());
    }
};

// Answers every call with the given reply, the placeholders made addresses.
class ReplyChannel : public kzlClass_RAPIChannel {
public:
    ReplyChannel(std::string reply, const void* const (&variables)[4]) {
        for (std::size_t at = 0; at < reply.size(); ++at) {
            if (reply[at] == '@' && at + 1 < reply.size() && reply[at + 1] >= '0' &&
                reply[at + 1] <= '3') {
                const auto address =
                    reinterpret_cast<std::uintptr_t>(variables[reply[at + 1] - '0']);
                reply_ += std::to_string(address);
                ++at;
            } else {
                reply_ += reply[at];
            }
        }
    }
    std::string DoRAPICall(const std::string&) override { return reply_; }

private:
    std::string reply_;
};

class TestClient : public kzlClass_RAPIClient {
public:
    explicit TestClient(std::unique_ptr<kzlClass_RAPIChannel> channel) {
        SetChannel(std::move(channel));
        SetConnected(1);
    }
};

void DecodeAsReply(const std::string& reply) {
    std::int32_t number = 7;
    std::int32_t longNumber = -7;
    std::string text = "tekst";
    char buffer[16] = "buffer";
    const void* const variables[4] = {&number, &longNumber, &text, buffer};
    TestClient client(std::make_unique<ReplyChannel>(reply, variables));
    client.NewFunction("APIFetch");
    client.AddParameter(&number, rpType_Int);
    client.AddParameter(&longNumber, rpType_Long);
    client.AddParameter(&text, rpType_String);
    client.AddParameter(buffer, rpType_Buffer, sizeof(buffer));
    client.ExecuteFunction();
    while (!client.sGetNextParameter().empty()) {
    }
    client.ReleasePointer(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return 0;
    platform::TcpSocket server(ends[0]);
    // All of it fits in the socket's buffer, so nothing waits for the reader.
    const std::size_t sent = std::min(size, maximumInput);
    if (::send(ends[1], data, sent, MSG_NOSIGNAL) != ssize_t(sent))
        std::abort();
    ::shutdown(ends[1], SHUT_WR);
    WritingServer api;
    api.SetMaximumReferences(8);
    try {
        for (;;) {
            const std::string request = platform::receiveFrame(server, maximumMessage, wait);
            api.ExecuteFunction(request);
            DecodeAsReply(request);
        }
    } catch (const platform::SocketError&) {
    }
    ::close(ends[1]);
    return 0;
}
