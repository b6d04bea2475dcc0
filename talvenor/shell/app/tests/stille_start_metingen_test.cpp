#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

// Every reading of a sounding or log drawn at its own depth with its own
// value, and every one left out said on stderr: files written on the spot,
// drawn by the silent start and read back with ezdxf.
class StilleStartMetingenTest : public StilleStartTest {
protected:
    Uitkomst Lees(const char* template_, const std::string& bestand) {
        return Voer(
            {"-s", Uitvoer(),
             QString::fromStdString("standaard," + std::string(template_) + "," + bestand + ",x")});
    }

    // A sounding as a reviewer writes one: penetration length, cone
    // resistance and local friction, and the further columns given
    // (COLUMNINFO lines from column 4 on), each row closed by ";!" unless it
    // closes itself ("1.00;5.5!").
    std::string SchrijfGef(const std::string& naam, const std::vector<std::string>& rijen,
                           const std::vector<std::string>& verder = {}) {
        std::ostringstream gef;
        gef << "#GEFID= 1, 1, 0\n#FILEOWNER= Test\n#FILEDATE= 2020, 01, 01\n"
               "#PROJECTID= CPT, 1\n#TESTID= T-1\n#COLUMN= "
            << 3 + verder.size()
            << "\n#COLUMNINFO= 1, m, Sondeerlengte, 1\n"
               "#COLUMNINFO= 2, MPa, Conusweerstand, 2\n"
               "#COLUMNINFO= 3, MPa, Plaatselijke wrijving, 3\n";
        for (const std::string& kolom : verder)
            gef << "#COLUMNINFO= " << kolom << "\n";
        gef << "#COLUMNVOID= 2, -999999\n#COLUMNVOID= 3, -999999\n"
               "#COLUMNSEPARATOR= ;\n#RECORDSEPARATOR= !\n"
               "#XYID= 31000, 79578.38, 424838.97, 0.02, 0.02\n#ZID= 31000, -0.09, 0.05\n"
               "#EOH=\n";
        for (const std::string& rij : rijen)
            gef << rij << (rij.ends_with('!') ? "\n" : ";!\n");
        return home.write(naam, gef.str()).string();
    }

    // Rows "length;qc;fs" from `van` m in steps of `stap` m; the readings
    // alternate, so that every one after the first ends a stroke.
    static std::vector<std::string> Scans(double van, double stap, int aantal) {
        std::vector<std::string> rijen;
        for (int i = 0; i < aantal; ++i) {
            std::ostringstream rij;
            rij << van + i * stap << ';' << 5 + (i % 2) * 3 + (i % 7) * 0.1 << ';'
                << 0.05 + (i % 2) * 0.03;
            rijen.push_back(rij.str());
        }
        return rijen;
    }

    // A gamma-ray log: LAS 2.0 with NULL -999.25 and the rows "depth value".
    std::string SchrijfLog(const std::string& naam, const std::string& put,
                           const std::vector<std::pair<double, double>>& rijen) {
        std::ostringstream las;
        las.precision(17);
        las << "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n NULL. -999.25 :\n"
            << put << "~C\n DEPT.M : DEPTH\n GR.GAPI : GAMMA RAY\n~A\n";
        for (const auto& [diepte, waarde] : rijen)
            las << diepte << ' ' << waarde << '\n';
        return home.write(naam, las.str()).string();
    }
};

