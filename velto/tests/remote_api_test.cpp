/*
 * Checks the protocol that runs ODBC calls on a remote server: the frames on the socket, the
 * tab-separated text of requests and replies, and the mirrors a server keeps of the client's
 * variables. The frame tests use a real local connection. The others join TestClient to TestServer
 * through LoopbackChannel, which records the request text, so a test can compare both what was
 * sent and what changed at either end. A function is built with NewFunction, then AddParameter,
 * then ExecuteFunction; the reply's items are read after that.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/socket.h"
#include "platform/socket_frame.h"
#include "velto/odbc_api_wrapper.h"
#include "velto/remote_client.h"
#include "velto/remote_server.h"
#include "velto/remote_text.h"

namespace {

// Hands each request to an in-process server, or answers a scripted reply;
// keeps what went over.
class LoopbackChannel : public kzlClass_RAPIChannel {
public:
    // Without a server (null) the channel answers with the text in reply.
    explicit LoopbackChannel(kzlClass_RAPIServer* server) : kzlClass_RAPIChannel(server) {}
    std::string DoRAPICall(const std::string& request) override {
        // Recorded before the server runs, so a request that the server refuses is kept as well.
        requests.push_back(request);
        return server_ ? server_->ExecuteFunction(request) : reply;
    }
    std::vector<std::string> requests;
    std::string reply;
};

// A client that counts as connected without a socket, because it sets its own channel and the
// connected flag.
class TestClient : public kzlClass_RAPIClient {
public:
    explicit TestClient(kzlClass_RAPIServer* server) {
        auto channel = std::make_unique<LoopbackChannel>(server);
        // The plain pointer is taken before the move, which leaves the local unique_ptr empty. The
        // client owns the channel from then on.
        channel_ = channel.get();
        SetChannel(std::move(channel));
        SetConnected(1);
    }
    LoopbackChannel* channel_;
};

// Keeps the items OnExecute saw. "Set" writes its second item into the
// variable of its first, as a driver would; "Echo" copies item 1 into item 2.
class TestServer : public kzlClass_RAPIServer {
public:
    // Replaced at each run of OnExecute, so it stays empty when the server refuses a request
    // before that point.
    std::vector<std::string> seen;

protected:
    void OnExecute() override {
        seen.clear();
        // Items are numbered from 1; the function name is not one of them.
        for (int number = 1; number <= ParameterCount(); ++number)
            seen.push_back(sGetParameter(number));
        RapiReference* reference = nullptr;
        void* variable = GetRemotePointer(sGetParameter(1), &reference);
        if (FunctionName() == "Set" && reference && reference->Type() == rpType_Buffer)
            std::strcpy(static_cast<char*>(variable), sGetParameter(2).c_str());
        else if (FunctionName() == "Set" && reference)
            *static_cast<std::int64_t*>(variable) = std::stoll(sGetParameter(2));
        if (FunctionName() == "Echo")
            SetParameter(2, sGetParameter(1));
        // This becomes the first field of the reply, which ExecuteFunction returns at the client.
        SetResult("0");
    }
};

// The address as a decimal number, the way it is written inside a RAPI-RP item.
std::string address(const void* variable) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(variable));
}

} // namespace

// 300 is 0x012C, sent low byte first as 2C 01 after the marker FF. That makes a prefix of three
// bytes and 303 bytes in all.
TEST(RemoteApiFrame, PrefixesA300ByteTextWithFFAndItsSixteenBitLength) {
    // Port 0 lets the system pick a free port, which listener.port() then tells, so tests running
    // side by side do not collide.
    platform::TcpListener listener("127.0.0.1", 0);
    platform::TcpSocket client =
        platform::TcpSocket::connect("127.0.0.1", listener.port(), platform::Timeout(5000));
    platform::TcpSocket server = listener.accept(platform::Timeout(5000));
    std::string text(300, 'x');
    platform::sendFrame(client, text);
    std::string bytes = server.receive(303, platform::Timeout(5000));
    EXPECT_EQ(std::string("\xFF\x2C\x01", 3), bytes.substr(0, 3));
    EXPECT_EQ(text, bytes.substr(3));

    // The 303 bytes have been taken from the stream, so this frame starts at its own prefix and
    // receiveFrame returns the text without it.
    platform::sendFrame(client, "kort");
    EXPECT_EQ("kort", platform::receiveFrame(server, 1000, platform::Timeout(5000)));
}

// The seven bytes are a length in three steps: FF, then FFFF for "longer than 16 bits can say",
// then the 32-bit length FFFFFFFF. The limit of 1024 has to be tested on that number alone, since
// no text follows.
TEST(RemoteApiFrame, RefusesAFrameLongerThanTheMaximumBeforeReadingIt) {
    platform::TcpListener listener("127.0.0.1", 0);
    platform::TcpSocket client =
        platform::TcpSocket::connect("127.0.0.1", listener.port(), platform::Timeout(5000));
    platform::TcpSocket server = listener.accept(platform::Timeout(5000));
    // Announces 4 GB but sends nothing of it.
    client.send(std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7));
    try {
        platform::receiveFrame(server, 1024, platform::Timeout(5000));
        FAIL() << "no error";
    } catch (const platform::FrameTooLong& error) {
        EXPECT_EQ(0xFFFFFFFFu, error.length());
    }
}

TEST(RemoteApiFrame, GivesUpWhenTheReplyDoesNotComeInTime) {
    platform::TcpListener listener("127.0.0.1", 0);
    platform::TcpSocket client =
        platform::TcpSocket::connect("127.0.0.1", listener.port(), platform::Timeout(5000));
    // The accepted socket stays open and silent, so the wait ends by the time-out and not because
    // the other end closed.
    platform::TcpSocket server = listener.accept(platform::Timeout(5000));
    // Without the time-out it would wait for ever: the test's own limit catches that.
    EXPECT_THROW(platform::receiveFrame(client, 1024, platform::Timeout(200)),
                 platform::SocketError);
}

TEST(RemoteApi, SendsParametersWithAClosingTabAndTheServerSeesAnEmptyLastItem) {
    TestServer server;
    TestClient client(&server);
    client.NewFunction("APIAllocHandle");
    client.AddParameter("3");
    client.AddParameter("0");
    client.AddParameter(" ");
    EXPECT_EQ("0", client.ExecuteFunction());
    EXPECT_EQ("APIAllocHandle\t3\t0\t \t", client.channel_->requests.at(0));
    // Three parameters arrive as four items: the closing tab starts one more, which is empty.
    EXPECT_EQ((std::vector<std::string>{"3", "0", " ", ""}), server.seen);
}

TEST(RemoteApi, EscapesTabsInParameters) {
    // A tab travels as :RAPI-TAB: and is turned back on arrival. A text that already holds those
    // characters therefore arrives as a tab too, as the second case shows.
    struct Case {
        std::string sent;
        std::string arrives;
    };
    for (const Case& c : std::vector<Case>{{"a\tb", "a\tb"}, {"x:RAPI-TAB:y", "x\ty"}}) {
        TestServer server;
        TestClient client(&server);
        client.NewFunction("Echo");
        client.AddParameter(c.sent);
        // Holds the place of item 2, into which Echo copies item 1 for the way back.
        client.AddParameter(" ");
        client.ExecuteFunction();
        EXPECT_EQ(c.arrives, server.seen.at(0)) << c.sent;
        EXPECT_EQ(c.arrives, client.sGetParameter(2)) << c.sent;
    }
    EXPECT_EQ("a:RAPI-TAB:b", RapiEscape("a\tb"));
}

// The text before the first tab is the result and the rest are items. A reply without a tab, such
// as "OK", gives an empty result and no items.
TEST(RemoteApi, SplitsAReplyIntoResultAndItems) {
    struct Case {
        std::string reply;
        std::string result;
        std::vector<std::string> items;
    };
    for (const Case& c : std::vector<Case>{
             {"0\t3\t0\t5678\t\t", "0", {"3", "0", "5678", "", ""}},
             {"OK", "", {}},
             {"-1\t", "-1", {}},
         }) {
        TestClient client(nullptr);
        client.channel_->reply = c.reply;
        client.NewFunction("F");
        EXPECT_EQ(c.result, client.ExecuteFunction()) << c.reply;
        std::vector<std::string> items;
        for (std::size_t i = 1; i <= c.items.size(); ++i)
            items.push_back(client.sGetParameter(int(i)));
        EXPECT_EQ(c.items, items) << c.reply;
        // One past the last item reads as empty text instead of failing.
        EXPECT_EQ("", client.sGetParameter(int(c.items.size()) + 1));
    }
}

TEST(RemoteApi, ReportsAVariableTheServerChangedAndWritesIt) {
    TestServer server;
    TestClient client(&server);
    // The client keeps the address, not the 5: the server's 1234 is written into this variable
    // during ExecuteFunction, so it must outlive the call.
    std::int32_t value = 5;
    client.NewFunction("Set");
    client.AddParameter(&value, rpType_Int);
    client.AddParameter("1234");
    ASSERT_EQ("0", client.ExecuteFunction());
    EXPECT_EQ(1234, value);
    // Items the server did not set come back empty: no input is sent back.
    EXPECT_EQ("", client.sGetParameter(1));
    EXPECT_EQ("", client.sGetParameter(2));
    EXPECT_EQ("", client.sGetParameter(3));

    // The server's value is the client's now: nothing to report either way,
    // and the same address keeps its one mirror.
    client.NewFunction("Set");
    client.AddParameter(&value, rpType_Int);
    client.AddParameter("1234");
    client.ExecuteFunction();
    // An item for a variable holds its address, a type number (0 for rpType_Int) and the value.
    // There is no CHANGED item, as both sides already hold 1234.
    EXPECT_EQ("Set\tRAPI-RP:" + address(&value) + ":0:1234\t1234\t",
              client.channel_->requests.at(1));
    EXPECT_EQ(1u, server.ReferenceCount());

    // A change on this side goes with the next request.
    value = 7;
    // Even a function without parameters carries the change, because the client compares the
    // variables it passed earlier with what the server last knew.
    client.NewFunction("Nothing");
    client.ExecuteFunction();
    EXPECT_EQ("Nothing\tCHANGED-RAPI-RP:" + address(&value) + ":0:7\t",
              client.channel_->requests.at(2));
}

// The client is told of 16 bytes: it writes 15 letters and the closing zero. The 8 bytes behind
// them keep their '#', which shows that nothing was written past the given size.
TEST(RemoteApi, CutsAServerTextToTheClientsBuffer) {
    TestServer server;
    TestClient client(&server);
    char buffer[24];
    std::memset(buffer, '#', sizeof(buffer));
    // A buffer's text is sent when it is first passed, so it has to be a terminated string before
    // the call.
    buffer[0] = '\0';
    client.NewFunction("Set");
    client.AddParameter(buffer, rpType_Buffer, 16);
    client.AddParameter(std::string(100, 'a'));
    client.ExecuteFunction();
    EXPECT_EQ(std::string(15, 'a'), std::string(buffer));
    EXPECT_EQ(std::string(8, '#'), std::string(buffer + 16, 8));
}

TEST(RemoteApi, SendsABuffersTextAsAChangeWhenItIsFirstPassed) {
    TestServer server;
    TestClient client(&server);
    char buffer[rapiBufferSize] = "a\tb";
    client.NewFunction("Read");
    client.AddParameter(buffer, rpType_Buffer);
    client.ExecuteFunction();
    // The item for the buffer has no value after its type, 3. The text follows as a CHANGED item
    // of its own, with the tab escaped.
    EXPECT_EQ("Read\tRAPI-RP:" + address(buffer) + ":3:\tCHANGED-RAPI-RP:" + address(buffer) +
                  ":3:a:RAPI-TAB:b\t",
              client.channel_->requests.at(0));
    void* mirror = server.GetRemotePointer("RAPI-RP:" + address(buffer) + ":3:");
    ASSERT_NE(nullptr, mirror);
    EXPECT_STREQ("a\tb", static_cast<char*>(mirror));
}

TEST(RemoteApi, ReleasesOnlyVariablesItPassed) {
    TestServer server;
    TestClient client(&server);
    std::int32_t value = 1, other = 2;
    client.NewFunction("Set");
    client.AddParameter(&value, rpType_Int);
    client.AddParameter("3");
    client.ExecuteFunction();
    // This address was never passed, so no request goes out and the count stays at 1.
    client.ReleasePointer(&other);
    EXPECT_EQ(1u, client.channel_->requests.size());
    client.ReleasePointer(&value);
    ASSERT_EQ(2u, client.channel_->requests.size());
    EXPECT_EQ("RAPI-ReleasePointer\tRELEASED-RAPI-RP:" + address(&value),
              client.channel_->requests.at(1));
    EXPECT_EQ(0u, server.ReferenceCount());
}

TEST(RemoteApi, RefusesARequestThatWouldMirrorTooManyVariables) {
    TestServer server;
    // Three variables against a limit of two: the request gets -1 and OnExecute does not run, yet
    // the two mirrors made before the limit was met remain.
    server.SetMaximumReferences(2);
    TestClient client(&server);
    std::int32_t values[3] = {};
    client.NewFunction("Set");
    for (std::int32_t& value : values)
        client.AddParameter(&value, rpType_Int);
    EXPECT_EQ("-1", client.ExecuteFunction());
    EXPECT_TRUE(server.seen.empty());
    EXPECT_EQ(2u, server.ReferenceCount());
}

TEST(RemoteApi, AnswersNotConnectedWithoutAConnection) {
    // It has no channel and was never connected, so the answer is this fixed text, which a caller
    // can tell from a result.
    kzlClass_RAPIClient client;
    client.NewFunction("APIFetch");
    client.AddParameter("1");
    EXPECT_EQ("##NOT CONNECTED TO SERVER##", client.ExecuteFunction());
}

TEST(RemoteApi, FreeingAStatementReleasesItsBoundVariablesLastFirst) {
    TestServer server;
    LoopbackChannel* channel = nullptr;
    // The wrapper gets its client from this factory. The test keeps the channel's address to read
    // the requests, which holds as long as the wrapper keeps that client.
    SetRemoteClientFactory([&](const std::string&, long, int, std::string*) {
        auto client = std::make_unique<TestClient>(&server);
        channel = client->channel_;
        return client;
    });
    kzlClass_ODBCAPIWrapper api;
    ASSERT_EQ(1, api.SetRemoteExecute("server", 7700, 0, nullptr));
    // The factory refers to local variables of this test, so it is taken away as soon as the
    // client exists.
    SetRemoteClientFactory(nullptr);
    // Not a real handle: it is passed on as the number 77, which the requests below show.
    auto statement = reinterpret_cast<SQLHANDLE>(std::uintptr_t(77));
    char first[32], second[32];
    SQLLEN firstLength = 0, secondLength = 0;
    api.APIBindCol(statement, 1, SQL_C_CHAR, first, sizeof(first), &firstLength);
    api.APIBindCol(statement, 2, SQL_C_CHAR, second, sizeof(second), &secondLength);
    // The variables the server mirrors, in the order they were bound.
    std::vector<std::string> bound;
    // Collects the addresses of items that start with RAPI-RP:, which is 8 characters long. In a
    // CHANGED-RAPI-RP: item a '-' comes before that text, not a tab, so it is skipped and no
    // variable is counted twice.
    for (const std::string& request : channel->requests)
        for (std::size_t at = 0; (at = request.find("RAPI-RP:", at)) != std::string::npos; ++at)
            if (at == 0 || request[at - 1] == '\t')
                bound.push_back(request.substr(at + 8, request.find(':', at + 8) - at - 8));
    ASSERT_EQ(4u, bound.size());
    channel->requests.clear();
    api.APIFreeHandle(SQL_HANDLE_STMT, statement);
    // Each bound column has two variables, its buffer and its length. That makes four releases,
    // and then the call that frees the handle.
    ASSERT_EQ(5u, channel->requests.size());
    // The releases run backwards: request 0 names bound[3], the last one bound, and request 3
    // names bound[0].
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ("RAPI-ReleasePointer\tRELEASED-RAPI-RP:" + bound[3 - i], channel->requests[i]);
    EXPECT_EQ("APIFreeHandle\t3\t77\t", channel->requests[4]);
    EXPECT_EQ(0u, server.ReferenceCount());

    // A connection handle has no bound variables.
    channel->requests.clear();
    api.APIFreeHandle(SQL_HANDLE_DBC, statement);
    EXPECT_EQ(1u, channel->requests.size());
}
