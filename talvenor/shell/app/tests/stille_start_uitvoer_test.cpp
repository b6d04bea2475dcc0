#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/stille_start.h"
#include "tools/testsupport/temporary_folder.h"

// The silent start's output: never a file the run itself reads, named as
// given, and nothing of it left behind when the run is stopped.
namespace {

using namespace stille_start;

QString Utf8Tekst(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const QString gefProfiel = Utf8Tekst("standaard,Sondix," + gefBestand + ",x");

// A file of the build that a wrong run would replace, kept by the read-only
// mark (which the drawing's save respects) for as long as the case runs.
class AlleenLezen {
public:
    explicit AlleenLezen(fs::path bestand)
        : m_Bestand(std::move(bestand)), m_Rechten(fs::status(m_Bestand).permissions()) {
        fs::permissions(m_Bestand,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ~AlleenLezen() { fs::permissions(m_Bestand, m_Rechten); }
    AlleenLezen(const AlleenLezen&) = delete;
    AlleenLezen& operator=(const AlleenLezen&) = delete;

private:
    fs::path m_Bestand;
    fs::perms m_Rechten;
};

// Links to what unixODBC, the settings, the plug-ins and the first start read,
// to the program itself, and dangling links to such files that are not there
// yet: each is refused as the program's own, and left as it was.
TEST_F(StilleStartTest, EveryFileTheRunReadsIsRefusedAsOutputByAnyLink) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), gefProfiel}).code, 0)
        << "the first start makes the program databases";
    const fs::path programma = TALVENOR_PROGRAM;
    const struct {
        const char* uitvoer;
        fs::path bestand;
        bool vanDeBouw;
    } gevallen[] = {
        {"odbc.dxf", odbc.folder() / "odbc.ini", false},
        {"odbcinst.dxf", odbc.driverFolder() / "odbcinst.ini", false},
        {"slot.dxf", home.file("config/Varnholt/Talvenor.ini.lock"), false},
        {"register.dxf", SUITE_PLUGIN_REGISTRY, true},
        {"definities.dxf",
         programma.parent_path().parent_path() / "share/varnholt/programdb/schema.sql", true},
        {"programma.dxf", programma, true},
        {"journaal.dxf", home.file("data/Varnholt/talvenor_user.db-journal"), false},
        {"odbcinst gebruiker.dxf", home.file(".odbcinst.ini"), false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.uitvoer);
        const bool bestaat = fs::exists(geval.bestand);
        const std::string voor = bestaat ? testsupport::TemporaryFolder::read(geval.bestand) : "";
        std::optional<AlleenLezen> bewaard;
        if (geval.vanDeBouw)
            bewaard.emplace(geval.bestand);
        const fs::path uitvoer = home.file(geval.uitvoer);
        fs::create_symlink(geval.bestand, uitvoer);
        const Uitkomst uitkomst = Voer({"-s", Utf8Tekst(uitvoer.string()), gefProfiel});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 3) << fout;
        EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
        EXPECT_NE(fout.find(std::string(geval.uitvoer) +
                            " kon niet geschreven worden: het is een eigen bestand van talvenor"),
                  std::string::npos)
            << fout;
        EXPECT_EQ(fs::exists(geval.bestand), bestaat);
        if (bestaat) {
            EXPECT_EQ(testsupport::TemporaryFolder::read(geval.bestand), voor);
        }
        EXPECT_TRUE(fs::is_symlink(uitvoer));
        fs::remove(uitvoer);
    }
    const Uitkomst daarna = Voer({"-s", Uitvoer(), gefProfiel});
    EXPECT_EQ(daarna.code, 0) << daarna.stderrTekst.toStdString();
}

// A backslash is a letter of a name here, in the output and the input alike;
// the extension counts in any case.
TEST_F(StilleStartTest, NamesAreTakenAsGivenWithABackslashAndAnyCaseOfDxf) {
    fs::create_directories(home.file("b"));
    const fs::path invoer = home.file("b/in\\put.gef");
    fs::copy_file(gefBestand, invoer);
    for (const char* naam : {"b/out\\put.dxf", "b/UP.DXF"}) {
        SCOPED_TRACE(naam);
        const Uitkomst uitkomst = Voer({"-s", Utf8Tekst(home.file(naam).string()),
                                        Utf8Tekst("standaard,Sondix," + invoer.string() + ",x")});
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        EXPECT_TRUE(fs::is_regular_file(home.file(naam)));
    }
    EXPECT_FALSE(fs::exists(home.file("b/out")));
    const fs::path weg = home.file("b/weg\\in.gef");
    const Uitkomst fout =
        Voer({"-s", Uitvoer(), Utf8Tekst("standaard,Sondix," + weg.string() + ",x")});
    EXPECT_EQ(fout.code, 2);
    EXPECT_TRUE(
        fout.stderrTekst.contains(Utf8Tekst("de invoer \"" + weg.string() + "\" bestaat niet")))
        << fout.stderrTekst.toStdString();
}

