/*
 * Checks that a client that cannot get a socket explains why. One test follows system error
 * numbers through their Windows Sockets counterparts to the message text. The other uses up the
 * file descriptors of a child process and compares what the client reports there, from the failed
 * socket to the failed connection.
 */
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "velto/remote_socket_client.h"
#include "velto/remote_socket_error.h"

TEST(RapiSocketError, NamesTheErrorsASocketCanMeet) {
    // EACCES stands for the errors without a text of their own: the result is empty, not a general
    // message.
    const std::pair<int, const char*> cases[] = {
        {EMFILE, "No more file descriptors are available."},
        {EINPROGRESS, "A blocking Windows Sockets operation is in progress."},
        {EPROTOTYPE, "The specified port is the wrong type for this socket."},
        {EPROTONOSUPPORT, "The specified port is not supported."},
        {ESOCKTNOSUPPORT, "The specified socket type is not supported in this address family."},
        {EAFNOSUPPORT, "The specified address family is not supported."},
        {ENETDOWN,
         "The Windows Sockets implementation detected that the network subsystem failed."},
        {ENOBUFS, "No buffer space is available. The socket cannot be created."},
        {EACCES, ""},
    };
    for (const auto& [error, text] : cases)
        EXPECT_EQ(text, RapiSocketErrorText(RapiWindowsSocketsError(error))) << error;
    // Already a Windows Sockets number, so it skips the conversion from errno.
    EXPECT_EQ("A successful AfxSocketInit must occur before using this API.",
              RapiSocketErrorText(10093));
}

namespace {

// Every descriptor in use: the socket itself cannot be made. Ends the
// process, 0 when the client stayed unconnected, with its errors on stderr.
[[noreturn]] void connectWithoutDescriptors() {
    // A low limit keeps the loop below short; it opens files until the system refuses one.
    const rlimit limit{32, 32};
    setrlimit(RLIMIT_NOFILE, &limit);
    while (open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0) {
    }
    std::string errors;
    kzlClass_RAPISocketClient client("127.0.0.1", 7, 0, &errors, std::chrono::milliseconds(1000));
    std::cerr << "[" << errors << "]" << std::endl;
    std::exit(client.IsConnected() ? 1 : 0);
}

} // namespace

TEST(RapiSocketErrorDeathTest, AClientWithoutDescriptorsSaysWhyItHasNoSocket) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own checks need free descriptors";
#endif
    // EXPECT_EXIT runs the function in a child process, so neither the lowered limit nor the
    // used-up descriptors reach the other tests.
    EXPECT_EXIT(connectWithoutDescriptors(), ::testing::ExitedWithCode(0),
                "\\[Socket kon niet ge\xEFninitialiseerd worden op poort 7:\n"
                "No more file descriptors are available.\n"
                "Kon geen connectie maken met 127.0.0.1:7\\]");
}
