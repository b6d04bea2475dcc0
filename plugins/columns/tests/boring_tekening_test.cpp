// Borehole B38E0123 of the Delvo3 sample description (the method in
// data/methods, its sample XML in delvo3/model/tests/data) drawn as Talvenor
// draws a borehole: its lithology keyed by the SBB5_DIRECT rule in an SBB5
// and a NEN 5104 layers column, and its descriptions in a text column; to
// <build>/demo/boring.png for review and through the DXF drawing target to
// <build>/demo/boring.dxf, which ezdxf must accept.
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"
#include "plugins/columns/layers/lagen_kolom_component.h"
#include "plugins/columns/text/tekst_kolom_component.h"

#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/components/component_loader.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/data_template.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datarepresentatie.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace set_tag = kolom_weergave::set_tag;

// 1:50 below ground level at 0: depths in millimetres, paper in 0.01 mm.
class Schaal : public ProfielSchaal {
public:
    // Paper y falls as depth grows: 800 mm becomes -1600, and PapierNaarDiepte turns -1600 back
    // into 800.
    std::int32_t DiepteNaarPapier(std::int32_t diepte) const override { return -2 * diepte; }
    // Integer division drops the half of an odd paper value, so -7 gives 3; values made by
    // DiepteNaarPapier are even and come back exactly.
    std::int32_t PapierNaarDiepte(std::int32_t py) const override { return -py / 2; }
    // The height of 7000 is 3500 mm at this scale, just the base of the deepest layer.
    platform::Rect Tekengebied() const override { return {0, 0, 12000, -7000}; }
};

// The pattern components are found by these names in the registry that SetUp installs, so that has
// to happen before a DirecteLegenda is made.
constexpr const char* sbb5ProgId = "Var5Ozizeze.WeergavePatroon.1";
constexpr const char* nenProgId = "DER5104AdiduviDazovizev.WeergavePatroon.1";

// The borehole's layers: base depth (mm) and the layer as the XML import
// writes it (soil type, admixtures, sand median, colour).
const std::vector<std::pair<std::int32_t, std::string>> lagen = {
    {800, "GD=Z BH=H3 BK=K1 ZMK=ZMF KLEUR=BR"},
    {3500, "GD=V BH=H1 KLEUR=BR"},
};

// A legend whose one unit sends every text to the SBB5_DIRECT rule, drawn by
// the pattern component of the ProgID.
struct DirecteLegenda {
    explicit DirecteLegenda(const char* progId)
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{sbb5Direct, "1", sbb5Direct}}),
          patroon(true, progId) {
        // The unit display keeps the address of this object's own pattern, so a DirecteLegenda
        // must stay where it was built; the fixture therefore holds each one through a pointer.
        legend.rorudoz.GetEenheidWeergaven().GetElements().front()->SetWeergavePatroon(&patroon);
        legend.data.SetKolomKopTekst("BNR=B38E0123 MV=1.25");
        for (const auto& [code, text] : lagen) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
    }
    RorudozFixture legend;
    kzlClass_WeergavePatroon patroon;
};

// Sets up any of the column types in the order they need: scale, rectangle, width and engine
// first, then the status call that refreshes from them. A refresh before the engine is set would
// have no layers to read.
template <class Component>
void Zet(Component& kolom, kzlClass_RorudozEngine& engine, const Schaal& schaal, std::int32_t left,
         std::int32_t width) {
    kolom.GetDisplay().SetProfielSchaal(&schaal);
    kolom.setBoundRect({left, 0, left + width, -7000});
    kolom.setObj(set_tag::detailMode, nullptr);
    kolom.setObj(set_tag::widthSetting, &width);
    kolom.setObj(set_tag::legendEngine, &engine);
    std::int32_t herlees = 1;
    kolom.setObj(set_tag::status, &herlees);
    // Given a second time because the first call came before the refresh, when the column had no
    // entries to place.
    kolom.setBoundRect({left, 0, left + width, -7000});
}

// The definition's representation "Lithologie": soil type, sand median and admixtures.
void MaakDefinitie(kzlClass_Datadefinitie& definitie) {
    definitie.SetNaam("BORING");
    auto representatie = std::make_unique<kzlClass_Datarepresentatie>();
    representatie->SetNaam("Lithologie");
    auto dataTemplate = std::make_unique<kzlClass_DataTemplate>();
    dataTemplate->SetVoorwaarde("1");
    // Fields a layer lacks leave nothing behind: "GD=V BH=H1 KLEUR=BR" has no ZMK or BK and
    // becomes "GD: V, BH: H1, KLEUR: BR".
    dataTemplate->SetTemplate("%GD+ %ZMK+ %BH+ %BK+ %KLEUR+");
    representatie->AddDataTemplate(std::move(dataTemplate));
    definitie.AddDataRepresentatie(std::move(representatie));
}

