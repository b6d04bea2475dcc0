#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/stille_start.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

// The silent start with the names users give it: letters of any script,
// control characters, long names, the program's own files; and its limits.
namespace {

using namespace stille_start;

// "Łódź": letters that Windows-1252 lacks (Ł, ź) and holds (ó).
const std::string lodzNaam = "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA";
const std::string eAcute = "\xC3\xA9";

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString ProfielTekst(const std::string& invoer) {
    return Q("standaard,Sondix," + invoer + ",x");
}

// The arguments arrive in UTF-8; the files they name are the ones used.
TEST_F(StilleStartTest, PathsInAnyLettersNameTheirFilesEndToEnd) {
    const fs::path map = home.file(lodzNaam);
    fs::create_directories(map);
    fs::copy_file(gefBestand, map / ("cpt " + eAcute + ".gef"));
    const fs::path uitvoer = map / ("uit" + eAcute + ".dxf");
    const Uitkomst uitkomst = Voer(
        {"-s", Q(uitvoer.string()), ProfielTekst((map / ("cpt " + eAcute + ".gef")).string())});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(ZonderNietGetekendeKolommen(uitkomst.stderrTekst.toStdString()), "");
    EXPECT_TRUE(fs::is_regular_file(uitvoer));
    EXPECT_EQ(std::distance(fs::directory_iterator(map), {}), 2);

    const std::string weg = (map / ("weg " + eAcute + ".gef")).string();
    const Uitkomst fout = Voer({"-s", Q(uitvoer.string()), ProfielTekst(weg)});
    EXPECT_EQ(fout.code, 2);
    EXPECT_TRUE(fout.stderrTekst.contains(Q("de invoer \"" + weg + "\" bestaat niet")))
        << fout.stderrTekst.toStdString();
    EXPECT_NE(Log().find("de invoer \"" + weg + "\" bestaat niet"), std::string::npos) << Log();
}

// A name holding a line break or an escape still gives one line, the
// characters written out.
TEST_F(StilleStartTest, ControlCharactersOfANameAreWrittenOutInItsOneLine) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), ProfielTekst(home.file("weg\nregel\x1B[2J.gef").string())});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 2) << fout;
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
    EXPECT_NE(fout.find("weg\\nregel\\x1B[2J.gef\" bestaat niet"), std::string::npos) << fout;
    EXPECT_NE(Log().find("weg\\nregel\\x1B[2J.gef\" bestaat niet\n"), std::string::npos) << Log();
}

// Every name the system takes is a name the drawing can have.
TEST_F(StilleStartTest, AnOutputNameAsLongAsTheSystemTakesIsWritten) {
    for (const std::string& naam :
         {std::string(246, 'l') + ".dxf", std::string(251, 'l') + ".dxf",
          std::string(226, 'l') + lodzNaam + lodzNaam + eAcute + eAcute + eAcute + ".dxf"}) {
        ASSERT_LE(naam.size(), 255u);
        const Uitkomst uitkomst =
            Voer({"-s", Q(home.file(naam).string()), ProfielTekst(gefBestand)});
        EXPECT_EQ(uitkomst.code, 0) << naam.size() << uitkomst.stderrTekst.toStdString();
        EXPECT_TRUE(fs::is_regular_file(home.file(naam))) << naam.size();
        fs::remove(home.file(naam));
    }
    for (const auto& bestand : fs::directory_iterator(home.path()))
        EXPECT_TRUE(fs::is_directory(bestand.path())) << bestand.path();
}

// Links and a second name of the program's own files: none of them is
// replaced by the drawing, and the next start works as before.
TEST_F(StilleStartTest, TheProgramsOwnFilesAreRefusedAsOutputByAnyName) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)}).code, 0)
        << "the first start makes the program databases";
    fs::remove(home.file("p.dxf"));
    const struct {
        const char* uitvoer;
        const char* bestand;
        bool link;
    } gevallen[] = {
        {"db.dxf", "data/Varnholt/talvenor_user.db", true},
        {"centraal.dxf", "data/Varnholt/talvenor_main.db", true},
        {"log.dxf", "state/Varnholt/talvenor.log", true},
        {"ini.dxf", "config/Varnholt/Talvenor.ini", true},
        {"tweede naam.dxf", "data/Varnholt/talvenor_user.db", false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.uitvoer);
        const fs::path eigen = home.file(geval.bestand);
        const fs::path uitvoer = home.file(geval.uitvoer);
        if (geval.link)
            fs::create_symlink(eigen, uitvoer);
        else
            fs::create_hard_link(eigen, uitvoer);
        const std::string voor = testsupport::TemporaryFolder::read(eigen);
        const Uitkomst uitkomst = Voer({"-s", Q(uitvoer.string()), ProfielTekst(gefBestand)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 3) << fout;
        EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
        EXPECT_NE(fout.find(std::string(geval.uitvoer) + " kon niet geschreven worden: het is "
                                                         "een eigen bestand van talvenor"),
                  std::string::npos)
            << fout;
        // The log has the line added, and nothing else changed.
        const std::string na = testsupport::TemporaryFolder::read(eigen);
        EXPECT_EQ(na.substr(0, voor.size()), voor);
        EXPECT_EQ(na.find("SECTION"), std::string::npos);
        EXPECT_EQ(fs::is_symlink(uitvoer), geval.link);
        fs::remove(uitvoer);
    }
    const Uitkomst daarna = Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)});
    EXPECT_EQ(daarna.code, 0) << daarna.stderrTekst.toStdString();
}

