#pragma once

#include "delvo3/model/deferred_save_scheduler.h"

#include <QObject>

#include <map>
#include <memory>

class QTimer;

namespace delvo3 {

// Deferred saves on the window thread's event loop: the work copy is made
// while no command can change the records.
class TimerSaveScheduler : public DeferredSaveScheduler {
public:
    TimerSaveScheduler();
    ~TimerSaveScheduler() override;
    Handle schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancel(Handle handle) override;
    void setHeld(bool held) override { m_bVastgehouden = held; }

private:
    Handle m_volgende = 1;
    bool m_bVastgehouden = false;
    std::map<Handle, std::unique_ptr<QTimer>> m_timers;
};

} // namespace delvo3
