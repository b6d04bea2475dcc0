// Overlapping depth ranges drawn as a bars column: to <build>/demo/bars_column.png
// for review and through the DXF drawing target to <build>/demo/bars_column.dxf,
// which ezdxf must accept.
#include "plugins/columns/bars/tests/support/staven_fixture.h"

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

struct Drawing {
    Drawing() {
        for (const auto& pattern : column.legend.patronen) {
            pattern->SetBrush(static_cast<std::int32_t>(platform::HatchStyle::diagonalCross));
            pattern->SetAchtergrondkleur(platform::rgb(255, 230, 150));
        }
        column.legend.patronen[1]->SetAchtergrondkleur(platform::rgb(170, 200, 255));
        column.global.SetAchtergrondkleur(platform::rgb(240, 240, 240));
        column.component.setObj(kolom_weergave::set_tag::detailMode, nullptr);
        column.Refresh();
    }
    StavenFixture column{{{100, 1300}, {900, 2400}, {1300, 2000}, {2600, 3100}, {2900, 4700}}};
};

} // namespace

TEST(StavenTekenen, DrawsToPng) {
    static int argc = 1;
    static char name[] = "staven_tekenen";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    Drawing drawing;
    QImage image(300, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        dc.setWindowOrigin({750, 250});
        dc.setWindowExtent({2000, 5500});
        dc.setViewportExtent({300, -600});
        drawing.column.component.Draw(&dc, nullptr);
    }
    const std::filesystem::path file = DemoFolder() / "bars_column.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    // The first bar's fill shows in the first lane.
    EXPECT_NE(image.pixelColor(70, 100), QColor(Qt::white));
}

TEST(StavenTekenen, DrawsToDxfThatEzdxfReads) {
    Drawing drawing;
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "bars_column.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    drawing.column.component.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    drawing.column.component.Draw(&writer, nullptr);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {{"LINE", 5 * 4 + 4}, {"SOLID", 5 * 2}}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    // Five outlines of four sides and the column's four; a grey fill and a
    // background per bar, none for the column.
    EXPECT_EQ(counts.at("LINE"), 5 * 4 + 4);
    EXPECT_EQ(counts.at("SOLID"), 5 * 2);
}
