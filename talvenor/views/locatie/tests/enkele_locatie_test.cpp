// The single-location, 3D and location-map views on a profile that the XML
// template built from the sample boreholes with the shipped definitions;
// screenshots of the three into <build>/screenshots.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "framework/dxf/tests/support/independent_readers.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/views/driedim/talvenor_3d_view.h"
#include "talvenor/views/kaart/locatiekaart_view.h"
#include "talvenor/views/locatie/talvenor_view_single.h"
#include "talvenor/views/profiel/profiel_afdruk.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

// The shell with its single-location tab in front.
class EnkeleHost : public WereldHost {
public:
    using WereldHost::WereldHost;
    bool ToontEnkeleLocatie() override { return true; }
};

// The world and its host are built once and shared by the tests. Each test therefore sets the
// selection it needs and puts back what it changes in the profile, so that the tests do not depend
// on their order.
class EnkeleLocatieTest : public platform::ui::testing::WidgetTest {
public:
    static ProfielWereld* wereld;
    static EnkeleHost* host;

protected:
    static void SetUpTestSuite() {
        WidgetTest::SetUpTestSuite();
        // A world still alive from an earlier set-up is kept. The teardown below nulls this
        // pointer, so a later set-up builds a new one.
        if (wereld)
            return;
        wereld = new ProfielWereld(
            "standaard,XML.TalvenorTemplate.1," + std::string(SAMPLE_BOREHOLES) + ",x", false);
        // The host takes the world's definitions, so the world has to exist first; only then can
        // its services be pointed at the host.
        host = new EnkeleHost(wereld->definities);
        wereld->services.host = host;
    }

    void SetUp() override {
        // A fatal failure here keeps the test body from running. That matters because Profiel()
        // dereferences its pointers unchecked and Punt() calls front(), which is undefined on an
        // empty list.
        ASSERT_TRUE(wereld->gemaakt) << wereld->laadFouten;
        ASSERT_FALSE(Profiel().GetProfiellijn()->GetProfielLocaties().GetElements().empty());
    }

    static kzlClass_Profiel& Profiel() { return *wereld->document->GetProfielRoot()->GetProfiel(); }
    static kzlClass_ProfielLocatie& Punt() {
        return *Profiel().GetProfiellijn()->GetProfielLocaties().GetElements().front();
    }

    void Klik(QWidget& widget) {
        QTest::mouseClick(&widget, Qt::LeftButton, {},
                          QPoint(widget.width() / 2, widget.height() / 2));
    }

    TestFrame frame;
};

ProfielWereld* EnkeleLocatieTest::wereld = nullptr;
EnkeleHost* EnkeleLocatieTest::host = nullptr;

// Frees the shared world after the last test, when the views, which are local to their tests, are
// gone.
class WereldOpruimen : public ::testing::Environment {
public:
    void TearDown() override {
        // The world goes first, as its services still point at the host while the document is
        // being destroyed.
        delete EnkeleLocatieTest::wereld;
        delete EnkeleLocatieTest::host;
        EnkeleLocatieTest::wereld = nullptr;
    }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it.
const ::testing::Environment* const opruimen =
    ::testing::AddGlobalTestEnvironment(new WereldOpruimen);

} // namespace

