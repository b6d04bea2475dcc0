#pragma once

#include <string>
#include <vector>

#include "platform/progress.h"

namespace platform {

// Progress for tests: keeps the step count, the steps taken and every action
// text, and a trace of all calls in order ("steps 3", "action Loading", "step").
class RecordingProgress : public Progress {
public:
    void setSteps(int steps) override;
    void setAction(const std::string& text) override;
    void step() override;

    int steps() const { return steps_; }
    // Steps taken since the last setSteps().
    int position() const { return position_; }
    const std::vector<std::string>& actions() const { return actions_; }
    const std::vector<std::string>& trace() const { return trace_; }

private:
    int steps_ = 0;
    int position_ = 0;
    std::vector<std::string> actions_;
    std::vector<std::string> trace_;
};

} // namespace platform
