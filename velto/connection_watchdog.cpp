#include "velto/connection_watchdog.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>

namespace connection_watchdog {

namespace {

using Clock = std::chrono::steady_clock;

// Beyond the query time-out, which the server itself keeps when it can.
constexpr std::chrono::seconds grace{5};

struct Connection {
    Sockets sockets;
    std::chrono::seconds timeout{0};
};

struct Watched {
    Clock::time_point deadline;
    SQLHANDLE connection;
    Sockets sockets;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<SQLHANDLE, Connection> connections;
    std::map<SQLHANDLE, SQLHANDLE> connectionOf;
    std::map<long, Watched> watched;
    std::set<SQLHANDLE> shut;
    long lastId = 0;
    bool running = false;
};

// Lives as long as the process: a call may be watched while it ends.
State& state() {
    static State* const shared = new State;
    return *shared;
}

void shutDown(const Sockets& sockets) {
    for (const auto& [descriptor, inode] : sockets) {
        struct stat status {};
        // The descriptor may have been closed and given to another file since.
        if (::fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode) && status.st_ino == inode)
            ::shutdown(descriptor, SHUT_RDWR);
    }
}

void watch() {
    State& shared = state();
    std::unique_lock lock(shared.mutex);
    for (;;) {
        auto first = shared.watched.end();
        for (auto each = shared.watched.begin(); each != shared.watched.end(); ++each)
            if (first == shared.watched.end() || each->second.deadline < first->second.deadline)
                first = each;
        if (first == shared.watched.end()) {
            shared.changed.wait(lock);
            continue;
        }
        if (Clock::now() < first->second.deadline) {
            shared.changed.wait_until(lock, first->second.deadline);
            continue;
        }
        shutDown(first->second.sockets);
        shared.shut.insert(first->second.connection);
        shared.watched.erase(first);
    }
}

} // namespace

Sockets OpenSockets() {
    Sockets sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (error || target.rfind("socket:[", 0) != 0)
            continue;
        try {
            sockets[std::stoi(entry.path().filename().string())] =
                ino_t(std::stoull(target.substr(8)));
        } catch (const std::exception&) {
        }
    }
    return sockets;
}

void Connected(SQLHANDLE connection, const Sockets& before) {
    Sockets opened;
    for (const auto& [descriptor, inode] : OpenSockets()) {
        auto known = before.find(descriptor);
        if (known == before.end() || known->second != inode)
            opened.emplace(descriptor, inode);
    }
    std::lock_guard lock(state().mutex);
    state().connections[connection].sockets = std::move(opened);
    state().shut.erase(connection);
}

void SetQueryTimeout(SQLHANDLE connection, std::chrono::seconds timeout) {
    std::lock_guard lock(state().mutex);
    state().connections[connection].timeout = timeout;
}

void StatementOf(SQLHANDLE statement, SQLHANDLE connection) {
    std::lock_guard lock(state().mutex);
    state().connectionOf[statement] = connection;
}

void Forget(SQLHANDLE handle) {
    std::lock_guard lock(state().mutex);
    state().connectionOf.erase(handle);
    state().connections.erase(handle);
    state().shut.erase(handle);
}

bool WasShut(SQLHANDLE connection) {
    std::lock_guard lock(state().mutex);
    return state().shut.count(connection) != 0;
}

Guard::Guard(SQLHANDLE handle) {
    State& shared = state();
    std::lock_guard lock(shared.mutex);
    auto owner = shared.connectionOf.find(handle);
    auto connection =
        shared.connections.find(owner == shared.connectionOf.end() ? handle : owner->second);
    if (connection == shared.connections.end() || connection->second.sockets.empty() ||
        connection->second.timeout.count() <= 0)
        return;
    id_ = ++shared.lastId;
    shared.watched[id_] = {Clock::now() + connection->second.timeout + grace, connection->first,
                           connection->second.sockets};
    if (!shared.running) {
        shared.running = true;
        std::thread(watch).detach();
    }
    shared.changed.notify_all();
}

Guard::~Guard() {
    if (id_ == 0)
        return;
    std::lock_guard lock(state().mutex);
    state().watched.erase(id_);
}

} // namespace connection_watchdog
