#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

// The silent start of well logs written here, read back with ezdxf.
class StilleStartLasTest : public StilleStartTest {
protected:
    Uitkomst Lees(const std::string& bestand) {
        return Voer({"-s", Uitvoer(), QString::fromStdString("standaard,LAS," + bestand + ",x")});
    }

    // A log with the given well and curve sections and 201 rows from 900 to
    // 1000 m: the first value is the depth, then per further curve a reading
    // that alternates, so that every reading after the first ends a stroke.
    std::string SchrijfLog(const std::string& naam, const std::string& put,
                           const std::string& curven, int aantalCurven = 1) {
        std::ostringstream las;
        las << "~VERSION INFORMATION\n VERS. 2.0 :\n WRAP. NO :\n~WELL INFORMATION\n"
            << put << " NULL. -999.25 :\n WELL. TEST-1 :\n"
            << curven << "~A\n";
        for (int i = 0; i <= 200; ++i) {
            las << 900 + i * 0.5;
            for (int curve = 0; curve < aantalCurven; ++curve)
                las << ' ' << 75 + (i % 2) * 40 + curve;
            las << '\n';
        }
        return home.write(naam, las.str()).string();
    }
};

// LAS 2.0 puts the index in the first curve: whatever its name, a first
// curve in a unit of length is the depth, and the log says which one it took.
TEST_F(StilleStartLasTest, TheFirstCurveIsTheDepthWhateverItsName) {
    ASSERT_EQ(Lees(SchrijfLog("dept.las", "", "~C\n DEPT.M :\n GR.GAPI :\n")).code, 0);
    const Streken dept = Curve();
    ASSERT_EQ(dept.aantal, 200);
    for (const char* index : {"MD.M", "D.M", "DEPTH.M", "ETIM.M"}) {
        SCOPED_TRACE(index);
        fs::remove(home.file("p.dxf"));
        const std::string las =
            SchrijfLog("index.las", "", "~C\n " + std::string(index) + " :\n GR.GAPI :\n");
        const Uitkomst uitkomst = Lees(las);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const Streken streken = Curve();
        EXPECT_EQ(streken.aantal, dept.aantal);
        EXPECT_EQ(streken.onder, dept.onder);
        EXPECT_EQ(streken.boven, dept.boven);
    }
    EXPECT_NE(Log().find("De eerste curve, MD, is als diepte gelezen (eenheid M)."),
              std::string::npos)
        << Log();
}

