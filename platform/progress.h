#pragma once

#include <string>

namespace platform {

// Progress of a long operation: a number of steps, an action text, and a step
// forward at a time.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setSteps(int steps) = 0;
    virtual void setAction(const std::string& text) = 0;
    virtual void step() = 0;
};

// Progress that nobody watches.
class NullProgress : public Progress {
public:
    void setSteps(int) override {}
    void setAction(const std::string&) override {}
    void step() override {}
};

} // namespace platform
