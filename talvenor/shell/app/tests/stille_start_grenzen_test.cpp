#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "talvenor/shell/app/tests/stille_start.h"

namespace {

using namespace stille_start;

const std::string lasVoorbeeld =
    std::string(SUITE_SOURCE_DIR) + "/plugins/templates/las/tests/data/1.2_sample.las";

// Inputs at the edges of what a profile can hold: depths and values too
// large to draw, imports from which nothing is drawn, and bytes that are no
// text at all.
class StilleStartGrenzenTest : public StilleStartTest {
protected:
    Uitkomst Lees(const std::string& template_, const std::string& bestand) {
        return Voer({"-s", Uitvoer(),
                     QString::fromStdString("standaard," + template_ + "," + bestand + ",x")});
    }
    // The sample file with every number of its data set to the value.
    std::string LasMetElkeWaarde(const std::string& naam, const std::string& waarde) {
        std::string tekst = testsupport::TemporaryFolder::read(lasVoorbeeld);
        const std::size_t data = tekst.find("~A");
        const std::size_t regel = tekst.find('\n', data);
        tekst = tekst.substr(0, regel) +
                std::regex_replace(tekst.substr(regel), std::regex("-?[0-9]+(\\.[0-9]*)?"), waarde);
        return home.write(naam, tekst).string();
    }
    // The sounding with every number of its data set to the value, or the
    // header changed.
    std::string Gef(const std::string& naam, const std::string& waarde,
                    const std::string& oudeKop = {}, const std::string& nieuweKop = {}) {
        std::string tekst = testsupport::TemporaryFolder::read(gefBestand);
        const std::size_t data = tekst.find('\n', tekst.find("#EOH")) + 1;
        std::string kop = tekst.substr(0, data);
        if (!oudeKop.empty())
            kop.replace(kop.find(oudeKop), oudeKop.size(), nieuweKop);
        const std::string rijen =
            waarde.empty() ? std::string()
                           : std::regex_replace(tekst.substr(data),
                                                std::regex("-?[0-9]+(\\.[0-9]*)?"), waarde);
        return home.write(naam, kop + rijen).string();
    }
};

// A data line whose depth no drawing holds, a number of a million digits
// included, is left out and named in the report and in one line on stderr;
// the rest of the log is drawn as without it, depth scale and all.
TEST_F(StilleStartGrenzenTest, ADepthTooLargeToDrawIsLeftOutAndNamed) {
    ASSERT_EQ(Lees("LAS", lasVoorbeeld).code, 0);
    const Tekening zonder = LeesTekening();
    const std::string voorbeeld = testsupport::TemporaryFolder::read(lasVoorbeeld);
    const struct {
        const char* naam;
        std::string regel;
        const char* voorbeeld;
    } gevallen[] = {
        {"groot.las", " 99999999999 1 1 1 1 1 1 1\n", "\"99999999999\""},
        {"negens.las", std::string(1 << 20, '9') + " 1 1 1 1 1 1 1\n",
         "\"999999999999999999999999...\""},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst =
            Lees("LAS", home.write(geval.naam, voorbeeld + geval.regel).string());
        ASSERT_EQ(uitkomst.code, 0) << uitkomst.stderrTekst.toStdString();
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
        EXPECT_NE(fout.find("Van deze LAS bestanden is niet alles getekend: " +
                            home.file(geval.naam).string() +
                            ": 1 rij met een diepte buiten het tekenbereik (100 km boven of onder "
                            "maaiveld, zoals " +
                            geval.voorbeeld + ")"),
                  std::string::npos)
            << fout;
        const Tekening met = LeesTekening();
        EXPECT_EQ(met.teksten, zonder.teksten);
        EXPECT_EQ(met.lijnen, zonder.lijnen);
        EXPECT_NE(Log().find("1 rij met een diepte buiten het tekenbereik (100 km boven of onder "
                             "maaiveld, zoals " +
                             std::string(geval.voorbeeld) + ") overgeslagen."),
                  std::string::npos)
            << Log();
    }
}

// Every import says on stderr when nothing of a file is drawn, and why; the
// start then ends with status 2 and writes no empty frame.
TEST_F(StilleStartGrenzenTest, EveryImportSaysWhyNothingIsDrawn) {
    const struct {
        std::string template_;
        std::string bestand;
        std::string reden;
    } gevallen[] = {
        {"LAS", LasMetElkeWaarde("e308.las", "1e308"),
         "geen meetwaarden met een diepte (curven DT, RHOB, NPHI, SFLU, SFLA, ILM, ILD); 3 rijen "
         "met een diepte buiten het tekenbereik (100 km boven of onder maaiveld, zoals \"1e308\")"},
        {"Sondix", Gef("geen_rijen.gef", ""), "het gegevensblok bevat geen scans"},
        {"Sondix", Gef("e308.gef", "1e308"),
         "geen van de 1004 scans heeft een sondeerlengte; 1004 met een sondeerlengte buiten het "
         "tekenbereik (100 km)"},
        {"Sondix", Gef("geen_scheiding.gef", "1e308", "#RECORDSEPARATOR= !", "#RECORDSEPARATOR="),
         "het gegevensblok bevat geen scans; ten minste "},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.bestand);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees(geval.template_, geval.bestand);
        EXPECT_EQ(uitkomst.code, 2);
        EXPECT_FALSE(fs::exists(home.file("p.dxf")));
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find("is niets getekend: " + geval.bestand + ": " + geval.reden),
                  std::string::npos)
            << fout;
        EXPECT_EQ(fout.find("999999999999999999"), std::string::npos) << fout;
        EXPECT_EQ(Log().find("999999999999999999"), std::string::npos) << Log();
    }
}

