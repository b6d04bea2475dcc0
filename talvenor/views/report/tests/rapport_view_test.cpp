/*
 * Tests the report view against one shared document: following the selection, reporting on several
 * locations, cancelling midway and printing to PDF. The suite builds the document once, and a
 * global environment deletes it after the last test, so what one test selects in the profile can
 * still be there in the next. Each test gets its own frame and view, shown and initialised in
 * SetUp. Printed output is checked by turning the PDF into text with an external program.
 */
#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"
#include "talvenor/views/report/rapport_view.h"
#include "talvenor/views/report/rapport_voortgang.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

class RapportViewTest : public platform::ui::testing::WidgetTest {
public:
    // Created in SetUpTestSuite, before the first fixture object, because the view member
    // dereferences it during construction.
    static ProfielWereld* wereld;

protected:
    // This hides the base class's static method of the same name, so the base version has to be
    // called explicitly.
    static void SetUpTestSuite() {
        WidgetTest::SetUpTestSuite();
        if (!wereld)
            wereld = new ProfielWereld;
    }

    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so the tests may rely on a loaded document
        // and at least one profile location.
        ASSERT_TRUE(wereld->gemaakt) << wereld->laadFouten;
        ASSERT_FALSE(Profiel().GetProfiellijn()->GetProfielLocaties().GetElements().empty());
        view.resize(700, 800);
        view.show();
        QApplication::processEvents();
        view.OnInitialUpdate();
    }

    static kzlClass_Profiel& Profiel() { return *wereld->document->GetProfielRoot()->GetProfiel(); }
    static kzlClass_Locatie* Locatie() {
        return Profiel()
            .GetProfiellijn()
            ->GetProfielLocaties()
            .GetElements()
            .front()
            ->GetLocaties()
            .GetAt(0);
    }

    // Prints the view to a PDF and returns its text. A failed print or conversion gives an empty
    // string, which makes the callers' searches and page counts fail. The folder is declared
    // first, so it outlives the printer and the stream that use its files.
    std::string PdfTekst() {
        const testsupport::TemporaryFolder map;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((map.path() / "r.pdf").string()));
        if (!view.Druk(printer))
            return "";
        if (testsupport::runProgram({PDFTOTEXT_COMMAND, "-raw", (map.path() / "r.pdf").string(),
                                     (map.path() / "r.txt").string()}) != 0)
            return "";
        std::ifstream bestand(map.path() / "r.txt");
        std::ostringstream tekst;
        tekst << bestand.rdbuf();
        return tekst.str();
    }

    // The view holds on to this frame, so it is declared first: built before the view and
    // destroyed after it.
    TestFrame frame;
    CRapportView view{*wereld->document, frame};
};

ProfielWereld* RapportViewTest::wereld = nullptr;

