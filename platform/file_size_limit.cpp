/*
 * Sets SIGXFSZ to ignored for the whole process.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace platform {

void reportFileSizeLimitAsWriteError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
