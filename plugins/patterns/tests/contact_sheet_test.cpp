// Every SBB5, NEN 5104 and special symbol on one sheet: rendered offscreen
// into <build>/demo/pattern_symbols.png for review, and written through the
// DXF drawing target into <build>/demo/pattern_symbols.dxf, which an
// independent reader must accept.
#include "plugins/patterns/nen5104/nen5104_pattern.h"
#include "plugins/patterns/sbb5/sbb5_pattern.h"

#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int cellSize = 2000; // 20 mm
// The pitch exceeds the cell size by 400 across and 600 down; the caption, 250 high and starting
// 30 below its cell, fits in the gap between rows.
constexpr int cellPitchX = 2400;
constexpr int cellPitchY = 2600;
constexpr int columns = 10;
constexpr int dotsPerInch = 150;

struct Entry {
    enum class Plugin { sbb5, nen5104 } plugin;
    std::string key;
};

// The order fixes each entry's place on the sheet, and the coal check in the offscreen test counts
// on it.
std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const char* key :
         {"G",       "G_GFN", "G_GZG", "G_GMG", "Z",   "Z_ZUF", "Z_ZZF", "Z_ZMF",   "Z_ZMG",
          "Z_ZZG",   "Z_ZUG", "S",     "H",     "V",   "HO",    "K",     "L",       "SHE",
          "BRK",     "DET",   "DY",    "GY",    "GCZ", "GOZ",   "XYZ",   "Zs1h2g3", "Zs2g1",
          "Zs3h3gx", "Ks1h1", "Kk3",   "Kz2kx", "Zs4", "Kz1km", "Lh2"}) {
        entries.push_back({Entry::Plugin::sbb5, key});
    }
    for (const char* key :
         {"BLK", "KEI", "STN", "DIA", "SLU", "DOP", "MFE", "MKA", "OER", "SID", "BGR", "BRE",
          "CON", "DOL", "GES", "GIP", "KAS", "KLS", "KWA", "KWS", "KZS", "LEI", "MER", "SHA",
          "SPT", "SIS", "STI", "STK", "STZ", "TRA", "VUS", "ZNS", "GM",  "NBE"}) {
        entries.push_back({Entry::Plugin::sbb5, key});
    }
    for (const char* key : {"G", "Z", "L", "K", "V", "SHE", "GCZ", "DY", "BRK", "Zs1h2", "Kz3g2",
                            "Gs4", "Vk1x", "KWA", "KWS"}) {
        entries.push_back({Entry::Plugin::nen5104, key});
    }
    return entries;
}

// Draws the whole sheet; with dxf set every pattern draws through the DXF target.
void DrawSheet(platform::DeviceContext& dc, bool dxf) {
    dc.setBackgroundMode(platform::BackgroundMode::transparent);
    platform::LogicalFont label;
    label.height = 250;
    label.weight = platform::LogicalFont::normalWeight;
    label.setFaceName("Arial");
    const std::vector<Entry> entries = Entries();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        // Entries fill the sheet row by row from the top left, and y goes negative because it
        // grows upwards. Entry 61 is column 1, row 6: x = 200 + 2400 = 2600, y = -200 - 15600 =
        // -15800.
        const int x = 200 + cellPitchX * static_cast<int>(n % columns);
        const int y = -200 - cellPitchY * static_cast<int>(n / columns);
        const platform::Rect cell{x, y, x + cellSize, y - cellSize};
        // Selected again for each entry, so the frame does not depend on what the previous pattern
        // left selected; the null brush keeps its inside empty.
        dc.selectPen({platform::PenStyle::solid, 1, platform::black});
        dc.selectStockObject(platform::stock::nullBrush);
        dc.rectangle(cell);
        const Entry& entry = entries[n];
        if (entry.plugin == Entry::Plugin::sbb5) {
            kzlClass_Sbb5Patroon pattern;
            // The seed is fixed and each pattern gets its own generator, so a cell's scatter does
            // not depend on the entries drawn before it.
            pattern.SetRandomSource([seed = 7u]() mutable {
                seed = seed * 1103515245u + 12345u;
                return static_cast<int>((seed >> 16) & 0x7FFF);
            });
            // The rectangle goes in before the key: an SBB5 pattern may keep the layout it had
            // when its rectangle changes after the key, as the plugin tests check with BLK.
            pattern.SetRect(cell);
            pattern.SetKey(entry.key);
            pattern.SetDXF(dxf);
            pattern.DrawPattern(&dc);
        } else {
            kzlClass_NEN5104Patroon pattern;
            pattern.SetRect(cell);
            pattern.SetKey(entry.key);
            pattern.SetDXF(dxf);
            pattern.DrawPattern(&dc);
        }
        // The previous font is put back after the caption, so the label font does not leak into
        // the next pattern.
        const platform::LogicalFont previous = dc.selectFont(label);
        const std::string caption =
            (entry.plugin == Entry::Plugin::sbb5 ? "SBB5 " : "NEN ") + entry.key;
        dc.textOut({x, y - cellSize - 30}, caption);
        dc.selectFont(previous);
    }
}