// A first curve that is no length is no depth: the start ends with the
// reason on stderr and draws nothing.
TEST_F(StilleStartLasTest, AFirstCurveThatIsNoDepthIsRefusedOnStderr) {
    const Uitkomst uitkomst = Lees(SchrijfLog("tijd.las", "", "~C\n ETIM.S :\n GR.GAPI :\n"));
    EXPECT_NE(uitkomst.code, 0);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find("De eerste curve, ETIM, is de index maar geen diepte: de eenheid \"S\" is "
                        "geen lengte"),
              std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// Without a curve section the names come from the ~A line and the depth unit
// from STRT and STOP, so the log is drawn where the same log with its curve
// section is; without a unit there either, the file is refused, not drawn
// in a unit guessed.
TEST_F(StilleStartLasTest, ALogWithoutCurveSectionIsDrawnInTheUnitOfItsWellSection) {
    ASSERT_EQ(Lees(SchrijfLog("met_c.las", " STRT.M 900 :\n STOP.M 1000 :\n",
                              "~C\n DEPT.M :\n GR.GAPI :\n"))
                  .code,
              0);
    const Streken metC = Curve();
    fs::remove(home.file("p.dxf"));

    std::string zonderC = testsupport::TemporaryFolder::read(home.file("met_c.las"));
    zonderC.replace(zonderC.find("~C"), zonderC.find("~A") - zonderC.find("~C") + 2, "~A DEPTH GR");
    const Uitkomst uitkomst = Lees(home.write("zonder_c.las", zonderC).string());
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const Streken streken = Curve();
    EXPECT_EQ(streken.aantal, metC.aantal);
    EXPECT_EQ(streken.onder, metC.onder);
    EXPECT_EQ(streken.boven, metC.boven);
    fs::remove(home.file("p.dxf"));

    std::string zonderEenheid = zonderC;
    for (const char* kop : {"STRT.M", "STOP.M"})
        zonderEenheid.replace(zonderEenheid.find(kop), 6, std::string(kop, 5));
    const Uitkomst geweigerd = Lees(home.write("zonder_eenheid.las", zonderEenheid).string());
    EXPECT_NE(geweigerd.code, 0);
    EXPECT_NE(geweigerd.stderrTekst.toStdString().find(
                  "Er is geen curvesectie (~C) en STRT en STOP in ~W hebben geen eenheid"),
              std::string::npos)
        << geweigerd.stderrTekst.toStdString();
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// A log from which nothing is drawn ends with status 2 and says so on stderr,
// naming the curves it leaves out, so that a batch job sees it; no empty
// frame is written.
TEST_F(StilleStartLasTest, ALogFromWhichNothingIsDrawnSaysSoOnStderr) {
    const struct {
        const char* naam;
        std::string tekst;
        const char* reden;
    } gevallen[] = {
        {"een_rij.las", "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n10 50\n",
         "alle meetwaarden op een diepte, 10.000 m (curven GR)"},
        {"geen_rijen.las", "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n",
         "geen meetwaarden met een diepte (curven GR)"},
        {"onbekend.las",
         "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n~C\n DEPT.M :\n XQZ.U :\n QQW.U :\n~A\n"
         "10 1 2\n11 2 3\n",
         "geen datainterpretatie tekent de curven XQZ, QQW"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string las = home.write(geval.naam, geval.tekst).string();
        const Uitkomst uitkomst = Lees(las);
        EXPECT_EQ(uitkomst.code, 2);
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find("niets getekend: " + las + ": " + geval.reden), std::string::npos)
            << fout;
        EXPECT_NE(fout.find("er is niets getekend van de invoer \"" + las + "\""),
                  std::string::npos)
            << fout;
        EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 2) << fout;
        EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    }
}

// A gamma-ray log with 7.4 % of its readings at a fill value that is not the
// file's null value is scaled to its bulk: its readings spread over the
// column as those of the same log without the fill values do.
TEST_F(StilleStartLasTest, AFillValueThatIsNoNullLeavesTheScaleToTheBulk) {
    const auto spreiding = [this](const std::string& naam, bool vullen) {
        std::ostringstream las;
        las << "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n NULL. -999.25 :\n~C\n DEPT.M :\n GR.GAPI "
               ":\n~A\n";
        for (int i = 0; i < 400; ++i)
            las << 100 + i * 0.25 << ' '
                << (vullen && i % 27 < 2 ? -2324.28 : 85 + 80 * ((i * 37) % 100) / 100.0) << '\n';
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees(home.write(naam, las.str()).string());
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        // The x of the strokes' ends from the 10th to the 90th hundredth.
        const EzdxfUitkomst meting = VoerEzdxfUit(
            curveStrekenScript + "x = sorted(p.x for e in c for p in (e.dxf.start, e.dxf.end))\n"
                                 "print(x[len(x) * 9 // 10] - x[len(x) // 10])\n",
            home.file("p.dxf"));
        EXPECT_EQ(meting.code, 0) << meting.fouten;
        return std::stod(meting.uitvoer.empty() ? "0" : meting.uitvoer);
    };
    const double schoon = spreiding("schoon.las", false);
    ASSERT_GT(schoon, 0);
    EXPECT_GT(spreiding("gevuld.las", true), 0.8 * schoon);
}

// Each curve of a public log (smooth, the SP within 100.214 to 100.662 mV)
// gets a scale that holds its readings: the first and last label under its
// name, read from the drawing, enclose every reading but a lone spike.
TEST_F(StilleStartLasTest, TheScaleOfEachCurveHoldsItsReadings) {
    const Uitkomst uitkomst = Lees(lasVeleCurven);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const struct {
        const char* titel;
        int kolom;
    } curven[] = {
        {"CALI (MM)", 1}, // the one reading of 102.715 stands 0.8 beyond the others
        {"GAMN (GAPI)", 4},
        {"NEUT (CPS)", 5},
        {"SP (MV)", 7},
    };
    for (const auto& curve : curven) {
        SCOPED_TRACE(curve.titel);
        const EzdxfUitkomst meting = VoerEzdxfUit(
            "import sys, ezdxf\n"
            "T = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
            "t = next(e for e in T if e.dxf.text == sys.argv[2])\n"
            "y, h = t.dxf.insert.y, t.dxf.height\n"
            "s = sorted((e.dxf.insert.x, float(e.dxf.text)) for e in T\n"
            "           if y < e.dxf.insert.y < y + 3 * h and\n"
            "           e.dxf.text.lstrip('-').replace('.', '', 1).isdigit())\n"
            "rows = open(sys.argv[3]).read().split('~A')[1].splitlines()[1:]\n"
            "w = [float(r.split()[int(sys.argv[4])]) for r in rows if r.strip()]\n"
            "print(s[0][1], s[-1][1], sum(1 for v in w if not s[0][1] <= v <= s[-1][1]))\n",
            home.file("p.dxf"),
            {curve.titel, QString::fromStdString(lasVeleCurven), QString::number(curve.kolom)});
        ASSERT_EQ(meting.code, 0) << meting.fouten;
        double begin = 0;
        double eind = 0;
        int buiten = -1;
        std::istringstream(meting.uitvoer) >> begin >> eind >> buiten;
        EXPECT_EQ(buiten, 0) << "scale " << begin << " to " << eind;
    }
}

// A log shallower than a metre gets depths to read along its curve: the
// depth axis labels at least three different depths within the height of
// the curve (a label hangs a little below its tick).
TEST_F(StilleStartLasTest, TheDepthAxisOfAShallowLogHasLabelsAlongItsData) {
    std::ostringstream las;
    las << "~V\n VERS. 2.0 :\n~W\n STRT.M 0.3 :\n STOP.M 0.6 :\n NULL. -999.25 :\n WELL. P1 :\n"
           "~C\n DEPT.M :\n GR.GAPI :\n~A\n";
    for (int i = 0; i <= 30; ++i)
        las << 0.3 + i * 0.01 << ' ' << 60 + (i % 5) * 10 << '\n';
    const Uitkomst uitkomst = Lees(home.write("ondiep.las", las.str()).string());
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst labels =
        VoerEzdxfUit("import sys, ezdxf\n"
                     "L = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')\n"
                     "c = [e for e in L if abs(e.dxf.start.x - e.dxf.end.x) > 1e-6 and\n"
                     "     abs(e.dxf.start.y - e.dxf.end.y) > 1e-6]\n"
                     "lo = min(min(e.dxf.start.y, e.dxf.end.y) for e in c)\n"
                     "hi = max(max(e.dxf.start.y, e.dxf.end.y) for e in c)\n"
                     "def getal(t):\n"
                     "    try:\n"
                     "        return float(t) == float(t)\n"
                     "    except ValueError:\n"
                     "        return False\n"
                     "m = 0.05 * (hi - lo)\n"
                     "T = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
                     "print(len({e.dxf.text for e in T if getal(e.dxf.text) and\n"
                     "      lo - m <= e.dxf.get('align_point', e.dxf.insert).y <= hi + m}))\n",
                     home.file("p.dxf"));
    ASSERT_EQ(labels.code, 0) << labels.fouten;
    EXPECT_GE(std::stoi(labels.uitvoer.empty() ? "0" : labels.uitvoer), 3) << labels.uitvoer;
}

// A gamma-ray log as a reviewer writes one on the spot: LAS 2.0 with NULL
// -999.25, a depth in metres and the given rows "depth value".
std::string KorteLog(const std::vector<std::pair<double, double>>& rijen) {
    std::ostringstream las;
    las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n WELL. P1 :\n"
           "~C\n DEPT.M : DEPTH\n GR.GAPI : GAMMA RAY\n~A\n";
    for (const auto& [diepte, waarde] : rijen)
        las << diepte << ' ' << waarde << '\n';
    return las.str();
}

// A lone reading (its neighbours missing) is a dot wherever it stands, also
// in the curve's first row, and so is a curve's only reading.
TEST_F(StilleStartLasTest, ALoneReadingInTheFirstRowIsDrawnAsADot) {
    const struct {
        const char* naam;
        std::vector<std::pair<double, double>> rijen;
        int stippen;
    } gevallen[] = {
        {"eerste.las",
         {{10.0, 50},
          {10.5, -999.25},
          {11.0, 60},
          {11.5, -999.25},
          {12.0, 70},
          {12.5, 80},
          {13.0, 90}},
         2},
        {"alleen_eerste.las", {{10.0, 50}, {10.5, -999.25}, {11.0, -999.25}, {11.5, -999.25}}, 1},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees(home.write(geval.naam, KorteLog(geval.rijen)).string());
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const EzdxfUitkomst stippen =
            VoerEzdxfUit("import sys, ezdxf\n"
                         "print(len(ezdxf.readfile(sys.argv[1]).modelspace().query('CIRCLE')))\n",
                         home.file("p.dxf"));
        ASSERT_EQ(stippen.code, 0) << stippen.fouten;
        EXPECT_EQ(std::stoi(stippen.uitvoer.empty() ? "0" : stippen.uitvoer), geval.stippen);
    }
}

// Whatever a log's length, its depth axis carries at least four labels at a
// readable step (1, 2 or 5 times a power of ten) between the column's top
// and the log's end.
TEST_F(StilleStartLasTest, EveryDepthAxisCarriesSeveralLabelsAtAReadableStep) {
    const struct {
        double begin;
        double stap;
        double eind;
    } logs[] = {{0.05, 0.05, 0.90}, {0.05, 0.05, 0.95}, {0.05, 0.05, 1.60}, {1.0, 0.05, 1.9},
                {0.01, 0.01, 0.3},  {2.0, 0.5, 9.5},    {5.0, 1, 140},      {0.5, 0.5, 1100}};
    for (const auto& log : logs) {
        SCOPED_TRACE(std::to_string(log.begin) + " - " + std::to_string(log.eind));
        std::vector<std::pair<double, double>> rijen;
        for (int i = 0; log.begin + i * log.stap <= log.eind + 1e-9; ++i)
            rijen.emplace_back(log.begin + i * log.stap, 1000 + 300 * std::sin(i / 3.0));
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees(home.write("as.las", KorteLog(rijen)).string());
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        // The depth labels: numbers from 0 to the log's end (the readings
        // and their scale lie far above that); their step between neighbours.
        const EzdxfUitkomst labels =
            VoerEzdxfUit("import sys, ezdxf\n"
                         "eind = float(sys.argv[2])\n"
                         "v = set()\n"
                         "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'):\n"
                         "    try:\n"
                         "        d = float(e.dxf.text)\n"
                         "    except ValueError:\n"
                         "        continue\n"
                         "    if 0 <= d <= eind * 1.001:\n"
                         "        v.add(d)\n"
                         "v = sorted(v)\n"
                         "s = {round(b - a, 6) for a, b in zip(v, v[1:])}\n"
                         "print(len(v), ' '.join(map(str, sorted(s))))\n",
                         home.file("p.dxf"), {QString::number(log.eind)});
        ASSERT_EQ(labels.code, 0) << labels.fouten;
        std::istringstream uitvoer(labels.uitvoer);
        int aantal = 0;
        double stap = 0;
        uitvoer >> aantal >> stap;
        EXPECT_GE(aantal, 4) << labels.uitvoer;
        const double macht = std::pow(10.0, std::floor(std::log10(stap)));
        const double veelvoud = stap / macht;
        EXPECT_TRUE(std::abs(veelvoud - 1) < 1e-6 || std::abs(veelvoud - 2) < 1e-6 ||
                    std::abs(veelvoud - 5) < 1e-6)
            << labels.uitvoer;
    }
}

// The column starts at ground level whatever the log's top: a log that lies
// in a small part of it says so, and where, on stderr and in the report.
TEST_F(StilleStartLasTest, ALogInASmallPartOfItsColumnSaysWhereItLies) {
    std::vector<std::pair<double, double>> rijen;
    for (int i = 0; i <= 118; ++i)
        rijen.emplace_back(953 + i * 0.5, 60 + 40 * std::sin(i / 5.0));
    const std::string las = home.write("diep.las", KorteLog(rijen)).string();
    const Uitkomst uitkomst = Lees(las);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find("klein deel van de kolom"), std::string::npos) << fout;
    EXPECT_NE(fout.find(las + ": 953.000 tot 1012.000 m, 5 % van de kolom"), std::string::npos)
        << fout;
    EXPECT_EQ(uitkomst.stderrTekst.count('\n'), 1) << fout;
    EXPECT_NE(Log().find("De metingen liggen van 953.000 tot 1012.000 m"), std::string::npos)
        << Log();

    // A log that fills most of its column says nothing.
    fs::remove(home.file("p.dxf"));
    rijen.clear();
    for (int i = 0; i <= 118; ++i)
        rijen.emplace_back(1 + i * 0.5, 60 + 40 * std::sin(i / 5.0));
    const Uitkomst vol = Lees(home.write("vol.las", KorteLog(rijen)).string());
    ASSERT_EQ(vol.code, 0);
    EXPECT_EQ(vol.stderrTekst, "");
}

