#pragma once

#include "platform/socket.h"

// One descriptor held back for a newcomer: when the process has none left,
// accepting fails, so the reserve is let go and the newcomer takes its place.
class DescriptorReserve {
public:
    DescriptorReserve() { restore(); }
    ~DescriptorReserve() { release(); }
    DescriptorReserve(const DescriptorReserve&) = delete;
    DescriptorReserve& operator=(const DescriptorReserve&) = delete;

    void release();
    // Holds one again when one is free.
    void restore();

private:
    int descriptor_ = -1;
};

// The error of a call that found no descriptor free, in the process or the system.
bool IsOutOfDescriptors(const platform::SocketError& error);