// Walks one view through its states in order: empty, showing a location, the same selection again,
// a click, and empty once more. Each step starts from the state the previous one left.
TEST_F(EnkeleLocatieTest, ShowsTheSelectedLocationOnASheetOfItsOwn) {
    // Both selections are cleared because the view looks at the selected object before the
    // selected profile location, and another test may have left either behind.
    Profiel().SelecteerObject(nullptr, false);
    Profiel().SelecteerLocatie(nullptr, false);
    CTalvenorViewSingle view(*wereld->document, frame);
    view.resize(900, 700);
    // The view must be visible, or it would ignore the selection hints sent below.
    view.show();
    view.OnActivateView();
    EXPECT_TRUE(view.IsLeeg());
    EXPECT_EQ(view.GetSchaalModus(), CTalvenorViewSingle::beginSchaalModus);
    EXPECT_EQ(wereld->document->GetEnkeleLocatieRoot(), nullptr);

    Profiel().SelecteerLocatie(&Punt(), false);
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_FALSE(view.IsLeeg());
    ASSERT_NE(wereld->document->GetEnkeleLocatieRoot(), nullptr);
    // With no object selected, the view falls back to the profile location and remembers its first
    // location, not a record.
    EXPECT_EQ(view.GetGetoondObject(), Punt().GetLocaties().GetAt(0));
    EXPECT_FALSE(wereld->document->GetEnkeleLocatieObjecten().empty());
    // The borehole shows the columns the cross section gives it.
    const auto& records =
        wereld->document->GetEnkeleLocatieRoot()->GetProfiel()->GetLocatieRecords().GetElements();
    const auto& doorsnede = Profiel().GetLocatieRecords().GetElements();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_FALSE(doorsnede.empty());
    // Checked before the sizes are compared, since two empty column lists would also be equal.
    EXPECT_FALSE(records.front()->GetKolomLijst().IsEmpty());
    EXPECT_EQ(records.front()->GetKolomLijst().GetElements().size(),
              doorsnede.front()->GetKolomLijst().GetElements().size());
    QApplication::processEvents();
    saveScreenshot(view, "talvenor_enkele_locatie");

    // A hint naming the location already shown keeps it on screen, unbuilt.
    const kzlClass_ProfielRoot* root = wereld->document->GetEnkeleLocatieRoot();
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_FALSE(view.IsLeeg());
    // The root's address is the evidence here: the view returned early and did not ask the
    // document for another build.
    EXPECT_EQ(wereld->document->GetEnkeleLocatieRoot(), root);

    // Clicks select nothing.
    Klik(*view.viewport());
    EXPECT_TRUE(view.GetSelectie().GetSelectie().empty());
    EXPECT_EQ(view.GetSelectie().GetHuidigObject(), nullptr);

    Profiel().SelecteerLocatie(nullptr, false);
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_TRUE(view.IsLeeg());
    EXPECT_EQ(wereld->document->GetEnkeleLocatieRoot(), nullptr);
}

// The view is never shown, so the hint finds it invisible and leaves it empty. Activation does not
// test visibility and builds the sheet for the selection made in the meantime.
TEST_F(EnkeleLocatieTest, ASelectionWhileTheTabIsHiddenWaitsForTheActivation) {
    Profiel().SelecteerLocatie(nullptr, false);
    CTalvenorViewSingle view(*wereld->document, frame);
    Profiel().SelecteerLocatie(&Punt(), false);
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_TRUE(view.IsLeeg());
    view.OnActivateView();
    EXPECT_FALSE(view.IsLeeg());
    // The document outlives this view and is shared; a sheet left in it would break the test that
    // expects no single-location root at its start.
    wereld->document->RuimEnkeleLocatieOp();
}

