#include "tools/velto-server/statement_watch.h"

#include <utility>

namespace {

// How often a running call is looked at: a cancel that came before the
// driver began is given again.
constexpr std::chrono::milliseconds tick{100};
constexpr std::chrono::milliseconds lookInterval{1000};

} // namespace

StatementWatch::StatementWatch(std::chrono::milliseconds limit, std::function<bool()> clientGone)
    : limit_(limit), clientGone_(std::move(clientGone)), thread_([this] { run(); }) {}

StatementWatch::~StatementWatch() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

StatementWatch::Running StatementWatch::watch(SQLHANDLE statement) {
    {
        std::lock_guard lock(mutex_);
        watching_ = true;
        statement_ = statement;
        overdue_ = false;
        // The server's own work (a diagnostic read) leaves the last call's mark.
        if (statement != SQL_NULL_HANDLE)
            cut_ = false;
        deadline_ = std::chrono::steady_clock::now() + limit_;
        look_ = nullptr;
    }
    changed_.notify_all();
    return Running(this);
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
    watch_->watching_ = false;
    watch_->statement_ = SQL_NULL_HANDLE;
    watch_->cut_ = watch_->cut_ || watch_->overdue_;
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
        if (std::chrono::steady_clock::now() >= deadline_ || (clientGone_ && clientGone_())) {
            overdue_ = true;
            if (statement_ != SQL_NULL_HANDLE)
                SQLCancel(statement_);
        }
        const auto now = std::chrono::steady_clock::now();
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