// Reads the scale under a curve's title from the drawing: its first and last
// label (those over its axis, the level line just above the title), how many
// of the log's readings (the curve's column of rows "depth value") lie
// outside it, and the share of it from the 5th to the 95th hundredth of them.
struct GelezenSchaal {
    double begin = 0;
    double eind = 0;
    int buiten = -1;
    double midden = 0;
};
const std::string schaalScript =
    "import sys, ezdxf\n"
    "T = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
    "t = next(e for e in T if e.dxf.text == sys.argv[2])\n"
    "y, h = t.dxf.insert.y, t.dxf.height\n"
    "L = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')\n"
    "a = min((e for e in L if e.dxf.start.y == e.dxf.end.y and y < e.dxf.start.y < y + 4 * h\n"
    "         and min(e.dxf.start.x, e.dxf.end.x) <= t.dxf.insert.x\n"
    "         <= max(e.dxf.start.x, e.dxf.end.x)), key=lambda e: e.dxf.start.y)\n"
    "lo, hi = sorted((a.dxf.start.x, a.dxf.end.x))\n"
    "s = sorted((e.dxf.insert.x, float(e.dxf.text)) for e in T\n"
    "           if y < e.dxf.insert.y < y + 3 * h and lo - 1 <= e.dxf.insert.x <= hi and\n"
    "           e.dxf.text.lstrip('-').replace('.', '', 1).isdigit())\n"
    "rows = open(sys.argv[3]).read().split('~A')[1].splitlines()[1:]\n"
    "w = sorted(float(r.split()[1]) for r in rows if r.strip())\n"
    "w = [v for v in w if v not in map(float, sys.argv[4:])]\n"
    "b, e = s[0][1], s[-1][1]\n"
    "m = (w[round(0.95 * (len(w) - 1))] - w[round(0.05 * (len(w) - 1))]) / (e - b)\n"
    "print(b, e, sum(1 for v in w if not b <= v <= e), m)\n";

