#pragma once

#include <functional>
#include <memory>
#include <string>

// The call layer's view of the remote-API client: a connection to a remote
// database server that ODBC calls can be forwarded to.
class kzlClass_RemoteClient {
public:
    virtual ~kzlClass_RemoteClient() = default;
    virtual bool IsConnected() const = 0;
    // The whole reply text of a request without parameters.
    virtual std::string Request(const std::string& function) = 0;
};

// Makes a client connected to host and port; connection errors go to errors.
using RemoteClientFactory = std::function<std::unique_ptr<kzlClass_RemoteClient>(
    const std::string& host, long port, int messageBox, std::string* errors)>;

// The remote API installs its factory here; without one no remote connection
// can be made.
void SetRemoteClientFactory(RemoteClientFactory factory);
