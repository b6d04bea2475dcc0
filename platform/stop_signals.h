#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>

namespace platform {

// SIGTERM, SIGINT, SIGHUP and every other signal that ends a program by
// default and is sent from outside (SIGQUIT, SIGUSR1, SIGALRM, the real-time
// signals...: stopSignals()) end a program on the spot, leaving what it was
// writing half done. While a watch lives, they are taken on a thread of its
// own instead, where `onStop` runs with the signal: it removes what the
// program was writing, says where it stopped and ends the program. From the
// signal's arrival no save lands (platform/unfinished_saves.h) until `onStop`
// returns. A signal that was ignored when the watch began (nohup, a shell's
// background job) stays ignored: the watch takes only the signals left to it.
// One watch at a time; the signals' earlier actions come back when it goes.
class StopSignalWatch {
public:
    explicit StopSignalWatch(std::function<void(int signal)> onStop);
    ~StopSignalWatch();
    StopSignalWatch(const StopSignalWatch&) = delete;
    StopSignalWatch& operator=(const StopSignalWatch&) = delete;

    // The program's outcome is settled (said, or its work landed): the signals
    // the watch took are ignored from now on and the watch ends, so that the
    // program ends as it said, whatever is sent while it tidies up. Their
    // earlier actions do not come back.
    void settle();

    // "SIGTERM" and the like.
    static std::string nameOf(int signal);
    // The signals a watch takes. Not among them: those of the program's own
    // faults (SIGSEGV, SIGABRT...), after which it cannot go on, and SIGPIPE
    // and SIGXFSZ, which only make a write fail (platform/program_start.h).
    static std::vector<int> stopSignals();
    // The exit status of a program that a signal ended, as a shell gives it.
    static int exitStatusFor(int signal) { return 128 + signal; }
    // Writes the whole text to the descriptor, as far as the descriptor takes
    // it: the last lines of a stopped program, which must not throw. A reader
    // that takes nothing (a full pipe nobody reads, a stopped terminal) never
    // holds up the program's end: what it has not taken within a second is
    // dropped.
    static void writeWhole(int descriptor, std::string_view text);

private:
    void watch();
    // The watch's thread ends, once.
    void end();

    std::function<void(int)> onStop_;
    int pipe_[2] = {-1, -1};
    // The signals taken, with the actions they had before.
    std::vector<std::pair<int, struct sigaction>> taken_;
    std::thread watcher_;
};

} // namespace platform