// A sounding pre-drilled to 2 m starts its curves at 2 m: nothing is drawn
// through the unmeasured zone above its first scan. Against the same
// sounding from the top, its curves span 1.99 of the 3.99 m (each further
// scan stands halfway to the one before), and end at the same depth.
TEST_F(StilleStartMetingenTest, APreDrilledSoundingIsDrawnFromItsFirstScan) {
    // The lowest and highest y of the curves' marks: their strokes (lines
    // neither level nor upright) and dots.
    const auto hoogten = [this] {
        const EzdxfUitkomst meting = VoerEzdxfUit(
            "import sys, ezdxf\n"
            "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
            "d = [e for e in m.query('LINE') if abs(e.dxf.start.x - e.dxf.end.x) > 1e-6 and\n"
            "     abs(e.dxf.start.y - e.dxf.end.y) > 1e-6]\n"
            "y = [p.y for e in d for p in (e.dxf.start, e.dxf.end)]\n"
            "y += [e.dxf.center.y for e in m.query('CIRCLE')]\n"
            "print(min(y), max(y))\n",
            home.file("p.dxf"));
        EXPECT_EQ(meting.code, 0) << meting.fouten;
        std::pair<double, double> onderBoven;
        std::istringstream(meting.uitvoer) >> onderBoven.first >> onderBoven.second;
        return onderBoven;
    };
    const Uitkomst heel = Lees("Sondix", SchrijfGef("heel.gef", Scans(0, 0.02, 201)));
    ASSERT_EQ(heel.code, 0) << heel.stderrTekst.toStdString();
    const auto [onder, boven] = hoogten();
    fs::remove(home.file("p.dxf"));
    const Uitkomst voorgeboord = Lees("Sondix", SchrijfGef("voorgeboord.gef", Scans(2, 0.02, 101)));
    ASSERT_EQ(voorgeboord.code, 0) << voorgeboord.stderrTekst.toStdString();
    const auto [voorgeboordOnder, voorgeboordBoven] = hoogten();
    ASSERT_GT(boven - onder, 0);
    EXPECT_NEAR(voorgeboordOnder, onder, 1e-6);
    EXPECT_NEAR((voorgeboordBoven - voorgeboordOnder) / (boven - onder), 1.99 / 3.99, 0.005);
}

// A sounding whose file holds a corrected depth beside the penetration
// length is drawn by the corrected depth, as the same sounding whose length
// is that depth, and the report says which depth was used.
TEST_F(StilleStartMetingenTest, ASoundingIsDrawnByItsCorrectedDepth) {
    std::vector<std::string> lengte = Scans(0.5, 0.05, 200);
    std::vector<std::string> gecorrigeerd;
    std::vector<std::string> alsDiepte;
    for (std::size_t i = 0; i < lengte.size(); ++i) {
        const double l = 0.5 + double(i) * 0.05;
        std::ostringstream diepte;
        diepte << l * 0.98;
        gecorrigeerd.push_back(lengte[i] + ";" + diepte.str());
        alsDiepte.push_back(diepte.str() + lengte[i].substr(lengte[i].find(';')));
    }
    const Uitkomst verwacht = Lees("Sondix", SchrijfGef("als_diepte.gef", alsDiepte));
    ASSERT_EQ(verwacht.code, 0) << verwacht.stderrTekst.toStdString();
    const Streken opDiepte = Curve();
    fs::remove(home.file("p.dxf"));
    const Uitkomst uitkomst = Lees(
        "Sondix", SchrijfGef("gecorrigeerd.gef", gecorrigeerd, {"4, m, Gecorrigeerde diepte, 11"}));
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const Streken streken = Curve();
    EXPECT_EQ(streken.aantal, opDiepte.aantal);
    EXPECT_NEAR(streken.onder, opDiepte.onder, 1e-6);
    EXPECT_NEAR(streken.boven, opDiepte.boven, 1e-6);
    EXPECT_NE(Log().find("De scans staan op hun gecorrigeerde diepte (kolom 4), niet op de "
                         "sondeerlengte."),
              std::string::npos)
        << Log();
}

// Readings are drawn as read, on a scale that shows them: 81 densities
// 0.0001 apart take 81 places across the column, and a neutron porosity of
// 0.0001 to 0.0004 its four, where rounding to thousandths drew 9 and 1.
TEST_F(StilleStartMetingenTest, ReadingsAreDrawnAsReadOnAScaleThatShowsThem) {
    const struct {
        const char* naam;
        double begin;
        double stap;
        int verschillend;
    } curven[] = {
        {"dichtheid.las", 2.3372, 0.0001, 81},
        {"porositeit.las", 0.0001, 0.0001, 4},
    };
    for (const auto& curve : curven) {
        SCOPED_TRACE(curve.naam);
        std::vector<std::pair<double, double>> rijen;
        for (int i = 0; i < 162; ++i)
            // Steps of two lengths: no two strokes line up and merge.
            rijen.emplace_back(10 + i * 0.5 + (i % 2) * 0.2,
                               curve.begin + curve.stap * ((i * 37) % curve.verschillend));
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees("LAS", SchrijfLog(curve.naam, " WELL. P1 :\n", rijen));
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const EzdxfUitkomst plaatsen = VoerEzdxfUit(
            curveStrekenScript +
                "print(len({round(p.x, 6) for e in c for p in (e.dxf.start, e.dxf.end)}))\n",
            home.file("p.dxf"));
        ASSERT_EQ(plaatsen.code, 0) << plaatsen.fouten;
        EXPECT_EQ(plaatsen.uitvoer, std::to_string(curve.verschillend) + "\n");
    }
}

