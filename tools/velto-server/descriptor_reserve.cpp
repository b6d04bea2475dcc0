#include "tools/velto-server/descriptor_reserve.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

void DescriptorReserve::release() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
}

void DescriptorReserve::restore() {
    if (descriptor_ < 0)
        descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

bool IsOutOfDescriptors(const platform::SocketError& error) {
    return error.systemError() == EMFILE || error.systemError() == ENFILE;
}