// A value that repeats exactly over many rows far outside the rest (-9999 in
// a log whose NULL is -999.25) is named on stderr as a likely fill value and
// stays out of the scale, which the real readings then use.
TEST_F(StilleStartLasTest, AFillValueIsNamedAndKeptOutOfTheScale) {
    std::vector<std::pair<double, double>> rijen;
    for (int i = 0; i < 100; ++i)
        rijen.emplace_back(100 + i * 0.5, i < 40 ? -9999 : 60 + 40 * std::sin(i / 5.0));
    const std::string las = home.write("vul.las", KorteLog(rijen)).string();
    const Uitkomst uitkomst = Lees(las);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find("vulwaarden"), std::string::npos) << fout;
    EXPECT_NE(fout.find(las + ": GR: -9999 in 40 van de 100 rijen"), std::string::npos) << fout;
    const EzdxfUitkomst meting = VoerEzdxfUit(schaalScript, home.file("p.dxf"),
                                              {"GR (GAPI)", QString::fromStdString(las), "-9999"});
    ASSERT_EQ(meting.code, 0) << meting.fouten;
    GelezenSchaal schaal;
    std::istringstream(meting.uitvoer) >> schaal.begin >> schaal.eind >> schaal.buiten >>
        schaal.midden;
    EXPECT_EQ(schaal.buiten, 0) << meting.uitvoer;
    EXPECT_GE(schaal.midden, 0.5) << meting.uitvoer;
}