// A single reading far beyond the others (a fill value the file does not
// declare) is named on stderr with its curve, value and depth, in a log and
// in a sounding, and the start ends well.
TEST_F(StilleStartMetingenTest, AReadingFarBeyondTheOthersIsNamedWithItsDepth) {
    std::vector<std::pair<double, double>> rijen;
    for (int i = 0; i < 100; ++i)
        rijen.emplace_back(10 + i * 0.5, i == 40 ? -9999 : 80 + 40 * std::sin(i / 5.0));
    const std::string las = SchrijfLog("spijker.las", " WELL. P1 :\n", rijen);
    const Uitkomst log = Lees("LAS", las);
    ASSERT_EQ(log.code, 0) << log.stderrTekst.toStdString();
    EXPECT_NE(log.stderrTekst.toStdString().find(
                  las + ": GR: -9999 op 30.000 m, ver buiten de andere metingen"),
              std::string::npos)
        << log.stderrTekst.toStdString();

    // So is an undeclared fill value used twice, by its first depth.
    fs::remove(home.file("p.dxf"));
    rijen[60].second = -9999;
    const std::string tweemaal = SchrijfLog("tweemaal.las", " WELL. P1 :\n", rijen);
    const Uitkomst tweeSpijkers = Lees("LAS", tweemaal);
    ASSERT_EQ(tweeSpijkers.code, 0) << tweeSpijkers.stderrTekst.toStdString();
    EXPECT_NE(tweeSpijkers.stderrTekst.toStdString().find(
                  tweemaal + ": GR: -9999 in 2 rijen, het eerst op 30.000 m, ver buiten"),
              std::string::npos)
        << tweeSpijkers.stderrTekst.toStdString();

    fs::remove(home.file("p.dxf"));
    std::vector<std::string> scans = Scans(0, 0.02, 200);
    scans[120] = "2.4;99999.9;0.05";
    const std::string gef = SchrijfGef("spijker.gef", scans);
    const Uitkomst sondering = Lees("Sondix", gef);
    ASSERT_EQ(sondering.code, 0) << sondering.stderrTekst.toStdString();
    EXPECT_NE(sondering.stderrTekst.toStdString().find(
                  gef + ": CONUS: 99999.9 op 2.400 m, ver buiten de andere metingen"),
              std::string::npos)
        << sondering.stderrTekst.toStdString();
}

// The template draws a sounding on fixed scales: readings beyond one lie on
// the column's edge, and stderr names the curve and how many lie there.
TEST_F(StilleStartMetingenTest, ReadingsBeyondAFixedScaleAreCountedOnStderr) {
    std::vector<std::string> scans = Scans(0, 0.02, 200);
    const Uitkomst binnen = Lees("Sondix", SchrijfGef("binnen.gef", scans));
    ASSERT_EQ(binnen.code, 0) << binnen.stderrTekst.toStdString();
    EXPECT_EQ(binnen.stderrTekst.toStdString().find("buiten de schaal"), std::string::npos)
        << binnen.stderrTekst.toStdString();

    for (int i = 100; i < 130; ++i)
        scans[static_cast<std::size_t>(i)] = std::to_string(i * 0.02) + ";6.5;0.6";
    fs::remove(home.file("p.dxf"));
    const Uitkomst buiten = Lees("Sondix", SchrijfGef("buiten.gef", scans));
    ASSERT_EQ(buiten.code, 0) << buiten.stderrTekst.toStdString();
    const std::string fout = buiten.stderrTekst.toStdString();
    const std::size_t regel =
        fout.find("30 van de 200 metingen liggen buiten de schaal (0 tot 0.4)");
    ASSERT_NE(regel, std::string::npos) << fout;
    EXPECT_NE(fout.rfind("Curve Plaatselijke kleef (MPa): ", regel), std::string::npos) << fout;
    // Named once, however often the curve is drawn.
    EXPECT_EQ(fout.find("buiten de schaal", fout.find("buiten de schaal") + 1), std::string::npos)
        << fout;
}