class WereldOpruimen : public ::testing::Environment {
public:
    void TearDown() override {
        delete RapportViewTest::wereld;
        RapportViewTest::wereld = nullptr;
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment object, so it is not deleted here.
const ::testing::Environment* const opruimen =
    ::testing::AddGlobalTestEnvironment(new WereldOpruimen);

TEST_F(RapportViewTest, FollowsTheSelectedLocationAndLaysItOutOnce) {
    EXPECT_EQ(frame.panes[0], "Schaal: niet beschikbaar");
    // The profile is shared, so the test sets the selection itself instead of counting on what an
    // earlier test left.
    Profiel().SelecteerObject(nullptr, false);
    Profiel().SelecteerLocatie(
        Profiel().GetProfiellijn()->GetProfielLocaties().GetElements().front(), false);
    view.OnActivateView();
    ASSERT_GE(view.GetOpmaak().GetAantalPaginas(), 1u);
    EXPECT_EQ(frame.actief, wereld->document.get());
    QApplication::processEvents();
    saveScreenshot(view, "talvenor_rapport_view");

    // The same selection again lays nothing out anew.
    const kzlClass_RapportPagina* pagina = view.GetOpmaak().GetPagina(1);
    // Activation and a selection hint are both tried; the page is compared by address, so a
    // rebuilt page object would show up.
    view.OnActivateView();
    view.OnUpdate(CRapportView::hintSelectie);
    EXPECT_EQ(view.GetOpmaak().GetPagina(1), pagina);
}

TEST_F(RapportViewTest, PrintsAPagePerChosenLocationToPdf) {
    kzlClass_Locatie* locatie = Locatie();
    // The same location three times must give three pages: duplicates are not merged.
    view.ZetMeerdereLocaties({locatie, locatie, locatie}, true);
    ASSERT_EQ(view.GetOpmaak().GetAantalPaginas(), 3u);
    const std::string tekst = PdfTekst();
    std::size_t paginas = 0;
    std::istringstream stroom(tekst);
    std::string pagina;
    while (std::getline(stroom, pagina, '\f')) {
        // The converter ends each page with a form feed, and pieces holding only newlines are not
        // counted. A page printed without text would be skipped too, and then the count of 3 below
        // fails.
        if (pagina.find_first_not_of('\n') == std::string::npos)
            continue;
        ++paginas;
        EXPECT_NE(pagina.find(locatie->GetId()), std::string::npos) << pagina;
        // Numbering starts again for each location, so all three pages read "1 / 1" rather than "1
        // / 3".
        EXPECT_NE(pagina.find("1 / 1"), std::string::npos) << pagina;
    }
    EXPECT_EQ(paginas, 3u);

    view.StopMeerdereLocaties();
    EXPECT_FALSE(view.IsMeerdereLocaties());
    EXPECT_EQ(view.GetOpmaak().GetAantalPaginas(), 0u);
}

TEST_F(RapportViewTest, AMultiLocationReportShowsItsProgressAndCancelKeepsTheLocationsDone) {
    kzlClass_Locatie* locatie = Locatie();
    QStringList teksten;
    bool zonderInvoer = false;
    QTimer kijker;
    // An interval of zero fires whenever events are processed, which lets the lambda look at the
    // progress window while ZetMeerdereLocaties is still busy.
    kijker.setInterval(0);
    QObject::connect(&kijker, &QTimer::timeout, [&] {
        for (QWidget* venster : QApplication::topLevelWidgets()) {
            auto* voortgang = dynamic_cast<RapportVoortgang*>(venster);
            if (!voortgang || !voortgang->isVisible())
                continue;
            const auto* balk = voortgang->findChild<QProgressBar*>();
            const QString tekst = voortgang->findChild<QLabel*>()->text();
            // The timer can fire many times in one state, so each pair of bar value and text is
            // recorded once, in order of appearance.
            if (!teksten.contains(QString::number(balk->value()) + " " + tekst))
                teksten << QString::number(balk->value()) + " " + tekst;
            zonderInvoer = !view.window()->isEnabled();
            // Cancelled while the second location is laid out.
            if (balk->value() == 1) {
                saveScreenshot(*voortgang, "talvenor_rapport_voortgang");
                voortgang->findChild<QPushButton*>()->click();
            }
        }
    });
    // Started before the call, since the layout has ended by the time that call returns.
    kijker.start();
    view.ZetMeerdereLocaties({locatie, locatie, locatie}, false);
    kijker.stop();

    const QString actie =
        QString::fromStdString("Bezig met opmaken rapport voor locatie '" + locatie->GetId() + "'");
    // The location is the same each time, so only the bar value tells the steps apart. No entry
    // starting with 2 means the third location was not begun.
    EXPECT_EQ(teksten, (QStringList{"0 " + actie, "1 " + actie}));
    EXPECT_TRUE(zonderInvoer);
    EXPECT_TRUE(view.window()->isEnabled());
    // The first location stays, numbered on its own.
    EXPECT_TRUE(view.IsMeerdereLocaties());
    ASSERT_EQ(view.GetOpmaak().GetAantalPaginas(), 1u);
    EXPECT_NE(PdfTekst().find("1 / 1"), std::string::npos);
}

TEST_F(RapportViewTest, TheMultiLocationCommandAsksForLocationsThenEndsTheMode) {
    {
        platform::ui::testing::ModalScript script;
        script.answer(platform::AnswerOk);
        view.OnMeerdereLocaties();
        EXPECT_EQ(script.shown(), std::vector<std::string>{"Selecteer de gewenste locaties..."});
    }
    EXPECT_EQ(view.GetGekozenLocaties(),
              wereld->document->GetLocatieKaart()->GetLocaties().GetElements());
    EXPECT_GE(view.GetOpmaak().GetAantalPaginas(), 1u);
    // With the mode already on, the same command switches it off, outside the scope of the
    // scripted answer.
    view.OnMeerdereLocaties();
    EXPECT_FALSE(view.IsMeerdereLocaties());
    EXPECT_EQ(view.GetOpmaak().GetAantalPaginas(), 0u);
}

TEST_F(RapportViewTest, DropsChosenLocationsTheDocumentNoLongerHolds) {
    // This location belongs to no document and lives on the test's stack, while the view outlives
    // it. The update must therefore drop the pointer before the test ends.
    kzlClass_Locatie elders;
    elders.SetId("ELDERS");
    view.ZetMeerdereLocaties({Locatie(), &elders}, false);
    view.OnUpdate(0);
    EXPECT_EQ(view.GetGekozenLocaties(), std::vector<kzlClass_Locatie*>{Locatie()});
    EXPECT_EQ(view.GetOpmaak().GetAantalPaginas(), 1u);
}

} // namespace
