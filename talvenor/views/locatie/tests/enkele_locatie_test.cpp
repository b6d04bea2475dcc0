// The single-location, 3D and location-map views on a profile that the GEF
// template built from a sample with the shipped definitions; screenshots of
// the three into <build>/screenshots.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/views/driedim/talvenor_3d_view.h"
#include "talvenor/views/kaart/locatiekaart_view.h"
#include "talvenor/views/locatie/talvenor_view_single.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"

namespace {

// The shell with its single-location tab in front.
class EnkeleHost : public WereldHost {
public:
    using WereldHost::WereldHost;
    bool ToontEnkeleLocatie() override { return true; }
};

class EnkeleLocatieTest : public platform::ui::testing::WidgetTest {
public:
    static ProfielWereld* wereld;
    static EnkeleHost* host;

protected:
    static void SetUpTestSuite() {
        WidgetTest::SetUpTestSuite();
        if (wereld)
            return;
        wereld = new ProfielWereld;
        host = new EnkeleHost(wereld->definities);
        wereld->services.host = host;
    }

    void SetUp() override {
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

class WereldOpruimen : public ::testing::Environment {
public:
    void TearDown() override {
        delete EnkeleLocatieTest::wereld;
        delete EnkeleLocatieTest::host;
        EnkeleLocatieTest::wereld = nullptr;
    }
};
const ::testing::Environment* const opruimen =
    ::testing::AddGlobalTestEnvironment(new WereldOpruimen);

} // namespace

TEST_F(EnkeleLocatieTest, ShowsTheSelectedLocationOnASheetOfItsOwn) {
    Profiel().SelecteerObject(nullptr, false);
    Profiel().SelecteerLocatie(nullptr, false);
    CTalvenorViewSingle view(*wereld->document, frame);
    view.resize(900, 700);
    view.show();
    view.OnActivateView();
    EXPECT_TRUE(view.IsLeeg());
    EXPECT_EQ(view.GetSchaalModus(), CTalvenorViewSingle::beginSchaalModus);
    EXPECT_EQ(wereld->document->GetEnkeleLocatieRoot(), nullptr);

    Profiel().SelecteerLocatie(&Punt(), false);
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_FALSE(view.IsLeeg());
    ASSERT_NE(wereld->document->GetEnkeleLocatieRoot(), nullptr);
    EXPECT_EQ(view.GetGetoondObject(), Punt().GetLocaties().GetAt(0));
    EXPECT_FALSE(wereld->document->GetEnkeleLocatieObjecten().empty());
    QApplication::processEvents();
    saveScreenshot(view, "talvenor_enkele_locatie");

    // A hint naming the location already shown keeps it on screen, unbuilt.
    const kzlClass_ProfielRoot* root = wereld->document->GetEnkeleLocatieRoot();
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_FALSE(view.IsLeeg());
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

TEST_F(EnkeleLocatieTest, ASelectionWhileTheTabIsHiddenWaitsForTheActivation) {
    Profiel().SelecteerLocatie(nullptr, false);
    CTalvenorViewSingle view(*wereld->document, frame);
    Profiel().SelecteerLocatie(&Punt(), false);
    view.OnUpdate(CTalvenorView::hintVerkennerSelectie);
    EXPECT_TRUE(view.IsLeeg());
    view.OnActivateView();
    EXPECT_FALSE(view.IsLeeg());
    wereld->document->RuimEnkeleLocatieOp();
}

TEST_F(EnkeleLocatieTest, TheThreeDimensionalViewDrawsTheProfileLineAndSelectsNothing) {
    // The sample's point near the origin, one point at negative coordinates and one beyond.
    kzlClass_Profiellijn& lijn = *Profiel().GetProfiellijn();
    kzlClass_ProfielLocatie& eerste = Punt();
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
        lijn.AddProfielLocatie(std::move(locatie));
    }
    CTalvenor3DView view(*wereld->document, frame);
    EXPECT_EQ(view.Locaties().size(), 3u);
    view.resize(900, 600);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalTekst);
    EXPECT_EQ(frame.panes[status_pane::wereldPositie], CTalvenor3DView::wereldTekst);
    const QImage beeld = view.grab().toImage();
    EXPECT_EQ(beeld.pixelColor(10, 2), QColor(Qt::black));
    saveScreenshot(view, "talvenor_3d_view");

    QMouseEvent beweging(QEvent::MouseMove, QPointF(100, 100), view.mapToGlobal(QPointF(100, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &beweging);
    EXPECT_EQ(frame.panes[status_pane::schaal], CTalvenor3DView::schaalBijBeweging);
    const kzlClass_Object* gekozen = Profiel().GetGeselecteerdObject();
    Klik(view);
    EXPECT_EQ(Profiel().GetGeselecteerdObject(), gekozen);
    EXPECT_TRUE(frame.hints.empty());
    auto& punten = lijn.GetProfielLocaties();
    while (punten.GetCount() > 1)
        punten.Release(punten.GetAt(punten.GetCount() - 1));
    eerste.SetPositie(plek.x, plek.y, maaiveld);
}

TEST_F(EnkeleLocatieTest, TheLocationMapViewSaysScaleAndPositionAreNotAvailable) {
    CTalvenorView profielView(*wereld->document, frame);
    profielView.OnUpdate(0);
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
    frame.view = &view;
    view.resize(1000, 700);
    view.show();
    view.OnInitialUpdate();
    view.OnUpdate(CTalvenorView::timerNieuwProfiel);
    view.OnTimer(CTalvenorView::timerNieuwProfiel);
    const auto& objecten = wereld->document->GetObjecten();
    ASSERT_FALSE(objecten.empty());
    const platform::Rect rect = objecten.front()->getBoundRect();
    view.Selecteer(view.HuidigeMapping().toDevice(rect.center()));
    ASSERT_FALSE(view.GetSelectie().GetSelectie().empty());
    ASSERT_NE(view.GetSelectie().GetHuidigObject(), nullptr);

    view.OnUpdate(CTalvenorView::timerLocatiekaart);
    EXPECT_TRUE(view.GetSelectie().GetSelectie().empty());
    EXPECT_EQ(view.GetSelectie().GetHuidigObject(), nullptr);
    EXPECT_EQ(view.GetSelectie().GetOuderObject(), nullptr);
    frame.view = nullptr;
}