TEST_F(EnkeleLocatieTest, TheThreeDimensionalViewDrawsTheProfileLineAndSelectsNothing) {
    // The sample's point near the origin, one point at negative coordinates and one beyond.
    kzlClass_Profiellijn& lijn = *Profiel().GetProfiellijn();
    kzlClass_ProfielLocatie& eerste = Punt();
    // The sample point's own position is kept so that the shared profile can be restored at the
    // end.
    const platform::Point plek{eerste.GetX(), eerste.GetY()};
    const std::int32_t maaiveld = eerste.GetMaaiveld();
    eerste.SetPositie(100000, 50000, maaiveld);
    const struct {
        std::int32_t x, y, maaiveld, diepte;
    } extra[] = {{-300000, -250000, -2000, 15000}, {400000, 300000, 1500, 9000}};
    std::int32_t volgnummer = 2;
    for (const auto& punt : extra) {
        auto locatie = std::make_unique<kzlClass_ProfielLocatie>();
        locatie->SetPositie(punt.x, punt.y, punt.maaiveld);
        locatie->SetOnderdiepte(punt.diepte);
        locatie->SetVolgnummer(volgnummer++);
        // Ownership moves to the profile line, so the added points stay in the shared profile
        // until they are released below.
        lijn.AddProfielLocatie(std::move(locatie));
    }
    CTalvenor3DView view(*wereld->document, frame);
    // The two added points make three only if the sample line holds exactly one of its own.
    EXPECT_EQ(view.Locaties().size(), 3u);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalTekst);
    EXPECT_EQ(frame.panes[status_pane::wereldPositie], CTalvenor3DView::wereldTekst);
    const QImage beeld = view.grab().toImage();
    EXPECT_EQ(beeld.pixelColor(10, 2), QColor(Qt::black));
    saveScreenshot(view, "talvenor_3d_view");

    QWidget& vlak = *view.viewport();
    // Sent straight to the viewport with no button held, so the result does not depend on where
    // the real pointer is.
    QMouseEvent beweging(QEvent::MouseMove, QPointF(100, 100), vlak.mapToGlobal(QPointF(100, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&vlak, &beweging);
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalBijBeweging);
    EXPECT_EQ(frame.panes[status_pane::papierPositie], CTalvenor3DView::papierTekst);
    // Compared with the selection before the click, not with null, because the shared profile may
    // already have one.
    const kzlClass_Object* gekozen = Profiel().GetGeselecteerdObject();
    Klik(vlak);
    EXPECT_EQ(Profiel().GetGeselecteerdObject(), gekozen);
    EXPECT_TRUE(view.GetSelectie().GetSelectie().empty());
    EXPECT_TRUE(frame.hints.empty());
    // A right click offers the view's own menu, not an object's.
    std::vector<QString> menu;
    view.SetMenuKiezer([&](QMenu& keuze, const QPoint&) {
        for (const QAction* actie : keuze.actions())
            menu.push_back(actie->text());
        // Choosing nothing ends the menu without running a command; the test only reads the
        // entries.
        return nullptr;
    });
    QTest::mouseClick(&vlak, Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_NE(std::find(menu.begin(), menu.end(), QString("Zoom &in")), menu.end());
    auto& punten = lijn.GetProfielLocaties();
    // Two rounds, from three entries to one. The first point is still used after the loop, so the
    // entry left at index 0 must be that one.
    while (punten.GetCount() > 1)
        punten.Release(punten.GetAt(punten.GetCount() - 1));
    eerste.SetPositie(plek.x, plek.y, maaiveld);
}

TEST_F(EnkeleLocatieTest, TheThreeDimensionalViewZoomsScrollsAndExportsAndPrintsItsPicture) {
    CTalvenor3DView view(*wereld->document, frame);
    view.resize(700, 500);
    view.show();
    QApplication::processEvents();
    // A known start makes the zoom step predictable: one step up from 100 is 150.
    view.ZetSchaalModus(100);
    const platform::Size canvas = view.GetScrollGrootte();
    // A zero width would satisfy the growth check below without any zooming, as 0 times 1.5 is
    // still 0.
    ASSERT_GT(canvas.cx, 0);
    // Keypad + zooms one step; the canvas grows with it and scrolls.
    QTest::keyClick(&view, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(view.GetSchaalModus(), 150);
    // The margin of 2 absorbs rounding to whole units: a width of 1001 grows to 1501.5, which no
    // integer can match exactly.
    EXPECT_NEAR(view.GetScrollGrootte().cx, canvas.cx * 1.5, 2);
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalTekst);
    // Starting at the top, a positive value afterwards can only come from the page-down key.
    view.verticalScrollBar()->setValue(0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    // The canvas is black from its corner, wherever the view scrolled.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(view.viewport()->grab().toImage().pixelColor(30, 2), QColor(Qt::black));
    // Scrolled to the middle, the grid's nearest line runs 204 below the canvas centre.
    for (QScrollBar* balk : {view.horizontalScrollBar(), view.verticalScrollBar()})
        balk->setValue(balk->maximum() / 2);
    // At half the scroll range the canvas centre lies in the middle of the viewport. For a canvas
    // of 1000 and a viewport of 700 the range is 300, the position 150, and the centre falls at
    // 500 - 150 = 350.
    const QImage midden = view.viewport()->grab().toImage();
    int rood = 0;
    // The line is 1228 wide, more than the viewport, so it would fill the row. Asking for over
    // half leaves room for blocks drawn across it.
    for (int x = 0; x < midden.width(); ++x)
        rood += midden.pixelColor(x, midden.height() / 2 + 204) == QColor(Qt::red);
    EXPECT_GT(rood, midden.width() / 2);
    saveScreenshot(view, "talvenor_3d_view_150");

    // The DXF holds the grid and a block per location.
    const testsupport::TemporaryFolder map;
    const std::filesystem::path dxf = map.path() / "drie_d.dxf";
    ASSERT_TRUE(view.ExportDXF(dxf.string()));
    EXPECT_EQ(independent_readers::ezdxfCheck(dxf, {}), 0);
    // 51 is the empty picture's count: 25 lines across, 25 into the depth and the corner mark. The
    // blocks add lines of their own, hence at least.
    EXPECT_GE(independent_readers::dxflibCounts(dxf)["LINE"], 51);

    // A page 60 % as wide as the paper and higher than it: two pages across,
    // without the cross section's header and footer.
    const platform::Size papier = view.GetPapier();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path pdf = map.path() / "drie_d.pdf";
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // Paper sizes are in hundredths of a millimetre, so a factor of 0.01 gives millimetres and
    // 0.006 gives 60 % of that. A paper of 42000 by 29700 gets a page of 252 by 357 mm: two tiles
    // across and one down.
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(papier.cx * 0.006, papier.cy * 0.01 + 60), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    ASSERT_TRUE(ProfielAfdruk(view).Druk(printer));
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalTekst);
    const std::filesystem::path txt = map.path() / "drie_d.txt";
    ASSERT_EQ(testsupport::runProgram({PDFTOTEXT_COMMAND, "-raw", pdf.string(), txt.string()}), 0);
    std::ifstream bestand(txt, std::ios::binary);
    const std::string tekst((std::istreambuf_iterator<char>(bestand)),
                            std::istreambuf_iterator<char>());
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\f'), 2);
    // Page numbers are written as "1 / 2", so the separator would turn up in the text if a header
    // or footer had been printed.
    EXPECT_EQ(tekst.find(" / "), std::string::npos) << tekst;
}

TEST_F(EnkeleLocatieTest, TheLocationMapViewSaysScaleAndPositionAreNotAvailable) {
    CTalvenorView profielView(*wereld->document, frame);
    profielView.OnUpdate(0);
    // A cross-section text is put in the pane first, so the check below proves that the map view
    // replaced it.
    frame.panes[status_pane::schaal] = "Schaal: x= 100% y= 100%";
    CLocatiekaartView view(*wereld->document, frame);
    view.resize(600, 400);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(frame.panes[status_pane::schaal], CLocatiekaartView::schaalTekst);
    EXPECT_EQ(frame.panes[status_pane::papierPositie], CLocatiekaartView::papierTekst);
    EXPECT_EQ(frame.panes[status_pane::wereldPositie], CLocatiekaartView::wereldTekst);
    saveScreenshot(view, "talvenor_locatiekaart_view");
}

TEST_F(EnkeleLocatieTest, AnEditedLocationMapClearsTheCrossSectionsSelection) {
    CTalvenorView view(*wereld->document, frame);
    // The frame outlives this local view, so the pointer is set back to null at the end of the
    // test.
    frame.view = &view;
    view.resize(1000, 700);
    view.show();
    view.OnInitialUpdate();
    view.OnUpdate(CTalvenorView::timerNieuwProfiel);
    // The timer's work is called directly, so the test need not wait for the event loop before it
    // uses the objects.
    view.OnTimer(CTalvenorView::timerNieuwProfiel);
    const auto& objecten = wereld->document->GetObjecten();
    ASSERT_FALSE(objecten.empty());
    const platform::Rect rect = objecten.front()->getBoundRect();
    // The bounding rectangle is in logical coordinates while the selection takes a device point,
    // so the centre goes through the current mapping first.
    view.Selecteer(view.HuidigeMapping().toDevice(rect.center()));
    // Without a selection at this point, the checks after the hint would pass without proving
    // anything.
    ASSERT_FALSE(view.GetSelectie().GetSelectie().empty());
    ASSERT_NE(view.GetSelectie().GetHuidigObject(), nullptr);

    view.OnUpdate(CTalvenorView::timerLocatiekaart);
    EXPECT_TRUE(view.GetSelectie().GetSelectie().empty());
    EXPECT_EQ(view.GetSelectie().GetHuidigObject(), nullptr);
    EXPECT_EQ(view.GetSelectie().GetOuderObject(), nullptr);
    frame.view = nullptr;
}
