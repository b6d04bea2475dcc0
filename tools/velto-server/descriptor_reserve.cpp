/*
 * Holds one descriptor on /dev/null that can be given up when none are left, and works out how
 * many clients the process's limit allows. DescriptorLimit reads the limit as it stands, so
 * RaiseDescriptorLimit has to run first for the count to gain from it.
 */
#include "tools/velto-server/descriptor_reserve.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

void DescriptorReserve::release() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    // Marks it as given up, so a second release does not close a number that another file may have
    // got since.
    descriptor_ = -1;
}

void DescriptorReserve::restore() {
    if (descriptor_ < 0)
        descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

bool IsOutOfDescriptors(const platform::SocketError& error) {
    return error.systemError() == EMFILE || error.systemError() == ENFILE;
}

void RaiseDescriptorLimit() {
    // An unlimited hard limit still stops at the system's most per process.
    constexpr rlim_t enough = 1u << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = std::min(limit.rlim_max, enough);
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted)
        return;
    limit.rlim_cur = wanted;
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::size_t DescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1u << 20;
    return std::size_t(limit.rlim_cur);
}

std::size_t ClientsWithinDescriptors(std::size_t limit, std::size_t databasesPerClient) {
    // Standard streams, the listener, the reserve, the driver manager's files.
    constexpr std::size_t serverOwn = 32;
    constexpr std::size_t filesPerDatabase = 3;
    // With 2 databases a client takes 1 + 6 + 1 = 8, so a limit of 1024 gives (1024 - 32) / 8 =
    // 124 clients.
    const std::size_t perClient = 1 + filesPerDatabase * databasesPerClient + 1;
    return limit > serverOwn ? (limit - serverOwn) / perClient : 0;
}
