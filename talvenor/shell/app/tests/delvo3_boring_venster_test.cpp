// A borehole entered through Delvo3's windows and saved draws in Talvenor's
// windows as the same borehole written with points.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <string>

#include "delvo3/ui/tests/readme_borehole.h"
#include "talvenor/shell/app/tests/profiel_export_venster_test.h"
#include "talvenor/shell/app/tests/stille_start.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::testing::ModalScript;

// Per kind of entity how many, then every distinct text, as ezdxf reads them.
const char* const tekeningScript =
    "import sys, ezdxf, collections\n"
    "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
    "print(len(m), sorted(collections.Counter(e.dxftype() for e in m).items()))\n"
    "print(sorted({e.dxf.text for e in m.query('TEXT')}))\n";

// Delvo3's windows in the same test program, beside Talvenor's.
class Delvo3Sessie : public delvo3::test::ReadmeBorehole {
public:
    Delvo3Sessie() { SetUp(); }
    using ReadmeBorehole::MetPunten;
    using ReadmeBorehole::TypEnBewaar;

private:
    void TestBody() override {}
};

// Presses the visible button of that text, its accelerator left out.
void DrukWizardKnop(QWidget& venster, const char* tekst) {
    for (QAbstractButton* knop : venster.findChildren<QAbstractButton*>())
        if (knop->isVisible() && knop->text().remove('&') == QString::fromUtf8(tekst)) {
            knop->click();
            return;
        }
    ADD_FAILURE() << "no \"" << tekst << "\" in \"" << venster.windowTitle().toStdString() << "\"";
}

// "Volgende >" up to "Overige instellingen", then "Voltooien".
void DoorDeWizard(QWidget* wizard) {
    auto* paginas = wizard->findChild<QTabWidget*>();
    ASSERT_TRUE(paginas);
    while (paginas->tabText(paginas->currentIndex()) != QStringLiteral("Overige instellingen")) {
        const int pagina = paginas->currentIndex();
        DrukWizardKnop(*wizard, "Volgende >");
        ASSERT_NE(paginas->currentIndex(), pagina);
    }
    DrukWizardKnop(*wizard, "Voltooien");
}

class Delvo3BoringVensterTest : public ProfielExportVensterTest {
protected:
    // The file in a new windowed profile as the README's first task goes:
    // its line composed with "<<", drawn in detail, exported through
    // Beeld > "Exporteren als DXF..." and read back; a screenshot by name.
    std::string TekenInVenster(const std::string& xml, const std::string& naam) {
        {
            // The XML template's reading window closes itself; the setup
            // wizard is gone through to "Voltooien", its paper page asking
            // for the page setup.
            ModalScript script;
            script.act([](QWidget*) {}).act(DoorDeWizard).answer(platform::AnswerOk);
            EXPECT_TRUE(Frame().NieuwProfielMetStarttekst("standaard,XML," + xml + ",x"));
            EXPECT_EQ(script.unusedSteps(), 0u);
        }
        ZetAllesOpDeLijnInDetail(naam);
        const fs::path dxf = folder.file(naam + ".dxf");
        ExporteerDxf(dxf);
        const stille_start::EzdxfUitkomst uitkomst =
            stille_start::VoerEzdxfUit(tekeningScript, dxf);
        EXPECT_EQ(uitkomst.code, 0) << uitkomst.fouten;
        return uitkomst.uitvoer;
    }
};

TEST_F(Delvo3BoringVensterTest, ABoreholeEnteredInDelvo3DrawsInTheWindowsAsWrittenWithPoints) {
    Delvo3Sessie delvo3;
    const std::string komma = delvo3.TypEnBewaar();
    const std::string punten = delvo3.MetPunten(komma);
    ASSERT_FALSE(HasFailure());

    Start();
    const std::string zoalsGeschreven = TekenInVenster(komma, "talvenor_delvo3_boring");
    const std::string metPunten = TekenInVenster(punten, "talvenor_delvo3_boring_punten");
    EXPECT_EQ(zoalsGeschreven, metPunten);
    // The level scale runs from the ground level at 1.25 m down to the end
    // depth at 2.5 m below the datum.
    EXPECT_NE(zoalsGeschreven.find("'-1', '0', '1', '2'"), std::string::npos) << zoalsGeschreven;
}

} // namespace
