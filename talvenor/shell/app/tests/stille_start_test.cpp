#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "talvenor/shell/app/tests/stille_start.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using namespace stille_start;

TEST_F(StilleStartTest, AMissingInputFileEndsWithOneClearLineAndAFailureStatus) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(),
              "standaard,Sondix," + QString::fromStdString(home.file("weg.gef")) + ",x"});
    EXPECT_EQ(uitkomst.code, 2);
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << uitkomst.stderrTekst.toStdString();
    EXPECT_TRUE(uitkomst.stderrTekst.contains("weg.gef")) << uitkomst.stderrTekst.toStdString();
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

TEST_F(StilleStartTest, ABrokenProgramDatabaseEndsWithOneLineAndAFailureStatus) {
    ZetProgrammaDatabase(home.file("weg.db").string());
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
    EXPECT_EQ(uitkomst.code, 1);
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << uitkomst.stderrTekst.toStdString();
}

TEST_F(StilleStartTest, WritesADrawingThatAnIndependentReaderAuditsWithoutErrors) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(ZonderNietGetekendeKolommen(uitkomst.stderrTekst.toStdString()), "");
    VerwachtSchoneAudit();
}

// Nobody composes the profile line of a silent start: the sounding read
// stands on it, drawn in detail with its curves.
TEST_F(StilleStartTest, TheDrawingShowsTheSoundingReadWithItsCurves) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const Tekening tekening = LeesTekening();
    for (const char* tekst : {"CPTU17.8 + 83BITE", "Sondering", "Conusweerstand (MPa)"})
        EXPECT_NE(std::find(tekening.teksten.begin(), tekening.teksten.end(), tekst),
                  tekening.teksten.end())
            << tekst;
    // A curve is a line from scan to scan; the sample has 1004 scans.
    EXPECT_GT(tekening.lijnen, 1004);
}

TEST_F(StilleStartTest, AWellLogMakesADrawingOfTheWellThatAnIndependentReaderAuditsWithoutErrors) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,LAS," + QString::fromStdString(lasBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    // The sample's quarter of a metre at 1670 m lies in a small part of its
    // column, which starts at ground level: that is all it says.
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << uitkomst.stderrTekst.toStdString();
    EXPECT_TRUE(uitkomst.stderrTekst.contains(": 1669.750 tot 1670.000 m, minder dan 1 % van de "
                                              "kolom vanaf het maaiveld"))
        << uitkomst.stderrTekst.toStdString();
    VerwachtSchoneAudit();
    const Tekening tekening = LeesTekening();
    for (const char* tekst : {"AAAAA_2", "Boorgatmeting"})
        EXPECT_NE(std::find(tekening.teksten.begin(), tekening.teksten.end(), tekst),
                  tekening.teksten.end())
            << tekst;
}

// The file exists, so it is read; nothing of it can be, and no drawing is made.
TEST_F(StilleStartTest, AnUnreadableWellLogEndsWithAFailureStatusAndNoDrawing) {
    const std::string kapot = home.write("kapot.las", "geen LAS bestand\n").string();
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,LAS," + QString::fromStdString(kapot) + ",x"});
    EXPECT_NE(uitkomst.code, 0);
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << uitkomst.stderrTekst.toStdString();
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// Per curve colour with many lines: the share of its lines that stand on the
// one vertical line holding most of them.
std::map<std::string, double> GrootsteVerticaleAandelen(const fs::path& dxf) {
    const EzdxfUitkomst meting =
        VoerEzdxfUit("import sys, collections, ezdxf\n"
                     "lines = collections.defaultdict(list)\n"
                     "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('LINE'):\n"
                     "    key = e.dxf.get('true_color', e.dxf.get('color', 256))\n"
                     "    lines[key].append((round(e.dxf.start.x, 3), round(e.dxf.end.x, 3)))\n"
                     "for key, xs in lines.items():\n"
                     "    if len(xs) < 300: continue\n"
                     "    upright = collections.Counter(a for a, b in xs if a == b)\n"
                     "    most = max(upright.values()) if upright else 0\n"
                     "    print(key, most / len(xs))\n",
                     dxf);
    std::map<std::string, double> aandelen;
    std::istringstream uitvoer(meting.uitvoer);
    std::string kleur;
    double aandeel = 0;
    while (uitvoer >> kleur >> aandeel)
        aandelen[kleur] = aandeel;
    return aandelen;
}

// The shipped scales give every curve of an ordinary sounding room to move:
// no curve lies along one edge of its column. The friction ratio of cpt2.gef
// passes the scale's 10 % over a sixth of its scans (peat); those stand on
// the column's edge.
TEST_F(StilleStartTest, EveryCurveOfASampleSoundingSpreadsOverItsColumn) {
    for (const std::string& bestand : {gefBestand, gefBestand2}) {
        const Uitkomst uitkomst =
            Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(bestand) + ",x"});
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const auto aandelen = GrootsteVerticaleAandelen(home.file("p.dxf"));
        // Cone resistance, local friction and friction ratio; cpt.gef has pore pressure too.
        EXPECT_GE(aandelen.size(), 3u) << bestand;
        for (const auto& [kleur, aandeel] : aandelen)
            EXPECT_LT(aandeel, 0.2) << bestand << " colour " << kleur;
        fs::remove(home.file("p.dxf"));
    }
}

