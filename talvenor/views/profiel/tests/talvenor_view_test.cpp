/*
 * Drives the profile view through its public handlers against one shared document and a scripted
 * frame that records status texts, hints and exports. A test brings the view to the state after a
 * new profile, acts by command, key, mouse or timer, and then checks the view, the document
 * settings or the files written. Timers are mostly fired by hand, so few tests wait for real time.
 * Because the document outlives each test, the fixture resets scale, detail mode and modified
 * flag, and tests that change other settings put them back.
 */
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "framework/dxf/tests/support/independent_readers.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/views/profiel/muis_uitlezing.h"
#include "talvenor/views/profiel/profiel_afdruk.h"
#include "talvenor/views/profiel/profiel_menus.h"
#include "talvenor/views/profiel/schaal_dialoog.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "talvenor/views/profiel/view_schaal.h"
#include "talvenor/views/profiel/view_zoom.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

// Each test gets its own view and frame on the shared document. Tests in a derived fixture form
// another suite but use the same world.
class TalvenorViewTest : public platform::ui::testing::WidgetTest {
public:
    // Made by the first suite that runs and deleted by WereldOpruimen after the last one, so no
    // suite may free it.
    static ProfielWereld* wereld;
    // The scale the import left in the document, read once before a test can change it; SetUp
    // writes it back.
    static inline std::int32_t opgeslagenBijAanmaak = 0;

protected:
    // One profile for every test: building it reads the sample.
    static void SetUpTestSuite() {
        // Runs for each suite. The null check below keeps a derived suite from building a second
        // world.
        WidgetTest::SetUpTestSuite();
        if (!wereld) {
            wereld = new ProfielWereld;
            if (wereld->gemaakt)
                wereld->document->GetDocIni()->GetParameter(INI_SCALE, &opgeslagenBijAanmaak);
        }
    }

    void SetUp() override {
        // A fatal failure here skips the test body, so the tests may dereference the document
        // without checking it; the loader's messages explain the failure.
        ASSERT_TRUE(wereld->gemaakt) << wereld->laadFouten;
        // An earlier test may have left the shared profile in draft (0).
        Root().SetDetailModus(1);
        // Each test starts from the scale the profile was built with, whatever
        // the tests before it (in any order or shard) chose.
        wereld->document->GetDocIni()->SetParameter(INI_SCALE, opgeslagenBijAanmaak);
        // Cleared after the settings are written, so that a test which checks IsModified sees only
        // its own changes.
        wereld->document->SetModifiedFlag(false);
        view = std::make_unique<CTalvenorView>(*wereld->document, frame);
        // The frame passes its hints back to this view, as a real frame would to the views of the
        // document.
        frame.view = view.get();
        view->resize(1000, 700);
        view->show();
        // Delivers the pending show and resize events, so the view has its real size before a test
        // computes positions.
        QApplication::processEvents();
    }

    static kzlClass_ProfielRoot& Root() { return *wereld->document->GetProfielRoot(); }
    static kzlClass_Profiel& Profiel() { return *Root().GetProfiel(); }
    static kzlClass_LocatieRecord& Record() {
        return *Profiel().GetLocatieRecords().GetElements().front();
    }

    // The view as after a new profile: the initial update, hint 2 and its timer.
    void ToonProfiel() {
        // The timer handler is called directly instead of waiting for it, so the profile is
        // drawable as soon as this returns.
        view->OnInitialUpdate();
        view->OnUpdate(talvenor_doc_hint::nieuwProfiel);
        view->OnTimer(CTalvenorView::timerNieuwProfiel);
    }
    // The window drawn, in detail once the resize's draft is over.
    QImage Beeld() {
        // A paint while the resize timer runs is a draft. In that case the timer is fired by hand
        // and the second grab is the one returned.
        QImage beeld = view->viewport()->grab().toImage();
        if (view->IsTimerActief(CTalvenorView::timerNaResize)) {
            view->OnTimer(CTalvenorView::timerNaResize);
            beeld = view->viewport()->grab().toImage();
        }
        return beeld;
    }
    // Uses the mapping of this moment. After a change of zoom or scroll position the same logical
    // point lies elsewhere, so device points must be computed again.
    platform::Point Apparaat(platform::Point logisch) const {
        return view->HuidigeMapping().toDevice(logisch);
    }
    // Logical y is negative down the sheet, so a bounding rectangle can have its top and bottom
    // swapped; it is normalized before the centre is taken.
    static platform::Point Midden(const kzlClass_GrafischeComponent& object) {
        platform::Rect rect = object.getBoundRect();
        rect.normalize();
        return rect.center();
    }

    // Declared before the view, so it is destroyed after the view that reports to it.
    TestFrame frame;
    std::unique_ptr<CTalvenorView> view;
};

ProfielWereld* TalvenorViewTest::wereld = nullptr;

// Tears down after the last suite instead of per suite, because more than one suite uses the
// world.
class WereldOpruimen : public ::testing::Environment {
public:
    void TearDown() override {
        delete TalvenorViewTest::wereld;
        TalvenorViewTest::wereld = nullptr;
    }
};
// The constant exists to register the environment during static initialization, before the tests
// run. GoogleTest owns the object and deletes it.
const ::testing::Environment* const opruimen =
    ::testing::AddGlobalTestEnvironment(new WereldOpruimen);

// Takes widget coordinates as image pixels, which holds at a device pixel ratio of 1.
QColor Kleur(const QImage& beeld, platform::Point punt) {
    return beeld.pixelColor(punt.x, punt.y);
}