// A file the parser would once read for hours, a GEF header line followed by
// 16 GB of NUL bytes, is refused at its first block with the reason, long
// before the time limit.
TEST_F(StilleStartTest, ASparseInputIsRefusedAtItsFirstBlockWithinTheTimeLimit) {
    ASSERT_EQ(Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)}).code, 0)
        << "the first start makes the program databases";
    fs::remove(home.file("p.dxf"));
    const fs::path groot = home.write("groot.gef", "#GEFID= 1, 1, 0\n");
    fs::resize_file(groot, std::uintmax_t(1) << 34);
    extra = {{"VARNHOLT_SILENT_TIME_LIMIT", "100"}};
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), ProfielTekst(groot.string())});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 2) << fout;
    EXPECT_NE(fout.find("de kop bevat NUL-tekens en het bestand is dus geen tekst"),
              std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// Names that are no UTF-8 (a Latin-1 "é", as an older system wrote it) are
// the system's own bytes: the input is read and the drawing written by the
// names given, and nothing is written under another.
TEST_F(StilleStartTest, PathsThatAreNoUtf8NameTheirFilesByTheirBytes) {
    const fs::path map = home.file("oud \xE9");
    fs::create_directories(map);
    const fs::path invoer = map / "cpt \xE9.gef";
    fs::copy_file(gefBestand, invoer);
    const fs::path uitvoer = map / "uit\xE9.dxf";
    const Uitkomst uitkomst =
        VoerMetBytes({"-s", uitvoer.string(), "standaard,Sondix," + invoer.string() + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(ZonderNietGetekendeKolommen(uitkomst.stderrTekst.toStdString()), "");
    EXPECT_TRUE(fs::is_regular_file(uitvoer));
    EXPECT_EQ(std::distance(fs::directory_iterator(map), {}), 2);

    const fs::path weg = map / "weg \xE9.gef";
    const Uitkomst fout =
        VoerMetBytes({"-s", uitvoer.string(), "standaard,Sondix," + weg.string() + ",x"});
    EXPECT_EQ(fout.code, 2);
    EXPECT_TRUE(fout.stderrTekst.contains(Q("weg \\xE9.gef\" bestaat niet")))
        << fout.stderrTekst.toStdString();
}

// A time limit that a start on this machine, as busy as it is now, does not
// use up before it reads and draws: the time the first start took (which
// made the program databases too), at least 4 s.
int EersteLimiet(std::chrono::steady_clock::time_point eersteStartBegin) {
    const auto duur = std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                              eersteStartBegin);
    return std::max(4, int(duur.count()));
}

// Whether a name is that of a temporary file of the drawing p.dxf.
bool IsTijdelijkeTekening(const std::string& naam) {
    return naam.starts_with(".p.dxf.") && naam.ends_with(".tmp");
}

// Waits for the drawing's temporary file to be made after the one the check of
// the output at start-up makes and removes, and stops the program there:
// whether it did before the program ended.
bool StopTijdensTekenen(QProcess& talvenor, int inotify) {
    bool controleGeweest = false;
    while (!talvenor.waitForFinished(1)) {
        pollfd wacht{inotify, POLLIN, 0};
        if (::poll(&wacht, 1, 20) <= 0)
            continue;
        alignas(inotify_event) char buffer[4096];
        const ssize_t gelezen = ::read(inotify, buffer, sizeof buffer);
        for (ssize_t plek = 0; plek < gelezen;) {
            const auto* gebeurtenis = reinterpret_cast<const inotify_event*>(buffer + plek);
            plek += ssize_t(sizeof(inotify_event) + gebeurtenis->len);
            if (gebeurtenis->len == 0 || !IsTijdelijkeTekening(gebeurtenis->name))
                continue;
            if (gebeurtenis->mask & IN_DELETE) {
                controleGeweest = true;
            } else if (controleGeweest) {
                ::kill(pid_t(talvenor.processId()), SIGSTOP);
                return true;
            }
        }
    }
    return false;
}

// Stopped by the time limit while the drawing is being written, the run leaves
// nothing of it: the old drawing stays as it was and no temporary file
// remains. The program is held still with the drawing's temporary file open
// until its limit has passed. The limit starts at what the first start took;
// one that passes before the drawing is doubled; a run that gets past the
// drawing before it is held is tried again as it was, for as long as the
// test may take.
TEST_F(StilleStartTest, TheTimeLimitStoppingTheDrawingLeavesNothingBehind) {
    const auto testBegin = std::chrono::steady_clock::now();
    ASSERT_EQ(Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)}).code, 0)
        << "the first start makes the program databases";
    const std::string regel = "p.dxf is niet op tijd geschreven: de tijdslimiet van ";
    bool gestoptTijdensTekenen = false;
    for (int limiet = EersteLimiet(testBegin);
         !gestoptTijdensTekenen &&
         std::chrono::steady_clock::now() - testBegin < std::chrono::seconds(150);) {
        SCOPED_TRACE(limiet);
        const std::string oud = testsupport::TemporaryFolder::read(home.file("p.dxf"));
        extra = {{"VARNHOLT_SILENT_TIME_LIMIT", QString::number(limiet)}};
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(::inotify_add_watch(inotify, home.path().c_str(), IN_CREATE | IN_DELETE), 0);
        QProcess talvenor;
        Start(talvenor, {"-s", Uitvoer(), ProfielTekst(gefBestand)});
        ASSERT_TRUE(talvenor.waitForStarted());
        // Its limit began when it started, before it was held: held this long,
        // the limit has passed whatever its start-up took.
        if (StopTijdensTekenen(talvenor, inotify)) {
            std::this_thread::sleep_for(std::chrono::seconds(limiet + 1));
            ::kill(pid_t(talvenor.processId()), SIGCONT);
        }
        ::close(inotify);
        EXPECT_TRUE(WachtOpEinde(talvenor));
        const int code = talvenor.exitStatus() == QProcess::NormalExit ? talvenor.exitCode() : -1;
        const std::string fout = talvenor.readAllStandardError().toStdString();
        for (const auto& bestand : fs::directory_iterator(home.path()))
            EXPECT_FALSE(IsTijdelijkeTekening(bestand.path().filename().string())) << fout;
        if (code == 0)
            continue;
        EXPECT_EQ(code, 3) << fout;
        EXPECT_NE(fout.find(regel), std::string::npos) << fout;
        EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
        EXPECT_EQ(testsupport::TemporaryFolder::read(home.file("p.dxf")), oud);
        gestoptTijdensTekenen =
            fout.find("verstreek tijdens het tekenen en schrijven van de tekening") !=
            std::string::npos;
        if (!gestoptTijdensTekenen)
            limiet = std::min(2 * limiet, 64);
    }
    EXPECT_TRUE(gestoptTijdensTekenen);
}

