#include <gtest/gtest.h>

#include <QStringList>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

const std::string boorRapport = std::string(SUITE_TEST_DATA_DIR) + "/example_bore.gef";

// The silent start of the LAS and GEF readers on small files of their own.
class StilleStartLezersTest : public StilleStartTest {
protected:
    Uitkomst Lees(const char* template_, const std::string& bestand) {
        return Voer(
            {"-s", Uitvoer(),
             QString::fromStdString("standaard," + std::string(template_) + "," + bestand + ",x")});
    }

    // A log of 201 gamma-ray readings evenly spaced between the depths, in
    // the order given, with STRT and STOP as the header lines give them.
    // Neighbouring readings alternate, so that no two strokes line up and
    // merge: every reading after the first ends a stroke of its own.
    std::string SchrijfLog(const std::string& naam, double van, double tot,
                           const std::string& kop) {
        std::ostringstream las;
        las << "~VERSION INFORMATION\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
               " WRAP. NO : ONE LINE PER DEPTH STEP\n~WELL INFORMATION\n"
            << kop << " NULL. -999.25 :\n WELL. TEST-1 : WELL\n"
            << "~CURVE INFORMATION\n DEPT.M : DEPTH\n GR.GAPI : GAMMA RAY\n~A\n";
        for (int i = 0; i <= 200; ++i)
            las << van + i * (tot - van) / 200 << ' ' << 75 + (i % 2) * 40 << '\n';
        return home.write(naam, las.str()).string();
    }
};

// A log whose depths decrease (STRT > STOP, as LAS 2.0 allows), up to ground
// level or not, or whose header gives no STRT and STOP, is drawn with every
// reading where the same log read downward draws it.
TEST_F(StilleStartLezersTest, ALogIsDrawnOverItsDataWhicheverWayItsDepthsRun) {
    struct Log {
        const char* naam;
        double van;
        double tot;
        const char* kop;
    };
    // Logs over the same depths; the first of each runs downward.
    const std::vector<std::vector<Log>> groepen = {
        {{"af.las", 900, 1000, " STRT.M 900 :\n STOP.M 1000 :\n STEP.M 0.5 :\n"},
         {"op.las", 1000, 900, " STRT.M 1000 :\n STOP.M 900 :\n STEP.M -0.5 :\n"},
         {"zonder.las", 900, 1000, ""},
         {"gelijk.las", 900, 1000, " STRT.M 900 :\n STOP.M 900 :\n"}},
        {{"af_maaiveld.las", 0, 100, " STRT.M 0 :\n STOP.M 100 :\n STEP.M 0.5 :\n"},
         {"op_maaiveld.las", 100, 0, " STRT.M 100 :\n STOP.M 0 :\n STEP.M -0.5 :\n"}},
        {{"af_lang.las", 10, 1000, " STRT.M 10 :\n STOP.M 1000 :\n STEP.M 4.95 :\n"},
         {"op_lang.las", 1000, 10, " STRT.M 1000 :\n STOP.M 10 :\n STEP.M -4.95 :\n"}},
    };
    for (const auto& groep : groepen) {
        Streken af;
        for (const Log& log : groep) {
            SCOPED_TRACE(log.naam);
            const Uitkomst uitkomst = Lees("LAS", SchrijfLog(log.naam, log.van, log.tot, log.kop));
            ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
            const Streken streken = Curve();
            EXPECT_EQ(streken.aantal, 200);
            EXPECT_GT(streken.spanning, 0.05);
            if (&log == &groep.front())
                af = streken;
            EXPECT_EQ(streken.onder, af.onder);
            EXPECT_EQ(streken.boven, af.boven);
            fs::remove(home.file("p.dxf"));
        }
    }
}

// A curve without a mnemonic is named in the log by its place.
TEST_F(StilleStartLezersTest, TheLogNamesACurveWithoutAMnemonicThatNothingDraws) {
    const std::string las =
        home.write("naamloos.las", "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n WELL. P1 :\n"
                                   "~C\n DEPT.M :\n GR.GAPI :\n .ILM .OHMM :\n~A\n"
                                   "1.0 50 2\n1.5 60 3\n")
            .string();
    const Uitkomst uitkomst = Lees("LAS", las);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_NE(Log().find("Geen datainterpretatie tekent de curven: zonder naam (kolom 3)"),
              std::string::npos)
        << Log();
}