TEST_F(TalvenorViewTest, PaintsNothingUntilTheProfileIsThere) {
    view->OnInitialUpdate();
    EXPECT_TRUE(view->IsWachtOpProfiel());
    EXPECT_EQ(frame.panes[status_pane::schaal], SchaalTekst(view->GetZoom()));
    const QImage leeg = view->viewport()->grab().toImage();
    // A blank view has one colour, so the middle pixel must equal the corner pixel.
    EXPECT_EQ(leeg.pixelColor(leeg.width() / 2, leeg.height() / 2), leeg.pixelColor(0, 0));
    // The window was just sized, yet painting the blank view does not put the profile in draft.
    EXPECT_EQ(Profiel().GetDetailModus(), 1);

    // The hint only starts the timer; the view goes on waiting until that timer has fired.
    view->OnUpdate(talvenor_doc_hint::nieuwProfiel);
    EXPECT_TRUE(view->IsTimerActief(CTalvenorView::timerNieuwProfiel));
    EXPECT_TRUE(view->IsWachtOpProfiel());
    // Here the real timer has to fire. The 5000 ms is a ceiling for slow machines, not the
    // expected delay.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !view->IsTimerActief(CTalvenorView::timerNieuwProfiel); }, 5000));
    EXPECT_FALSE(view->IsWachtOpProfiel());
}

TEST_F(TalvenorViewTest, ShowsThePaperOnTheGreyWorkspaceAtTheTemplatesScale) {
    ToonProfiel();
    std::int32_t modus = 0;
    wereld->document->GetDocIni()->GetParameter(INI_SCALE, &modus);
    EXPECT_EQ(view->GetSchaalModus(), modus);
    EXPECT_EQ(frame.panes[status_pane::schaal], SchaalTekst(view->GetZoom()));

    const QImage beeld = Beeld();
    saveScreenshot(*view, "talvenor_view_standaard");
    // The sheet runs from (0, 0) to (cx, -cy) in hundredths of a millimetre, so this point lies 5
    // mm left of it and 5 mm above it.
    EXPECT_EQ(Kleur(beeld, Apparaat({-500, 500})), QColor(160, 160, 160));
    const platform::Size papier = wereld->document->GetPapierGrootte();
    EXPECT_EQ(Kleur(beeld, Apparaat({papier.cx + 500, -papier.cy / 2})), QColor(160, 160, 160));
    // The sheet is white where the profile leaves it empty.
    int wit = 0, punten = 0;
    // Samples a grid at 5 %, 15 %, up to 95 % of the width and height, about 100 points. The
    // counter sits in the inner loop so that it counts each sample.
    for (std::int32_t x = papier.cx / 20; x < papier.cx; x += papier.cx / 10)
        for (std::int32_t y = papier.cy / 20; y < papier.cy; y += papier.cy / 10, ++punten)
            wit += Kleur(beeld, Apparaat({x, -y})) == QColor(Qt::white);
    // A third leaves room for lines, texts and fills that cover sample points.
    EXPECT_GT(wit, punten / 3);
}

TEST_F(TalvenorViewTest, WholePageFitsTheWindowAndTheScaleTextFollows) {
    ToonProfiel();
    view->SetSchaalModus(schaal_modus::helePagina);
    view->OnUpdate(CTalvenorView::hintSchaal);
    const platform::Size scroll = view->GetScrollGrootte();
    // Allows 2 % over the window: a window 1000 wide and 700 high accepts a scroll size up to 1020
    // by 714.
    EXPECT_LE(scroll.cx, view->width() + view->width() / 50);
    EXPECT_LE(scroll.cy, view->height() + view->height() / 50);
    EXPECT_EQ(frame.panes[status_pane::schaal], SchaalTekst(view->GetZoom()));
    // Fires a pending resize timer, so the screenshot shows detail and not the draft.
    Beeld();
    saveScreenshot(*view, "talvenor_view_hele_pagina");
}

TEST_F(TalvenorViewTest, MouseReadOutsGivePaperAndWorldPositions) {
    ToonProfiel();
    std::int32_t hardX = 0, hardY = 0;
    wereld->document->GetDocIni()->GetParameter(INI_HARD_X_MARGE, &hardX);
    wereld->document->GetDocIni()->GetParameter(INI_HARD_Y_MARGE, &hardY);
    const platform::Point punt = Apparaat({2050, -3050});
    view->OnMouseMove(punt);
    // The device point is rounded to whole pixels, so the expected text is computed from that
    // pixel mapped back and not from (2050, -3050).
    const platform::Point logisch = view->HuidigeMapping().toLogical(punt);
    EXPECT_EQ(frame.panes[status_pane::papierPositie],
              PapierPositieTekst(logisch, wereld->document->GetPapierGrootte(), hardX, hardY));
    EXPECT_NE(frame.panes[status_pane::papierPositie], muis_uitlezing::papierLeeg);

    // Inside the profile's drawing area the world position shows.
    platform::Rect achtergrond = Profiel().GetAchtergrondRect();
    achtergrond.normalize();
    view->OnMouseMove(Apparaat(achtergrond.center()));
    EXPECT_NE(frame.panes[status_pane::wereldPositie], muis_uitlezing::wereldLeeg);
    // Searching backwards from position 0 can match at the start only, so this tests the prefix
    // and leaves the coordinates free.
    EXPECT_EQ(frame.panes[status_pane::wereldPositie].rfind("Mouse position (x,y,z): (", 0), 0u);

    view->OnMouseMove(Apparaat({-800, 800}));
    EXPECT_EQ(frame.panes[status_pane::papierPositie], muis_uitlezing::papierLeeg);
    EXPECT_EQ(frame.panes[status_pane::wereldPositie], muis_uitlezing::wereldLeeg);

    // Moves back over the profile first, so that leaving the window has texts to clear.
    view->OnMouseMove(Apparaat(achtergrond.center()));
    view->OnMouseLeave();
    EXPECT_EQ(frame.panes[status_pane::papierPositie], muis_uitlezing::papierLeeg);
    EXPECT_EQ(frame.panes[status_pane::wereldPositie], muis_uitlezing::wereldLeeg);
}

