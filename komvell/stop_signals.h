#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "platform/stop_signals.h"

namespace komvell {

// While it lives, SIGTERM, SIGINT, SIGHUP and the other stop signals
// (platform/stop_signals.h) stop Komvell without leaving a
// file half written: the file of the step under way stays as it was (its
// temporary file goes), one line on stderr names the step, and the exit
// status is 128 + the signal.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The step now under way, as the line names it ("rewriting …/DELVO3.INI").
    void step(std::string description);
    // Komvell has said how it ends: a stop signal from now on changes nothing.
    void settle() { watch_.settle(); }

private:
    [[noreturn]] void stop(int signal);

    std::mutex stepLock_;
    std::string step_;
    std::size_t landedBeforeStep_ = 0;
    // Last, so that a signal finds everything above made.
    platform::StopSignalWatch watch_;
};

} // namespace komvell