// An output that is a link in a loop gets the system's reason.
TEST_F(StilleStartTest, AnOutputLinkInALoopIsRefusedWithTheSystemsReason) {
    fs::create_symlink(home.file("lus.dxf"), home.file("lus.dxf"));
    const Uitkomst uitkomst = Voer({"-s", Utf8Tekst(home.file("lus.dxf").string()), gefProfiel});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 3) << fout;
    EXPECT_NE(fout.find("lus.dxf kon niet geschreven worden: Too many levels of symbolic links"),
              std::string::npos)
        << fout;
    EXPECT_TRUE(fs::is_symlink(home.file("lus.dxf")));
}

// A first start that cannot make its databases says why, on its one line.
TEST_F(StilleStartTest, AFirstStartUnderAFileSizeLimitSaysWhyInOneLine) {
    bestandsLimiet = 16 * 1024;
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), gefProfiel});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 1) << fout;
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
    const std::string begin = "De programma database kon niet gemaakt worden in ";
    ASSERT_NE(fout.find(begin), std::string::npos) << fout;
    EXPECT_NE(fout.find("ulimit -f"), std::string::npos) << fout;
    // Nothing of the databases it could not finish is left behind.
    EXPECT_FALSE(fs::exists(home.file("data/Varnholt/talvenor_main.db")));
    EXPECT_FALSE(fs::exists(home.file("data/Varnholt/talvenor_user.db")));
}

// Whether a name is that of a temporary file of the drawing `naam`.
bool IsTijdelijkVan(const std::string& bestand, const std::string& naam) {
    return bestand.starts_with("." + naam + ".") && bestand.ends_with(".tmp");
}

// The temporary files of the drawing `naam` in the home folder.
class StopTest : public StilleStartTest {
protected:
    int TijdelijkeBestanden(const std::string& naam) const {
        int aantal = 0;
        for (const auto& bestand : fs::directory_iterator(home.path()))
            aantal += IsTijdelijkVan(bestand.path().filename().string(), naam);
        return aantal;
    }

    // Starts a silent start that writes `uitvoer` and holds it still
    // (SIGSTOP) once its drawing's temporary file is there, after the one the
    // check of the output makes and keeps while the input is read (or, with
    // `bijDeControle`, once that one is there): whether it is held. A run
    // that got past that point before the test could hold it (the test's
    // thread held up meanwhile) has landed its drawing, which goes again
    // when there was none, and runs again, up to ten times.
    bool StartEnHoudVast(QProcess& talvenor, const fs::path& uitvoer, bool bijDeControle = false) {
        const bool bestond = fs::exists(uitvoer);
        for (int poging = 0; poging < 10; ++poging) {
            const Vasthouden uitkomst = StartEnProbeerVast(talvenor, uitvoer, bijDeControle);
            if (uitkomst != Vasthouden::Voorbij)
                return uitkomst == Vasthouden::Gelukt;
            EXPECT_TRUE(WachtOpEinde(talvenor));
            if (!bestond)
                fs::remove(uitvoer);
        }
        return false;
    }

private:
    enum class Vasthouden { Gelukt, Voorbij, NietGezien };

    Vasthouden StartEnProbeerVast(QProcess& talvenor, const fs::path& uitvoer, bool bijDeControle) {
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (inotify < 0 ||
            ::inotify_add_watch(inotify, uitvoer.parent_path().c_str(), IN_CREATE | IN_DELETE) < 0)
            return Vasthouden::NietGezien;
        Start(talvenor, {"-s", Utf8Tekst(uitvoer.string()), gefProfiel});
        bool controleGeweest = bijDeControle;
        const Gebeurd gebeurd =
            WachtOpGebeurtenis(talvenor, inotify, [&](const inotify_event& gebeurtenis) {
                if (gebeurtenis.len == 0 ||
                    !IsTijdelijkVan(gebeurtenis.name, uitvoer.filename().string()))
                    return false;
                if (gebeurtenis.mask & IN_DELETE)
                    controleGeweest = true;
                return controleGeweest && !(gebeurtenis.mask & IN_DELETE);
            });
        const bool vast = gebeurd.gezien && !gebeurd.geeindigd && HoudVast(talvenor);
        ::close(inotify);
        if (vast)
            return Vasthouden::Gelukt;
        return gebeurd.gezien ? Vasthouden::Voorbij : Vasthouden::NietGezien;
    }
};