TEST_F(TalvenorViewTest, ClicksSelectTheLocationRecordThenItsColumn) {
    ToonProfiel();
    // The record makes its columns when it is first drawn.
    Beeld();
    kzlClass_LocatieRecord& record = Record();
    // The first column is taken from this list next, so an empty list has to stop the test here.
    ASSERT_FALSE(record.GetKolomLijst().IsEmpty());
    kzlClass_KolomWeergave& kolom = *record.GetKolomLijst().GetElements().front();
    // All the clicks below use this one point. Each click on the same place goes one level deeper
    // into what lies there.
    const platform::Point punt = Apparaat(Midden(kolom));

    view->Selecteer(punt);
    // The first click stops at the record, although the column lies under the mouse as well.
    EXPECT_EQ(view->GetSelectie().GetSelectie(), (SelectionList{&record}));
    // The selection is announced through the frame, so other views of the document can follow it.
    EXPECT_NE(std::find(frame.hints.begin(), frame.hints.end(), CTalvenorView::hintObject),
              frame.hints.end());
    view->Selecteer(punt);
    EXPECT_EQ(view->GetSelectie().GetSelectie(), (SelectionList{&kolom}));
    // Further down: a part the column draws, or the column again when it has none there.
    view->Selecteer(punt);
    ASSERT_EQ(view->GetSelectie().GetSelectie().size(), 1u);
    EXPECT_TRUE(view->GetSelectie().GetSelectie()[0] == &kolom ||
                view->GetSelectie().GetOuderObject() == &kolom);
    Beeld();
    saveScreenshot(*view, "talvenor_view_selectie");

    // Outside everything: the selection empties.
    view->Selecteer({1, 1});
    EXPECT_TRUE(view->GetSelectie().GetSelectie().empty());
}

TEST_F(TalvenorViewTest, FollowsTheExplorersSelection) {
    ToonProfiel();
    // Marks the location in the profile without a click, as another view would. The view learns of
    // it only through the hint that follows.
    Profiel().SelecteerLocatie(Record().GetLocatie(), true);
    view->OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_EQ(view->GetSelectie().GetSelectie(), (SelectionList{&Record()}));
}

TEST_F(TalvenorViewTest, TooltipShowsTheObjectUnderTheMouse) {
    ToonProfiel();
    const platform::Point punt = Apparaat(Midden(Record()));
    view->Selecteer(punt);
    view->OnMouseMove(punt);
    ASSERT_TRUE(view->GetTipRect());
    EXPECT_EQ(view->OnToolTipText(), TooltipTekst(Record().GetObjectnummer()));
    EXPECT_FALSE(view->OnToolTipText().empty());
    // The stored rectangle may be upside down, while the hit test returns it normalized.
    platform::Rect verwacht = *view->GetTipRect();
    verwacht.normalize();
    EXPECT_EQ(view->OnToolHitTest(punt), verwacht);

    view->SetTooltips(false);
    // With tooltips off the hit test finds no area at all, even over an object.
    EXPECT_EQ(view->OnToolHitTest(punt), std::nullopt);
    // Away from the hit object and without extra tooltips: no text.
    view->SetTooltips(true);
    view->OnMouseMove({1, 1});
    EXPECT_EQ(view->OnToolTipText(), "");
}

TEST_F(TalvenorViewTest, ResizingDrawsADraftUntilHalfASecondAfterwards) {
    ToonProfiel();
    // The size must differ from the fixture's 1000 by 700, otherwise there is no resize event and
    // no timer.
    view->resize(800, 600);
    QApplication::processEvents();
    EXPECT_TRUE(view->IsTimerActief(CTalvenorView::timerNaResize));
    // The draft mode is set while painting, so the detail mode can be checked only after a paint.
    view->viewport()->grab();
    EXPECT_EQ(Profiel().GetDetailModus(), 0);
    // Ends the draft without waiting; the handler puts the profile's detail mode back to 1.
    view->OnTimer(CTalvenorView::timerNaResize);
    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    // The passing draft is no change of the document.
    EXPECT_FALSE(wereld->document->IsModified());
}

TEST_F(TalvenorViewTest, LocationMapHintRedrawsWithoutWaitingOrExport) {
    frame.stil = true;
    // Only the name matters here, since no file is to be written.
    frame.uitvoer = (testsupport::TemporaryFolder().path() / "nooit.dxf").string();
    view->OnInitialUpdate();
    view->OnUpdate(talvenor_doc_hint::locatiekaart);
    EXPECT_TRUE(view->IsTimerActief(CTalvenorView::timerLocatiekaart));
    view->OnTimer(CTalvenorView::timerLocatiekaart);
    // The location map's timer redraws but does not end the wait for a profile.
    EXPECT_TRUE(view->IsWachtOpProfiel());
    // A failed write is reported too, so an empty list means that no export was even tried.
    EXPECT_TRUE(frame.exports.empty());
}

TEST_F(TalvenorViewTest, AViewMadeAfterTheProfileWasBuiltDrawsAndExportsItWithoutAHint) {
    frame.stil = true;
    const testsupport::TemporaryFolder map;
    frame.uitvoer = (map.path() / "laat.dxf").string();
    view->OnInitialUpdate();
    // No hint is sent: the initial update itself must notice the finished profile and start the
    // drawing that leads to the export.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->IsWachtOpProfiel(); }, 2000));
    EXPECT_EQ(frame.exports, (std::vector<std::pair<std::string, bool>>{{frame.uitvoer, true}}));
}

