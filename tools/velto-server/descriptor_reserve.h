#pragma once

#include <cstddef>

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

// Raises the process's soft descriptor limit to its hard one.
void RaiseDescriptorLimit();

// The number of descriptors this process may hold open (its soft limit).
std::size_t DescriptorLimit();

// How many clients the limit lets the server serve at once: each takes its
// socket and, for every database it may connect, up to three files
// (database, journal, shared memory), and one newcomer may wait for a place
// beside each. Some descriptors are kept for the server's own use.
std::size_t ClientsWithinDescriptors(std::size_t limit, std::size_t databasesPerClient);
