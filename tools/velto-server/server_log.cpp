/*
 * Writes log lines to stderr and thins out repeated ones: LogEachOnce keeps a LogOnce per distinct
 * text, LogOnce counts what it holds back, and the writing happens after their locks are released.
 */
#include "tools/velto-server/server_log.h"

#include <cerrno>

#include <unistd.h>

void LogLine(const std::string& message) {
    // One write of the whole line: the system keeps it apart from other writers'.
    const std::string line = "velto-server: " + message + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t count = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        // A failed write drops the rest of the line.
        if (count <= 0)
            return;
        written += std::size_t(count);
    }
}

void LogOnce::happened() {
    std::string line;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        // The period runs from the last line said; messages held back do not lengthen it.
        if (saidBefore_ && now - said_ < period_) {
            ++since_;
            return;
        }
        line = message_;
        if (since_ > 0)
            line += " (nog " + std::to_string(since_) + " keer sinds de vorige melding)";
        saidBefore_ = true;
        said_ = now;
        since_ = 0;
    }
    LogLine(line);
}

void LogEachOnce::happened(const std::string& message) {
    LogOnce* once = nullptr;
    {
        std::lock_guard lock(mutex_);
        std::unique_ptr<LogOnce>& slot = messages_[message];
        if (!slot)
            slot = std::make_unique<LogOnce>(message);
        // Usable after the lock: entries are not erased, and the LogOnce stays put on the heap.
        once = slot.get();
    }
    once->happened();
}
