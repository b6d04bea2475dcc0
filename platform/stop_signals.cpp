#include "platform/stop_signals.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include "platform/unfinished_saves.h"

namespace platform {
namespace {

// How long the last lines of a stopped program wait for a reader that takes nothing.
constexpr std::chrono::seconds lastLineWait{1};

// Written by the destructor: the watch ends.
constexpr unsigned char watchEnds = 0;

// Where the signal handler passes a signal on; -1 while no watch lives.
std::atomic<int> signalPipe{-1};

// Only what is safe in a signal handler: one write, errno kept. No save
// lands from here on, so that the watch finds the old files as they were;
// held back before the watch hears of it, so that its letting go comes after.
void passOn(int signal) {
    const int savedError = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (const int pipe = signalPipe.load(); pipe >= 0) {
        holdBackSaves();
        [[maybe_unused]] const ssize_t written = ::write(pipe, &byte, 1);
    }
    errno = savedError;
}

} // namespace

StopSignalWatch::StopSignalWatch(std::function<void(int)> onStop) : onStop_(std::move(onStop)) {
    if (::pipe2(pipe_, O_CLOEXEC) != 0)
        return;
    // A signal never holds up its handler, whatever the watch is doing.
    ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
    signalPipe.store(pipe_[1]);
    watcher_ = std::thread([this] { watch(); });
    struct sigaction action {};
    action.sa_handler = passOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : stopSignals()) {
        struct sigaction previous {};
        // Ignored by whoever started us (nohup, a shell's background job): it stays so.
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            taken_.emplace_back(signal, previous);
    }
}

void StopSignalWatch::settle() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (auto& [signal, previous] : taken_) {
        ::sigaction(signal, &ignore, nullptr);
        previous = ignore;
    }
    end();
}

StopSignalWatch::~StopSignalWatch() {
    for (const auto& [signal, previous] : taken_)
        ::sigaction(signal, &previous, nullptr);
    end();
}

void StopSignalWatch::end() {
    if (!watcher_.joinable())
        return;
    signalPipe.store(-1);
    const unsigned char last = watchEnds;
    [[maybe_unused]] const ssize_t written = ::write(pipe_[1], &last, 1);
    watcher_.join();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

std::string StopSignalWatch::nameOf(int signal) {
    if (signal >= SIGRTMIN && signal <= SIGRTMAX)
        return signal == SIGRTMIN ? "SIGRTMIN" : "SIGRTMIN+" + std::to_string(signal - SIGRTMIN);
    const char* abbreviation = ::sigabbrev_np(signal);
    return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

std::vector<int> StopSignalWatch::stopSignals() {
    std::vector<int> signals = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

void StopSignalWatch::watch() {
    for (;;) {
        unsigned char signal = watchEnds;
        const ssize_t read = ::read(pipe_[0], &signal, 1);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0 || signal == watchEnds)
            return;
        onStop_(signal);
        // The program goes on after all.
        letSavesGo();
    }
}

void StopSignalWatch::writeWhole(int descriptor, std::string_view text) {
    const auto end = std::chrono::steady_clock::now() + lastLineWait;
    while (!text.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        struct pollfd ready = {descriptor, POLLOUT, 0};
        const int polled = ::poll(&ready, 1, int(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0 || !(ready.revents & POLLOUT))
            return;
        // Once a pipe says it takes more, it takes this much without waiting.
        const ssize_t written =
            ::write(descriptor, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(std::size_t(written));
    }
}

} // namespace platform
