/*
 * Runs the talvenor program as a separate process and judges it by its exit code, its stderr and
 * the files it leaves in the temporary `home`. Profiel builds the start text, and KopTot cuts the
 * sample files down to inputs with a header but no rows. The first tests start the program through
 * Voer and read its stderr. The VollePijpTest ones spawn it themselves with a blocked stderr, so
 * they can go only by the exit code, the log and the files. Tests that need existing databases or
 * an old drawing make a successful run first, and entries in `extra` must be added before the
 * start they are meant for.
 */
#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/stop_signals.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "tools/testsupport/temporary_folder.h"

// A silent start that makes nothing says so and keeps what was there: an input
// of which nothing is drawn, program databases that are no databases, a
// missing plug-in registry; and a stderr that nobody reads never keeps the
// time limit or a stop from ending the run.
namespace {

using namespace stille_start;

// The start text is split at its commas, so `invoer` must hold none: a path with a comma would be
// cut off there.
QString Profiel(const std::string& template_, const fs::path& invoer) {
    return QString::fromStdString("standaard," + template_ + "," + invoer.string() + ",x");
}

// The lines of the file up to and including the first that starts with `tot`.
std::string KopTot(const std::string& bestand, const std::string& tot) {
    // Gives the whole file when no line starts with `tot`, and an empty string when the file
    // cannot be opened.
    std::ifstream in(bestand, std::ios::binary);
    std::string kop;
    for (std::string regel; std::getline(in, regel);) {
        kop += regel + "\n";
        if (regel.starts_with(tot))
            break;
    }
    return kop;
}

struct NietsTeTekenen {
    const char* naam;
    const char* importTemplate;
    std::string inhoud;
};

TEST_F(StilleStartTest, AnInputOfWhichNothingIsDrawnEndsTwoAndKeepsTheOldDrawing) {
    // This run must succeed first: it makes the drawing that the failing runs below have to leave
    // byte for byte as it was.
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel("Sondix", gefBestand)}).code, 0);
    const std::string oud = testsupport::TemporaryFolder::read(home.file("p.dxf"));
    const std::vector<NietsTeTekenen> gevallen = {
        {"leeg.xml", "XML", "<?xml version=\"1.0\"?>\n<set>\n</set>\n"},
        {"zonder_boring.xml", "XML", "<?xml version=\"1.0\"?>\n<set><pointSurvey/></set>\n"},
        {"zonder_metingen.gef", "Sondix", KopTot(gefBestand, "#EOH")},
        {"zonder_metingen.las", "LAS", KopTot(lasBestand, "~A")},
    };
    for (const NietsTeTekenen& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const fs::path invoer = home.write(geval.naam, geval.inhoud);
        const Uitkomst uitkomst = Voer({"-s", Uitvoer(), Profiel(geval.importTemplate, invoer)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 2) << fout;
        EXPECT_NE(fout.find("er is niets getekend van de invoer \"" + invoer.string() + "\""),
                  std::string::npos)
            << fout;
        EXPECT_EQ(testsupport::TemporaryFolder::read(home.file("p.dxf")), oud);
    }
}

TEST_F(StilleStartTest, ProgramDatabasesThatAreNoDatabasesEndOneNamingTheFile) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel("Sondix", gefBestand)}).code, 0);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 toeval(112);
    std::vector<fs::path> databases;
    for (const auto& item : fs::directory_iterator(home.file("data/Varnholt")))
        if (item.path().extension() == ".db") {
            std::string bytes(8192, '\0');
            for (char& byte : bytes)
                byte = char(toeval());
            // The path is made relative to `home` because write takes names within that folder, as
            // with the plain names elsewhere.
            home.write(fs::relative(item.path(), home.path()).string(), bytes);
            databases.push_back(item.path());
        }
    // Without a database to spoil, the second run would say nothing about spoiled ones.
    ASSERT_FALSE(databases.empty());
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), Profiel("Sondix", gefBestand)});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 1) << fout;
    EXPECT_NE(fout.find(home.file("data/Varnholt").string()), std::string::npos) << fout;
    EXPECT_NE(fout.find(".db"), std::string::npos) << fout;
    EXPECT_NE(fout.find("not a database"), std::string::npos) << fout;
}