// An automatic scale holds every reading, a long thin tail (a density log's
// washouts) too, and is no wider than the readings need: where they allow,
// the middle 90 % take at least half of it.
TEST_F(StilleStartLasTest, TheScaleHoldsEveryReading) {
    const struct {
        const char* naam;
        double (*waarde)(int);
        double middenMinstens;
    } curven[] = {
        // 1000 readings about 2.45 with 4 % falling smoothly to 1.0 and
        // 3 % rising to 3.3.
        {"dichtheid.las",
         [](int i) {
             if (i < 40)
                 return 1.0 + i * 0.035;
             if (i >= 970)
                 return 2.75 + (i - 970) * 0.018;
             return 2.45 + 0.25 * std::sin(i / 9.0);
         },
         0.2},
        // An SP: a plateau at -267 ... -323 mV for the top 200 rows, a step
        // of 29 mV, then a ramp down to -395 mV over 1030 rows, mostly low.
        {"sp.las",
         [](int i) {
             if (i < 200)
                 return -267 - 56.0 * i / 199;
             const double t = (i - 200) / 1029.0;
             return -352 - 43 * std::sqrt(std::sqrt(t));
         },
         0.5},
    };
    for (const auto& curve : curven) {
        SCOPED_TRACE(curve.naam);
        std::vector<std::pair<double, double>> rijen;
        const int aantal = std::string(curve.naam) == "sp.las" ? 1230 : 1000;
        for (int i = 0; i < aantal; ++i)
            rijen.emplace_back(10 + i * 0.1, curve.waarde(i));
        fs::remove(home.file("p.dxf"));
        const std::string las = home.write(curve.naam, KorteLog(rijen)).string();
        const Uitkomst uitkomst = Lees(las);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const EzdxfUitkomst meting = VoerEzdxfUit(schaalScript, home.file("p.dxf"),
                                                  {"GR (GAPI)", QString::fromStdString(las)});
        ASSERT_EQ(meting.code, 0) << meting.fouten;
        GelezenSchaal schaal;
        std::istringstream(meting.uitvoer) >> schaal.begin >> schaal.eind >> schaal.buiten >>
            schaal.midden;
        EXPECT_EQ(schaal.buiten, 0) << meting.uitvoer;
        EXPECT_GE(schaal.midden, curve.middenMinstens) << meting.uitvoer;
    }
}

