// A legend unit with a text of its own, made in legenda's window, reaches
// the DXF drawing of Talvenor's silent start and of its windows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <chrono>
#include <filesystem>
#include <string>

#include "platform/recording_message_sink.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/legenda_context.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "talvenor/shell/app/tests/profiel_export_venster_test.h"
#include "talvenor/shell/app/tests/stille_start.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/run_program.h"

namespace {

namespace fs = std::filesystem;
using platform::ui::testing::ModalScript;

const std::string eigenTekstBoring = std::string(SUITE_TEST_DATA_DIR) + "/boring.xml";
const std::string eigenTekstStart = "standaard,XML," + eigenTekstBoring + ",x";

// Each TEXT "Eigen BX": its rotation, whether a SOLID holds its insertion
// point, and whether that SOLID also spans the x of a heading
// "Lithostratigrafie" above it.
const char* const eigenTekstScript =
    "import sys, ezdxf\n"
    "m = ezdxf.readfile(sys.argv[1]).modelspace()\n"
    "vlakken = [[(s.dxf.get(k).x, s.dxf.get(k).y) for k in ('vtx0', 'vtx1', 'vtx2', 'vtx3')]\n"
    "           for s in m.query('SOLID')]\n"
    "koppen = [e.dxf.insert for e in m.query('TEXT') if e.dxf.text == 'Lithostratigrafie']\n"
    "def binnen(v, x, y):\n"
    "    xs = [p[0] for p in v]; ys = [p[1] for p in v]\n"
    "    return min(xs) <= x <= max(xs) and min(ys) <= y <= max(ys)\n"
    "for t in m.query('TEXT'):\n"
    "    if t.dxf.text != 'Eigen BX':\n"
    "        continue\n"
    "    x, y = t.dxf.insert.x, t.dxf.insert.y\n"
    "    om = [v for v in vlakken if binnen(v, x, y)]\n"
    "    onder = any(min(p[0] for p in v) <= k.x <= max(p[0] for p in v) and\n"
    "                k.y > max(p[1] for p in v) for v in om for k in koppen)\n"
    "    print(round(t.dxf.rotation), bool(om), onder)\n";

// What the script prints for a drawing; a line per text.
std::string EigenTeksten(const fs::path& dxf) {
    const stille_start::EzdxfUitkomst uitkomst = stille_start::VoerEzdxfUit(eigenTekstScript, dxf);
    EXPECT_EQ(uitkomst.code, 0) << uitkomst.fouten;
    return uitkomst.uitvoer;
}

// Upright as the screen shows it, on the unit's background, in the
// Lithostratigrafie column.
constexpr const char* zoalsOpHetScherm = "270 True True\n";

class EigenTekstDxfTest : public ProfielExportVensterTest {
protected:
    void SetUp() override {
        TalvenorVensterTest::SetUp();
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, folder.file("db").string()}),
                  0);
        ASSERT_NO_FATAL_FAILURE(MaakEigenIndeling());
    }

    // legenda's window adds unit BX with its text to a new legend of the
    // Lithostratigrafie criterion, which the profile template "standaard"
    // then links.
    void MaakEigenIndeling() {
        platform::RecordingMessageSink meldingen;
        kzlClass_ProgrammaDatabase database("talvenor_main", database_.string(), nullptr, 0, 15, 0,
                                            "", 0, &meldingen);
        ASSERT_EQ(database.IsConnected(), 1);
        const auto voer = [&database](const std::string& opdracht) {
            ASSERT_NE(database.Statement(opdracht, 0, nullptr, 1), 0) << opdracht;
        };
        voer("INSERT INTO rorudoz (rorudozID, criteriumID, naam, omschrijving, is_vast, versienr) "
             "SELECT 60, criteriumID, 'Eigen indeling', 'Eigen indeling', 0, 1 FROM criterium "
             "WHERE naam = 'Lithostratigrafie'");
        const long bx = database.lFetchFirstMember(
            "SELECT e.criteriumeenheidID FROM criteriumeenheid e JOIN criterium c ON "
            "c.criteriumID = e.criteriumID WHERE c.naam = 'Lithostratigrafie' AND "
            "e.criteriumeenheid = 'BX'",
            0, 0, nullptr, 0, nullptr);
        ASSERT_GT(bx, 0);

        kzlClass_LogischeTabellen tabellen(&database);
        const LegendaContext context{database, tabellen, meldingen, false,
                                     std::chrono::milliseconds(0)};
        ModalScript script;
        script.act([bx](QWidget* venster) {
            auto* dialoog = qobject_cast<CRorudozEenheidWeergaveDlg*>(venster);
            ASSERT_TRUE(dialoog);
            ASSERT_TRUE(dialoog->eenheid_->SelectId(bx));
            dialoog->ChooseOwnSignature(true);
            dialoog->text_->setText("Eigen BX");
            dialoog->accept();
        });
        CRorudozEenheidWeergaveDlg dialoog(context);
        ASSERT_GT(dialoog.Toevoegen(60, 0), 0);
        EXPECT_TRUE(meldingen.boxes().empty());
        voer("UPDATE parameter SET waarde2 = 'Eigen indeling' WHERE parameterID = 1001 AND "
             "waarde1 = 'Lithostratigrafie' AND templateID = (SELECT templateID FROM template "
             "WHERE naam = 'standaard')");
    }

    const fs::path database_ = folder.file("db/talvenor_main.db");
};

