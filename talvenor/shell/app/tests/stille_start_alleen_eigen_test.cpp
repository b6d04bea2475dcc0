#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/stille_start.h"
#include "tools/testsupport/temporary_folder.h"

// A silent start touches only what it made: it removes no file beside its
// output that it did not make, replaces no file through a link, and keeps
// the signals its caller told it to ignore.
namespace {

using namespace stille_start;

QString Profiel(const fs::path& invoer) {
    return QString::fromStdString("standaard,Sondix," + invoer.string() + ",x");
}

void MaakOuder(const fs::path& bestand) {
    fs::last_write_time(bestand, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Files named as temporary files of a save (".NAME.NUMBER.tmp") beside the
// output, older than the run and unlocked: a user's notes and the run's own
// input stay, and the input is read.
TEST_F(StilleStartTest, ARunRemovesNoFileBesideItsOutputThatItDidNotMake) {
    const fs::path map = home.file("d");
    fs::create_directories(map);
    const fs::path notities = home.write("d/.budget.2024.tmp", "notes\n");
    const fs::path invoer = map / ".sounding.2019.tmp";
    fs::copy_file(gefBestand, invoer);
    MaakOuder(notities);
    MaakOuder(invoer);

    const Uitkomst naast =
        Voer({"-s", QString::fromStdString((map / "out.dxf").string()), Profiel(gefBestand)});
    EXPECT_EQ(naast.code, 0) << naast.stderrTekst.toStdString();
    EXPECT_TRUE(fs::exists(notities));
    EXPECT_TRUE(fs::exists(invoer));

    const Uitkomst gelezen =
        Voer({"-s", QString::fromStdString((map / "out2.dxf").string()), Profiel(invoer)});
    EXPECT_EQ(gelezen.code, 0) << gelezen.stderrTekst.toStdString();
    EXPECT_TRUE(fs::exists(invoer));
    EXPECT_TRUE(fs::exists(map / "out2.dxf"));
    EXPECT_EQ(testsupport::TemporaryFolder::read(notities), "notes\n");
}

// An output that is a symbolic or hard link to an existing file that is no
// DXF (a font, a zone file, a plug-in the run opens some time) is refused by
// what it is, and the file stays; a link to a drawing is written through.
TEST_F(StilleStartTest, AnOutputLinkedToAFileThatIsNoDrawingIsRefused) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel(gefBestand)}).code, 0);
    const std::string tekening = testsupport::TemporaryFolder::read(home.file("p.dxf"));
    const fs::path tekst = home.write("notes.txt", "not a drawing\n");
    const fs::path leeg = home.write("leeg", "");
    fs::create_symlink(tekst, home.file("symbolisch.dxf"));
    fs::create_hard_link(tekst, home.file("hard.dxf"));
    fs::create_symlink(leeg, home.file("leeg.dxf"));
    for (const char* naam : {"symbolisch.dxf", "hard.dxf", "leeg.dxf"}) {
        SCOPED_TRACE(naam);
        const Uitkomst uitkomst =
            Voer({"-s", QString::fromStdString(home.file(naam).string()), Profiel(gefBestand)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 3) << fout;
        EXPECT_NE(fout.find(home.file(naam).string() + " kon niet geschreven worden"),
                  std::string::npos)
            << fout;
        EXPECT_NE(fout.find("geen DXF bestand"), std::string::npos) << fout;
    }
    EXPECT_EQ(testsupport::TemporaryFolder::read(tekst), "not a drawing\n");
    EXPECT_EQ(testsupport::TemporaryFolder::read(leeg), "");

    const fs::path oudeTekening = home.write("oud.dxf", tekening);
    fs::create_symlink(oudeTekening, home.file("laatste.dxf"));
    const Uitkomst door = Voer(
        {"-s", QString::fromStdString(home.file("laatste.dxf").string()), Profiel(gefBestand)});
    EXPECT_EQ(door.code, 0) << door.stderrTekst.toStdString();
    EXPECT_TRUE(fs::is_symlink(home.file("laatste.dxf")));
}