TEST_F(StilleStartTest, AMissingPluginRegistryIsNamed) {
    const fs::path register_ = home.file("geen/registry.ini");
    extra.emplace_back("VARNHOLT_PLUGIN_REGISTRY", QString::fromStdString(register_.string()));
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), Profiel("Sondix", gefBestand)});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 2) << fout;
    EXPECT_NE(fout.find("componentenregister " + register_.string() + " ontbreekt"),
              std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// Runs the program with stderr a pipe that is full and that nobody reads,
// as a caller that went to sleep leaves it; `onderweg` runs once it started.
class VollePijpTest : public StilleStartTest {
protected:
    // `code` stays -1 for a run that did not start, was ended by a signal or had to be killed;
    // `beeindigd` tells whether it ended by itself in time.
    struct Einde {
        bool beeindigd = false;
        int code = -1;
    };
    template <typename Onderweg>
    Einde VoerMetVollePijp(const QStringList& argumenten, Onderweg onderweg) {
        int pijp[2] = {-1, -1};
        // Close-on-exec keeps both pipe ends out of the program, apart from the copy made on its
        // stderr. The read end stays open here until the run is over: with no reader left, a write
        // would fail at once instead of blocking.
        EXPECT_EQ(::pipe2(pijp, O_CLOEXEC), 0);
        ::fcntl(pijp[1], F_SETFL, O_NONBLOCK);
        // Filling is done without blocking, so the loop stops when the pipe is full: one of 65536
        // bytes takes 16 of these writes and the 17th returns -1. Blocking is then restored, since
        // the program's stderr shares this flag and its writes must hang, not fail.
        const std::string vol(4096, 'x');
        while (::write(pijp[1], vol.data(), vol.size()) > 0) {
        }
        ::fcntl(pijp[1], F_SETFL, 0);
        std::vector<std::string> woorden = {TALVENOR_PROGRAM};
        for (const QString& argument : argumenten)
            woorden.push_back(argument.toStdString());
        // The strings stay in named vectors because the pointer arrays passed to posix_spawn must
        // remain valid during the call.
        std::vector<std::string> omgeving = OmgevingsRegels();
        std::vector<char*> argv = NulBeeindigd(woorden);
        std::vector<char*> envp = NulBeeindigd(omgeving);
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        posix_spawn_file_actions_adddup2(&acties, pijp[1], STDERR_FILENO);
        pid_t kind = 0;
        const int gestart =
            posix_spawn(&kind, argv.front(), &acties, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&acties);
        ::close(pijp[1]);
        Einde einde;
        if (gestart != 0) {
            ADD_FAILURE() << "talvenor did not start";
            ::close(pijp[0]);
            return einde;
        }
        // Runs before the first waitpid, so `kind` still belongs to this child, even if it has
        // already ended, and can be signalled.
        onderweg(kind);
        int status = 0;
        // Polls for at most about 120 s (1200 times 100 ms). After that the child is killed and
        // reaped, and `beeindigd` stays false.
        for (int keer = 0; keer < 1200 && !einde.beeindigd; ++keer) {
            einde.beeindigd = ::waitpid(kind, &status, WNOHANG) == kind;
            if (!einde.beeindigd)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!einde.beeindigd) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
        } else if (WIFEXITED(status)) {
            einde.code = WEXITSTATUS(status);
        }
        ::close(pijp[0]);
        return einde;
    }
};

TEST_F(VollePijpTest, TheTimeLimitEndsARunWhoseStderrNobodyReads) {
    // The first start is over before the limit counts.
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel("Sondix", gefBestand)}).code, 0);
    // With the first drawing gone, a p.dxf found after a run below can only come from that run.
    fs::remove(home.file("p.dxf"));
    extra.emplace_back("VARNHOLT_SILENT_TIME_LIMIT", "2");
    const fs::path zonderMetingen = home.write("zonder_metingen.gef", KopTot(gefBestand, "#EOH"));
    struct Geval {
        const char* naam;
        QString profiel;
        int code;
    };
    // A line on the way (the limit ends the run), and the last line, which
    // says how it ended (or the limit, on a machine slow enough to spend it
    // before).
    const std::vector<Geval> gevallen = {
        {"a line while reading", Profiel("Sondix", zonderMetingen), 3},
        {"the last line", Profiel("Onbekend", gefBestand), 2},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const Einde einde = VoerMetVollePijp({"-s", Uitvoer(), geval.profiel}, [](pid_t) {});
        EXPECT_TRUE(einde.beeindigd);
        // Code 3, the time limit's, is accepted in both cases, as a slow start may use up the 2 s
        // before the expected end.
        EXPECT_TRUE(einde.code == geval.code || einde.code == 3) << einde.code;
        EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    }
}

TEST_F(VollePijpTest, SigtermEndsARunWhoseStderrNobodyReads) {
    const fs::path zonderMetingen = home.write("zonder_metingen.gef", KopTot(gefBestand, "#EOH"));
    const Einde einde =
        VoerMetVollePijp({"-s", Uitvoer(), Profiel("Sondix", zonderMetingen)}, [this](pid_t kind) {
            // The log has the line before stderr is given it.
            for (int keer = 0; keer < 1200 && Log().find("niets getekend") == std::string::npos;
                 ++keer)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::kill(kind, SIGTERM);
        });
    EXPECT_TRUE(einde.beeindigd);
    // A program simply killed by SIGTERM would leave -1 here, so this also demands that it caught
    // the signal and exited by itself.
    EXPECT_EQ(einde.code, platform::StopSignalWatch::exitStatusFor(SIGTERM));
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

} // namespace