// Whether the program read from the watched file, waiting until it ends.
bool WachtOpLezen(QProcess& talvenor, int inotify) {
    while (!talvenor.waitForFinished(1)) {
        pollfd wacht{inotify, POLLIN, 0};
        if (::poll(&wacht, 1, 20) <= 0)
            continue;
        alignas(inotify_event) char buffer[4096];
        if (::read(inotify, buffer, sizeof buffer) > 0)
            return true;
    }
    return false;
}

// The time limit covers reading the input: a run held still while it reads
// a long log until its limit has passed ends with the limit's line naming
// the reading, and writes nothing. The limit starts at what the first start
// took; one that passes before the reading is doubled; a run that gets past
// its reading before it is held is tried again.
TEST_F(StilleStartTest, TheTimeLimitStopsTheReadingOfTheInputAndNamesIt) {
    const auto eersteStartBegin = std::chrono::steady_clock::now();
    ASSERT_EQ(Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)}).code, 0)
        << "the first start makes the program databases";
    const int eersteLimiet = EersteLimiet(eersteStartBegin);
    fs::remove(home.file("p.dxf"));
    std::string las = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 0 :\n STOP.M 2000 :\n"
                      " STEP.M 0.01 :\n NULL. -999.25 :\n WELL. LANG :\n~C\n DEPT.M :\n"
                      " GR.GAPI :\n~A\n";
    for (int rij = 0; rij <= 200000; ++rij)
        las += std::to_string(rij / 100) + "." + std::to_string(rij % 100 / 10) +
               std::to_string(rij % 10) + " " + std::to_string(40 + rij % 80) + "\n";
    const fs::path invoer = home.write("lang.las", las);
    bool gestoptTijdensLezen = false;
    for (int limiet = eersteLimiet, poging = 0; !gestoptTijdensLezen && poging < 8; ++poging) {
        SCOPED_TRACE(limiet);
        extra = {{"VARNHOLT_SILENT_TIME_LIMIT", QString::number(limiet)}};
        const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        ASSERT_GE(::inotify_add_watch(inotify, invoer.c_str(), IN_ACCESS), 0);
        QProcess talvenor;
        Start(talvenor, {"-s", Uitvoer(), Q("standaard,LAS," + invoer.string() + ",x")});
        ASSERT_TRUE(talvenor.waitForStarted());
        // Its limit began when it started: held this long, it has passed.
        const bool vast =
            WachtOpLezen(talvenor, inotify) && ::kill(pid_t(talvenor.processId()), SIGSTOP) == 0;
        ::close(inotify);
        if (vast) {
            std::this_thread::sleep_for(std::chrono::seconds(limiet + 1));
            ::kill(pid_t(talvenor.processId()), SIGCONT);
        }
        EXPECT_TRUE(WachtOpEinde(talvenor));
        const int code = talvenor.exitStatus() == QProcess::NormalExit ? talvenor.exitCode() : -1;
        const std::string fout = talvenor.readAllStandardError().toStdString();
        if (fout.find("verstreek tijdens het opstarten") != std::string::npos) {
            limiet *= 2;
            continue;
        }
        if (!vast || code == 0) {
            fs::remove(home.file("p.dxf"));
            continue;
        }
        EXPECT_EQ(code, 3) << fout;
        EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
        EXPECT_FALSE(fs::exists(home.file("p.dxf")));
        gestoptTijdensLezen =
            fout.find("p.dxf is niet op tijd geschreven: de tijdslimiet van " +
                      std::to_string(limiet) + " s verstreek tijdens het inlezen van de invoer") !=
            std::string::npos;
        EXPECT_TRUE(gestoptTijdensLezen) << fout;
    }
    EXPECT_TRUE(gestoptTijdensLezen);
}

