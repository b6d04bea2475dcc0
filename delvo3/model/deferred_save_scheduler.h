#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace delvo3 {

// Runs a data file's deferred save later on the thread that owns its records,
// so no save ever reads records while the user edits them. The program's main
// window implements it with its timer.
class DeferredSaveScheduler {
public:
    using Handle = std::uint64_t;

    virtual ~DeferredSaveScheduler() = default;
    // Runs the task once after the delay.
    virtual Handle schedule(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    // A task that has not run yet never will.
    virtual void cancel(Handle handle) = 0;
    // While held, tasks that come due wait: the records are being read or
    // written. Schedulers that run tasks only when told need not hold.
    virtual void setHeld(bool /*held*/) {}
};

// A scheduler whose time moves only when told: for tests and silent runs.
class ManualSaveClock : public DeferredSaveScheduler {
public:
    Handle schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancel(Handle handle) override;

    // Moves the time on, running every task that comes due, earliest first.
    void advance(std::chrono::milliseconds duration);
    std::chrono::milliseconds now() const { return m_nu; }
    std::size_t pending() const { return m_taken.size(); }

private:
    struct Taak {
        std::chrono::milliseconds moment;
        std::function<void()> taak;
    };

    std::chrono::milliseconds m_nu{0};
    Handle m_volgende = 1;
    std::map<Handle, Taak> m_taken;
};

} // namespace delvo3