TEST_F(TalvenorViewTest, ASilentViewDrawsAndExportsAtTheNextTurnOfTheEventLoop) {
    frame.stil = true;
    const testsupport::TemporaryFolder map;
    frame.uitvoer = (map.path() / "meteen.dxf").string();
    view->OnInitialUpdate();
    // One pass of the event loop: a gathering delay would leave the file unwritten.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.exports, (std::vector<std::pair<std::string, bool>>{{frame.uitvoer, true}}));
}

// Gives each test an empty folder of its own, so a test may count the files in it. The silent
// settings go on the frame before the profile is shown.
class SilentExportTest : public TalvenorViewTest {
protected:
    std::filesystem::path Pad(const std::string& naam) const { return map.path() / naam; }
    testsupport::TemporaryFolder map;
};

TEST_F(SilentExportTest, WritesTheDrawingOnceInDetailAfterTheFirstRedraw) {
    frame.stil = true;
    frame.uitvoer = Pad("profiel.v1.dxf").string();
    // The window was sized before the profile came: that draft must not reach the file.
    ToonProfiel();
    ASSERT_EQ(frame.exports.size(), 1u);
    EXPECT_EQ(frame.exports[0], std::pair(frame.uitvoer, true));
    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    // The reader's check returns 0 for a drawing it accepts.
    EXPECT_EQ(independent_readers::ezdxfCheck(frame.uitvoer, {}), 0);

    // A second new-profile round must not export again: the silent file is written once per view.
    view->OnUpdate(talvenor_doc_hint::nieuwProfiel);
    view->OnTimer(CTalvenorView::timerNieuwProfiel);
    EXPECT_EQ(frame.exports.size(), 1u);

    // The same drawing in detail and, for comparison, in draft.
    ASSERT_TRUE(view->ExportDXF(Pad("detail.dxf").string()));
    // The mode is switched for this one file and put back at once, because the next export must be
    // in detail again.
    Root().SetDetailModus(0);
    ASSERT_TRUE(view->ExportDXF(Pad("ontwerp.dxf").string()));
    Root().SetDetailModus(1);
    // Zoomed in, with most of the drawing outside the window: all of it is exported.
    view->SetSchaalModus(800);
    view->OnUpdate(CTalvenorView::hintSchaal);
    // Scrolled to the far right at 800 %, so an export limited to the visible part would give
    // other counts.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    ASSERT_TRUE(view->ExportDXF(Pad("vergroot.dxf").string()));
    // Compares what dxflib reads back from the files instead of their bytes.
    const auto stil = independent_readers::dxflibCounts(frame.uitvoer);
    EXPECT_EQ(stil, independent_readers::dxflibCounts(Pad("detail.dxf")));
    EXPECT_EQ(stil, independent_readers::dxflibCounts(Pad("vergroot.dxf")));
    // The draft must differ, otherwise the equal counts above would not show that the silent file
    // is in detail.
    EXPECT_NE(stil, independent_readers::dxflibCounts(Pad("ontwerp.dxf")));
}

TEST_F(SilentExportTest, AFailedWriteIsReportedAsFailure) {
    frame.stil = true;
    // The folder in this path does not exist, so the file cannot be opened.
    frame.uitvoer = Pad("geen-map/profiel.dxf").string();
    ToonProfiel();
    // The failure is still reported, once, with false; a silent run has no other way to learn of
    // it.
    ASSERT_EQ(frame.exports.size(), 1u);
    EXPECT_EQ(frame.exports[0], std::pair(frame.uitvoer, false));
}

TEST_F(SilentExportTest, AnUpperCaseExtensionIsWritten) {
    frame.stil = true;
    frame.uitvoer = Pad("profiel.DXF").string();
    ToonProfiel();
    ASSERT_EQ(frame.exports.size(), 1u);
    EXPECT_EQ(frame.exports[0], std::pair(frame.uitvoer, true));
}

TEST_F(SilentExportTest, AnInteractiveStartWritesNothing) {
    frame.stil = false;
    // The output path is set on purpose: it is the silent flag that decides, not the presence of a
    // path.
    frame.uitvoer = Pad("profiel.dxf").string();
    ToonProfiel();
    view->OnUpdate(talvenor_doc_hint::nieuwProfiel);
    view->OnTimer(CTalvenorView::timerNieuwProfiel);
    EXPECT_TRUE(frame.exports.empty());
    // Looks in the folder as well, since a file could be written without being reported.
    EXPECT_TRUE(std::filesystem::is_empty(map.path()));
}

TEST_F(TalvenorViewTest, NotificationsAboutAnotherDocumentsProfileAreNotItsOwn) {
    ToonProfiel();
    EXPECT_TRUE(view->ToontProfiel(&Profiel()));
    // A document in which no profile was built.
    CTalvenorDoc gesloten(wereld->services);
    TestFrame anderFrame;
    CTalvenorView ander(gesloten, anderFrame);
    EXPECT_FALSE(ander.ToontProfiel(&Profiel()));
    // Null must not count as a match, even for a document that has no profile itself.
    EXPECT_FALSE(ander.ToontProfiel(nullptr));
    view->OnActivateView();
    EXPECT_EQ(frame.actief, wereld->document.get());
}

// --- commands ---

namespace vc = view_commando;

// Every menu's action texts, the chosen one by its text.
struct MenuScript {
    // One list per menu shown, in the order the menus came up.
    std::vector<std::vector<std::string>> getoond;
    // The text as the menu holds it, including its ampersand.
    std::string kies;

