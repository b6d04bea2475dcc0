// Layers with the symbols of their legend units drawn as a symbols column: to
// <build>/demo/symbols_column.png for review and through the DXF drawing
// target to <build>/demo/symbols_column.dxf, which ezdxf must accept.
#include "plugins/columns/symbols/tests/support/symbolen_fixture.h"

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
        column.global.SetAchtergrondkleur(platform::rgb(250, 250, 235));
        column.Refresh();
        column.Laag(4).SetEenheidNaam(
            "GRIND VEEN GRIND VEEN GRIND VEEN GRIND VEEN GRIND VEEN GRIND VEEN", false);
        column.Laag(4).BouwSymbolen(&column.legend.engine);
    }
    // The third layer's row is pushed below its boundary: a separator with
    // a connector back to it.
    SymbolenFixture column{{{800, "GRIND=1"},
                            {850, "VEEN=1"},
                            {1000, "GRIND=1"},
                            {2500, "KLEI=1"},
                            {3600, "GRIND=1"},
                            {4500, "VEEN=1"}}};
};

} // namespace

TEST(SymbolenTekenen, DrawsToPng) {
    static int argc = 1;
    static char name[] = "symbolen_tekenen";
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
    const std::filesystem::path file = DemoFolder() / "symbols_column.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST(SymbolenTekenen, DrawsToDxfThatEzdxfReads) {
    Drawing drawing;
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "symbols_column.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    drawing.column.component.setObj(kolom_weergave::set_tag::dxfOn, nullptr);
    drawing.column.component.Draw(&writer, nullptr);
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    EXPECT_EQ(counts.at("TEXT"), 1 + 1 + 1 + 12 + 1);
    // The separator and its connector, and the column's outline.
    EXPECT_EQ(counts.at("LINE"), 2 + 4);
}