// One odd row of a sounding (a decimal comma, more values than columns, a
// value missing) costs that row only: it is named on stderr by its number and why, and the
// rest of the sounding is drawn.
TEST_F(StilleStartMetingenTest, AnOddRowOfASoundingIsLeftOutAndNamed) {
    const struct {
        const char* naam;
        const char* rij;
        const char* reden;
    } gevallen[] = {
        {"komma.gef", "1.00;1,55;0.05", "rij 51, kolom 2: \"1,55\" is geen getal"},
        {"te_veel.gef", "1.00;5.5;0.05;7;8", "rij 51, meer dan 3 waarden"},
        {"leeg_veld.gef", "1.00;5.5;", "rij 51 heeft minder dan 3 waarden"},
        {"te_weinig.gef", "1.00;5.5", "rij 51 heeft minder dan 3 waarden"},
        {"vroeg_einde.gef", "1.00;5.5!", "rij 51 heeft minder dan 3 waarden"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::vector<std::string> scans = Scans(0, 0.02, 200);
        scans[50] = geval.rij;
        fs::remove(home.file("p.dxf"));
        const std::string gef = SchrijfGef(geval.naam, scans);
        const Uitkomst uitkomst = Lees("Sondix", gef);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find(gef + ": 1 rij overgeslagen (" + geval.reden + ")"), std::string::npos)
            << fout;
        EXPECT_GT(Curve().aantal, 300);
    }
}

// A reading of exactly -99999 is a reading like any other: a curve through
// it is drawn as the same curve shifted by a half, without a gap.
TEST_F(StilleStartMetingenTest, AReadingOfMinus99999IsDrawn) {
    const auto strekenVan = [this](const std::string& naam, double verschuiving) {
        std::vector<std::pair<double, double>> rijen;
        for (int i = 0; i < 60; ++i)
            rijen.emplace_back(10 + i * 0.5, -99999 + (i % 2) * 5 + verschuiving);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees("LAS", SchrijfLog(naam, " WELL. P1 :\n", rijen));
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        return Curve(schuineStrekenScript).aantal;
    };
    const int verschoven = strekenVan("verschoven.las", 0.5);
    EXPECT_GE(verschoven, 59);
    EXPECT_EQ(strekenVan("precies.las", 0), verschoven);
}

// The columns of a sounding that the drawing leaves out are named on
// stderr by number, name and channel: one no interpretation draws (pore
// pressure u1) and a second column of a quantity drawn already.
TEST_F(StilleStartMetingenTest, ColumnsOfASoundingLeftOutOfTheDrawingAreNamed) {
    std::vector<std::string> scans = Scans(0, 0.02, 200);
    for (std::string& scan : scans)
        scan += ";0.15;6.5";
    const std::string gef =
        SchrijfGef("kolommen.gef", scans,
                   {"4, MPa, Waterspanning u1, 5", "5, MPa, Conusweerstand tweede conus, 2"});
    const Uitkomst uitkomst = Lees("Sondix", gef);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find(gef + ": kolommen die geen datainterpretatie tekent (kolom 4 "
                              "(Waterspanning u1, WTR1), kolom 5 (Conusweerstand tweede conus, "
                              "CONUS, dezelfde grootheid als kolom 2))"),
              std::string::npos)
        << fout;
}

