#include "platform/program_start.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "platform/file_size_limit.h"

namespace platform {
namespace {

void openClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, as those below are open.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

// A handler, not SIG_IGN: an ignored signal stays ignored in the programs this
// one starts, where a shell pipeline relies on SIGPIPE.
void overlookBrokenPipe(int) {}

void reportBrokenPipeAsWriteError() {
    struct sigaction before {};
    if (::sigaction(SIGPIPE, nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = overlookBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGPIPE, &action, nullptr);
}

} // namespace

void startProgram() {
    openClosedStandardDescriptors();
    reportFileSizeLimitAsWriteError();
    reportBrokenPipeAsWriteError();
}

} // namespace platform
