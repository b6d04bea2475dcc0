#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "velto/remote_reference.h"

class kzlClass_RAPIServer;

// The transport between a remote-API client and its server: hands a request
// over and returns the reply.
class kzlClass_RAPIChannel {
public:
    explicit kzlClass_RAPIChannel(kzlClass_RAPIServer* server = nullptr) : server_(server) {}
    virtual ~kzlClass_RAPIChannel() = default;
    kzlClass_RAPIChannel(const kzlClass_RAPIChannel&) = delete;
    kzlClass_RAPIChannel& operator=(const kzlClass_RAPIChannel&) = delete;

    virtual std::string DoRAPICall(const std::string& request);
    // False once the transport failed; the client is then no longer connected.
    virtual bool IsOpen() const { return true; }

protected:
    kzlClass_RAPIServer* server_;
};

// The client side of the remote API: builds one request at a time, sends it
// through its channel and reads the reply's items. Variables passed by
// reference are mirrored by the server; changes travel with later messages.
class kzlClass_RAPIClient {
public:
    kzlClass_RAPIClient();
    virtual ~kzlClass_RAPIClient();
    kzlClass_RAPIClient(const kzlClass_RAPIClient&) = delete;
    kzlClass_RAPIClient& operator=(const kzlClass_RAPIClient&) = delete;

    void SetChannel(std::unique_ptr<kzlClass_RAPIChannel> channel);
    virtual int IsConnected() const;
    // Why the connection could not be made or was lost ("geen antwoord binnen
    // 15 s"); empty when the transport does not say.
    virtual std::string FailureReason() const { return {}; }

    void NewFunction(const std::string& name);
    void AddParameter(const std::string& value);
    // A variable by reference: a 32-bit int for types 0 and 1, a std::string
    // for type 2, a character buffer of `size` bytes for type 3.
    void AddParameter(void* variable, rpType type, std::size_t size = rapiBufferSize);
    std::string ExecuteFunction();
    std::string sGetNextParameter();
    std::string sGetParameter(int number) const;
    void ReleasePointer(void* variable);
    // Why the server ended the connection, when it said so in its last reply
    // ("RAPI-FAREWELL:" and the reason); the client is then no longer connected.
    const std::string& Farewell() const { return farewell_; }

protected:
    void SetConnected(int connected) { connected_ = connected; }
    RapiReference* GetRemotePointerPosition(void* variable);
    void UpdateRemotePointer(const std::string& item);

private:
    std::string changedEntries() const;

    std::string functionName_;
    std::vector<std::string> parameters_;
    std::string result_;
    std::unique_ptr<kzlClass_RAPIChannel> channel_;
    std::size_t position_ = 0;
    std::vector<RapiReference> references_;
    int connected_ = 0;
    std::string farewell_;
};

// Makes the client of a remote database server; connection errors go to
// errors. Without a factory of its own the call layer connects a socket client.
using RemoteClientFactory = std::function<std::unique_ptr<kzlClass_RAPIClient>(
    const std::string& host, long port, int messageBox, std::string* errors)>;
void SetRemoteClientFactory(RemoteClientFactory factory);