// An output that is a symbolic link to a file that does not exist, in a
// folder that does or does not, is refused: the run would make a file
// wherever the link points (as root, in any user's folder). So is a link to
// another user's drawing, whose owner the run would become; as root only, who
// alone can give a file to another user here.
TEST_F(StilleStartTest, AnOutputLinkedToNothingOrToAnotherUsersFileIsRefused) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel(gefBestand)}).code, 0);
    const std::string tekening = testsupport::TemporaryFolder::read(home.file("p.dxf"));
    fs::create_directories(home.file("ander"));
    struct Geval {
        const char* uitvoer;
        fs::path doel;
        const char* reden;
    };
    std::vector<Geval> gevallen = {
        {"nieuw.dxf", home.file("ander/new.conf"), "dat niet bestaat"},
        {"nergens.dxf", home.file("geen map/new.dxf"), "dat niet bestaat"},
    };
    const uid_t anderen = 65534;
    if (::geteuid() == 0) {
        const fs::path vreemd = home.write("ander/bob.dxf", tekening);
        ASSERT_EQ(::chown(vreemd.c_str(), anderen, anderen), 0);
        gevallen.push_back({"vreemd.dxf", vreemd, "dat van een andere gebruiker is"});
    }
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.uitvoer);
        const bool bestaat = fs::exists(geval.doel);
        fs::create_symlink(geval.doel, home.file(geval.uitvoer));
        const Uitkomst uitkomst = Voer(
            {"-s", QString::fromStdString(home.file(geval.uitvoer).string()), Profiel(gefBestand)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 3) << fout;
        EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
        EXPECT_NE(fout.find(geval.uitvoer + std::string(" kon niet geschreven worden: het is een "
                                                        "koppeling naar ")),
                  std::string::npos)
            << fout;
        EXPECT_NE(fout.find(geval.reden), std::string::npos) << fout;
        EXPECT_EQ(fs::exists(geval.doel), bestaat);
        EXPECT_TRUE(fs::is_symlink(home.file(geval.uitvoer)));
    }
    if (::geteuid() == 0) {
        struct stat vreemd {};
        ASSERT_EQ(::stat(home.file("ander/bob.dxf").c_str(), &vreemd), 0);
        EXPECT_EQ(vreemd.st_uid, anderen);
        EXPECT_EQ(testsupport::TemporaryFolder::read(home.file("ander/bob.dxf")), tekening);
    }
    EXPECT_EQ(fs::directory_iterator(home.file("ander")) == fs::directory_iterator(),
              ::geteuid() != 0);
}

// A run started with a stop signal ignored (nohup, a script's background job)
// keeps it ignored: sent again and again, it changes nothing.
TEST_F(StilleStartTest, AStopSignalIgnoredByTheCallerStaysIgnored) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel(gefBestand)}).code, 0);
    for (const int signaal : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(signaal);
        fs::remove(home.file("p.dxf"));
        QProcess talvenor;
        talvenor.setProcessEnvironment(Omgeving());
        talvenor.setChildProcessModifier([signaal] { ::signal(signaal, SIG_IGN); });
        talvenor.start(TALVENOR_PROGRAM, {"-s", Uitvoer(), Profiel(gefBestand)});
        ASSERT_TRUE(talvenor.waitForStarted());
        int gestuurd = 0;
        while (!talvenor.waitForFinished(20))
            gestuurd += ::kill(pid_t(talvenor.processId()), signaal) == 0;
        const std::string fout = talvenor.readAllStandardError().toStdString();
        EXPECT_GT(gestuurd, 0);
        EXPECT_EQ(talvenor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(talvenor.exitCode(), 0) << fout;
        EXPECT_EQ(ZonderNietGetekendeKolommen(fout), "");
        EXPECT_TRUE(fs::exists(home.file("p.dxf")));
    }
}

