#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "velto/remote_client.h"

// How long a remote call waits for its reply, and the longest message
// either side accepts, unless the caller says otherwise.
inline constexpr std::chrono::milliseconds rapiDefaultTimeout{60000};
inline constexpr std::size_t rapiDefaultMaximumMessage = 64u * 1024u * 1024u;

// A remote-API client over a TCP connection to host and port. When it cannot
// connect, "Kon geen connectie maken met <host>:<port>" goes to errors (after
// a line break when they hold text), preceded by "Socket kon niet
// geïninitialiseerd worden op poort …" when no socket could be made, and every call answers
// "##NOT CONNECTED TO SERVER##". A reply that does not come within the
// time-out, a connection that breaks and an oversized reply close the
// connection for good.
class kzlClass_RAPISocketClient : public kzlClass_RAPIClient {
public:
    kzlClass_RAPISocketClient(const std::string& host, long port, int showErrors,
                              std::string* errors,
                              std::chrono::milliseconds timeout = rapiDefaultTimeout,
                              std::size_t maximumMessage = rapiDefaultMaximumMessage);
};
