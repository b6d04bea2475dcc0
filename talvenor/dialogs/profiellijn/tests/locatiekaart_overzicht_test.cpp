// The location-map overview: its lists and its drawing on a recording
// device context.
#include <QListWidget>

#include <gtest/gtest.h>

#include "framework/kolom_data.h"
#include "platform/recording_device_context.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/locatiekaart_overzicht_dlg.h"
#include "talvenor/dialogs/profiellijn/locatiekaart_tekening.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

namespace {

using Kind = platform::DrawingCall::Kind;
// The expected device coordinates below follow from this size: the drawn area ends at 394 by 284,
// which leaves 6 units at the right and 16 at the bottom.
constexpr platform::Size vlak{400, 300};

class OverzichtTest : public platform::ui::testing::WidgetTest {
protected:
    OverzichtTest() { kaart.SetProfiellijn(&lijn); }
    // The points of the line refer to locations the map owns. The map is emptied here, while both
    // members still exist.
    ~OverzichtTest() override { kaart.Leegmaken(); }

    // The map takes ownership; the pointer returned stays usable until the map is emptied.
    // Coordinates are thousandths of a metre.
    kzlClass_Locatie* Locatie(const std::string& id, std::int32_t x, std::int32_t y) {
        auto locatie = std::make_unique<kzlClass_Locatie>();
        locatie->SetId(id);
        locatie->SetX(x);
        locatie->SetY(y);
        return kaart.AddLocatie(std::move(locatie));
    }
    kzlClass_ProfielLocatie* Punt(std::int32_t x, std::int32_t y,
                                  std::initializer_list<kzlClass_Locatie*> locaties) {
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        punt->SetPositie(x, y, 0);
        for (kzlClass_Locatie* locatie : locaties)
            punt->AddLocatie(locatie);
        // The count is taken before the point is added, so the first point gets number 1.
        punt->SetVolgnummer(static_cast<std::int32_t>(lijn.GetProfielLocaties().GetCount()) + 1);
        return lijn.AddProfielLocatie(std::move(punt));
    }
    // Keeps the calls whose pen had the given colour at the moment of drawing. This separates
    // shapes of the same kind, such as the circle of the current location from the others.
    static std::vector<platform::DrawingCall> Met(const std::vector<platform::DrawingCall>& calls,
                                                  platform::Colour kleur) {
        std::vector<platform::DrawingCall> gevonden;
        for (const auto& call : calls) {
            if (call.state.pen.colour == kleur)
                gevonden.push_back(call);
        }
        return gevonden;
    }
    static std::vector<std::string> Teksten(const QListWidget& lijst) {
        std::vector<std::string> teksten;
        for (int i = 0; i < lijst.count(); ++i)
            teksten.push_back(platform::ui::fromQString(lijst.item(i)->text()));
        return teksten;
    }

    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
};

TEST_F(OverzichtTest, AnEmptyLineDrawsTheAreaAxesAndLegendOnly) {
    platform::RecordingDeviceContext dc;
    // The two null pointers stand for no current point and no current location, and the empty
    // picture for no marker.
    TekenOverzicht(dc, vlak, {&lijn, nullptr, nullptr, {}, {}});
    ASSERT_EQ(dc.callsOf(Kind::fillSolidRect).size(), 1u);
    EXPECT_EQ(dc.callsOf(Kind::fillSolidRect)[0].rect, (platform::Rect{0, 0, 394, 284}));
    // These two are the axes; connections between points and locations would add to the count.
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 2u);
    EXPECT_TRUE(dc.callsOf(Kind::polyline).empty());
    EXPECT_TRUE(dc.callsOf(Kind::picture).empty());
    ASSERT_EQ(dc.callsOf(Kind::textOut).size(), 1u);
    EXPECT_EQ(dc.callsOf(Kind::textOut)[0].text, "     projectielocatie          locatie");
    // The square is 10 wide and the circle 6, both centred on y 284, the bottom edge of the filled
    // area: (279 + 289) / 2 and (281 + 287) / 2.
    EXPECT_EQ(dc.callsOf(Kind::rectangle)[0].rect, (platform::Rect{23, 279, 33, 289}));
    EXPECT_EQ(dc.callsOf(Kind::ellipse)[0].rect, (platform::Rect{150, 281, 156, 287}));
    EXPECT_EQ(dc.pen(), platform::Pen{}) << "the pen comes back";
}