    // Stands in for showing the menu, which would block the test. The callable points to this
    // script, so the script must live as long as the view may open a menu.
    CTalvenorView::MenuKiezer Kiezer() {
        return [this](QMenu& menu, const QPoint&) -> QAction* {
            std::vector<std::string> teksten;
            QAction* gekozen = nullptr;
            // The menu comes first and its submenus, found at any depth, after it. A submenu's
            // texts therefore follow all texts of the main menu.
            std::vector<QMenu*> menus{&menu};
            for (QMenu* sub : menu.findChildren<QMenu*>())
                menus.push_back(sub);
            for (QMenu* m : menus)
                for (QAction* actie : m->actions()) {
                    // Separators and the titles of submenus cannot be chosen, so they are not
                    // recorded.
                    if (actie->isSeparator() || actie->menu())
                        continue;
                    teksten.push_back(actie->text().toStdString());
                    // A disabled action is recorded but not chosen. Without a match the result
                    // stays null, which is what a menu returns when it is dismissed.
                    if (actie->text().toStdString() == kies && actie->isEnabled())
                        gekozen = actie;
                }
            getoond.push_back(teksten);
            return gekozen;
        };
    }
};

// Reads the scale from the document's settings, so a test can tell a stored scale from one that is
// only shown.
std::int32_t OpgeslagenSchaal() {
    std::int32_t modus = 0;
    TalvenorViewTest::wereld->document->GetDocIni()->GetParameter(INI_SCALE, &modus);
    return modus;
}

