#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

// Delvo3 started as a user starts it, with its initialisation file on the
// command line, offscreen from a home of its own: the file it reads is the
// one named, in whatever letters, in bytes that are no UTF-8 too, and with a
// backslash in a folder's name.
namespace {

namespace fs = std::filesystem;

class Delvo3Start : public testsupport::TemporaryFolderTest {
protected:
    // Starts the program with the file as its argument and waits until it
    // opens that file, ends, or a minute passes; whether it opened it. The
    // program is stopped then.
    bool OpentBestand(const fs::path& ini) {
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(::inotify_add_watch(inotify, ini.c_str(), IN_OPEN), 0);
        std::vector<std::string> woorden = {DELVO3_PROGRAM, ini.string()};
        std::vector<std::string> omgeving = {"QT_QPA_PLATFORM=offscreen",
                                             "HOME=" + folder().path().string(),
                                             "XDG_CONFIG_HOME=" + folder().file("config").string(),
                                             "XDG_DATA_HOME=" + folder().file("data").string(),
                                             "XDG_STATE_HOME=" + folder().file("state").string(),
                                             "XDG_RUNTIME_DIR=" + folder().path().string()};
        // The sanitizers' settings too, so the program's reports land where
        // the test's launcher looks for them.
        for (const char* naam :
             {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "LD_PRELOAD"})
            if (const char* waarde = std::getenv(naam))
                omgeving.push_back(std::string(naam) + "=" + waarde);
        const auto pointers = [](std::vector<std::string>& teksten) {
            std::vector<char*> lijst;
            for (std::string& tekst : teksten)
                lijst.push_back(tekst.data());
            lijst.push_back(nullptr);
            return lijst;
        };
        std::vector<char*> argv = pointers(woorden);
        std::vector<char*> envp = pointers(omgeving);
        pid_t kind = 0;
        EXPECT_EQ(posix_spawn(&kind, argv.front(), nullptr, nullptr, argv.data(), envp.data()), 0);
        bool geopend = false;
        bool geeindigd = false;
        const auto einde = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!geopend && !geeindigd && std::chrono::steady_clock::now() < einde) {
            pollfd wacht{inotify, POLLIN, 0};
            geopend = ::poll(&wacht, 1, 100) > 0;
            int status = 0;
            geeindigd = !geopend && ::waitpid(kind, &status, WNOHANG) == kind;
        }
        ::close(inotify);
        if (!geeindigd) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
        }
        return geopend;
    }
};

TEST_F(Delvo3Start, ReadsTheInitialisationFileItsCommandLineNames) {
    for (const std::string pad : {"\xC5\x81\xC3\xB3"
                                  "d\xC5\xBA/\xC3\xA9.ini",
                                  "oud \xE9/\xE9.ini", "a\\b/DELVO3.INI"}) {
        SCOPED_TRACE(pad);
        const fs::path ini = folder().file(pad);
        fs::create_directories(ini.parent_path());
        folder().write(pad, "");
        EXPECT_TRUE(OpentBestand(ini));
    }
}

} // namespace