// The common curves are drawn; the log names those that nothing draws.
TEST_F(StilleStartTest, AWellLogDrawsItsCommonCurvesAndNamesTheOthersInTheLog) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,LAS," + QString::fromStdString(lasVeleCurven) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const Tekening tekening = LeesTekening();
    for (const char* curve : {"GAMN (GAPI)", "NEUT (CPS)", "CALI (MM)", "SP (MV)"})
        EXPECT_NE(std::find(tekening.teksten.begin(), tekening.teksten.end(), curve),
                  tekening.teksten.end())
            << curve;
    const std::string log =
        testsupport::TemporaryFolder::read(home.file("state/Varnholt/talvenor.log"));
    const std::size_t regel = log.find("Geen datainterpretatie tekent de curven: ");
    ASSERT_NE(regel, std::string::npos) << log;
    const std::string genoemd = log.substr(regel, log.find('\n', regel) - regel);
    EXPECT_NE(genoemd.find("DFAR"), std::string::npos) << genoemd;
    EXPECT_EQ(genoemd.find("GAMN"), std::string::npos) << genoemd;
}

// The sample borehole from its ground level, 1.25 m above the datum, down:
// the depth scale reaches above the datum and the descriptions are texts.
TEST_F(StilleStartTest, TheSampleBoreholeIsDrawnFromItsGroundLevelWithItsDescriptions) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,XML," + QString::fromStdString(boringBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    VerwachtSchoneAudit();
    const Tekening tekening = LeesTekening();
    for (const char* tekst :
         {"B38E0123", "-1", "interpretatie: dekzand", "Monsters", "Boormethode"})
        EXPECT_NE(std::find(tekening.teksten.begin(), tekening.teksten.end(), tekst),
                  tekening.teksten.end())
            << tekst;
}

