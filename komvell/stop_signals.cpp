/*
 * Ends the process on a stop signal, with one line on stderr saying how far it got. step() notes a
 * step's name and the number of saves landed so far; stop() compares that number with the current
 * one. stepLock_ keeps the two apart.
 */
#include "komvell/stop_signals.h"

#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "platform/control_characters.h"
#include "platform/unfinished_saves.h"

namespace komvell {
namespace {

void writeError(std::string_view text) {
    platform::StopSignalWatch::writeWhole(STDERR_FILENO, text);
}

} // namespace

StopSignals::StopSignals() : watch_([this](int signal) { stop(signal); }) {}

void StopSignals::step(std::string description) {
    const std::lock_guard<std::mutex> held(stepLock_);
    step_ = std::move(description);
    landedBeforeStep_ = platform::landedSaves();
}

void StopSignals::stop(int signal) {
    // Kept: no step begins before the end.
    stepLock_.lock();
    platform::abandonSavesForExit();
    const std::string stopped = "komvell: stopped by " + platform::StopSignalWatch::nameOf(signal);
    std::string line;
    // With 2 saves landed at step() and 3 now, the write is done and the line says "after"; still
    // 2 gives "while".
    if (step_.empty())
        line = stopped + " before it changed anything\n";
    else if (platform::landedSaves() > landedBeforeStep_)
        line = stopped + " after " + platform::escapeControlCharacters(step_) + "\n";
    else
        line = stopped + " while " + platform::escapeControlCharacters(step_) +
               "; the file is left as it was\n";
    writeError(line);
    // Runs no destructors, so stepLock_ stays held to the end.
    std::_Exit(platform::StopSignalWatch::exitStatusFor(signal));
}

} // namespace komvell