std::filesystem::path DemoFolder() {
    const std::filesystem::path folder = PATTERN_DEMO_DIR;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TEST(PatternContactSheet, RendersEverySymbolOffscreen) {
    // QGuiApplication keeps references to argc and argv, so they must live as long as the static
    // application itself.
    static int argc = 1;
    static char name[] = "contact_sheet";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);

    // Rounds up so that a part-filled last row counts: 83 entries give (83 + 9) / 10 = 9 rows.
    const int rows = static_cast<int>((Entries().size() + columns - 1) / columns);
    const int widthPixels = (200 + cellPitchX * columns) * dotsPerInch / 2540;
    const int heightPixels = (200 + cellPitchY * rows) * dotsPerInch / 2540;
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The context lives only in this block, so it is gone before the image is saved.
        platform::PainterDeviceContext dc(image);
        dc.setMapMode(platform::MapMode::anisotropic);
        dc.setWindowExtent({2540, 2540});
        // 2540 units, an inch in hundredths of a millimetre, map to 150 pixels. The negative
        // height turns the y axis upwards, which brings the sheet's negative y values onto the
        // image.
        dc.setViewportExtent({dotsPerInch, -dotsPerInch});
        DrawSheet(dc, false);
    }
    const std::filesystem::path file = DemoFolder() / "pattern_symbols.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    // The middle of the coal cell (STK, entry 34 + 27) is black.
    const int coal = 34 + 27;
    // Entry 61 is column 1, row 6: cx = 3600 * 150 / 2540 = 212 and cy = 16800 * 150 / 2540 = 992.
    // Here y counts downwards, as pixel rows do. A key inserted before STK moves the cell.
    const int cx = (200 + cellPitchX * (coal % columns) + cellSize / 2) * dotsPerInch / 2540;
    const int cy = (200 + cellPitchY * (coal / columns) + cellSize / 2) * dotsPerInch / 2540;
    EXPECT_EQ(image.pixelColor(cx, cy), QColor(0, 0, 0));
}

TEST(PatternContactSheet, WritesTheSameSheetAsDxfThatEzdxfAccepts) {
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path file = DemoFolder() / "pattern_symbols.dxf";
    kzlClass_DXFWriter writer(file.string(), measuring);
    DrawSheet(writer, true);
    ASSERT_TRUE(writer.Save());
    EXPECT_GT(writer.GetEntityCount(), 1000u);
    EXPECT_EQ(independent_readers::ezdxfCheck(file, {}), 0);
    const auto counts = independent_readers::dxflibCounts(file);
    EXPECT_GT(counts.at("LINE"), 1000);
    // The 83 captions, one textOut call each, fall short of 100, so letters from the patterns
    // themselves must arrive as text too.
    EXPECT_GT(counts.at("TEXT"), 100);
}
