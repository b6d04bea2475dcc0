/*
 * Runs delayed tasks on a clock that moves only when advance is called, in order of their due
 * moment and on the caller's own thread.
 */
#include "delvo3/model/deferred_save_scheduler.h"

#include <algorithm>

namespace delvo3 {

ManualSaveClock::Handle ManualSaveClock::schedule(std::chrono::milliseconds delay,
                                                  std::function<void()> task) {
    const Handle handle = m_volgende++;
    m_taken.emplace(handle, Taak{m_nu + delay, std::move(task)});
    return handle;
}

void ManualSaveClock::cancel(Handle handle) {
    m_taken.erase(handle);
}

void ManualSaveClock::advance(std::chrono::milliseconds duration) {
    const auto einde = m_nu + duration;
    for (;;) {
        const auto eerste =
            std::min_element(m_taken.begin(), m_taken.end(), [](const auto& a, const auto& b) {
                return a.second.moment < b.second.moment;
            });
        if (eerste == m_taken.end() || eerste->second.moment > einde) {
            break;
        }
        m_nu = eerste->second.moment;
        auto taak = std::move(eerste->second.taak);
        // Removed before it runs, so the task may schedule or cancel freely. If a task due at 2000
        // ms schedules another 2000 ms later, advance(5000) runs both.
        m_taken.erase(eerste);
        taak();
    }
    m_nu = einde;
}

} // namespace delvo3
