/*
 * Runs a task once from a single-shot timer, kept in m_timers under its handle until the task
 * starts or is cancelled.
 */
#include "delvo3/ui/timer_save_scheduler.h"

#include <QTimer>

namespace delvo3 {

namespace {

// While saving is held, a task that falls due is put off by this much again and again, whatever
// its first delay was.
constexpr std::chrono::milliseconds kWachtBijVasthouden{200};

} // namespace

TimerSaveScheduler::TimerSaveScheduler() = default;
TimerSaveScheduler::~TimerSaveScheduler() = default;

DeferredSaveScheduler::Handle TimerSaveScheduler::schedule(std::chrono::milliseconds delay,
                                                           std::function<void()> task) {
    const Handle handle = m_volgende++;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [this, handle, task = std::move(task)] {
        if (m_bVastgehouden) {
            m_timers.at(handle)->start(kWachtBijVasthouden);
            return;
        }
        // The timer goes before the task runs, so the task may schedule anew.
        auto klaar = m_timers.extract(handle);
        // The timer is still emitting timeout here, so destroying it at once would pull it away
        // under its own signal.
        klaar.mapped().release()->deleteLater();
        task();
    });
    timer->start(delay);
    m_timers.emplace(handle, std::move(timer));
    return handle;
}

void TimerSaveScheduler::cancel(Handle handle) {
    // Erasing does nothing once the task has started.
    m_timers.erase(handle);
}

} // namespace delvo3