// A stop while the first start makes the program databases ends the run with
// its one line and leaves nothing of that work in the data folder; the next
// start makes them. A first start that got past that point before the test
// could hold it (the test's thread held up meanwhile) is made again.
TEST_F(StilleStartTest, AStopWhileTheFirstStartMakesTheDatabasesLeavesNothing) {
    const fs::path data = home.file("data/Varnholt");
    QProcess talvenor;
    bool gestopt = false;
    bool gezien = true;
    for (int poging = 0; poging < 10 && gezien && !gestopt; ++poging) {
        fs::remove_all(home.file("data"));
        fs::remove_all(home.file("config"));
        fs::create_directories(data);
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(::inotify_add_watch(inotify, data.c_str(), IN_CREATE), 0);
        Start(talvenor, {"-s", Uitvoer(), Profiel(gefBestand)});
        const Gebeurd gebeurd =
            WachtOpGebeurtenis(talvenor, inotify, [](const inotify_event& gebeurtenis) {
                return gebeurtenis.len > 0 &&
                       std::string(gebeurtenis.name).starts_with(".eerste-start-") &&
                       (gebeurtenis.mask & IN_ISDIR);
            });
        gezien = gebeurd.gezien;
        if (gezien && !gebeurd.geeindigd) {
            // The databases are being made in it.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gestopt = HoudVast(talvenor);
        }
        ::close(inotify);
        EXPECT_TRUE(gestopt || WachtOpEinde(talvenor));
    }
    ASSERT_TRUE(gestopt) << (gezien ? "no first start was held while it made the databases"
                                    : "the first start made no working folder");
    ::kill(pid_t(talvenor.processId()), SIGTERM);
    ::kill(pid_t(talvenor.processId()), SIGCONT);
    ASSERT_TRUE(talvenor.waitForFinished(120000));
    const std::string fout = talvenor.readAllStandardError().toStdString();
    EXPECT_EQ(talvenor.exitCode(), 128 + SIGTERM) << fout;
    EXPECT_NE(fout.find("is niet geschreven: gestopt door SIGTERM tijdens het opstarten"),
              std::string::npos)
        << fout;
    // The stop removes the working folder the databases were made in.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (const auto& item : fs::directory_iterator(data))
        EXPECT_FALSE(item.path().filename().string().starts_with(".eerste-start-")) << item.path();
    const Uitkomst daarna = Voer({"-s", Uitvoer(), Profiel(gefBestand)});
    EXPECT_EQ(daarna.code, 0) << daarna.stderrTekst.toStdString();
}

// As root, a plain drawing of another user where the output goes, and a
// folder reached through a link into another user's folder, are refused as
// links to them are: the drawing would become root's, or a file of root's
// would appear among the user's.
TEST_F(StilleStartTest, AnotherUsersDrawingOrFolderIsNotWrittenAsRoot) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    ASSERT_EQ(Voer({"-s", Uitvoer(), Profiel(gefBestand)}).code, 0);
    const std::string tekening = testsupport::TemporaryFolder::read(home.file("p.dxf"));
    const uid_t anderen = 65534;
    const fs::path vreemd = home.write("bob.dxf", tekening);
    ASSERT_EQ(::chown(vreemd.c_str(), anderen, anderen), 0);
    const fs::path vreemdeMap = home.file("bob");
    fs::create_directories(vreemdeMap);
    ASSERT_EQ(::chown(vreemdeMap.c_str(), anderen, anderen), 0);
    fs::create_directory_symlink(vreemdeMap, home.file("gedeeld"));
    struct Geval {
        fs::path uitvoer;
        const char* reden;
    };
    for (const Geval& geval : {Geval{vreemd, "het is een bestand van een andere gebruiker"},
                               Geval{home.file("gedeeld/out.dxf"), "een map van een andere"}}) {
        SCOPED_TRACE(geval.uitvoer);
        const Uitkomst uitkomst =
            Voer({"-s", QString::fromStdString(geval.uitvoer.string()), Profiel(gefBestand)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 3) << fout;
        EXPECT_NE(fout.find(geval.reden), std::string::npos) << fout;
    }
    struct stat status {};
    ASSERT_EQ(::stat(vreemd.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, anderen);
    EXPECT_EQ(testsupport::TemporaryFolder::read(vreemd), tekening);
    EXPECT_TRUE(fs::is_empty(vreemdeMap));
}

} // namespace