// Scans whose corrected depth is void, or every corrected depth negative,
// stand at their penetration length, and stderr says how many: the sounding
// is drawn whole, as the same sounding without a corrected depth.
TEST_F(StilleStartMetingenTest, ScansWithoutACorrectedDepthStandAtTheirLength) {
    const std::vector<std::string> lengte = Scans(0.5, 0.05, 200);
    ASSERT_EQ(Lees("Sondix", SchrijfGef("lengte.gef", lengte)).code, 0);
    const Streken verwacht = Curve();
    const struct {
        const char* naam;
        bool (*zonderDiepte)(int);
        const char* genoemd;
    } gevallen[] = {
        {"leeg.gef", [](int i) { return i >= 50 && i < 80; },
         "30 keer in kolom 4, het eerst in scan 51 (-999999: leeg)"},
        {"negatief.gef", [](int) { return true; },
         "200 keer in kolom 4, het eerst in scan 1 (-0.5: negatief)"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::vector<std::string> scans;
        for (int i = 0; i < 200; ++i) {
            const double l = 0.5 + i * 0.05;
            std::ostringstream diepte;
            diepte << (geval.zonderDiepte(i)
                           ? (std::string(geval.naam) == "leeg.gef" ? -999999 : -l)
                           : l);
            scans.push_back(lengte[std::size_t(i)] + ";" + diepte.str());
        }
        fs::remove(home.file("p.dxf"));
        const std::string gef = home.file(geval.naam).string();
        std::string tekst = testsupport::TemporaryFolder::read(
            SchrijfGef(geval.naam, scans, {"4, m, Gecorrigeerde diepte, 11"}));
        tekst.insert(tekst.find("#COLUMNSEPARATOR"), "#COLUMNVOID= 4, -999999\n");
        home.write(geval.naam, tekst);
        const Uitkomst uitkomst = Lees("Sondix", gef);
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find("scans zonder gecorrigeerde diepte staan op hun sondeerlengte (" +
                            std::string(geval.genoemd) + ")"),
                  std::string::npos)
            << fout;
        const Streken streken = Curve();
        EXPECT_EQ(streken.aantal, verwacht.aantal);
        EXPECT_NEAR(streken.onder, verwacht.onder, 1e-6);
        EXPECT_NEAR(streken.boven, verwacht.boven, 1e-6);
    }
}

// A sounding of a few centimetres (ten scans from 0.00 to 0.09 m) carries
// at least four depth labels, as a longer one does: the labels of the depth
// axis, the numbers that stand one above the other at one place across.
TEST_F(StilleStartMetingenTest, AShortSoundingCarriesFourDepthLabels) {
    const Uitkomst uitkomst = Lees("Sondix", SchrijfGef("kort.gef", Scans(0, 0.01, 10)));
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst labels = VoerEzdxfUit(
        "import sys, ezdxf, collections\n"
        "g = collections.defaultdict(set)\n"
        "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'):\n"
        "    try:\n"
        "        v = float(e.dxf.text)\n"
        "    except ValueError:\n"
        "        continue\n"
        "    p = e.dxf.get('align_point', e.dxf.insert) if e.dxf.get('halign', 0) else "
        "e.dxf.insert\n"
        "    g[round(p.x, 3)].add((round(p.y, 3), v))\n"
        "print(max(len({v for y, v in s}) for s in g.values() if len({y for y, v in s}) > 1))\n",
        home.file("p.dxf"));
    ASSERT_EQ(labels.code, 0) << labels.fouten;
    EXPECT_GE(std::stoi(labels.uitvoer.empty() ? "0" : labels.uitvoer), 4) << labels.uitvoer;
}

// A header line longer than a header may be (70 MB) refuses the sounding,
// naming that line, not only that the header is not valid.
TEST_F(StilleStartMetingenTest, AHeaderLineTooLongIsNamedByItsNumber) {
    const std::string gef =
        home.write("lange_kop.gef", "#GEFID= 1, 1, 0\n#FILEOWNER= Test\n#COMMENT= " +
                                        std::string(std::size_t(70) << 20, 'x') + "\n#EOH=\n")
            .string();
    const Uitkomst uitkomst = Lees("Sondix", gef);
    EXPECT_NE(uitkomst.code, 0);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find(gef + ": GEF 37 (fataal): de kop is niet geldig: geen #EOH in de eerste "
                              "64 MB; regel 3 is langer dan "),
              std::string::npos)
        << fout.substr(0, 1000);
}

// A log without a well name (no WELL, or an empty one) is drawn as any
// other, and an independent reader audits the drawing.
TEST_F(StilleStartMetingenTest, ALogWithoutAWellNameIsDrawn) {
    std::vector<std::pair<double, double>> rijen;
    for (int i = 0; i < 40; ++i)
        rijen.emplace_back(200 + i * 0.5, 50 + 10 * std::sin(i / 3.0));
    for (const char* put : {"", " WELL. :\n"}) {
        SCOPED_TRACE(put);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees("LAS", SchrijfLog("naamloos.las", put, rijen));
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        VerwachtSchoneAudit();
        EXPECT_GT(Curve().aantal, 30);
    }
}

} // namespace