// The start text splits its fields at commas: a file whose name holds one
// is named in the refusal, with the reason it was not found.
TEST_F(StilleStartTest, AnInputWithACommaInItsNameIsRefusedSayingSo) {
    const fs::path invoer = home.file("a,b.gef");
    fs::copy_file(gefBestand, invoer);
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), ProfielTekst(invoer.string())});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 2) << fout;
    EXPECT_NE(fout.find("de invoer \"" + home.file("a").string() +
                        "\" bestaat niet: een naam in een starttekst kan geen komma bevatten "
                        "(\"" +
                        invoer.string() + "\" is bij de komma gesplitst)"),
              std::string::npos)
        << fout;
}

// A data source names its database by its bytes, as the driver opens it: a
// backslash in a folder's name (an installation that Komvell registered
// there) is a letter of the name, and the database is found and used.
TEST_F(StilleStartTest, ADataSourcesDatabaseIsFoundByItsPathAsItStands) {
    const fs::path map = home.file("back\\slash/db");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    odbc.addSqliteDataSource("backslash_user", map / "talvenor_user.db");
    ZetProgrammaDatabase("backslash_user");
    const Uitkomst uitkomst = Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)});
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_TRUE(fs::exists(home.file("p.dxf")));
}

// A quoted value is one item, whatever ";" it holds: only the password is
// masked, the driver gives its reason, and no empty database is made.
TEST_F(StilleStartTest, AQuotedPasswordIsMaskedAloneAndTheDriverGivesItsReason) {
    fs::create_directories(home.file("weg"));
    const std::string bestand = home.file("weg/talvenor_user.db").string();
    for (const char* wachtwoord : {"\"ge;heim\"", "'ge;heim'", "{ge;heim}"}) {
        SCOPED_TRACE(wachtwoord);
        const std::string bron = "Driver=SQLite3;Database=" + bestand + ";PWD=" + wachtwoord;
        ZetProgrammaDatabase(bron);
        const Uitkomst uitkomst = Voer({"-s", Uitvoer(), ProfielTekst(gefBestand)});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 1) << fout;
        EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
        EXPECT_NE(fout.find("De programma database Driver=SQLite3;Database=" + bestand +
                            ";PWD=**** is niet verbonden ("),
                  std::string::npos)
            << fout;
        EXPECT_EQ(fout.find("heim"), std::string::npos) << fout;
        EXPECT_EQ(Log().find("heim"), std::string::npos) << Log();
        EXPECT_FALSE(fs::exists(bestand));
    }
}

} // namespace