// The sample borehole's lithostratigraphy, BX above KR, fills its column
// with two units of their own colours from the ground down to the base of
// the borehole.
TEST_F(StilleStartTest, TheSampleBoreholesLithostratigraphyFillsItsColumnWithBothUnits) {
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,XML," + QString::fromStdString(boringBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst meting =
        VoerEzdxfUit("import sys, ezdxf\n"
                     "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                     "kop = next(e.dxf.insert.x for e in ms.query('TEXT')\n"
                     "           if e.dxf.text == 'Lithostratigrafie')\n"
                     "def vak(e):\n"
                     "    p = [e.dxf.get(v) for v in ('vtx0', 'vtx1', 'vtx2', 'vtx3')]\n"
                     "    return (min(v.x for v in p), max(v.x for v in p),\n"
                     "            min(v.y for v in p), e.dxf.color)\n"
                     "vakken = [vak(e) for e in ms.query('SOLID')]\n"
                     "eenheden = [v for v in vakken if v[0] <= kop <= v[1]]\n"
                     "print(len(eenheden), len({v[3] for v in eenheden}),\n"
                     "      min(v[2] for v in eenheden) == min(v[2] for v in vakken))\n",
                     home.file("p.dxf"));
    EXPECT_EQ(meting.uitvoer, "2 2 True\n") << meting.fouten;
}

// Where the drawing puts a tube: its top, the ground below it (the base of
// the deepest data, 3.5 m below the ground, raised by 3.5 m), a metre of the
// depth scale, the background's top and the lowest heading, in paper units.
struct BuisMaten {
    double buisTop = 0;
    double maaiveld = 0;
    double meter = 0;
    double achtergrondTop = 0;
    double kopOnder = 0;
};

BuisMaten MeetBuis(const fs::path& dxf) {
    const EzdxfUitkomst meting =
        VoerEzdxfUit("import sys, ezdxf\n"
                     "ms = ezdxf.readfile(sys.argv[1]).modelspace()\n"
                     "solids = [[e.dxf.get(v).y for v in ('vtx0', 'vtx1', 'vtx2', 'vtx3')]\n"
                     "          for e in ms.query('SOLID')]\n"
                     "lines = [(e.dxf.start, e.dxf.end) for e in ms.query('LINE')]\n"
                     "texts = [e for e in ms.query('TEXT') if e.dxf.text.lstrip('-').isdigit()]\n"
                     "left = min(e.dxf.insert.x for e in texts)\n"
                     "scale = sorted((int(e.dxf.text), e.dxf.insert.y) for e in texts\n"
                     "               if e.dxf.insert.x < left + 500)\n"
                     "meter = (scale[0][1] - scale[-1][1]) / (scale[-1][0] - scale[0][0])\n"
                     "frame = max(max(a.y, b.y) for a, b in lines if a.x == b.x and\n"
                     "            abs(a.y - b.y) > 10000)\n"
                     "heads = min(e.dxf.insert.y for e in ms.query('TEXT')\n"
                     "            if e.dxf.text in ('Filters', 'Lithologie'))\n"
                     "print(max(map(max, solids)), min(map(min, solids)) + 3.5 * meter, meter,\n"
                     "      frame, heads)\n",
                     dxf);
    BuisMaten maten;
    std::istringstream uitvoer(meting.uitvoer);
    uitvoer >> maten.buisTop >> maten.maaiveld >> maten.meter >> maten.achtergrondTop >>
        maten.kopOnder;
    EXPECT_TRUE(uitvoer) << meting.fouten;
    return maten;
}

// A program database whose filters are measured from the tube top, as the
// definitions of earlier versions had it: the tube of the sample borehole
// stands 0.65 m above its ground level, and the profile's height range
// reaches up to it, inside the drawing area and below the headings.
TEST_F(StilleStartTest, ATubeTopAboveTheGroundLevelIsDrawnInsideTheDrawingArea) {
    const fs::path map = home.file("db");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    for (const char* bestand : {"talvenor_main.db", "talvenor_user.db"}) {
        testsupport::OdbcSession database(
            testsupport::OdbcEnvironment::sqliteConnectionString(map / bestand));
        database.execute("UPDATE data_object SET xpath = 'round(referenceLevel * 1000)' "
                         "WHERE naam = 'kolomkop:BPB'");
    }
    ZetProgrammaDatabase((map / "talvenor_user.db").string());
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,XML," + QString::fromStdString(boringBestand) + ",x"});
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    VerwachtSchoneAudit();

    const BuisMaten maten = MeetBuis(home.file("p.dxf"));
    ASSERT_GT(maten.meter, 0);
    EXPECT_NEAR((maten.buisTop - maten.maaiveld) / maten.meter, 0.65, 0.05);
    EXPECT_LE(maten.buisTop, maten.achtergrondTop);
    EXPECT_LT(maten.buisTop, maten.kopOnder);
}

// A program database in which the sounding's legend or interpretation that
// the template "standaard" links was renamed: the profile is drawn without
// that link, and the closing line and the log name it.
TEST_F(StilleStartTest, ATemplateLinkToAMissingLegendOrInterpretationIsNamed) {
    const struct {
        const char* naam;
        const char* hernoem;
        const char* ontbreekt;
    } gevallen[] = {
        {"legend", "UPDATE rorudoz SET naam = 'Sondering oud' WHERE naam = 'Sonderingcurve'",
         "de legenda bestaat"},
        {"interpretation",
         "UPDATE datainterpretatie SET naam = 'Sondering oud' WHERE naam = 'Sonderingcurve'",
         "de datainterpretatie bestaat"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const fs::path map = home.file(geval.naam);
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
        for (const char* bestand : {"talvenor_main.db", "talvenor_user.db"})
            testsupport::OdbcSession(
                testsupport::OdbcEnvironment::sqliteConnectionString(map / bestand))
                .execute(geval.hernoem);
        ZetProgrammaDatabase((map / "talvenor_user.db").string());
        const Uitkomst uitkomst = Voer(
            {"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 0) << fout;
        EXPECT_TRUE(fs::exists(home.file("p.dxf")));
        const std::string regel = "profiel template \"standaard\": de koppeling van "
                                  "datainterpretatie \"Sonderingcurve\" aan legenda "
                                  "\"Sonderingcurve\" is weggelaten, want " +
                                  std::string(geval.ontbreekt) + " niet in de programma database";
        EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
        EXPECT_NE(fout.find(regel), std::string::npos) << fout;
        EXPECT_NE(Log().find(regel), std::string::npos) << Log();
        fs::remove(home.file("p.dxf"));
        fs::remove(home.file("state/Varnholt/talvenor.log"));
    }
}

// Qt takes the process locale from the environment; the drawing's numbers
// must not follow it.
TEST_F(StilleStartTest, ADrawingMadeUnderADutchLocaleHasTheBytesOfOneMadeUnderC) {
    const fs::path locales = home.file("locales");
    fs::create_directories(locales);
    if (testsupport::runProgram({"/usr/bin/localedef", "-i", "nl_NL", "-f", "UTF-8",
                                 (locales / "nl_NL.UTF-8").string()}) != 0)
        GTEST_SKIP() << "no nl_NL locale can be made here";
    const auto teken = [&](const char* locale) {
        extra = {{"LOCPATH", QString::fromStdString(locales.string())},
                 {"LC_ALL", QString::fromLatin1(locale)}};
        const Uitkomst uitkomst = Voer(
            {"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
        EXPECT_EQ(uitkomst.code, 0) << locale << uitkomst.stderrTekst.toStdString();
        const std::string bytes = testsupport::TemporaryFolder::read(home.file("p.dxf"));
        fs::remove(home.file("p.dxf"));
        return bytes;
    };
    const std::string nederlands = teken("nl_NL.UTF-8");
    const std::string c = teken("C");
    EXPECT_FALSE(nederlands.empty());
    EXPECT_TRUE(nederlands == c);
}

struct SlechteStart {
    const char* naam;
    // The arguments; "OUT" stands for the output, "GEF" for the sample.
    std::vector<std::string> argumenten;
    int code;
    // What the one line on stderr says; the log says it too unless the
    // options themselves were incomplete.
    std::string regel;
    bool gelogd;
};

void PrintTo(const SlechteStart& start, std::ostream* uit) {
    *uit << start.naam;
}

class SlechteStilleStartTest : public StilleStartTest,
                               public ::testing::WithParamInterface<SlechteStart> {};

TEST_P(SlechteStilleStartTest, EndsWithItsStatusAndOneLineThatSaysWhatFailed) {
    const SlechteStart& start = GetParam();
    fs::create_directories(home.file("map.dxf"));
    ASSERT_EQ(::mkfifo(home.file("pijp.dxf").c_str(), 0600), 0);
    // Nobody writes into it: a start that opens it waits for ever.
    ASSERT_EQ(::mkfifo(home.file("pijp.gef").c_str(), 0600), 0);
    // A sounding under a drawing's name, read as the input.
    fs::copy_file(gefBestand, home.file("invoer.dxf"));
    const auto vervang = [this](std::string tekst) {
        for (const auto& [naam, waarde] :
             {std::pair<std::string, std::string>{"OUT", Uitvoer().toStdString()},
              {"GEF", gefBestand},
              {"PUTLOG", lasBestand},
              {"HOME", home.path().string()}})
            for (std::size_t at = tekst.find(naam); at != std::string::npos; at = tekst.find(naam))
                tekst.replace(at, naam.size(), waarde);
        return tekst;
    };
    QStringList argumenten;
    for (const std::string& argument : start.argumenten)
        argumenten << QString::fromStdString(vervang(argument));
    const Uitkomst uitkomst = Voer(argumenten);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    const std::string regel = vervang(start.regel);
    EXPECT_EQ(uitkomst.code, start.code) << fout;
    EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
    EXPECT_NE(fout.find(regel), std::string::npos) << fout;
    EXPECT_EQ(Log().find(regel) != std::string::npos, start.gelogd) << Log();
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    EXPECT_TRUE(fs::is_directory(home.file("map.dxf")));
    EXPECT_TRUE(fs::is_fifo(home.file("pijp.dxf")));
    EXPECT_TRUE(testsupport::TemporaryFolder::read(home.file("invoer.dxf")) ==
                testsupport::TemporaryFolder::read(gefBestand))
        << "the input was overwritten";
}

const SlechteStart slechteStarts[] = {
    {"SilentAlone", {"-s"}, 2, "-s optie is aangegeven, maar geen uitvoerbestand", false},
    {"SilentWithoutProfileText", {"-s", "OUT"}, 2, "maar geen profieltekst", false},
    {"SilentWithEmptyOutput",
     {"-s", "", "standaard,Sondix,GEF,x"},
     2,
     "maar geen uitvoerbestand",
     false},
    {"MissingInputFile",
     {"-s", "OUT", "standaard,Sondix,HOME/weg.gef,x"},
     2,
     "de invoer \"HOME/weg.gef\" bestaat niet",
     true},
    {"UnknownProfileTemplate",
     {"-s", "OUT", "onbekend,Sondix,GEF,x"},
     2,
     "het profiel template \"ONBEKEND\" bestaat niet",
     true},
    {"UnknownImportTemplate",
     {"-s", "OUT", "standaard,Nergens,GEF,x"},
     2,
     "het import template \"NERGENS\" bestaat niet",
     true},
    {"OutputInAMissingFolder",
     {"-s", "HOME/weg/p.dxf", "standaard,Sondix,GEF,x"},
     3,
     "kon niet geschreven worden: No such file or directory",
     true},
    {"OutputIsAFolder",
     {"-s", "HOME/map.dxf", "standaard,Sondix,GEF,x"},
     3,
     "kon niet geschreven worden: Is a directory",
     true},
    {"OutputIsAFifo",
     {"-s", "HOME/pijp.dxf", "standaard,Sondix,GEF,x"},
     3,
     "HOME/pijp.dxf kon niet geschreven worden: het is geen gewoon bestand",
     true},
    {"OutputIsTheInput",
     {"-s", "HOME/invoer.dxf", "standaard,Sondix,HOME/invoer.dxf,x"},
     3,
     "HOME/invoer.dxf kon niet geschreven worden: het is ook de invoer",
     true},
    {"InputIsAFifo",
     {"-s", "OUT", "standaard,Sondix,HOME/pijp.gef,x"},
     2,
     "de invoer \"HOME/pijp.gef\" is niet ingelezen: het is geen gewoon bestand",
     true},
    {"InputIsAFolder",
     {"-s", "OUT", "standaard,LAS,HOME/map.dxf,x"},
     2,
     "de invoer \"HOME/map.dxf\" is niet ingelezen: het is een map",
     true},
    {"InputBelowAFile",
     {"-s", "OUT", "standaard,Sondix,HOME/invoer.dxf/cpt.gef,x"},
     2,
     "de invoer \"HOME/invoer.dxf/cpt.gef\" kan niet bereikt worden: Not a directory",
     true},
    {"InputWithoutTheCommaAfterIt",
     {"-s", "OUT", "standaard,Sondix,GEF"},
     2,
     "is niet ingelezen: na de bestandsnaam ontbreekt een komma (\"GEF,x\")",
     true},
    {"WellLogGivenToTheSoundingTemplate",
     {"-s", "OUT", "standaard,Sondix,PUTLOG,x"},
     2,
     "de eerste regel is geen geaccepteerde",
     true},
    {"SoundingGivenToTheWellLogTemplate",
     {"-s", "OUT", "standaard,LAS,GEF,x"},
     2,
     "is geen LAS-bestand: er staat geen sectie",
     true},
    {"SoundingGivenToTheXmlTemplate",
     {"-s", "OUT", "standaard,XML,GEF,x"},
     2,
     "is niet ingelezen: Kon XML niet inlezen!  Parse Error",
     true},
};

INSTANTIATE_TEST_SUITE_P(Gevallen, SlechteStilleStartTest, ::testing::ValuesIn(slechteStarts),
                         [](const auto& info) { return std::string(info.param.naam); });

// The system's reason reaches the line, and nothing is left behind.
TEST_F(StilleStartTest, AFullDiskEndsWithTheSystemsReasonAndLeavesNothing) {
    const QStringList argumenten = {
        "-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"};
    ASSERT_EQ(Voer(argumenten).code, 0) << "the first start makes the program databases";
    fs::remove(home.file("p.dxf"));
    bestandsLimiet = 64 * 1024;
    const Uitkomst uitkomst = Voer(argumenten);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 3) << fout;
    EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
    EXPECT_NE(fout.find("p.dxf kon niet geschreven worden: File too large"), std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    for (const auto& bestand : fs::directory_iterator(home.path()))
        EXPECT_EQ(bestand.path().extension(), fs::path()) << bestand.path();
}

// Only a user without the right to enter the folder sees this; root may enter
// any, so under root an ordinary user (nobody) runs it, with the run's folders
// handed over.
TEST_F(StilleStartTest, AnInputInAFolderThatCannotBeEnteredIsSaidToBeOutOfReach) {
    if (::geteuid() == 0) {
        constexpr uid_t nobody = 65534;
        for (const fs::path& map : {home.path(), OdbcVoorAlleTests().folder(),
                                    testsupport::OdbcEnvironment::driverFolder()}) {
            ASSERT_EQ(::lchown(map.c_str(), nobody, nobody), 0) << map;
            for (const auto& item : fs::recursive_directory_iterator(map))
                ASSERT_EQ(::lchown(item.path().c_str(), nobody, nobody), 0) << item.path();
        }
        gebruiker = nobody;
        // Qt makes its runtime folder there.
        extra = {{"TMPDIR", QString::fromStdString(home.path().string())}};
    }
    fs::create_directories(home.file("dicht"));
    fs::copy_file(gefBestand, home.file("dicht/cpt.gef"));
    fs::permissions(home.file("dicht"), fs::perms::none);
    const Uitkomst uitkomst = Voer(
        {"-s", Uitvoer(),
         QString::fromStdString("standaard,Sondix," + home.file("dicht/cpt.gef").string() + ",x")});
    fs::permissions(home.file("dicht"), fs::perms::owner_all);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 2) << fout;
    EXPECT_NE(fout.find("cpt.gef\" kan niet bereikt worden: Permission denied"), std::string::npos)
        << fout;
}

TEST_F(StilleStartTest, SaysThatTheInputBeyondItsOneFileWasNotRead) {
    const std::string tweede = home.write("tweede.gef", "#GEFID= 1, 1, 0\n").string();
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(),
              QString::fromStdString("standaard,Sondix," + gefBestand + "," + tweede + ",x")});
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 0) << fout;
    const std::string regel = "de rest van de invoer (\"" + tweede + ",x\") is niet gelezen";
    EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
    EXPECT_NE(fout.find(regel), std::string::npos) << fout;
    EXPECT_NE(Log().find(regel), std::string::npos) << Log();
    EXPECT_TRUE(fs::exists(home.file("p.dxf")));
}

TEST_F(StilleStartTest, NeverShowsOrLogsTheProgramDatabasePassword) {
    const std::string bronnen[] = {
        "DSN=NOPE;UID=u;PWD={s3cr3tD;x}",
        "DSN=NOPE;UID=u;Password = s3cr3tC",
        "DRIVER={PostgreSQL Unicode};SERVER=127.0.0.1;PORT=1;UID=u;pwd=s3cr3tP;SSLmode=disable",
    };
    for (const std::string& bron : bronnen) {
        ZetProgrammaDatabase(bron);
        const Uitkomst uitkomst = Voer(
            {"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 1) << bron << fout;
        EXPECT_NE(fout.find("****"), std::string::npos) << fout;
        EXPECT_EQ(fout.find("s3cr3t"), std::string::npos) << fout;
        EXPECT_NE(Log().find("Kan geen verbinding maken"), std::string::npos) << Log();
        EXPECT_EQ(Log().find("s3cr3t"), std::string::npos) << Log();
    }
}

// A first start broken off after the central database was made, with the
// local one half-written beside it.
TEST_F(StilleStartTest, AfterAnInterruptedFirstStartMakesTheMissingDatabaseAndDraws) {
    const fs::path map = home.file("data/Varnholt");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, home.file("eerder").string()}), 0);
    fs::create_directories(map);
    fs::copy_file(home.file("eerder/talvenor_main.db"), map / "talvenor_main.db");
    home.write("data/Varnholt/talvenor_user.db.partial", "SQLite format 3");
    const std::string centraal = testsupport::TemporaryFolder::read(map / "talvenor_main.db");
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_TRUE(testsupport::TemporaryFolder::read(map / "talvenor_main.db") == centraal)
        << "the central database was changed";
    EXPECT_TRUE(fs::exists(map / "talvenor_user.db"));
    EXPECT_FALSE(fs::exists(map / "talvenor_user.db.partial"));
    EXPECT_TRUE(fs::exists(home.file("p.dxf")));
}

// A batch job's time-out kills the first start at any moment; the next start
// finds a whole pair, made again where the first was broken off.
TEST_F(StilleStartTest, AFirstStartKilledAtAnyMomentIsFollowedByOneThatDraws) {
    const QStringList argumenten = {
        "-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"};
    const fs::path map = home.file("data/Varnholt");
    for (const int na : {100, 250, 400, 550, 700, 850, 1000, 1300}) {
        fs::remove_all(home.file("data"));
        fs::remove_all(home.file("config"));
        QProcess eerste;
        Start(eerste, argumenten);
        ASSERT_TRUE(eerste.waitForStarted());
        if (!eerste.waitForFinished(na)) {
            eerste.kill();
            eerste.waitForFinished();
        }
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Voer(argumenten);
        EXPECT_EQ(uitkomst.code, 0)
            << "killed after " << na << " ms: " << uitkomst.stderrTekst.toStdString();
        EXPECT_TRUE(fs::exists(home.file("p.dxf"))) << na;
        std::vector<std::string> namen;
        for (const auto& item : fs::directory_iterator(map))
            namen.push_back(item.path().filename().string());
        std::sort(namen.begin(), namen.end());
        EXPECT_EQ(namen, (std::vector<std::string>{"talvenor_main.db", "talvenor_user.db"}))
            << "killed after " << na << " ms";
    }
}

// Another program holds the database locked for longer than the start waits:
// the start waits once, as its log tells, then ends with the driver's reason
// on its one line and writes nothing; freed, the same start draws without
// waiting. How long the wait takes is for the bench.
TEST_F(StilleStartTest, ALockedProgramDatabaseEndsTheStartAfterItsWaitWithItsOwnMessage) {
    const fs::path map = home.file("db");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    const fs::path database = map / "talvenor_user.db";
    ZetProgrammaDatabase(database.string());
    QProcess slot;
    slot.start("sqlite3", {QString::fromStdString(database.string())});
    ASSERT_TRUE(slot.waitForStarted());
    slot.write("BEGIN EXCLUSIVE;\nSELECT 'dicht';\n");
    ASSERT_TRUE(slot.waitForReadyRead(10000));
    constexpr std::chrono::seconds wacht{1};
    extra = {{"VARNHOLT_DATABASE_WAIT", QString::number(wacht.count())}};
    const QStringList argumenten = {
        "-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"};
    const Uitkomst uitkomst = Voer(argumenten);
    slot.closeWriteChannel();
    slot.waitForFinished();
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(uitkomst.code, 1) << fout;
    EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
    EXPECT_NE(fout.find("database is locked"), std::string::npos) << fout;
    EXPECT_EQ(Log().find("Geen join conditie"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    const Uitkomst vrij = Voer(argumenten);
    EXPECT_EQ(vrij.code, 0) << vrij.stderrTekst.toStdString();
    const std::string log = Log();
    const std::string wachtRegel = "Wacht op de vergrendelde programma database " +
                                   database.string() + " (ten hoogste " +
                                   std::to_string(wacht.count()) + " s)\n";
    const size_t gewacht = log.find(wachtRegel);
    EXPECT_NE(gewacht, std::string::npos) << log;
    EXPECT_EQ(log.find(wachtRegel, gewacht + 1), std::string::npos) << log;
}

// A full connection text is read as one, whatever "/" its values hold.
TEST_F(StilleStartTest, AConnectionTextWithASlashConnectsAndDraws) {
    const fs::path map = home.file("db");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    ZetProgrammaDatabase("Driver=SQLite3;Database=" + (map / "talvenor_user.db").string());
    const Uitkomst uitkomst =
        Voer({"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_TRUE(fs::exists(home.file("p.dxf")));
}

// A source that does not connect is named with only its password masked, and
// the line tells the driver's reason; no password reaches stderr or the log.
TEST_F(StilleStartTest, AFailedConnectionTellsTheDriversReasonWithoutThePassword) {
    fs::create_directories(home.file("weg"));
    const std::string bestand = home.file("weg/talvenor_user.db").string();
    const std::string socketMap = home.file("pg").string();
    struct Geval {
        std::string bron;
        std::string getoond;
        std::string reden;
    };
    const Geval gevallen[] = {
        {"DSN=NOPE;UID=u;PWD={s3cr3tD;x}", "DSN=NOPE;UID=u;PWD=****", "Data source name not found"},
        {"Driver=SQLite3;Database=" + bestand + ";PWD=s3cr3tS",
         "Driver=SQLite3;Database=" + bestand + ";PWD=****", "connect failed"},
        {"Driver={PostgreSQL Unicode};Servername=" + socketMap + ";Database=x;UID=u;PWD=s3cr3tH",
         "Driver={PostgreSQL Unicode};Servername=" + socketMap + ";Database=x;UID=u;PWD=****",
         socketMap},
    };
    for (const Geval& geval : gevallen) {
        ZetProgrammaDatabase(geval.bron);
        const Uitkomst uitkomst = Voer(
            {"-s", Uitvoer(), "standaard,Sondix," + QString::fromStdString(gefBestand) + ",x"});
        const std::string fout = uitkomst.stderrTekst.toStdString();
        const std::string log = Log();
        EXPECT_EQ(uitkomst.code, 1) << fout;
        EXPECT_EQ(RegelsBehalveNietGetekendeKolommen(fout), 1) << fout;
        const std::string regel = "De programma database " + geval.getoond + " is niet verbonden (";
        const size_t regelBegin = fout.find(regel);
        ASSERT_NE(regelBegin, std::string::npos) << fout;
        EXPECT_NE(fout.find(geval.reden, regelBegin + regel.size()), std::string::npos) << fout;
        EXPECT_EQ(fout.find('\t'), std::string::npos) << fout;
        // The box's text, masked once more by the log, keeps its ")".
        EXPECT_NE(log.find("(" + geval.getoond + ")"), std::string::npos) << log;
        EXPECT_EQ(fout.find("s3cr3t"), std::string::npos) << fout;
        EXPECT_EQ(log.find("s3cr3t"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(bestand));
    }
}

} // namespace