TEST_F(OverzichtTest, DrawsTheLineItsPointsAndTheirLocations) {
    // D lies exactly on its point. V lies 500 metres lower in x and 400 metres higher in y than
    // the second point, so it also stretches the bounds.
    kzlClass_Locatie* dichtbij = Locatie("D", 1000000, 2000000);
    kzlClass_Locatie* ver = Locatie("V", 1500000, 2600000);
    Punt(1000000, 2000000, {dichtbij});
    kzlClass_ProfielLocatie* tweede = Punt(2000000, 2200000, {ver});
    platform::RecordingDeviceContext dc;
    platform::Picture icoon{platform::Picture::Format::png, {32, 32}, "x"};
    TekenOverzicht(dc, vlak, {&lijn, tweede, ver, icoon, {}});

    const auto lijnen = dc.callsOf(Kind::polyline);
    ASSERT_EQ(lijnen.size(), 1u);
    EXPECT_EQ(lijnen[0].state.pen.colour, locatiekaart_kleur::lijn);
    // The line is drawn in whole metres, the stored thousandths divided by 1000, and the mapping
    // turns these into device units.
    EXPECT_EQ(lijnen[0].points, (std::vector<platform::Point>{{1000, 2000}, {2000, 2200}}));
    // The bounds in whole metres fill the area between the margins.
    const platform::CoordinateMapping& kaartMapping = lijnen[0].state.mapping;
    // The lowest x and y land at the bottom left, 30 units in from the left edge and 30 above the
    // area's bottom edge at 284.
    EXPECT_EQ(kaartMapping.toDevice(platform::Point{1000, 2000}), (platform::Point{30, 254}));
    // An extent is the difference plus one: 2000 - 1000 + 1 = 1001 and 2600 - 2000 + 1 = 601. The
    // 2600 comes from V, so locations count for the bounds as well as points.
    EXPECT_EQ(kaartMapping.windowExtent(), (platform::Size{1001, 601}));

    // Only the location lying away from its point gets a grey line.
    const auto grijs = Met(dc.callsOf(Kind::lineTo), locatiekaart_kleur::verbinding);
    ASSERT_EQ(grijs.size(), 1u);
    // Unlike the polyline, the connection is recorded in device units, so the expected ends go
    // through the mapping first. It runs from the location to its point.
    EXPECT_EQ(grijs[0].points,
              (std::vector<platform::Point>{kaartMapping.toDevice(platform::Point{1500, 2600}),
                                            kaartMapping.toDevice(platform::Point{2000, 2200})}));
    const auto vierkanten = Met(dc.callsOf(Kind::rectangle), locatiekaart_kleur::profielLocatie);
    // A square of 10 units around the first point at (30, 254), five to each side.
    EXPECT_EQ(vierkanten[0].rect, (platform::Rect{25, 249, 35, 259}));
    // The line has only two points; the legend, as the empty drawing shows, has a square too.
    EXPECT_EQ(Met(dc.callsOf(Kind::rectangle), locatiekaart_kleur::profielLocatie).size(), 3u);
    EXPECT_EQ(Met(dc.callsOf(Kind::ellipse), locatiekaart_kleur::huidigeLocatie).size(), 1u);
    EXPECT_EQ(Met(dc.callsOf(Kind::ellipse), locatiekaart_kleur::locatie).size(), 2u);

    std::vector<std::string> labels;
    for (const auto& call : dc.callsOf(Kind::textOut))
        labels.push_back(call.text);
    EXPECT_EQ(labels[0], "1. (1,2)");
    // The y of 2200000 is 2.2 kilometres and reads 2.
    EXPECT_EQ(labels[1], "2. (2,2)");

    // The marker stands on the current location.
    const auto markering = dc.callsOf(Kind::picture);
    ASSERT_EQ(markering.size(), 1u);
    const platform::Point plek = kaartMapping.toDevice(platform::Point{1500, 2600});
    // The picture's bottom left corner stands on the location, so it extends its full 32 units
    // upwards and to the right.
    EXPECT_EQ(markering[0].rect, (platform::Rect{plek.x, plek.y - 32, plek.x + 32, plek.y}));
}

