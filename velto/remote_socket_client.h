#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "velto/remote_client.h"

// How long a remote call waits for its reply, and the longest message
// either side accepts, unless the caller says otherwise.
inline constexpr std::chrono::milliseconds rapiDefaultTimeout{60000};
inline constexpr std::size_t rapiDefaultMaximumMessage = 64u * 1024u * 1024u;

// The socket client's waits: the login (connecting, and the first reply,
// which answers the server's version request) and every later reply. A
// negative wait has no limit.
struct RapiTimeouts {
    // One wait for both.
    template <typename Rep, typename Period>
    RapiTimeouts(std::chrono::duration<Rep, Period> both) // NOLINT: a wait is its timeouts
        : login(both), reply(both) {}
    RapiTimeouts(std::chrono::milliseconds login, std::chrono::milliseconds reply)
        : login(login), reply(reply) {}
    std::chrono::milliseconds login;
    std::chrono::milliseconds reply;
};

// A remote-API client over a TCP connection to host and port. When it cannot
// connect, "Kon geen connectie maken met <host>:<port>: <why>" goes to errors
// (after a line break when they hold text), or, when no socket could be
// made, "Socket kon niet geïninitialiseerd worden op poort …" and the line
// without a reason; every call then answers "##NOT CONNECTED TO SERVER##". A
// reply that does not come within the time-out, a connection that breaks and
// an oversized reply close the connection for good, and FailureReason says
// which.
class kzlClass_RAPISocketClient : public kzlClass_RAPIClient {
public:
    kzlClass_RAPISocketClient(const std::string& host, long port, int showErrors,
                              std::string* errors, RapiTimeouts timeouts = rapiDefaultTimeout,
                              std::size_t maximumMessage = rapiDefaultMaximumMessage);

    std::string FailureReason() const override;

private:
    std::string failure_;
};
