// A cone-penetration test from a public GEF sample, imported through the
// Sondix template and drawn as cone resistance and friction ratio beside the
// depth scale: to <build>/demo/cpt_columns.png for review and through the DXF
// drawing target to <build>/demo/cpt_columns.dxf, which ezdxf must accept.
#include "plugins/columns/analog/analoge_kolom_component.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/templates/gef/sondering_lezer.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Y runs upwards, so depths are negative. The schaal member below spells out the same -21000;
// change both together, or the column rectangle and its scale no longer cover the same depth.
constexpr std::int32_t bottom = -21000;

// Every test gets its own import and its own columns, since googletest builds the fixture anew
// each time. The columns are handed pointers to schaal and the legend engine, which are declared
// before them and so are destroyed after them.
class CptDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"SONDERING", "SDS 3.2 SONDERINGCURVE"}) {
            auto definition = std::make_unique<kzlClass_Datadefinitie>();
            definition->SetNaam(name);
            definitions.Add(std::move(definition));
        }
        SilentTemplateUserInterface ui;
        SonderingLezer reader({std::string(SUITE_TEST_DATA_DIR) + "/cpt.gef"});
        ReadingFrame frame(&map, &definitions, reader);
        // A failed assertion leaves only SetUp, but googletest then skips the test body, so the
        // tests can count on one imported location.
        ASSERT_EQ(frame.Voer(ui), 0);
        ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
        kzlClass_Locatie& location = *map.GetLocaties().GetElements().front();
        // The analog column is never given the measurements directly; they reach it through this
        // engine, passed on below as legendEngine.
        legend.engine.SetKolomData(location.GetKolomDataLijst().GetElements().front());

        analog.GetDisplay().SetProfielSchaal(&schaal);
        analog.setBoundRect({0, 0, 5000, bottom});
        // One line per curve, with its fields split by tabs. CONUS takes LINKS and BOVEN, WRGT
        // takes RECHTS and ONDER, so one drawing exercises both sides and both scale positions.
        std::string curves = "CONUS\t1.5\tLINKS\t0\tONDERKANT\tBOVEN\t5\tArial;6;\tTRUE\tFALSE\n"
                             "WRGT\t0.2\tRECHTS\t0\tONDERKANT\tONDER\t2\tArial;6;\tFALSE\tFALSE\n";
        // The strings and numbers passed by address here are locals of SetUp, so a column may not
        // use those pointers once SetUp has returned.
        analog.setObj(kzlClass_AnalogeKolomWeergave::curveInstellingen, &curves);
        analog.setObj(kolom_weergave::set_tag::legendEngine, &legend.engine);
        std::int32_t reread = 1;
        // Comes after the bounds, settings and engine, because whatever this call sets off can
        // only work with what is already in place.
        analog.setObj(kolom_weergave::set_tag::status, &reread);

        scale.GetDisplay().SetProfielSchaal(&schaal);
        // The scale sticks out 1500 units on either side of the analog column, which spans 0 to
        // 5000.
        platform::Rect rect{-1500, 0, 6500, bottom};
        scale.setObj(kolom_weergave::set_tag::scaleRect, &rect);
        std::int32_t depth = 0;
        scale.setObj(kzlClass_YSchaalWeergave::hoogteOfDiepte, &depth);
        std::string unit = "m";
        scale.setObj(kzlClass_YSchaalWeergave::eenheidInstelling, &unit);
        scale.setObj(kolom_weergave::set_tag::status, nullptr);
    }

    // Both output tests draw through here, so the PNG and the DXF show the same content, with the
    // analog column on top of the scale.
    void Draw(platform::DeviceContext& dc) {
        scale.Draw(&dc, nullptr);
        analog.Draw(&dc, nullptr);
    }

    kzlClass_ObjectLijst<kzlClass_Datadefinitie> definitions{nullptr,
                                                             kzlClass_Datadefinitie::elementType};
    kzlClass_LocatieKaart map;
    RorudozFixture legend{kzlClass_DataCriteriumEenheid::waardeOrientatie,
                          {{"CONUS", "CONUS", "QC"}, {"WRGT", "WRGT", "RF"}}};
    LinearSchaal schaal{{0, 0, 5000, -21000}};
    AnalogeKolom analog;
    YSchaalKolomInterface scale;
};

// An existing folder is left as it is; a folder that cannot be made throws and so fails the test.
std::filesystem::path DemoFolder() {
    const std::filesystem::path folder = COLUMNS_DEMO_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST_F(CptDrawing, ReadsConeResistanceAndFrictionRatioFromTheSample) {
    ASSERT_EQ(analog.GetDisplay().GetCurves().GetCount(), 2u);
    const kzlClass_AnalogeReeks& conus = *analog.GetDisplay().ZoekCurve("CONUS");
    EXPECT_EQ(conus.GetEenheid(), "MPa");
    // The count belongs to the sample cpt.gef and changes when that file is replaced.
    EXPECT_EQ(conus.GetMetingen().size(), 1004u);
    EXPECT_GT(conus.GetHoogste(), 1.0);
    EXPECT_GE(conus.GetLaagste(), 0.0);
    EXPECT_EQ(analog.GetDisplay().ZoekCurve("WRGT")->GetEenheid(), "%");
}

TEST_F(CptDrawing, DrawsToPng) {
    // Qt keeps referring to argc and argv for as long as the application object lives, so all of
    // them are static.
    static int argc = 1;
    static char name[] = "cpt_drawing";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QImage image(520, 1300, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    {
        // The inner scope destroys the context, and with it the painting on the image, before the
        // image is saved.
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        // Both axes come to 20 units per pixel: 10400 / 520 and 26000 / 1300. The negative
        // viewport height turns Y around, so the top pixel row is 1500 and the column bottom at
        // -21000 lands on row (21000 + 1500) / 20 = 1125 of 1300.
        dc.setWindowOrigin({-2500, 1500});
        dc.setWindowExtent({10400, 26000});
        dc.setViewportExtent({520, -1300});
        Draw(dc);
    }
    const std::filesystem::path file = DemoFolder() / "cpt_columns.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    // Shows no more than that a file of some substance was written; no pixels are compared.
    EXPECT_GT(std::filesystem::file_size(file), 5000u);
}

TEST_F(CptDrawing, DrawsToDxfThatEzdxfReads) {
    // Declared before the writer that is constructed with it, so it is still there when the writer
    // is destroyed.
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "cpt_columns.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    // Both columns are switched before drawing starts. The switch cannot leak into the PNG test,
    // which has columns of its own.
    scale.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    analog.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    Draw(writer);
    // The file has to be on disk before the two independent readers open it.
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    // CONUS alone has 1004 measurements, so joining them point to point already takes 1003 lines.
    EXPECT_GT(counts.at("LINE"), 1000);
    EXPECT_GT(counts.at("TEXT"), 20);
}