// A label gives the number and the position in whole kilometres, truncated
// toward zero: a point a few metres from the origin reads "(0,0)".
TEST_F(OverzichtTest, LabelsGiveTheNumberAndWholeKilometres) {
    struct Geval {
        std::int32_t nummer, x, y;
        const char* label;
    };
    // The third case tells truncation from rounding, as 999999 gives 0. The last tells it from
    // rounding down: -1500000 gives -1 and not -2, and -999999 gives 0.
    const Geval gevallen[] = {
        {1, 12000, 68000, "1. (0,0)"},
        {2, 155012000, 463068000, "2. (155,463)"},
        {3, 999999, 1000000, "3. (0,1)"},
        {12, -1500000, -999999, "12. (-1,0)"},
    };
    for (const Geval& geval : gevallen) {
        // A line of its own for each case keeps the earlier points out of the drawing, so the
        // texts are just one label and the legend.
        kzlClass_Profiellijn eigen;
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        punt->SetPositie(geval.x, geval.y, 0);
        punt->SetVolgnummer(geval.nummer);
        eigen.AddProfielLocatie(std::move(punt));
        platform::RecordingDeviceContext dc;
        TekenOverzicht(dc, vlak, {&eigen, nullptr, nullptr, {}, {}});
        const auto teksten = dc.callsOf(Kind::textOut);
        ASSERT_EQ(teksten.size(), 2u) << geval.label;
        EXPECT_EQ(teksten[0].text, geval.label);
    }
}

TEST_F(OverzichtTest, OneSharedXGivesAOneMetreExtent) {
    Punt(5000, 1000, {});
    Punt(5000, 9000, {});
    platform::RecordingDeviceContext dc;
    TekenOverzicht(dc, vlak, {&lijn, nullptr, nullptr, {}, {}});
    const auto lijnen = dc.callsOf(Kind::polyline);
    ASSERT_EQ(lijnen.size(), 1u);
    // Both points have x 5, so the width is 5 - 5 + 1 = 1. Without the added one it would be zero
    // and could not be scaled. The height is 9 - 1 + 1 = 9.
    EXPECT_EQ(lijnen[0].state.mapping.windowExtent(), (platform::Size{1, 9}));
}

TEST_F(OverzichtTest, ListsFollowTheChosenObjects) {
    // The y lies 110 thousandths below a whole metre. The list is expected to read 463067, so the
    // metres are truncated and not rounded.
    kzlClass_Locatie* a = Locatie("A", 155012345, 463067890);
    kzlClass_Locatie* b = Locatie("B", 155001000, 463002000);
    // ZAND is added first and KLEI second, the reverse of the order the list should show.
    for (const char* naam : {"ZAND", "KLEI"}) {
        auto kolom = std::make_unique<kzlClass_KolomData>();
        kolom->SetNaam(naam);
        a->AddKolomGroepTekst(std::move(kolom), "");
    }
    Punt(155012000, 463068000, {a, b});
    Punt(155000000, 463000000, {});

    dlg_LocatiekaartOverzicht dlg;
    dlg.SetLocatiekaart(&kaart);
    dlg.OnInitDialog();
    EXPECT_EQ(Teksten(dlg.GetProfielLocaties()),
              (std::vector<std::string>{"1 (155012 , 463068)", "2 (155000 , 463000)"}));
    EXPECT_EQ(Teksten(dlg.GetLocaties()),
              (std::vector<std::string>{"A (155012 , 463067)", "B (155001 , 463002)"}));
    EXPECT_EQ(Teksten(dlg.GetKolomData()), (std::vector<std::string>{"KLEI (*)", "ZAND (*)"}));
    // The current column data is compared with the first entry in the location's own list, not
    // with the first of the sorted rows.
    EXPECT_EQ(dlg.GetHuidigeKolomData(), a->GetKolomDataLijst().GetAt(0));
    EXPECT_EQ(dlg.GetOverzicht().huidigeLocatie, a);
    dlg.resize(760, 560);
    dlg.show();
    saveScreenshot(dlg, "locatiekaart_overzicht");

    dlg.GetLocaties().setCurrentRow(1);
    EXPECT_EQ(dlg.GetOverzicht().huidigeLocatie, b);
    // B has no column data, so the names of A must be gone.
    EXPECT_EQ(dlg.GetKolomData().count(), 0);

    // Without locations the marker goes to the profile location itself.
    dlg.GetProfielLocaties().setCurrentRow(1);
    EXPECT_EQ(dlg.GetLocaties().count(), 0);
    // The current location has to be reset here, or the drawing would go on marking B, which does
    // not belong to this point.
    EXPECT_EQ(dlg.GetOverzicht().huidigeLocatie, nullptr);
    EXPECT_EQ(dlg.GetOverzicht().huidigPunt, lijn.GetProfielLocaties().GetAt(1));
}

} // namespace