// A depth unit written in UTF-8 is refused by its name as the user wrote it.
TEST_F(StilleStartLezersTest, AUtf8UnitIsShownInTheRefusalAsWritten) {
    const std::string meter = "\xD0\xBC\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80";
    const std::string las = home.write("utf8.las", "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n~C\n DEPT." +
                                                       meter + " :\n GR.GAPI :\n~A\n1.0 50\n")
                                .string();
    const Uitkomst uitkomst = Lees("LAS", las);
    EXPECT_NE(uitkomst.code, 0);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find("\"" + meter + "\" is onbekend"), std::string::npos) << fout;
    EXPECT_NE(Log().find("\"" + meter + "\" is onbekend"), std::string::npos) << Log();
}

// A curve unit written in UTF-8 stands in the drawing's scale as written.
TEST_F(StilleStartLezersTest, AUtf8CurveUnitIsDrawnAsWritten) {
    const std::string meter = "\xD0\xBC\xD0\xB5\xD1\x82\xD0\xB5\xD1\x80";
    const std::string las =
        home.write("utf8_curve.las", "~V\n VERS. 2.0 :\n~W\n WELL. P1 :\n~C\n DEPT.M :\n GR." +
                                         meter + " :\n~A\n1.0 50\n1.5 60\n2.0 55\n")
            .string();
    const Uitkomst uitkomst = Lees("LAS", las);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const EzdxfUitkomst teksten =
        VoerEzdxfUit("import sys, ezdxf\n"
                     "for e in ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT'):\n"
                     "    t = ezdxf.decode_dxf_unicode(e.dxf.text)\n"
                     "    sys.stdout.buffer.write(t.encode('utf-8') + b'\\n')\n",
                     home.file("p.dxf"));
    ASSERT_EQ(teksten.code, 0) << teksten.fouten;
    EXPECT_NE(teksten.uitvoer.find("GR (" + meter + ")"), std::string::npos) << teksten.uitvoer;
}

// The sample sounding with a first scan at -999.999 m (its void +999.999):
// the scan is left out with a warning and the rest is drawn.
TEST_F(StilleStartLezersTest, ASoundingWithAStrayNegativeDepthIsDrawnWithItsCurves) {
    std::ifstream monster(gefBestand, std::ios::binary);
    std::string kop;
    std::string regel;
    // Without its corrected depth, so that it is drawn by the penetration
    // length the first scan has wrong.
    while (std::getline(monster, regel) && regel.rfind("#EOH", 0) != 0)
        if (regel.rfind("#LASTSCAN", 0) != 0)
            kop += (regel.find("Gecorrigeerde diepte, 11") != std::string::npos
                        ? regel.substr(0, regel.rfind("11")) + "99"
                        : regel) +
                   "\n";
    std::string data = regel + "\n";
    std::getline(monster, regel);
    data += "-999.999" + regel.substr(regel.find(';')) + "\n" + regel + "\n";
    while (std::getline(monster, regel))
        data += regel + "\n";
    const std::string gef = home.write("verdwaald.gef", kop + data).string();

    const Uitkomst uitkomst = Lees("Sondix", gef);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    const Streken streken = Curve();
    EXPECT_GT(streken.aantal, 1000);
    EXPECT_GT(streken.spanning, 0.3);
    EXPECT_NE(Log().find("GEF 1013 (waarschuwing): scans zonder sondeerlengte (negatief, leeg of "
                         "alleen negens) overgeslagen: 1 keer in kolom 1, het eerst in scan 1 "
                         "(-999.999: negatief)"),
              std::string::npos)
        << Log();
}

// A GEF borehole report read as a sounding is refused, saying what it is.
TEST_F(StilleStartLezersTest, AGefBoreholeReportIsRefusedSayingWhatItIs) {
    const Uitkomst uitkomst = Lees("Sondix", boorRapport);
    EXPECT_NE(uitkomst.code, 0);
    const std::string fout = uitkomst.stderrTekst.toStdString();
    EXPECT_NE(fout.find("geen sondering (GEF-CPT-Report) maar een GEF-BORE-Report"),
              std::string::npos)
        << fout;
    EXPECT_FALSE(fs::exists(home.file("p.dxf")));
}

// The closing report of a sounding read with warnings speaks Dutch.
TEST_F(StilleStartLezersTest, TheReportAfterReadingASoundingIsInDutch) {
    const Uitkomst uitkomst = Lees("Sondix", gefBestand);
    ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
    EXPECT_NE(Log().find("x meer velden dan het sleutelwoord heeft), zie het logboek"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("more fields"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("severity"), std::string::npos) << Log();
}

} // namespace
