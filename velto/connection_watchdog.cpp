#include "velto/connection_watchdog.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace connection_watchdog {

namespace {

using Clock = std::chrono::steady_clock;

// Beyond the query time-out, which the server itself keeps when it can.
constexpr std::chrono::seconds grace{5};
// A call found busy rather than waiting at its deadline is looked at again.
constexpr std::chrono::seconds lookAgain{1};
// Descriptors of one poll beyond these are not looked at.
constexpr unsigned long long mostPolled = 64;

struct Watched {
    Clock::time_point deadline;
    pid_t thread = 0;
    SQLHANDLE connection = SQL_NULL_HANDLE;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<SQLHANDLE, std::chrono::seconds> timeouts;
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

// The system call a thread is blocked in, as the kernel shows it: its number,
// six arguments, stack and program counter; "running" or -1 outside one.
std::optional<std::string> systemCallLine(pid_t thread) {
    std::ifstream in("/proc/self/task/" + std::to_string(thread) + "/syscall");
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    return line;
}

struct SystemCall {
    long number = -1;
    std::array<unsigned long long, 6> arguments{};
};

std::optional<SystemCall> parsedCall(const std::string& line) {
    SystemCall call;
    std::istringstream in(line);
    if (!(in >> call.number) || call.number < 0)
        return std::nullopt;
    for (unsigned long long& argument : call.arguments) {
        std::string word;
        if (!(in >> word))
            return std::nullopt;
        try {
            argument = std::stoull(word, nullptr, 16);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return call;
}

// Memory of this process that another of its threads handed to the kernel;
// read through the kernel so that an address gone stale only fails.
bool readMemory(unsigned long long address, void* into, size_t size) {
    iovec local{into, size};
    iovec remote{reinterpret_cast<void*>(address), size};
    return ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0) == ssize_t(size);
}

std::vector<int> descriptorsOf(const SystemCall& call) {
    std::vector<int> descriptors;
    switch (call.number) {
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll: {
        std::vector<pollfd> polled(size_t(std::min(call.arguments[1], mostPolled)));
        if (!polled.empty() &&
            readMemory(call.arguments[0], polled.data(), polled.size() * sizeof(pollfd)))
            for (const pollfd& each : polled)
                if (each.fd >= 0)
                    descriptors.push_back(each.fd);
        break;
    }
#ifdef SYS_select
    case SYS_select:
#endif
    case SYS_pselect6: {
        // The read, write and exception sets, as many whole words as the count needs.
        const int count = int(std::min<unsigned long long>(call.arguments[0], FD_SETSIZE));
        const size_t bytes = (size_t(count) + 63) / 64 * 8;
        for (size_t set = 1; set <= 3 && bytes > 0; ++set) {
            fd_set bits;
            FD_ZERO(&bits);
            if (call.arguments[set] == 0 || !readMemory(call.arguments[set], &bits, bytes))
                continue;
            for (int descriptor = 0; descriptor < count; ++descriptor)
                if (FD_ISSET(descriptor, &bits))
                    descriptors.push_back(descriptor);
        }
        break;
    }
    case SYS_read:
    case SYS_readv:
    case SYS_recvfrom:
    case SYS_recvmsg:
    case SYS_write:
    case SYS_writev:
    case SYS_sendto:
    case SYS_sendmsg:
        descriptors.push_back(int(call.arguments[0]));
        break;
    default:
        break;
    }
    std::sort(descriptors.begin(), descriptors.end());
    descriptors.erase(std::unique(descriptors.begin(), descriptors.end()), descriptors.end());
    return descriptors;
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
        // A copy: the call may end, and its entry go, while this waits.
        const Clock::time_point deadline = first->second.deadline;
        if (Clock::now() < deadline) {
            shared.changed.wait_until(lock, deadline);
            continue;
        }
        // The call is still inside its guard, which ends only under the lock.
        if (!ShutSocketsWaitedOnBy(first->second.thread)) {
            first->second.deadline = Clock::now() + lookAgain;
            continue;
        }
        shared.shut.insert(first->second.connection);
        shared.watched.erase(first);
    }
}

} // namespace

std::vector<int> SocketsWaitedOnBy(pid_t thread) {
    if (thread <= 0)
        return {};
    const std::optional<std::string> line = systemCallLine(thread);
    const std::optional<SystemCall> call = line ? parsedCall(*line) : std::nullopt;
    if (!call)
        return {};
    std::vector<int> sockets;
    for (int descriptor : descriptorsOf(*call)) {
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode))
            sockets.push_back(descriptor);
    }
    // What was read is the call's only while the thread is still in it.
    if (systemCallLine(thread) != line)
        return {};
    return sockets;
}

bool ShutSocketsWaitedOnBy(pid_t thread) {
    const std::vector<int> sockets = SocketsWaitedOnBy(thread);
    for (int socket : sockets)
        ::shutdown(socket, SHUT_RDWR);
    return !sockets.empty();
}

void SetQueryTimeout(SQLHANDLE connection, std::chrono::seconds timeout) {
    std::lock_guard lock(state().mutex);
    state().timeouts[connection] = timeout;
}

void StatementOf(SQLHANDLE statement, SQLHANDLE connection) {
    std::lock_guard lock(state().mutex);
    state().connectionOf[statement] = connection;
}

void Forget(SQLHANDLE handle) {
    std::lock_guard lock(state().mutex);
    state().connectionOf.erase(handle);
    state().timeouts.erase(handle);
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
    const SQLHANDLE connection = owner == shared.connectionOf.end() ? handle : owner->second;
    auto timeout = shared.timeouts.find(connection);
    if (timeout == shared.timeouts.end() || timeout->second.count() <= 0)
        return;
    id_ = ++shared.lastId;
    shared.watched[id_] = {Clock::now() + timeout->second + grace, ::gettid(), connection};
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