TEST_F(EigenTekstDxfTest, TheSilentStartDrawsTheUnitsOwnText) {
    testsupport::TemporaryFolder home;
    fs::create_directories(home.file("config/Varnholt"));
    home.write("config/Varnholt/Talvenor.ini", "[Settings\\Talvenor program database]\n"
                                               "Primary DSN=" +
                                                   database_.string() +
                                                   "\nSecondary DSN=" + database_.string() + "\n");
    const fs::path dxf = home.file("boring.dxf");
    QProcess talvenor;
    talvenor.setProcessEnvironment(stille_start::StilleStartOmgeving(home));
    talvenor.start(TALVENOR_PROGRAM, {"-s", QString::fromStdString(dxf.string()),
                                      QString::fromStdString(eigenTekstStart)});
    ASSERT_TRUE(talvenor.waitForFinished(240000));
    ASSERT_EQ(talvenor.exitCode(), 0) << talvenor.readAllStandardError().toStdString();
    EXPECT_EQ(EigenTeksten(dxf), zoalsOpHetScherm);
}

// The windowed program on the same database: the profile made from the
// start text, its line composed, drawn in detail and exported through
// Beeld > "Exporteren als DXF...".
TEST_F(EigenTekstDxfTest, TheWindowsExportTheUnitsOwnText) {
    const char* const sectie = "Settings\\Talvenor program database";
    ASSERT_TRUE(instellingen.setText(sectie, "Primary DSN", database_.string()));
    ASSERT_TRUE(instellingen.setText(sectie, "Secondary DSN", database_.string()));
    ASSERT_TRUE(instellingen.setInteger(sectie, "AutoSync", 0));
    Start();
    {
        // The XML template's reading window closes itself; the setup
        // wizard is finished as it comes.
        ModalScript script;
        script.act([](QWidget*) {}).answer(platform::AnswerOk);
        ASSERT_TRUE(Frame().NieuwProfielMetStarttekst(eigenTekstStart));
    }
    ZetAllesOpDeLijnInDetail("talvenor_eigen_tekst");
    const fs::path dxf = folder.file("venster.dxf");
    ExporteerDxf(dxf);
    ASSERT_TRUE(fs::is_regular_file(dxf));
    EXPECT_EQ(EigenTeksten(dxf), zoalsOpHetScherm);
}

} // namespace
