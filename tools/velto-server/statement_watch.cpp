#include "tools/velto-server/statement_watch.h"

#include <utility>

#include <unistd.h>

#include "velto/connection_watchdog.h"

namespace {

// How often a running call is looked at: a cancel that came before the
// driver began is given again.
constexpr std::chrono::milliseconds tick{100};
constexpr std::chrono::milliseconds lookInterval{1000};
// How long a cancelled call has to end before its sockets are shut down: a
// database server that answers ends it well within this.
constexpr std::chrono::milliseconds cancelGrace{2000};

} // namespace

StatementWatch::StatementWatch(std::chrono::milliseconds limit, std::function<bool()> clientGone)
    : limit_(limit), clientGone_(std::move(clientGone)), watcher_([this] { run(); }) {}

StatementWatch::~StatementWatch() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    watcher_.join();
}

StatementWatch::Running StatementWatch::watch(SQLHANDLE statement) {
    bool nested = false;
    SQLHANDLE outer = SQL_NULL_HANDLE;
    {
        std::lock_guard lock(mutex_);
        nested = watching_;
        outer = statement_;
        statement_ = statement;
        // The server's own work (a diagnostic read) leaves the last call's mark.
        if (statement != SQL_NULL_HANDLE) {
            cut_ = false;
            shut_ = false;
        }
        if (!nested) {
            watching_ = true;
            overdue_ = false;
            cancelledAt_.reset();
            thread_ = ::gettid();
            deadline_ = std::chrono::steady_clock::now() + limit_;
            look_ = nullptr;
        }
    }
    changed_.notify_all();
    return Running(this, nested, outer);
}

void StatementWatch::lookWhileRunning(std::function<void()> look) {
    std::lock_guard lock(mutex_);
    look_ = std::move(look);
    nextLook_ = std::chrono::steady_clock::now() + lookInterval;
}

StatementWatch::Running::~Running() {
    if (!watch_)
        return;
    std::lock_guard lock(watch_->mutex_);
    watch_->cut_ = watch_->cut_ || watch_->overdue_;
    watch_->statement_ = outer_;
    if (nested_)
        return;
    watch_->watching_ = false;
    watch_->overdue_ = false;
    watch_->look_ = nullptr;
}

void StatementWatch::run() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!watching_) {
            changed_.wait(lock);
            continue;
        }
        changed_.wait_for(lock, tick);
        if (ending_ || !watching_)
            continue;
        // The call cannot end while the lock is held, so the handle stays valid.
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline_ || (clientGone_ && clientGone_())) {
            overdue_ = true;
            if (!cancelledAt_)
                cancelledAt_ = now;
            if (statement_ != SQL_NULL_HANDLE)
                SQLCancel(statement_);
            if (now >= *cancelledAt_ + cancelGrace &&
                connection_watchdog::ShutSocketsWaitedOnBy(thread_))
                shut_ = true;
        }
        if (look_ && now >= nextLook_) {
            nextLook_ = now + lookInterval;
            // The call may end meanwhile: the look holds nothing of it.
            std::function<void()> look = look_;
            lock.unlock();
            look();
            lock.lock();
        }
    }
}