// A LAS 2.0 file whose data lines are separated by commas, without a DLM, is
// read as comma-delimited; an empty file is refused as empty, naming its path
// once.
TEST_F(StilleStartLasTest, CommaSeparatedRowsAreReadAndAnEmptyFileIsSaidToBeEmpty) {
    std::ostringstream komma;
    komma << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n WELL. P1 :\n"
             "~C\n DEPT.M : DEPTH\n GR.GAPI : GAMMA RAY\n~A\n";
    for (int i = 0; i <= 200; ++i)
        komma << 900 + i * 0.5 << ',' << 75 + (i % 2) * 40 << '\n';
    const Uitkomst gelezen = Lees(home.write("komma.las", komma.str()).string());
    ASSERT_EQ(gelezen.code, 0) << gelezen.stderrTekst.toStdString();
    EXPECT_EQ(gelezen.stderrTekst.toStdString().find("niets getekend"), std::string::npos)
        << gelezen.stderrTekst.toStdString();
    EXPECT_EQ(Curve().aantal, 200);

    fs::remove(home.file("p.dxf"));
    const std::string leeg = home.write("leeg.las", "").string();
    const Uitkomst geweigerd = Lees(leeg);
    EXPECT_NE(geweigerd.code, 0);
    const std::string fout = geweigerd.stderrTekst.toStdString();
    EXPECT_NE(fout.find("is leeg"), std::string::npos) << fout;
    std::size_t keer = 0;
    for (std::size_t at = fout.find(leeg); at != std::string::npos; at = fout.find(leeg, at + 1))
        ++keer;
    EXPECT_EQ(keer, 1u) << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// A row with more or fewer values than there are curves cannot say which
// value is whose: it is left out, named on stderr by its line, and no curve
// has a point at its depth (the readings lie at 99 depths, not 100).
TEST_F(StilleStartLasTest, ARowWithAValueTooFewOrTooManyIsLeftOutAndNamedByItsLine) {
    const struct {
        const char* naam;
        const char* rij;
        const char* melding;
    } gevallen[] = {
        {"te_weinig.las", "26.00 2.351 0.262", "3 waarden, 4 verwacht"},
        {"te_veel.las", "26.00 61.5 2.351 0.262 777", "5 waarden, 4 verwacht"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::ostringstream las;
        las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n WELL. P1 :\n~C\n DEPT.M :\n"
               " GR.GAPI :\n RHOB.G/C3 :\n NPHI.V/V :\n~A\n";
        const std::string kop = las.str();
        const int regel = static_cast<int>(std::count(kop.begin(), kop.end(), '\n')) + 51;
        for (int i = 0; i < 100; ++i) {
            if (i == 50)
                las << geval.rij << '\n';
            else
                las << 1 + i * 0.5 << ' ' << 60 + 20 * std::sin(i / 4.0) << ' '
                    << 2.3 + 0.1 * std::sin(i / 5.0) << ' ' << 0.25 + 0.05 * std::cos(i / 6.0)
                    << '\n';
        }
        fs::remove(home.file("p.dxf"));
        const std::string pad = home.write(geval.naam, las.str()).string();
        const Uitkomst uitkomst = Lees(pad);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find(pad + ": 1 rij met een ander aantal waarden dan curven (regel " +
                            std::to_string(regel) + ": " + geval.melding + ")"),
                  std::string::npos)
            << fout;
        const EzdxfUitkomst diepten = VoerEzdxfUit(
            curveStrekenScript +
                "print(len({round(p.y, 6) for e in c for p in (e.dxf.start, e.dxf.end)}))\n",
            home.file("p.dxf"));
        ASSERT_EQ(diepten.code, 0) << diepten.fouten;
        EXPECT_EQ(diepten.uitvoer, "99\n");
    }
}

// A wrapped log (WRAP. YES) writes each depth on a line of its own and its
// values on the lines after: a row ends at the next depth line. A row short
// of a value, and one with a value too many, are left out and named by
// their own lines; every other row is drawn as written, as the same log
// unwrapped without those rows. A log without STEP shows its step by the
// rows after a short first or second row.
TEST_F(StilleStartLasTest, AWrappedRowEndsAtTheNextDepthLine) {
    const auto waarden = [](int i) {
        return std::vector<double>{60 + 20 * std::sin(i / 4.0), 2.3 + 0.1 * std::sin(i / 5.0),
                                   0.25 + 0.05 * std::cos(i / 6.0), 300 + 10 * std::sin(i / 3.0),
                                   200 + 5 * std::cos(i / 7.0)};
    };
    const auto log = [&](const char* wrap, int kort, int lang, bool zonderAfwijkende) {
        std::ostringstream las;
        las << "~V\n VERS. 2.0 :\n WRAP. " << wrap
            << " :\n~W\n NULL. -999.25 :\n WELL. W1 :\n~C\n DEPT.M :\n GR.GAPI :\n"
               " RHOB.G/C3 :\n NPHI.V/V :\n DT.US/M :\n CALI.MM :\n~A\n";
        for (int i = 0; i < 60; ++i) {
            if (zonderAfwijkende && (i == kort || i == lang))
                continue;
            std::vector<double> rij = waarden(i);
            if (i == kort)
                rij.pop_back();
            if (i == lang)
                rij.push_back(999);
            las << 1 + i * 0.5 << (std::string(wrap) == "YES" ? '\n' : ' ');
            for (std::size_t w = 0; w < rij.size(); ++w)
                las << rij[w] << (std::string(wrap) == "YES" && w == 2 ? '\n' : ' ');
            las << '\n';
        }
        return las.str();
    };
    const struct {
        const char* naam;
        int kort;
        int lang;
        const char* genoemd;
    } gevallen[] = {
        {"kort.las", 10, -1, "1 rij met een ander aantal waarden dan curven (regel 45: 5 waarden"},
        {"kort_en_lang.las", 10, 30,
         "2 rijen met een ander aantal waarden dan curven (regel 45: 5 waarden, 6 verwacht; "
         "regel 105: 7 waarden, 6 verwacht)"},
        {"eerste_kort.las", 0, -1,
         "1 rij met een ander aantal waarden dan curven (regel 15: 5 waarden"},
        {"tweede_kort.las", 1, -1,
         "1 rij met een ander aantal waarden dan curven (regel 18: 5 waarden"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fs::remove(home.file("p.dxf"));
        ASSERT_EQ(
            Lees(home.write("verwacht.las", log("NO", geval.kort, geval.lang, true)).string()).code,
            0);
        const Streken verwacht = Curve(schuineStrekenScript);
        fs::remove(home.file("p.dxf"));
        const std::string pad =
            home.write(geval.naam, log("YES", geval.kort, geval.lang, false)).string();
        const Uitkomst uitkomst = Lees(pad);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find(pad + ": " + geval.genoemd), std::string::npos) << fout;
        const Streken streken = Curve(schuineStrekenScript);
        EXPECT_EQ(streken.aantal, verwacht.aantal);
        EXPECT_NEAR(streken.onder, verwacht.onder, 1e-6);
        EXPECT_NEAR(streken.boven, verwacht.boven, 1e-6);
    }
}

// The depth axis of a log ends at its deepest reading: the room below the
// columns holds the curves' scales, with no depth labels or cross lines
// beyond the log running through them.
TEST_F(StilleStartLasTest, TheDepthAxisEndsAtTheDeepestReading) {
    std::ostringstream las;
    las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n WELL. W1 :\n"
           "~C\n DEPT.M :\n GR.GAPI :\n~A\n";
    for (int i = 0; i < 60; ++i)
        las << 10 + i << ' ' << 50 + i % 5 << '\n';
    const Uitkomst uitkomst = Lees(home.write("as.las", las.str()).string());
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst meting = VoerEzdxfUit(
        "import sys, ezdxf\n"
        "M = ezdxf.readfile(sys.argv[1]).modelspace()\n"
        "T, L = M.query('TEXT'), M.query('LINE')\n"
        "def getal(e):\n"
        "    try:\n"
        "        return float(e.dxf.text)\n"
        "    except ValueError:\n"
        "        return None\n"
        "t = next(e for e in T if e.dxf.text == 'GR (GAPI)')\n"
        "y, h = t.dxf.insert.y, t.dxf.height\n"
        "links = min(e.dxf.insert.x for e in T\n"
        "            if getal(e) is not None and y < e.dxf.insert.y < y + 3 * h)\n"
        "diepten = [getal(e) for e in T if getal(e) is not None and e.dxf.insert.x < links - 100]\n"
        "s, n = lambda e: e.dxf.start, lambda e: e.dxf.end\n"
        "onder = min(min(s(e).y, n(e).y) for e in L if s(e).x != n(e).x and s(e).y != n(e).y)\n"
        "dwars = [e for e in L if s(e).y == n(e).y and abs(n(e).x - s(e).x) > 5000]\n"
        "print(max(diepten), sum(1 for e in dwars if s(e).y < onder - 1))\n",
        home.file("p.dxf"));
    ASSERT_EQ(meting.code, 0) << meting.fouten;
    EXPECT_EQ(meting.uitvoer, "69.0 0\n");
}

// A mnemonic holding a blank ("A GR") is a curve of its own: the curve GR
// after it is drawn with its own readings and title, on the scale of the
// same log without "A GR", never with those of "A GR".
TEST_F(StilleStartLasTest, AMnemonicHoldingABlankNeverLendsItsValuesToAnother) {
    const auto log = [this](const std::string& naam, bool metBlanco) {
        std::ostringstream las;
        las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n WELL. W1 :\n"
               "~C\n DEPT.M :\n"
            << (metBlanco ? " A GR.GAPI :\n" : "") << " GR.GAPI :\n~A\n";
        for (int i = 0; i < 60; ++i)
            las << 10 + i << ' ' << (metBlanco ? std::to_string(150 + i % 5) + " " : "")
                << 50 + i % 5 << '\n';
        return home.write(naam, las.str()).string();
    };
    // The drawing's texts: depth labels, scale labels and titles.
    const auto teksten = [this] {
        const EzdxfUitkomst meting =
            VoerEzdxfUit("import sys, ezdxf\n"
                         "T = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
                         "print(sorted(e.dxf.text for e in T))\n",
                         home.file("p.dxf"));
        EXPECT_EQ(meting.code, 0) << meting.fouten;
        return meting.uitvoer;
    };
    ASSERT_EQ(Lees(log("gr.las", false)).code, 0);
    const std::string verwacht = teksten();
    const Streken alleenGr = Curve(schuineStrekenScript);
    fs::remove(home.file("p.dxf"));
    const Uitkomst uitkomst = Lees(log("blanco.las", true));
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_EQ(teksten(), verwacht);
    EXPECT_EQ(Curve(schuineStrekenScript).aantal, alleenGr.aantal);
    EXPECT_NE(uitkomst.stderrTekst.toStdString().find("(A GR)"), std::string::npos)
        << uitkomst.stderrTekst.toStdString();
}

// Rows above ground level (a log from -5 m) lie above the column, which
// starts at ground level: they are named on stderr, the rest drawn.
TEST_F(StilleStartLasTest, RowsAboveGroundAreNamed) {
    std::vector<std::pair<double, double>> rijen;
    for (int i = 0; i < 60; ++i)
        rijen.emplace_back(-5 + i * 0.5, 75 + (i % 2) * 40);
    const std::string pad = home.write("boven.las", KorteLog(rijen)).string();
    const Uitkomst uitkomst = Lees(pad);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find(pad + ": 10 rijen boven het maaiveld, tot -5.000 m"), std::string::npos)
        << fout;
    EXPECT_GE(Curve(schuineStrekenScript).aantal, 49);
}