// Both legends hold the same two layers and differ only in the pattern component that draws them.
// The text column shares the engine of the SBB5 legend, so the data definition is attached to that
// one alone.
class BoringTekening : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(COLUMN_PLUGIN_REGISTRY);
        sbb5 = std::make_unique<DirecteLegenda>(sbb5ProgId);
        MaakDefinitie(definitie);
        sbb5->legend.data.SetDatadefinitie(&definitie);
        // Links the data definition to its representation by name, with a tab between them. It is
        // set before Zet refreshes the column, so that the texts are made with the template.
        std::string koppelingen = "boring\tLithologie";
        tekstKolom.setObj(kzlClass_TekstKolomWeergave::koppelingenInstelling, &koppelingen);
        nen = std::make_unique<DirecteLegenda>(nenProgId);
        // Stops here if a component was not found in the registry, instead of letting the later
        // tests fail on keys or drawings.
        ASSERT_TRUE(sbb5->patroon.HeeftComponent());
        ASSERT_TRUE(nen->patroon.HeeftComponent());
        Zet(sbb5Kolom, sbb5->legend.engine, schaal, 0, 2000);
        Zet(nenKolom, nen->legend.engine, schaal, 2500, 2000);
        Zet(tekstKolom, sbb5->legend.engine, schaal, 5000, 7000);
        for (LagenKolom* kolom : {&sbb5Kolom, &nenKolom}) {
            std::int32_t nummers = 1;
            kolom->setObj(kzlClass_LagenKolomWeergave::volgnummersInstelling, &nummers);
        }
    }

    // The painter and the DXF writer are both device contexts, so the image and the DXF drawing
    // come from the same calls.
    void Draw(platform::DeviceContext& dc) {
        for (IKolomWeergave* kolom :
             std::initializer_list<IKolomWeergave*>{&sbb5Kolom, &nenKolom, &tekstKolom})
            kolom->Draw(&dc, nullptr);
    }

    // Members are destroyed in reverse order, so the columns go first, while the scale, definition
    // and legends they point to still exist. Keep the columns last.
    Schaal schaal;
    kzlClass_Datadefinitie definitie;
    std::unique_ptr<DirecteLegenda> sbb5;
    std::unique_ptr<DirecteLegenda> nen;
    LagenKolom sbb5Kolom;
    LagenKolom nenKolom;
    TekstKolom tekstKolom;
};

std::filesystem::path DemoFolder() {
    const std::filesystem::path folder = COLUMNS_DEMO_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST_F(BoringTekening, KeysTheLayersFromTheirOwnFields) {
    const auto& layers = sbb5Kolom.GetDisplay().GetLagen();
    ASSERT_EQ(layers.GetCount(), 2u);
    // The key joins soil type, admixtures and sand median: Z, H3, K1 and ZMF give Zh3k1_ZMF. The
    // colour has no part in it, and without a median the underscore is absent too, as in Vh1.
    EXPECT_EQ(layers.GetAt(0)->GetSleutel(), "Zh3k1_ZMF");
    EXPECT_EQ(layers.GetAt(1)->GetSleutel(), "Vh1");
    EXPECT_TRUE(layers.GetAt(0)->IsDirect());
    EXPECT_EQ(layers.GetAt(0)->GetWeergavePatroon(), &sbb5->patroon);
    // The layer runs from 800 to 3500 mm, which at two units per millimetre is -1600 to -7000.
    EXPECT_EQ(layers.GetAt(1)->getBoundRect(), (platform::Rect{0, -1600, 2000, -7000}));
    ASSERT_EQ(tekstKolom.GetDisplay().GetLagen().GetCount(), 2u);
    EXPECT_EQ(tekstKolom.GetDisplay().GetLagen().GetAt(1)->GetTekst(), "GD: V, BH: H1, KLEUR: BR");
}

TEST_F(BoringTekening, DrawsToAnImageForReview) {
    // Qt needs an application object to draw text and keeps references to argc and argv, so all of
    // them are static and outlive the test body.
    static int argc = 1;
    static char name[] = "boring_tekening";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QImage image(660, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The braces end the painter before the image is saved.
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        // The window maps 20 units to a pixel both ways, and the negative viewport height makes y
        // point up. The columns, 0 to 12000 by 0 to -7000, land on pixels 25 to 625 by 15 to 365,
        // inside the image with a margin.
        dc.setWindowOrigin({-500, 300});
        dc.setWindowExtent({13200, 8000});
        dc.setViewportExtent({660, -400});
        Draw(dc);
    }
    const std::filesystem::path file = DemoFolder() / "boring.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    // Only shows that the image is not practically empty; whether it looks right is left to the
    // eye.
    EXPECT_GT(std::filesystem::file_size(file), 3000u);
}

TEST_F(BoringTekening, DrawsToDxfThatEzdxfReads) {
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "boring.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    // Each column is told it draws to DXF before Draw runs.
    for (IKolomWeergave* kolom :
         std::initializer_list<IKolomWeergave*>{&sbb5Kolom, &nenKolom, &tekstKolom})
        kolom->setObj(set_tag::dxfOn, nullptr);
    Draw(writer);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    // Lower bounds, since the number of lines depends on how the pattern components fill the
    // layers.
    EXPECT_GT(counts.at("LINE"), 20);
    EXPECT_GE(counts.at("TEXT"), 4);
}
