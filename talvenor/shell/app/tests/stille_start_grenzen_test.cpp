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
        {"groot.las", " 99999999999\n", "\"99999999999\""},
        {"negens.las", std::string(1 << 20, '9') + "\n", "\"999999999999999999999999...\""},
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

// Every import says on stderr when nothing of a file is drawn, and why,
// while the start still ends well with the frame drawn.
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
        EXPECT_EQ(uitkomst.code, 0);
        const std::string fout = uitkomst.stderrTekst.toStdString();
        EXPECT_NE(fout.find("is niets getekend: " + geval.bestand + ": " + geval.reden),
                  std::string::npos)
            << fout;
        EXPECT_EQ(fout.find("999999999999999999"), std::string::npos) << fout;
        EXPECT_EQ(Log().find("999999999999999999"), std::string::npos) << Log();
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
