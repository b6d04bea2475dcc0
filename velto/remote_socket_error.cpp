/*
 * Turns a system error met in making a socket into a message in two table steps: the errno becomes
 * a Windows Sockets number, and that number selects the text. EMFILE, for instance, gives 10024
 * and then "No more file descriptors are available." A value without an entry yields 0 or an empty
 * text.
 */
#include "velto/remote_socket_error.h"

#include <cerrno>
#include <utility>

namespace {

struct SocketErrorText {
    int windowsSocketsError;
    const char* text;
};

constexpr SocketErrorText socketErrorTexts[] = {
    {10024, "No more file descriptors are available."},
    {10036, "A blocking Windows Sockets operation is in progress."},
    {10041, "The specified port is the wrong type for this socket."},
    {10043, "The specified port is not supported."},
    {10044, "The specified socket type is not supported in this address family."},
    {10047, "The specified address family is not supported."},
    {10050, "The Windows Sockets implementation detected that the network subsystem failed."},
    {10055, "No buffer space is available. The socket cannot be created."},
    {10093, "A successful AfxSocketInit must occur before using this API."},
};

// Several system errors may share one number, as ENOBUFS and ENOMEM share 10055. A number used
// here needs a row in socketErrorTexts, or its message stays without a reason.
constexpr std::pair<int, int> systemToWindowsSockets[] = {
    {EMFILE, 10024},     {ENFILE, 10024},          {EINPROGRESS, 10036},     {EALREADY, 10036},
    {EPROTOTYPE, 10041}, {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044}, {EAFNOSUPPORT, 10047},
    {ENETDOWN, 10050},   {ENOBUFS, 10055},         {ENOMEM, 10055},
};

} // namespace

std::string RapiSocketErrorText(int windowsSocketsError) {
    for (const SocketErrorText& entry : socketErrorTexts)
        if (entry.windowsSocketsError == windowsSocketsError)
            return entry.text;
    return std::string();
}

int RapiWindowsSocketsError(int systemError) {
    for (const auto& [system, windowsSockets] : systemToWindowsSockets)
        if (system == systemError)
            return windowsSockets;
    return 0;
}

std::string RapiSocketNotCreatedText(long port, int systemError) {
    // The hex escape ends after EF only because "n" is no hex digit. An unmapped error becomes 0,
    // which has no text, so the message then ends at the line break.
    return "Socket kon niet ge\xEFninitialiseerd worden op poort " + std::to_string(port) + ":\n" +
           RapiSocketErrorText(RapiWindowsSocketsError(systemError));
}