// Curves left out beside curves drawn are named on stderr, and the start
// ends well: one that no interpretation draws, and a mnemonic that comes
// again, which keeps a number of its own ("GR:2") instead of vanishing
// behind the first.
TEST_F(StilleStartLasTest, CurvesLeftOutBesideDrawnOnesAreNamedOnStderr) {
    const struct {
        const char* naam;
        const char* curven;
        int aantal;
        const char* genoemd;
    } gevallen[] = {
        {"onbekend.las", " GR.GAPI :\n QZX.U :\n", 2, "(QZX)"},
        {"dubbel.las", " GR.GAPI :\n GR.GAPI :\n", 2, "(GR:2)"},
        {"driemaal.las", " GR.GAPI :\n GR.GAPI :\n GR.GAPI :\n", 3, "(GR:2, GR:3)"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fs::remove(home.file("p.dxf"));
        const std::string pad =
            SchrijfLog(geval.naam, "", "~C\n DEPT.M :\n" + std::string(geval.curven), geval.aantal);
        const Uitkomst uitkomst = Lees(pad);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find("niet alles getekend: " + pad +
                            ": curven die geen datainterpretatie tekent " + geval.genoemd),
                  std::string::npos)
            << fout;
        EXPECT_EQ(Curve().aantal, 200);
    }
}

// A deep log as the sample files have it: seven curves from 1570 to 1670 m
// below a ground level of 0, under a long well name.
const std::string diepeCurven = "~C\n DEPT.M :\n DT.US/M :\n RHOB.K/M3 :\n NPHI.V/V :\n"
                                " SFLU.OHMM :\n SFLA.OHMM :\n ILM.OHMM :\n ILD.OHMM :\n";