// Each stop signal, sent while the drawing is written, removes its temporary
// file, keeps the old drawing and names the step in one line: those a user
// sends (SIGTERM, SIGINT, SIGHUP) and any other that ends a program
// (SIGQUIT, SIGUSR1, a timer's SIGALRM). A run that gets
// past the drawing before the signal lands is tried again.
TEST_F(StopTest, AStopSignalWhileWritingLeavesTheOldDrawingAndNamesTheStep) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), gefProfiel}).code, 0)
        << "the first start makes the program databases";
    const std::string oud = testsupport::TemporaryFolder::read(home.file("p.dxf"));
    for (const auto& [signaal, naam] :
         {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}, std::pair{SIGHUP, "SIGHUP"},
          std::pair{SIGQUIT, "SIGQUIT"}, std::pair{SIGUSR1, "SIGUSR1"},
          std::pair{SIGALRM, "SIGALRM"}}) {
        SCOPED_TRACE(naam);
        bool gestopt = false;
        for (int poging = 0; poging < 5 && !gestopt; ++poging) {
            QProcess talvenor;
            const bool vast = StartEnHoudVast(talvenor, home.file("p.dxf"));
            if (vast) {
                ::kill(pid_t(talvenor.processId()), signaal);
                ::kill(pid_t(talvenor.processId()), SIGCONT);
            }
            ASSERT_TRUE(WachtOpEinde(talvenor));
            const std::string fout = talvenor.readAllStandardError().toStdString();
            EXPECT_EQ(TijdelijkeBestanden("p.dxf"), 0) << fout;
            if (!vast || talvenor.exitCode() == 0)
                continue;
            gestopt = true;
            EXPECT_EQ(talvenor.exitCode(), 128 + signaal) << fout;
            EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
            EXPECT_NE(fout.find("p.dxf is niet geschreven: gestopt door " + std::string(naam) +
                                " tijdens het tekenen en schrijven van de tekening"),
                      std::string::npos)
                << fout;
            EXPECT_EQ(testsupport::TemporaryFolder::read(home.file("p.dxf")), oud);
        }
        EXPECT_TRUE(gestopt);
    }
}

// SIGPIPE only tells a program that a reader is gone, and makes the write
// fail: sent while the drawing is written, the run goes on and lands it.
TEST_F(StopTest, ASigpipeWhileWritingLetsTheRunFinish) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), gefProfiel}).code, 0)
        << "the first start makes the program databases";
    fs::remove(home.file("p.dxf"));
    QProcess talvenor;
    const bool vast = StartEnHoudVast(talvenor, home.file("p.dxf"));
    if (vast) {
        ::kill(pid_t(talvenor.processId()), SIGPIPE);
        ::kill(pid_t(talvenor.processId()), SIGCONT);
    }
    ASSERT_TRUE(WachtOpEinde(talvenor));
    const std::string fout = talvenor.readAllStandardError().toStdString();
    EXPECT_EQ(talvenor.exitStatus(), QProcess::NormalExit) << fout;
    EXPECT_EQ(talvenor.exitCode(), 0) << fout;
    EXPECT_EQ(TijdelijkeBestanden("p.dxf"), 0) << fout;
    VerwachtSchoneAudit();
}

// Started with stdout and stderr closed (a service manager, a cron line), or
// with stderr a pipe whose reader is gone, a run that has something to say
// still writes its drawing and leaves nothing beside it; what it says is in
// the log. The first run makes the program databases, too.
TEST_F(StopTest, ARunWhoseStreamsAreClosedOrUnreadWritesItsDrawing) {
    const std::string meer = "standaard,Sondix," + gefBestand + ",x,meer";
    for (const Stromen stromen : {Stromen::Gesloten, Stromen::StderrNaarGeslotenPijp}) {
        SCOPED_TRACE(int(stromen));
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = VoerMetBytes({"-s", home.file("p.dxf").string(), meer}, stromen);
        EXPECT_EQ(uitkomst.code, 0) << Log();
        VerwachtSchoneAudit();
        EXPECT_EQ(TijdelijkeBestanden("p.dxf"), 0);
        EXPECT_NE(Log().find("(\"x,meer\") is niet gelezen"), std::string::npos) << Log();
        fs::remove(home.file("state/Varnholt/talvenor.log"));
    }
}