// Every reading left out, or drawn far from the others, is counted and
// named on the closing line on stderr, with an example and why: a depth that
// is no number, a length beyond the drawing, one of nines only, a value that
// is no number, a lone depth far beyond the others, a line longer than the
// readers take (the rest unread). The rest of the file is drawn.
TEST_F(StilleStartGrenzenTest, EveryReadingLeftOutIsNamedOnStderr) {
    const std::string las = testsupport::TemporaryFolder::read(lasVoorbeeld);
    const std::size_t eersteRij = las.find('\n', las.find("~A")) + 1;
    const auto lasMet = [&](const std::string& naam, const std::string& rij) {
        return home.write(naam, las.substr(0, eersteRij) + rij + "\n" + las.substr(eersteRij))
            .string();
    };
    // The sample without its corrected depth, so that it is drawn by the
    // penetration length these rows change.
    std::string gef = testsupport::TemporaryFolder::read(gefBestand);
    const std::string gecorrigeerd = "Gecorrigeerde diepte, 11";
    gef.replace(gef.find(gecorrigeerd), gecorrigeerd.size(), "Gecorrigeerde diepte, 99");
    const auto gefMet = [&](const std::string& naam, const std::string& oud,
                            const std::string& nieuw) {
        std::string tekst = gef;
        tekst.replace(tekst.find(oud), oud.size(), nieuw);
        return home.write(naam, tekst).string();
    };
    const std::string langeRegel = std::string(10 << 20, '1') + "\n";
    const struct {
        const char* template_;
        std::string bestand;
        std::string gezegd;
    } gevallen[] = {
        {"LAS", lasMet("nan.las", "NaN 1 1 1 1 1 1 1"),
         "1 rij zonder diepte (geen getal of de NULL-waarde, zoals \"NaN\")"},
        {"LAS", lasMet("waarde.las", "1670.125 NaN 1 1 1 1 1 1"),
         "DT 1 waarde die geen getal is (zoals \"NaN\")"},
        {"LAS", lasMet("ver.las", "99999.9 1 1 1 1 1 1 1"),
         "1 rij op diepte \"99999.9\" ligt ver buiten de andere (1669.750 tot 1670.000 m)"},
        {"LAS", lasMet("ver_omhoog.las", "-99999.9 1 1 1 1 1 1 1"),
         "1 rij op diepte \"-99999.9\" ligt ver buiten de andere"},
        {"LAS", home.write("lang.las", las + langeRegel).string(),
         "regel 47 is langer dan 8 MB; die regel en de rest van het bestand zijn niet gelezen"},
        {"Sondix", gefMet("min.gef", "\n00.03;", "\n-1e300;"),
         "scans met een sondeerlengte buiten het tekenbereik (100 km) overgeslagen (1 keer in "
         "kolom 1, het eerst in scan 3 (-1e+300))"},
        {"Sondix", gefMet("negens.gef", "\n00.03;", "\n99999.9;"),
         "scans zonder sondeerlengte (negatief, leeg of alleen negens) overgeslagen (1 keer in "
         "kolom 1, het eerst in scan 3 (99999.9: alleen negens: niet gemeten))"},
        {"Sondix", gefMet("nan.gef", "\n00.03;  0.103;", "\n00.03;  NaN;"),
         "rijen met een waarde die geen getal is overgeslagen (1 rij, het eerst rij 3, kolom 2: "
         "\"NaN\")"},
        {"Sondix", home.write("lang.gef", gef + langeRegel).string(),
         "de rest van het gegevensblok is niet gelezen (rij "},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.bestand);
        fs::remove(home.file("p.dxf"));
        const Uitkomst uitkomst = Lees(geval.template_, geval.bestand);
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_EQ(uitkomst.code, 0) << fout;
        EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
        EXPECT_NE(fout.find("is niet alles getekend: " + geval.bestand + ": "), std::string::npos)
            << fout;
        EXPECT_NE(fout.find(geval.gezegd), std::string::npos) << fout;
        EXPECT_TRUE(fs::exists(home.file("p.dxf")));
    }
}

// Bytes that no text holds are refused at their first block, with the
// reason, whatever follows: a sparse file of 64 GB is never read whole.
TEST_F(StilleStartGrenzenTest, BytesThatNoTextHoldsAreRefusedAtTheirFirstBlock) {
    const auto ijl = [this](const std::string& naam, const std::string& begin) {
        const fs::path pad = home.write(naam, begin);
        fs::resize_file(pad, std::uintmax_t{64} << 30);
        return pad.string();
    };
    const std::string voorbeeld = testsupport::TemporaryFolder::read(lasVoorbeeld);
    const struct {
        const char* template_;
        std::string bestand;
        const char* reden;
    } gevallen[] = {
        {"LAS", ijl("leeg.las", ""), "is als UTF-16 of binair opgeslagen"},
        {"LAS", ijl("staart.las", voorbeeld), "is als UTF-16 of binair opgeslagen"},
        {"LAS", home.write("regel.las", std::string(3 << 20, 'x')).string(),
         "heeft geen regeleinde in de eerste megabyte"},
        {"Sondix", ijl("leeg.gef", ""), "het bestand bevat NUL-tekens en is dus geen tekst"},
        {"Sondix", ijl("staart.gef", testsupport::TemporaryFolder::read(gefBestand)),
         "bevat het gegevensblok NUL-tekens en is dus geen tekst"},
        {"Sondix", home.write("regel.gef", std::string(3 << 20, 'x')).string(),
         "het bestand heeft geen regeleinde in de eerste megabyte"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.bestand);
        const Uitkomst uitkomst = Lees(geval.template_, geval.bestand);
        EXPECT_EQ(uitkomst.code, 2);
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find(geval.reden), std::string::npos) << fout;
        EXPECT_FALSE(fs::exists(home.file("p.dxf")));
    }
}

} // namespace
