/*
 * Turns each progress call into a line of the trace, and counts steps from zero again after each
 * setSteps().
 */
#include "platform/recording_progress.h"

namespace platform {

void RecordingProgress::setSteps(int steps) {
    steps_ = steps;
    position_ = 0;
    trace_.push_back("steps " + std::to_string(steps));
}

void RecordingProgress::setAction(const std::string& text) {
    actions_.push_back(text);
    trace_.push_back("action " + text);
}

void RecordingProgress::step() {
    ++position_;
    trace_.push_back("step");
}

} // namespace platform