// The output's temporary file is there from the check of the output on, so a
// stop that comes as soon as it appears, while the input is read, ends the
// run with nothing written and nothing left beside the output.
TEST_F(StopTest, AStopSignalBeforeTheDrawingLeavesNothing) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), gefProfiel}).code, 0)
        << "the first start makes the program databases";
    const fs::path uitvoer = home.file("nieuw.dxf");
    QProcess talvenor;
    const bool vast = StartEnHoudVast(talvenor, uitvoer, true);
    ASSERT_TRUE(vast) << "no run was held once its output's temporary file was made";
    ::kill(pid_t(talvenor.processId()), SIGTERM);
    ::kill(pid_t(talvenor.processId()), SIGCONT);
    ASSERT_TRUE(talvenor.waitForFinished(120000));
    const std::string fout = talvenor.readAllStandardError().toStdString();
    EXPECT_EQ(talvenor.exitCode(), 128 + SIGTERM) << fout;
    EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
    EXPECT_NE(fout.find("nieuw.dxf is niet geschreven: gestopt door SIGTERM tijdens het "),
              std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(uitvoer));
    EXPECT_EQ(TijdelijkeBestanden("nieuw.dxf"), 0) << fout;
}

// A run held while it writes keeps its temporary file whatever other runs in
// its folder do, and lands; what a killed run left there, the next run removes.
TEST_F(StopTest, RunsInOneFolderRemoveOnlyTheTemporaryFilesOfRunsThatEnded) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), gefProfiel}).code, 0)
        << "the first start makes the program databases";
    QProcess eerste;
    ASSERT_TRUE(StartEnHoudVast(eerste, home.file("p.dxf")));
    for (const char* naam : {"p.dxf", "q.dxf"}) {
        const Uitkomst tweede = Voer({"-s", Utf8Tekst(home.file(naam).string()), gefProfiel});
        EXPECT_EQ(tweede.code, 0) << naam << tweede.stderrTekst.toStdString();
    }
    EXPECT_EQ(TijdelijkeBestanden("p.dxf"), 1);
    ::kill(pid_t(eerste.processId()), SIGCONT);
    ASSERT_TRUE(eerste.waitForFinished(120000));
    EXPECT_EQ(eerste.exitCode(), 0) << eerste.readAllStandardError().toStdString();

    QProcess gedood;
    ASSERT_TRUE(StartEnHoudVast(gedood, home.file("p.dxf")));
    ::kill(pid_t(gedood.processId()), SIGKILL);
    ASSERT_TRUE(gedood.waitForFinished(120000));
    ASSERT_EQ(TijdelijkeBestanden("p.dxf"), 1);
    const Uitkomst daarna = Voer({"-s", Utf8Tekst(home.file("q.dxf").string()), gefProfiel});
    EXPECT_EQ(daarna.code, 0) << daarna.stderrTekst.toStdString();
    EXPECT_EQ(TijdelijkeBestanden("p.dxf"), 0);
}

// A link put in place of the output while the run reads its input (another
// user's `mv -fT link out.dxf` in a shared folder) is not followed: the
// drawing replaces it where the run was told to write, and nothing appears
// where it points.
TEST_F(StopTest, ALinkPutInPlaceOfTheOutputMeanwhileIsNotFollowed) {
    const fs::path elders = home.file("elders");
    fs::create_directories(elders);
    const fs::path uitvoer = home.file("p.dxf");
    QProcess talvenor;
    ASSERT_TRUE(StartEnHoudVast(talvenor, uitvoer, true));
    fs::create_symlink(elders / "new.dxf", home.file("link"));
    fs::rename(home.file("link"), uitvoer);
    ::kill(pid_t(talvenor.processId()), SIGCONT);
    ASSERT_TRUE(WachtOpEinde(talvenor));
    EXPECT_EQ(talvenor.exitCode(), 0) << talvenor.readAllStandardError().toStdString();
    EXPECT_FALSE(fs::exists(elders / "new.dxf"));
    EXPECT_FALSE(fs::is_symlink(uitvoer));
    EXPECT_TRUE(fs::is_regular_file(uitvoer));
}

// The output's folder moved away while the run reads its input and a link
// put in its place (another user's `mv` in a shared folder): the drawing
// lands in the folder the run checked, under its new name, and nothing
// appears where the link points.
TEST_F(StopTest, AFolderSwappedForALinkMeanwhileIsNotFollowed) {
    const fs::path elders = home.file("elders");
    const fs::path gedeeld = home.file("gedeeld");
    fs::create_directories(elders);
    fs::create_directories(gedeeld);
    QProcess talvenor;
    ASSERT_TRUE(StartEnHoudVast(talvenor, gedeeld / "p.dxf", true));
    fs::rename(gedeeld, home.file("verplaatst"));
    fs::create_directory_symlink(elders, gedeeld);
    ::kill(pid_t(talvenor.processId()), SIGCONT);
    ASSERT_TRUE(WachtOpEinde(talvenor));
    EXPECT_EQ(talvenor.exitCode(), 0) << talvenor.readAllStandardError().toStdString();
    EXPECT_EQ(fs::directory_iterator(elders), fs::directory_iterator());
    EXPECT_TRUE(fs::is_regular_file(home.file("verplaatst") / "p.dxf"));
}

} // namespace
