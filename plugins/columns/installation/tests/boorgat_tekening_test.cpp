// A monitoring well over 12 m drawn in detail for review: backfill of
// bentonite and gravel, a tube of blind pipe with a reducer down to its
// filter, and a second, narrower tube, to <build>/demo/boorgat_inrichting.png
// and through the DXF drawing target to <build>/demo/boorgat_inrichting.dxf,
// which ezdxf and libdxflib must accept.
#include "plugins/columns/installation/tests/support/boorgat_fixture.h"

#include "framework/dxf/dxf_reader.h"
#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::filesystem::path DemoFolder() {
    const std::filesystem::path folder = COLUMNS_DEMO_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

double Groep(const DxfEntity& entity, int code) {
    for (const DxfGroup& group : entity.groups)
        if (group.code == code)
            return group.real;
    return 0;
}

} // namespace

TEST(BoorgatTekening, DrawsTheInstallationToPng) {
    static int argc = 1;
    static char name[] = "boorgat_tekening";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    BoorgatKolom kolom;
    // Slots of 4 mm, as a profile template may set them, for the names.
    std::int32_t slot = 400;
    kolom.component.setObj(kolom_weergave::set_tag::widthSetting, &slot);
    kolom.component.setObj(kolom_weergave::set_tag::status, nullptr);
    // The whole column at 8 logical units a pixel, and the reducer at 2.
    const struct {
        const char* naam;
        QSize grootte;
        platform::Point oorsprong;
        platform::Size venster;
    } beelden[] = {{"boorgat_inrichting.png", {200, 1650}, {800, 400}, {1600, 13200}},
                   {"boorgat_verloop.png", {200, 800}, {1150, -4600}, {400, 1600}}};
    for (const auto& beeld : beelden) {
        QImage image(beeld.grootte, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            platform::PainterDeviceContext dc(image);
            dc.setMapMode(platform::MapMode::anisotropic);
            dc.setWindowOrigin(beeld.oorsprong);
            dc.setWindowExtent(beeld.venster);
            dc.setViewportExtent({beeld.grootte.width(), -beeld.grootte.height()});
            kolom.component.Draw(&dc, nullptr);
        }
        const std::filesystem::path file = DemoFolder() / beeld.naam;
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
        EXPECT_GT(std::filesystem::file_size(file), 3000u);
    }
}

TEST(BoorgatTekening, DrawsTheInstallationToDxfWithItsReducer) {
    BoorgatKolom kolom;
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "boorgat_inrichting.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    kolom.component.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    kolom.component.Draw(&writer, nullptr);
    ASSERT_TRUE(writer.Save());
    // The reducer's slanted sides are lines of the drawing.
    auto gelezen = dxf_open(file, DXF_READ);
    ASSERT_TRUE(gelezen);
    int schuin = 0;
    for (const auto& entity : dxf_read_entities(*gelezen)) {
        if (entity->kind == DXF_LINE && Groep(*entity, 10) != Groep(*entity, 11) &&
            Groep(*entity, 20) != Groep(*entity, 21))
            ++schuin;
    }
    EXPECT_EQ(schuin, 2);
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    EXPECT_GT(counts.at("LINE"), 20);
    EXPECT_EQ(counts.at("TEXT"), 2);
    EXPECT_GE(counts.at("SOLID"), 5);
    // No white fill reaches the drawing.
    for (const auto& call : measuring.callsOf(platform::DrawingCall::Kind::fillRect))
        EXPECT_NE(call.brush, platform::Brush::solid(platform::white));
}