TEST_F(TalvenorViewTest, PlusAndMinusStepTheZoomAndTheStatusBarFollows) {
    ToonProfiel();
    view->ZetSchaalModus(100);
    EXPECT_EQ(frame.panes[status_pane::schaal], "Schaal: x= 100% y= 100%");
    QTest::keyClick(view.get(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(view->GetSchaalModus(), 150);
    EXPECT_EQ(frame.panes[status_pane::schaal], "Schaal: x= 150% y= 150%");
    // Two steps down, one from the keypad and one from the main keyboard: 150 to 100 to 75.
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::KeypadModifier);
    QTest::keyClick(view.get(), Qt::Key_Minus);
    EXPECT_EQ(view->GetSchaalModus(), 75);
    // The percentage is right-aligned in four places, so 75 has one more space in front than 150.
    EXPECT_EQ(frame.panes[status_pane::schaal], "Schaal: x=  75% y=  75%");
    EXPECT_EQ(OpgeslagenSchaal(), 75);
    // The menu's "+" is also the main keyboard's, typed with Shift.
    QTest::keyClick(view.get(), Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(view->GetSchaalModus(), 100);
}

TEST_F(TalvenorViewTest, ScaleCommandsAndTheirChecks) {
    ToonProfiel();
    struct Geval {
        int commando;
        std::int32_t modus;
    };
    // A fit command must set the view's mode, store it in the document and be the only one of the
    // three that is checked.
    for (const Geval& geval : {Geval{vc::breedte, schaal_modus::paginaBreedte},
                               Geval{vc::hoogte, schaal_modus::paginaHoogte},
                               Geval{vc::helePagina, schaal_modus::helePagina}}) {
        EXPECT_TRUE(view->OnCommand(geval.commando));
        EXPECT_EQ(view->GetSchaalModus(), geval.modus);
        EXPECT_EQ(OpgeslagenSchaal(), geval.modus);
        for (int ander : {vc::breedte, vc::hoogte, vc::helePagina})
            EXPECT_EQ(view->GetCommandoStatus(ander)->checked, ander == geval.commando);
    }
    // A fit mode zooms from its effective zoom.
    const std::int32_t effectief = view->GetZoom();
    // Fit modes are codes, such as 101 for the whole page. Stepping from the code as if it were a
    // percentage would give a wrong zoom, so the step starts at the effective one.
    view->Zoom(true, std::nullopt);
    EXPECT_EQ(view->GetSchaalModus(), view_zoom::StapIn(effectief));
    // The ends disable their direction.
    view->ZetSchaalModus(5000);
    EXPECT_FALSE(view->GetCommandoStatus(vc::zoomIn)->enabled);
    EXPECT_TRUE(view->GetCommandoStatus(vc::zoomUit)->enabled);
    // The command is also harmless at the end of the range: the scale stays 5000.
    view->OnCommand(vc::zoomIn);
    EXPECT_EQ(view->GetSchaalModus(), 5000);
    view->ZetSchaalModus(5);
    EXPECT_FALSE(view->GetCommandoStatus(vc::zoomUit)->enabled);
    // An id the view does not know is returned as not handled.
    EXPECT_FALSE(view->OnCommand(12345));
}

TEST_F(TalvenorViewTest, ZoomKeepsThePointUnderTheMouseInTheMiddle) {
    ToonProfiel();
    view->ZetSchaalModus(200);
    // Starts halfway along both scroll bars, so the view can move either way to centre the point.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const platform::Point muis{600, 300};
    // Taken before zooming, because the zoom replaces the mapping.
    const platform::Point logisch = view->HuidigeMapping().toLogical(muis);
    view->Zoom(true, muis);
    const platform::Point midden = Apparaat(logisch);
    const QSize zicht = view->viewport()->size();
    // Three pixels leave room for rounding in the mapping and the scroll position.
    EXPECT_NEAR(midden.x, zicht.width() / 2, 3);
    EXPECT_NEAR(midden.y, zicht.height() / 2, 3);
}

TEST_F(TalvenorViewTest, TheScaleDialogStartsWithTheCurrentScaleAndStoresItsAnswer) {
    ToonProfiel();
    view->ZetSchaalModus(57);
    platform::ui::testing::ModalScript script;
    QString begin;
    // Queued before the command, which blocks until the dialog closes. The step runs inside it and
    // notes the text the dialog opened with.
    script.act([&](QWidget* venster) {
        auto& box = *venster->findChild<QComboBox*>(QString::number(CScaleDialog::schaalId));
        begin = box.currentText();
        box.setEditText(QStringLiteral("250%"));
        static_cast<CScaleDialog*>(venster)->OnOK();
    });
    view->OnCommand(vc::schaalInstellen);
    EXPECT_EQ(begin, QStringLiteral("57%"));
    EXPECT_EQ(view->GetSchaalModus(), 250);
    EXPECT_EQ(frame.panes[status_pane::schaal], "Schaal: x= 250% y= 250%");
}

TEST_F(TalvenorViewTest, AScaleOf250SurvivesSaveAndReopen) {
    ToonProfiel();
    view->ZetSchaalModus(250);
    const testsupport::TemporaryFolder map;
    const std::filesystem::path pad = map.path() / "schaal.tlv";
    // The scale travels in the document file; the view that reads it back below shares nothing
    // with this one but the services.
    ASSERT_TRUE(wereld->document->OnSaveDocument(pad));
    CTalvenorDoc gelezen(wereld->services);
    ASSERT_TRUE(gelezen.OnOpenDocument(pad));
    TestFrame anderFrame;
    CTalvenorView ander(gelezen, anderFrame);
    ander.resize(600, 400);
    // Only a view shown writes the frame's status bar.
    ander.show();
    // The reopened document sends no hint here. The initial update and its timer are enough to
    // take over the stored scale.
    ander.OnInitialUpdate();
    ander.OnTimer(CTalvenorView::timerNieuwProfiel);
    EXPECT_EQ(ander.GetSchaalModus(), 250);
    EXPECT_EQ(anderFrame.panes[status_pane::schaal], "Schaal: x= 250% y= 250%");
}

TEST_F(TalvenorViewTest, DraftAndDetailCommands) {
    ToonProfiel();
    view->OnCommand(vc::kladModus);
    EXPECT_EQ(Profiel().GetDetailModus(), 0);
    EXPECT_TRUE(view->GetCommandoStatus(vc::kladModus)->checked);
    EXPECT_TRUE(wereld->document->IsModified());
    view->OnCommand(vc::detailModus);
    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    // Cleared so that the check after the toggle is not answered by the change just made.
    wereld->document->SetModifiedFlag(false);
    // The toggle changes the profile without marking the document.
    view->OnCommand(vc::kladModusWisselen);
    EXPECT_EQ(Profiel().GetDetailModus(), 0);
    EXPECT_FALSE(wereld->document->IsModified());
    view->OnCommand(vc::kladModusWisselen);
    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    // Extra tooltips only with tooltips.
    view->OnCommand(vc::tooltips);
    EXPECT_FALSE(view->GetTooltips());
    // The extra tooltips depend on the plain ones, so the command is disabled while those are off.
    EXPECT_FALSE(view->GetCommandoStatus(vc::tooltipsExtra)->enabled);
    view->OnCommand(vc::tooltips);
    view->OnCommand(vc::tooltipsExtra);
    EXPECT_TRUE(view->GetTooltipsExtra());
}

// "Profiel&instellingen..." needs codes 902 and 912, "&Locatiekaart..."
// codes 903 and 912; the document carries both commands.
TEST_F(TalvenorViewTest, TheTemplateEnablesTheProfileSettingsAndLocationMapCommands) {
    namespace d = talvenor_doc_command;
    kzlClass_DocIni& docIni = *wereld->document->GetDocIni();
    const int codes[] = {INI_PV_MAY_CHANGE_LOOK, INI_PV_MAY_CHANGE_DATA,
                         INI_PV_MAY_USE_PROFIEL_MENU};
    // The document is shared, so its own values are kept here and restored at the end.
    std::int32_t oud[3] = {};
    for (int n = 0; n < 3; ++n)
        docIni.GetParameter(codes[n], &oud[n]);
    // The values follow the order of the codes: look, data, profile menu. With {0, 1, 1} only the
    // look is barred, so the settings are disabled and the map stays enabled.
    const struct {
        std::int32_t waarden[3];
        bool instellingen, kaart;
    } gevallen[] = {
        {{1, 1, 1}, true, true},
        {{0, 1, 1}, false, true},
        {{1, 0, 1}, true, false},
        {{1, 1, 0}, false, false},
    };
    for (const auto& geval : gevallen) {
        for (int n = 0; n < 3; ++n)
            docIni.SetParameter(codes[n], geval.waarden[n]);
        const auto instellingen = view->GetCommandoStatus(d::profielInstellingen);
        const auto kaart = view->GetCommandoStatus(d::locatiekaart);
        // Both are optionals; an unknown command would have no status to read.
        ASSERT_TRUE(instellingen && kaart);
        EXPECT_EQ(instellingen->enabled, geval.instellingen) << geval.waarden[0];
        EXPECT_EQ(kaart->enabled, geval.kaart) << geval.waarden[1] << geval.waarden[2];
    }
    // The view knows the status of these commands but does not run them; returning false leaves
    // them to the document.
    EXPECT_FALSE(view->OnCommand(d::profielInstellingen));
    EXPECT_FALSE(view->OnCommand(d::locatiekaart));
    for (int n = 0; n < 3; ++n)
        docIni.SetParameter(codes[n], oud[n]);
}

TEST_F(TalvenorViewTest, TheZoomCursorZoomsWithTheMouseButtons) {
    ToonProfiel();
    view->ZetSchaalModus(100);
    view->OnCommand(vc::zoomCursor);
    EXPECT_TRUE(view->IsZoomModus());
    // In zoom mode the left button zooms in and the right one out: 100 to 150 and back to 100.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(view->GetSchaalModus(), 150);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(view->GetSchaalModus(), 100);
    // The clicks were used for zooming, so they selected nothing.
    EXPECT_TRUE(view->GetSelectie().GetSelectie().empty());
    view->OnCommand(vc::normaleCursor);
    EXPECT_FALSE(view->IsZoomModus());
}

TEST_F(TalvenorViewTest, ARightClickOutsideTheProfileShowsTheViewsMenu) {
    ToonProfiel();
    view->ZetSchaalModus(100);
    MenuScript menus;
    // The script picks this entry, so the test also shows that the view carries out the choice.
    menus.kies = "Hele pagina";
    view->SetMenuKiezer(menus.Kiezer());
    view->RechtsKlik(Apparaat({-500, 500}));
    ASSERT_EQ(menus.getoond.size(), 1u);
    EXPECT_EQ(menus.getoond[0],
              (std::vector<std::string>{"Zoom &in", "Zoom &out", "&Eigenschappen...", "Breedte",
                                        "Hoogte", "Hele pagina", "Instellen..."}));
    EXPECT_EQ(view->GetSchaalModus(), schaal_modus::helePagina);
}

TEST_F(TalvenorViewTest, ARightClickOnALocationOffersItsColumnsAndProperties) {
    ProfielMenus profielMenus;
    // Points to a local object while the services live on in the shared world, so it has to be
    // cleared before this test ends.
    wereld->services.sheetMenus = &profielMenus;
    ToonProfiel();
    Beeld();
    MenuScript menus;
    view->SetMenuKiezer(menus.Kiezer());
    view->RechtsKlik(Apparaat(Midden(Record())));
    // Comes before the first fatal check, so an early return cannot leave the pointer behind.
    wereld->services.sheetMenus = nullptr;
    ASSERT_FALSE(menus.getoond.empty());
    EXPECT_EQ(menus.getoond[0], (std::vector<std::string>{"Kolommen", "&Eigenschappen..."}));
}

TEST_F(TalvenorViewTest, ANewDrawingClearsTheSelection) {
    ToonProfiel();
    Beeld();
    view->Selecteer(Apparaat(Midden(Record())));
    ASSERT_FALSE(view->GetSelectie().GetSelectie().empty());
    ASSERT_NE(view->GetSelectie().GetHuidigObject(), nullptr);
    for (std::intptr_t hint : {talvenor_doc_hint::nieuwProfiel, talvenor_doc_hint::locatiekaart,
                               CTalvenorView::hintSchaal}) {
        // Selected again for each hint, since the previous round emptied the selection.
        view->Selecteer(Apparaat(Midden(Record())));
        view->OnUpdate(hint);
        EXPECT_TRUE(view->GetSelectie().GetSelectie().empty()) << hint;
        // The current and parent objects are checked too: they are kept beside the list and could
        // still refer to objects of the old drawing.
        EXPECT_EQ(view->GetSelectie().GetHuidigObject(), nullptr) << hint;
        EXPECT_EQ(view->GetSelectie().GetOuderObject(), nullptr) << hint;
    }
}

TEST_F(SilentExportTest, TheExportCommandProposesTheTitleAndSaysWhenItFails) {
    // Only a real extension is replaced. A title without one stays as it is, and so does a name
    // that consists of nothing but ".tlv".
    EXPECT_EQ(CTalvenorView::DxfVoorstel("lijn.tlv"), "lijn.DXF");
    EXPECT_EQ(CTalvenorView::DxfVoorstel("Profiel1"), "Profiel1");
    EXPECT_EQ(CTalvenorView::DxfVoorstel(".tlv"), ".tlv");
    ToonProfiel();
    std::string voorstel;
    std::string bestand = Pad("export.dxf").string();
    // Takes the place of the file dialog. It reads the path by reference, so assigning a new one
    // below changes the next answer.
    view->SetBestandKiezer([&](const std::string& naam) -> std::optional<std::string> {
        voorstel = naam;
        return bestand;
    });
    view->OnCommand(vc::exporteerDxf);
    EXPECT_EQ(voorstel, wereld->document->GetTitle());
    EXPECT_EQ(independent_readers::ezdxfCheck(bestand, {}), 0);

    bestand = Pad("geen-map/export.dxf").string();
    platform::ui::testing::ModalScript script;
    script.answer(platform::AnswerOk);
    view->OnCommand(vc::exporteerDxf);
    ASSERT_EQ(script.shown().size(), 1u);
    // The box passes on the system's own reason for the failed write.
    EXPECT_NE(script.shown()[0].find("kon niet geschreven worden (No such file or directory)"),
              std::string::npos)
        << script.shown()[0];
    // A failed export does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(Pad("geen-map")));
    // No half file beside the good one either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The profile template's header and footer for one test.
class KopVoetInstellingen {
public:
    // Reads the old values before overwriting them; the destructor writes them back. It must be a
    // named object, since a temporary would restore them at once.
    explicit KopVoetInstellingen(kzlClass_DocIni& docIni) : m_DocIni(docIni) {
        docIni.GetParameter(PROFIEL_HEADERFOOTER_MODE, &m_Modus);
        docIni.GetTekstParameter(PROFIEL_HEADER, m_Kop);
        docIni.GetTekstParameter(PROFIEL_FOOTER, m_Voet);
        docIni.SetParameter(PROFIEL_HEADERFOOTER_MODE, KopVoet::kopVoetModus);
        docIni.SetTekstParameter(PROFIEL_HEADER, "Kop van het profiel");
        docIni.SetTekstParameter(PROFIEL_FOOTER, "Voet van het profiel");
    }
    // Also runs when a fatal check leaves the test early, so the shared document keeps the
    // template's own texts.
    ~KopVoetInstellingen() {
        m_DocIni.SetParameter(PROFIEL_HEADERFOOTER_MODE, m_Modus);
        m_DocIni.SetTekstParameter(PROFIEL_HEADER, m_Kop);
        m_DocIni.SetTekstParameter(PROFIEL_FOOTER, m_Voet);
    }

private:
    kzlClass_DocIni& m_DocIni;
    std::int32_t m_Modus = 0;
    std::string m_Kop;
    std::string m_Voet;
};

// Binary mode keeps form feeds and line ends as they are in the file. A file that cannot be opened
// gives an empty text.
std::string LeesBestand(const std::filesystem::path& pad) {
    std::ifstream bestand(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << bestand.rdbuf();
    return inhoud.str();
}

// The search goes on one character after each hit, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
std::size_t Aantal(const std::string& tekst, const std::string& deel) {
    std::size_t aantal = 0;
    for (std::size_t plek = tekst.find(deel); plek != std::string::npos;
         plek = tekst.find(deel, plek + 1))
        ++aantal;
    return aantal;
}

TEST_F(SilentExportTest, PrintsTwoPagesWithHeaderFooterAndPageNumbersToPdf) {
    ToonProfiel();
    const KopVoetInstellingen kopVoet(*wereld->document->GetDocIni());
    // A page 60 % as wide as the paper and higher than it: two pages across.
    const platform::Size papier = wereld->document->GetPapierGrootte();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Pad("profiel.pdf").string()));
    // One paper unit is 0.01 mm, so a factor of 0.006 gives 60 % of the width. Paper of 29700
    // units is 297 mm against a page of 178.2 mm: two across. The extra 60 mm of height holds
    // header and footer, so one page down is enough.
    printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(papier.cx * 0.006, papier.cy * 0.01 + 60), QPageSize::Millimeter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Fills the position pane, so the check after printing shows that it was emptied.
    view->OnMouseMove(Apparaat({1000, -1000}));
    ASSERT_TRUE(ProfielAfdruk(*view).Druk(printer));
    // Printing works at the printer's scale; afterwards the pane must show the view's own zoom.
    EXPECT_EQ(frame.panes[status_pane::schaal], SchaalTekst(view->GetZoom()));
    EXPECT_EQ(frame.panes[status_pane::papierPositie], muis_uitlezing::papierLeeg);

    ASSERT_EQ(testsupport::runProgram({PDFTOTEXT_COMMAND, "-raw", Pad("profiel.pdf").string(),
                                       Pad("profiel.txt").string()}),
              0);
    const std::string tekst = LeesBestand(Pad("profiel.txt"));
    // pdftotext ends every page with a form feed; -raw keeps the texts in
    // the order they were drawn.
    EXPECT_EQ(Aantal(tekst, "\f"), 2u);
    // The first form feed separates the pages, so each page number is looked for on its own page
    // only.
    const std::string eerste = tekst.substr(0, tekst.find('\f'));
    const std::string tweede = tekst.substr(tekst.find('\f') + 1);
    EXPECT_NE(eerste.find("1 / 2"), std::string::npos) << eerste;
    EXPECT_NE(tweede.find("2 / 2"), std::string::npos) << tweede;
    // Twice in the whole text, for the two pages.
    EXPECT_EQ(Aantal(tekst, "Kop van het profiel"), 2u);
    EXPECT_EQ(Aantal(tekst, "Voet van het profiel"), 2u);
}

TEST_F(TalvenorViewTest, PrintingDrawsInTheProfilesOwnDetailMode) {
    ToonProfiel();
    // A resize leaves the profile in draft until its timer.
    view->resize(900, 650);
    QApplication::processEvents();
    view->viewport()->grab();
    // Without the draft in force, finding detail mode after printing would prove nothing.
    ASSERT_EQ(Profiel().GetDetailModus(), 0);
    const testsupport::TemporaryFolder map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((map.path() / "p.pdf").string()));
    ASSERT_TRUE(ProfielAfdruk(*view).Druk(printer));
    // Printing ends the draft itself, without the resize timer having fired.
    EXPECT_EQ(Profiel().GetDetailModus(), 1);
    EXPECT_FALSE(wereld->document->IsModified());
}

TEST_F(TalvenorViewTest, PrintPreviewShowsThePages) {
    ToonProfiel();
    const KopVoetInstellingen kopVoet(*wereld->document->GetDocIni());
    // Declared before the preview widget, which keeps a pointer to it, so the printer is destroyed
    // later.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewWidget voorbeeld(&printer);
    int paginas = 0;
    // Connected before the preview is shown: the widget asks for its pages through this signal,
    // and the same code as for real printing draws them.
    QObject::connect(&voorbeeld, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter* p) { ProfielAfdruk(*view).Druk(*p); });
    voorbeeld.resize(900, 650);
    voorbeeld.setViewMode(QPrintPreviewWidget::AllPagesView);
    voorbeeld.show();
    voorbeeld.updatePreview();
    voorbeeld.fitInView();
    QApplication::processEvents();
    // Read only after the events are processed, when the preview has been generated.
    paginas = voorbeeld.pageCount();
    EXPECT_GE(paginas, 1);
    saveScreenshot(voorbeeld, "afdrukvoorbeeld");
}

} // namespace