std::string DiepeLog(testsupport::TemporaryFolder& home) {
    std::ostringstream las;
    las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 1570 :\n STOP.M 1670 :\n"
           " NULL. -999.25 :\n WELL. ANY ET AL OIL WELL #12 :\n"
        << diepeCurven << "~A\n";
    for (int i = 0; i <= 200; ++i)
        las << 1570 + i * 0.5 << ' ' << 100 + i % 7 << ' ' << 2400 + i % 5 * 10 << ' '
            << 0.2 + i % 3 * 0.05 << ' ' << 10 + i % 4 << ' ' << 12 + i % 4 << ' ' << 8 + i % 6
            << ' ' << 9 + i % 5 << '\n';
    return home.write("diep.las", las.str()).string();
}

// The depth axis of a deep log ends near its data, as that of a sounding
// does: the room kept below the data for the curves' scales holds no empty
// axis and no cross lines.
TEST_F(StilleStartLasTest, TheDepthAxisOfADeepLogEndsNearItsData) {
    const Uitkomst uitkomst = Lees(DiepeLog(home));
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    // The cross lines of the axis span most of the sheet; the curves' strokes
    // are short lines neither level nor upright. How far the lowest cross
    // line lies below the lowest stroke, as a share of the drawing's height.
    const EzdxfUitkomst meting =
        VoerEzdxfUit("import sys, ezdxf\n"
                     "L = ezdxf.readfile(sys.argv[1]).modelspace().query('LINE')\n"
                     "xs = [p.x for e in L for p in (e.dxf.start, e.dxf.end)]\n"
                     "ys = [p.y for e in L for p in (e.dxf.start, e.dxf.end)]\n"
                     "W, H = max(xs) - min(xs), max(ys) - min(ys)\n"
                     "k = [e.dxf.start.y for e in L if e.dxf.start.y == e.dxf.end.y and\n"
                     "     abs(e.dxf.start.x - e.dxf.end.x) > 0.5 * W]\n"
                     "c = [min(e.dxf.start.y, e.dxf.end.y) for e in L\n"
                     "     if abs(e.dxf.start.x - e.dxf.end.x) > 1e-6 and\n"
                     "     0 < abs(e.dxf.start.y - e.dxf.end.y) < 0.01 * H]\n"
                     "print((min(c) - min(k)) / H)\n",
                     home.file("p.dxf"));
    ASSERT_EQ(meting.code, 0) << meting.fouten;
    EXPECT_LT(std::stod(meting.uitvoer), 0.04) << meting.uitvoer;
}

// No text of the profile covers another: the well name keeps clear of the
// depth axis's labels. A text's box is taken as half its height wide per
// letter, slightly shrunk, so that texts that only touch pass.
TEST_F(StilleStartLasTest, NoTextOfTheProfileOverlapsAnother) {
    const Uitkomst uitkomst = Lees(DiepeLog(home));
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst overlap = VoerEzdxfUit(
        "import sys, math, ezdxf\n"
        "def box(e):\n"
        "    d = e.dxf\n"
        "    h = d.height\n"
        "    w = len(d.text) * h * 0.5 * d.get('width', 1)\n"
        "    ha, va = d.get('halign', 0), d.get('valign', 0)\n"
        "    a2 = d.get('align_point', d.insert)\n"
        "    ref, x0, y0 = a2, -w * {1: 0.5, 2: 1, 4: 0.5}.get(ha, 0), "
        "{2: -h / 2, 3: -h}.get(va, 0)\n"
        "    if (ha, va) == (0, 0) or ha in (3, 5):\n"
        "        ref, x0, y0 = d.insert, 0, 0\n"
        "    if ha in (3, 5):\n"
        "        w = math.hypot(a2.x - d.insert.x, a2.y - d.insert.y)\n"
        "    s = 0.05\n"
        "    p = [(x0 + w * s, y0 + h * s), (x0 + w * (1 - s), y0 + h * s),\n"
        "         (x0 + w * (1 - s), y0 + h * (1 - s)), (x0 + w * s, y0 + h * (1 - s))]\n"
        "    r = math.radians(d.get('rotation', 0))\n"
        "    return [(ref.x + x * math.cos(r) - y * math.sin(r),\n"
        "             ref.y + x * math.sin(r) + y * math.cos(r)) for x, y in p]\n"
        "def apart(p, q):\n"
        "    for poly in (p, q):\n"
        "        for i in range(4):\n"
        "            (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % 4]\n"
        "            a = [(y2 - y1) * x + (x1 - x2) * y for x, y in p]\n"
        "            b = [(y2 - y1) * x + (x1 - x2) * y for x, y in q]\n"
        "            if max(a) <= min(b) or max(b) <= min(a):\n"
        "                return True\n"
        "    return False\n"
        "T = [e for e in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
        "     if e.dxf.text.strip()]\n"
        "B = [box(e) for e in T]\n"
        "for i in range(len(T)):\n"
        "    for j in range(i + 1, len(T)):\n"
        "        if not apart(B[i], B[j]):\n"
        "            print(repr(T[i].dxf.text), 'over', repr(T[j].dxf.text))\n",
        home.file("p.dxf"));
    ASSERT_EQ(overlap.code, 0) << overlap.fouten;
    EXPECT_EQ(overlap.uitvoer, "");
}

} // namespace
