#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/odbc_voor_alle_tests.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/temporary_folder.h"

// The silent start run as a user's batch job would run it, and the drawing it
// writes read by an independent reader (ezdxf).
namespace stille_start {

namespace fs = std::filesystem;

inline const std::string gefBestand = std::string(SUITE_TEST_DATA_DIR) + "/cpt.gef";
inline const std::string gefBestand2 = std::string(SUITE_TEST_DATA_DIR) + "/cpt2.gef";
inline const std::string lasBestand = std::string(SUITE_TEST_DATA_DIR) + "/2.0_sample_2.0.las";
inline const std::string boringBestand = std::string(SUITE_TEST_DATA_DIR) + "/boring.xml";
inline const std::string lasVeleCurven =
    std::string(SUITE_TEST_DATA_DIR) + "/6038187_v1.2_short.las";

// The environment of a silent start from the home folder, without a display
// and with the build's plug-ins.
inline QProcessEnvironment StilleStartOmgeving(const testsupport::TemporaryFolder& home) {
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.remove("DISPLAY");
    omgeving.remove("WAYLAND_DISPLAY");
    omgeving.remove("QT_QPA_PLATFORM");
    // As a batch job often runs: Qt must not complain of it on stderr.
    omgeving.remove("XDG_RUNTIME_DIR");
    const auto zet = [&](const char* naam, const fs::path& pad) {
        omgeving.insert(naam, QString::fromStdString(pad.string()));
    };
    zet("HOME", home.path());
    zet("XDG_CONFIG_HOME", home.file("config"));
    zet("XDG_DATA_HOME", home.file("data"));
    zet("XDG_STATE_HOME", home.file("state"));
    zet("VARNHOLT_PLUGIN_REGISTRY", SUITE_PLUGIN_REGISTRY);
    return omgeving;
}

// What a Python script with ezdxf gives for a drawing, which it finds as its
// first argument, before the further arguments given.
struct EzdxfUitkomst {
    int code = -1;
    std::string uitvoer;
    std::string fouten;
};
inline EzdxfUitkomst VoerEzdxfUit(const std::string& script, const fs::path& dxf,
                                  const QStringList& verder = {}) {
    QProcess ezdxf;
    ezdxf.start("/usr/bin/python3", QStringList{"-c", QString::fromStdString(script),
                                                QString::fromStdString(dxf.string())} +
                                        verder);
    EXPECT_TRUE(ezdxf.waitForFinished(60000));
    return {ezdxf.exitCode(), ezdxf.readAllStandardOutput().toStdString(),
            ezdxf.readAllStandardError().toStdString()};
}

// The start of a script that reads the drawing's lines into L, its height into
// H and the curves' strokes, short lines neither level nor upright, into c.
inline const std::string curveStrekenScript =
    "import sys, ezdxf\n"
    "L = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')\n"
    "ys = [p.y for e in L for p in (e.dxf.start, e.dxf.end)]\n"
    "H = max(ys) - min(ys)\n"
    "c = [e for e in L if abs(e.dxf.start.x - e.dxf.end.x) > 1e-6 and\n"
    "     0 < abs(e.dxf.start.y - e.dxf.end.y) < 0.01 * H]\n";

// The same with every stroke, whatever its height: a log of a few rows
// steps more than a hundredth of the drawing from row to row.
inline const std::string schuineStrekenScript =
    "import sys, ezdxf\n"
    "L = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')\n"
    "c = [e for e in L if abs(e.dxf.start.x - e.dxf.end.x) > 1e-6 and\n"
    "     abs(e.dxf.start.y - e.dxf.end.y) > 1e-6]\n";

// Whether the program has ended within the limit. A process whose end a loop
// of short waits has seen already is done (waitForFinished would say no).
inline bool WachtOpEinde(QProcess& programma, int limiet = 120000) {
    return programma.state() == QProcess::NotRunning || programma.waitForFinished(limiet);
}

// What a watch (inotify) saw while the program ran: whether the event looked
// for came, and whether the program had ended by then.
struct Gebeurd {
    bool gezien = false;
    bool geeindigd = false;
};

// Reads the watch's events until one for which `gezocht` says yes, or the
// program's end: the events from before the end are read after it, too.
template <typename Gezocht>
Gebeurd WachtOpGebeurtenis(QProcess& programma, int inotify, Gezocht gezocht) {
    Gebeurd gebeurd;
    while (!gebeurd.gezien) {
        gebeurd.geeindigd = gebeurd.geeindigd || WachtOpEinde(programma, 1);
        pollfd wacht{inotify, POLLIN, 0};
        if (::poll(&wacht, 1, gebeurd.geeindigd ? 0 : 20) <= 0) {
            if (gebeurd.geeindigd)
                break;
            continue;
        }
        alignas(inotify_event) char buffer[4096];
        const ssize_t gelezen = ::read(inotify, buffer, sizeof buffer);
        for (ssize_t plek = 0; plek < gelezen && !gebeurd.gezien;) {
            const auto* gebeurtenis = reinterpret_cast<const inotify_event*>(buffer + plek);
            plek += ssize_t(sizeof(inotify_event) + gebeurtenis->len);
            gebeurd.gezien = gezocht(*gebeurtenis);
        }
    }
    return gebeurd;
}

// Holds the program still (SIGSTOP): whether it was still running, and is held
// now. kill only asks, and says yes to a program that has just ended, too:
// its state tells which came first.
inline bool HoudVast(QProcess& programma) {
    const pid_t id = pid_t(programma.processId());
    if (id <= 0 || ::kill(id, SIGSTOP) != 0)
        return false;
    const std::string stat = "/proc/" + std::to_string(id) + "/stat";
    for (;;) {
        std::ifstream in(stat);
        const std::string tekst((std::istreambuf_iterator<char>(in)), {});
        const auto sluit = tekst.rfind(')');
        if (sluit == std::string::npos || sluit + 2 >= tekst.size())
            return false;
        if (tekst[sluit + 2] == 'T')
            return true;
        if (tekst[sluit + 2] == 'Z' || tekst[sluit + 2] == 'X')
            return false;
        ::usleep(1000);
    }
}

struct Uitkomst {
    int code = -1;
    QString stderrTekst;
};

// The sample soundings hold columns no data interpretation draws, and a run
// of them names those in a line of its own: what else the run said.
inline std::string ZonderNietGetekendeKolommen(const std::string& stderrTekst) {
    std::string rest;
    std::size_t begin = 0;
    while (begin < stderrTekst.size()) {
        std::size_t einde = stderrTekst.find('\n', begin);
        einde = einde == std::string::npos ? stderrTekst.size() : einde + 1;
        const std::string regel = stderrTekst.substr(begin, einde - begin);
        if (regel.find("kolommen die geen datainterpretatie tekent") == std::string::npos)
            rest += regel;
        begin = einde;
    }
    return rest;
}

inline long RegelsBehalveNietGetekendeKolommen(const std::string& stderrTekst) {
    const std::string rest = ZonderNietGetekendeKolommen(stderrTekst);
    return std::count(rest.begin(), rest.end(), '\n');
}

// Runs the program silently without a display, in a home folder of its own.
class StilleStartTest : public ::testing::Test {
protected:
    Uitkomst Voer(const QStringList& argumenten) {
        QProcess talvenor;
        Start(talvenor, argumenten);
        EXPECT_TRUE(talvenor.waitForFinished(120000));
        Uitkomst uitkomst;
        uitkomst.code = talvenor.exitStatus() == QProcess::NormalExit ? talvenor.exitCode() : -1;
        uitkomst.stderrTekst = QString::fromUtf8(talvenor.readAllStandardError());
        return uitkomst;
    }
    void Start(QProcess& talvenor, const QStringList& argumenten) {
        talvenor.setProcessEnvironment(Omgeving());
        if (bestandsLimiet || gebruiker)
            talvenor.setChildProcessModifier([limiet = bestandsLimiet, als = gebruiker] {
                // As `ulimit -f` in a shell: a write past the limit raises
                // SIGXFSZ, which ends a program that does not see to it.
                if (limiet) {
                    const rlimit grens{*limiet, *limiet};
                    ::setrlimit(RLIMIT_FSIZE, &grens);
                    ::signal(SIGXFSZ, SIG_DFL);
                }
                if (als &&
                    (::setgroups(0, nullptr) != 0 || ::setgid(*als) != 0 || ::setuid(*als) != 0))
                    ::_exit(126);
            });
        talvenor.start(TALVENOR_PROGRAM, argumenten);
    }
    // Where the program's stdout and stderr go: stderr to a file that the
    // outcome holds; both closed (`>&- 2>&-`, as a service manager may start
    // it); stderr to a pipe that nobody reads any more.
    enum class Stromen { StderrNaarBestand, Gesloten, StderrNaarGeslotenPijp };
    // With arguments of any bytes, as a shell passes them: a name need not be
    // UTF-8, which a QString cannot hold.
    Uitkomst VoerMetBytes(const std::vector<std::string>& argumenten,
                          Stromen stromen = Stromen::StderrNaarBestand) {
        std::vector<std::string> woorden = {TALVENOR_PROGRAM};
        woorden.insert(woorden.end(), argumenten.begin(), argumenten.end());
        std::vector<std::string> omgeving = OmgevingsRegels();
        std::vector<char*> argv = NulBeeindigd(woorden);
        std::vector<char*> envp = NulBeeindigd(omgeving);
        const fs::path stderrBestand = home.file("stderr.txt");
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        int pijp[2] = {-1, -1};
        switch (stromen) {
        case Stromen::StderrNaarBestand:
            posix_spawn_file_actions_addopen(&acties, STDERR_FILENO, stderrBestand.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
            break;
        case Stromen::Gesloten:
            posix_spawn_file_actions_addclose(&acties, STDOUT_FILENO);
            posix_spawn_file_actions_addclose(&acties, STDERR_FILENO);
            break;
        case Stromen::StderrNaarGeslotenPijp:
            // Its reader gone before the program starts: every write fails.
            if (::pipe2(pijp, O_CLOEXEC) == 0) {
                ::close(pijp[0]);
                posix_spawn_file_actions_adddup2(&acties, pijp[1], STDERR_FILENO);
            }
            break;
        }
        pid_t kind = 0;
        const int gestart =
            posix_spawn(&kind, argv.front(), &acties, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&acties);
        if (pijp[1] >= 0)
            ::close(pijp[1]);
        Uitkomst uitkomst;
        if (gestart != 0) {
            ADD_FAILURE() << "talvenor did not start";
            return uitkomst;
        }
        int status = 0;
        if (::waitpid(kind, &status, 0) == kind && WIFEXITED(status))
            uitkomst.code = WEXITSTATUS(status);
        if (fs::exists(stderrBestand)) {
            uitkomst.stderrTekst =
                QString::fromStdString(testsupport::TemporaryFolder::read(stderrBestand));
            fs::remove(stderrBestand);
        }
        return uitkomst;
    }
    // The environment as NAME=value lines, for a program started without Qt.
    std::vector<std::string> OmgevingsRegels() const {
        std::vector<std::string> regels;
        for (const QString& variabele : Omgeving().toStringList()) {
            const std::string regel = variabele.toStdString();
            const std::string naam = regel.substr(0, regel.find('='));
            if (std::none_of(rauweOmgeving.begin(), rauweOmgeving.end(),
                             [&naam](const auto& rauw) { return rauw.first == naam; }))
                regels.push_back(regel);
        }
        for (const auto& [naam, waarde] : rauweOmgeving)
            regels.push_back(naam + "=" + waarde);
        return regels;
    }
    // The texts as an argument or environment vector ends: with a null.
    static std::vector<char*> NulBeeindigd(std::vector<std::string>& teksten) {
        std::vector<char*> lijst;
        for (std::string& tekst : teksten)
            lijst.push_back(tekst.data());
        lijst.push_back(nullptr);
        return lijst;
    }
    QProcessEnvironment Omgeving() const {
        QProcessEnvironment omgeving = StilleStartOmgeving(home);
        for (const auto& [naam, waarde] : extra)
            omgeving.insert(naam, waarde);
        return omgeving;
    }
    QString Uitvoer() const { return QString::fromStdString(home.file("p.dxf").string()); }
    std::string Log() const {
        const fs::path log = home.file("state/Varnholt/talvenor.log");
        return fs::exists(log) ? testsupport::TemporaryFolder::read(log) : std::string();
    }
    // Talvenor's program databases as the settings store names them.
    void ZetProgrammaDatabase(const std::string& secondary) {
        fs::create_directories(home.file("config/Varnholt"));
        home.write("config/Varnholt/Talvenor.ini",
                   "[Settings\\Talvenor program database]\nPrimary DSN=talvenor_main\n"
                   "Secondary DSN=" +
                       secondary + "\n");
    }

    // Whether an independent reader audits the drawing without errors.
    void VerwachtSchoneAudit() {
        ASSERT_TRUE(fs::exists(home.file("p.dxf")));
        const EzdxfUitkomst audit = VoerEzdxfUit("import sys, ezdxf\n"
                                                 "auditor = ezdxf.readfile(sys.argv[1]).audit()\n"
                                                 "sys.exit(1 if auditor.has_errors else 0)",
                                                 home.file("p.dxf"));
        EXPECT_EQ(audit.code, 0) << audit.fouten;
    }

    // The curve strokes of the drawing (short lines neither level nor
    // upright, or as `strekenScript` takes them): how many, the share of the
    // drawing's height they span, and their lowest and highest y.
    struct Streken {
        int aantal = 0;
        double spanning = 0;
        double onder = 0;
        double boven = 0;
    };
    Streken Curve(const std::string& strekenScript = curveStrekenScript) const {
        const EzdxfUitkomst meting = VoerEzdxfUit(
            strekenScript + "ys = [p.y for e in L for p in (e.dxf.start, e.dxf.end)]\n"
                            "H = max(ys) - min(ys)\n"
                            "cy = [p.y for e in c for p in (e.dxf.start, e.dxf.end)] or [0]\n"
                            "print(len(c), (max(cy) - min(cy)) / H, min(cy), max(cy))\n",
            home.file("p.dxf"));
        Streken streken;
        std::istringstream(meting.uitvoer) >> streken.aantal >> streken.spanning >> streken.onder >>
            streken.boven;
        EXPECT_EQ(meting.code, 0) << meting.fouten;
        return streken;
    }

    // The drawing's texts, and how many lines it holds.
    struct Tekening {
        std::vector<std::string> teksten;
        int lijnen = 0;
    };
    Tekening LeesTekening() const {
        std::istringstream dxf(testsupport::TemporaryFolder::read(home.file("p.dxf")));
        Tekening tekening;
        std::string code;
        std::string waarde;
        while (std::getline(dxf, code) && std::getline(dxf, waarde)) {
            const auto zonderRand = [](std::string t) {
                t.erase(0, t.find_first_not_of(" \r"));
                t.erase(t.find_last_not_of(" \r") + 1);
                return t;
            };
            code = zonderRand(code);
            waarde = zonderRand(waarde);
            if (code == "1")
                tekening.teksten.push_back(waarde);
            else if (code == "0" && waarde == "LINE")
                ++tekening.lijnen;
        }
        return tekening;
    }

    testsupport::OdbcEnvironment& odbc = OdbcVoorAlleTests();
    testsupport::TemporaryFolder home;
    std::vector<std::pair<QString, QString>> extra;
    // Variables of VoerMetBytes in any bytes (a QString holds UTF-8 only),
    // in place of the environment's own.
    std::vector<std::pair<std::string, std::string>> rauweOmgeving;
    // The largest file the program may write, in bytes; none: no limit.
    std::optional<rlim_t> bestandsLimiet;
    // The user the program runs as (Start), when not the test's.
    std::optional<uid_t> gebruiker;
};

} // namespace stille_start
