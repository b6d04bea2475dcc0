/*
 * Tests the drawing and storing of a column header and a layer by checking recorded calls instead
 * of pixels. A RecordingDeviceContext keeps the calls made on it, and a test filters them by kind
 * to check number, order, rectangles and colours. LayerDrawing is the setup the layer drawing
 * tests share, varied by detail mode, first layer and column bottom. The archive test edits the
 * bytes of a stored record to get an older form, and the DXF test reads back the file it saved.
 * Rectangles are left, top, right, bottom, with y growing upwards.
 */
#include "plugins/columns/common/kopgegevens_weergave.h"
#include "plugins/columns/common/laag_weergave.h"

#include "framework/dxf/dxf_layout.h"
#include "framework/dxf/dxf_reader.h"
#include "framework/dxf_writer.h"
#include "framework/framework_services.h"
#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

using Kind = platform::DrawingCall::Kind;

namespace {

std::filesystem::path TempDxf(const char* name) {
    return std::filesystem::temp_directory_path() / name;
}

} // namespace

TEST(KopgegevensWeergave, ShowsTheBoreholeNumberAlsoAsTheLastItem) {
    // In the second row the number ends the text, with no space after it. Without a BNR item the
    // text stays empty.
    const struct {
        const char* header;
        const char* text;
    } rows[] = {
        {"BNR=B12 X=1", "B12"},
        {"X=1 BNR=B12", "B12"},
        {"X=1", ""},
    };
    for (const auto& row : rows) {
        kzlClass_KolomData data;
        data.SetKolomKopTekst(row.header);
        kzlClass_KopgegevensWeergave header;
        header.setKolomData(&data);
        header.UpdateTekst();
        EXPECT_EQ(header.GetTekst(), row.text) << row.header;
    }
}

TEST(KopgegevensWeergave, DrawsItsTextAtTheTopLeftAndLogsAMissingPattern) {
    kzlClass_KolomData data;
    data.SetKolomKopTekst("BNR=S1");
    kzlClass_KopgegevensWeergave header;
    header.setKolomData(&data);
    header.UpdateTekst();
    header.setBoundRect({100, 500, 900, 300});
    kzlClass_WeergavePatroon global(false, "");
    // The header is switched to the global pattern and that pattern is then taken away, so Draw
    // finds null in global mode. The text must still appear, with one line logged.
    header.AttachGlobalPatern(&global);
    header.setPaternToGlobal();
    header.AttachGlobalPatern(nullptr);
    std::vector<std::string> log;
    FrameworkServices services;
    services.drawingLog = [&log](const std::string& line) { log.push_back(line); };
    header.SetFrameworkServices(&services);
    platform::RecordingDeviceContext dc;
    header.Draw(&dc, nullptr);
    const auto texts = dc.callsOf(Kind::textOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "S1");
    EXPECT_EQ(texts[0].points.front(), (platform::Point{100, 500}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("kzlClass_KopgegevensWeergave::Draw is de pointer naar globale"),
              std::string::npos);
}

TEST(LaagWeergave, StoresItsRecordAndReadsOldRecordsWithDefaultBoundaries) {
    kzlClass_LaagWeergave layer;
    layer.SetTekst("GD=K", true);
    layer.SetSleutel("Ks1", true);
    // Style 3 and thickness 20 differ from the defaults of 1, so finding them in the loaded layer
    // proves they were stored.
    layer.SetGrensStijl(3);
    layer.SetGrensDikte(20);
    layer.SetCode(1500);
    platform::Archive out = platform::Archive::storeToBuffer();
    layer.Serialize(out);
    kzlClass_LaagWeergave loaded;
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    loaded.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(loaded.GetSleutel(), "Ks1");
    EXPECT_EQ(loaded.GetGemetenTekst(), "GD=K");
    EXPECT_EQ(loaded.GetCode(), 1500);
    EXPECT_EQ(loaded.GetGrensStijl(), 3);
    EXPECT_EQ(loaded.GetGrensDikte(), 20);

    // The same record without the version text ends before the boundaries.
    platform::Archive::Bytes bytes = out.buffer();
    const std::string versioned = "Ks1\tVERSION=1";
    const auto at = std::search(bytes.begin(), bytes.end(), versioned.begin(), versioned.end());
    // A failed search would make the edits below write and erase outside the text.
    ASSERT_NE(at, bytes.end());
    *(at - 1) = 3;
    // The byte before the text is its length. Set to 3 it covers just "Ks1", so the 10 characters
    // of tab and version text have to go.
    bytes.erase(at + 3, at + static_cast<long>(versioned.size()));
    // The last 8 bytes are the two 32-bit boundary fields, style and thickness.
    bytes.resize(bytes.size() - 8);
    kzlClass_LaagWeergave old;
    // 4 is neither the default 1 nor the stored 3, so finding it after the read shows that an old
    // record leaves the style alone.
    old.SetGrensStijl(4);
    platform::Archive oldIn = platform::Archive::loadFromBuffer(bytes);
    old.Serialize(oldIn);
    EXPECT_EQ(oldIn.remaining(), 0u);
    EXPECT_EQ(old.GetSleutel(), "Ks1");
    EXPECT_EQ(old.GetGrensStijl(), 4);
}

namespace {

// A layer from 1000 down to a lower edge of 200, in a column reaching to -3000, so nothing is cut
// off. The layer holds a plain pointer to pattern: pattern is declared first and so outlives it,
// but a copy of this struct would still point to the pattern of the first.
struct LayerDrawing {
    explicit LayerDrawing(bool detail) {
        pattern.SetBrush(static_cast<std::int32_t>(platform::HatchStyle::cross));
        pattern.SetAchtergrondkleur(platform::rgb(255, 255, 0));
        layer.setBoundRect({0, 1000, 800, 0});
        layer.SetWeergavePatroon(&pattern);
        layer.SetDetailModus(detail);
    }
    void Draw(platform::DeviceContext& dc, bool first = false) {
        layer.Draw(&dc, nullptr, {0, 2000, 800, -3000}, 200, first);
    }
    kzlClass_WeergavePatroon pattern{false, "K"};
    kzlClass_LaagWeergave layer;
};

} // namespace

TEST(LaagWeergave, FillsWhiteDrawsItsPatternInDetailAndItsLines) {
    LayerDrawing drawing(true);
    platform::RecordingDeviceContext dc;
    drawing.Draw(dc);
    const auto fills = dc.callsOf(Kind::fillRect);
    // The white fill comes first, as it would cover the hatch if drawn later. Its bottom is the
    // lower edge 200, not the 0 of the layer's bounding rectangle.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].rect, (platform::Rect{0, 1000, 800, 200}));
    EXPECT_EQ(fills[0].brush.colour, platform::white);
    EXPECT_EQ(fills[1].brush.style, platform::BrushStyle::hatched);
    const auto solids = dc.callsOf(Kind::fillSolidRect);
    // The pattern's background colour goes out as a solid fill of its own, apart from the hatch.
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0].colour, platform::rgb(255, 255, 0));
    const auto lines = dc.callsOf(Kind::lineTo);
    // The boundary on top is drawn first, then the right side; the third line is only counted.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{0, 1000}, {800, 1000}}));
    EXPECT_EQ(lines[1].points, (std::vector<platform::Point>{{800, 1000}, {800, 200}}));
}

TEST(LaagWeergave, DraftShowsOnlyFillAndLinesAndTheFirstLayerNoBoundary) {
    LayerDrawing drawing(false);
    platform::RecordingDeviceContext dc;
    drawing.Draw(dc, true);
    EXPECT_EQ(dc.callsOf(Kind::fillRect).size(), 1u);
    EXPECT_TRUE(dc.callsOf(Kind::fillSolidRect).empty());
    // One fewer than in the detail test, since first is true here and the top boundary falls away.
    EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), 2u);
}

TEST(LaagWeergave, IsCutOffAtTheColumnBottomAndHiddenDrawsNothing) {
    LayerDrawing drawing(false);
    platform::RecordingDeviceContext dc;
    drawing.layer.Draw(&dc, nullptr, {0, 2000, 800, 500}, 200, true);
    // With y growing upwards the column bottom 500 lies above the lower edge 200, so the fill
    // stops at 500.
    EXPECT_EQ(dc.callsOf(Kind::fillRect)[0].rect.bottom, 500);
    // Drops the calls of the first drawing, which would otherwise fail the check for an empty
    // recording.
    dc.clear();
    drawing.layer.SetVerborgen(true);
    drawing.Draw(dc);
    EXPECT_TRUE(dc.calls().empty());
}

TEST(LaagWeergave, ToDxfRecordsTheBackgroundAndLinesButNoWhiteFill) {
    LayerDrawing drawing(true);
    platform::RecordingDeviceContext measuring;
    const std::filesystem::path path = TempDxf("columns_layer.dxf");
    // The writer is itself a device context and takes measuring as a second one. The checks below
    // read both: the entities in the saved file and the calls that reached measuring.
    kzlClass_DXFWriter writer(path.string(), measuring);
    drawing.layer.SetDXF(true);
    drawing.Draw(writer);
    ASSERT_TRUE(writer.Save());
    auto file = dxf_open(path, DXF_READ);
    ASSERT_TRUE(file);
    std::map<std::uint32_t, int> kinds;
    for (const auto& entity : dxf_read_entities(*file))
        ++kinds[entity->kind];
    // The one solid is the pattern's background colour; the lines are the same three as on a plain
    // context.
    EXPECT_EQ(kinds[DXF_SOLID], 1);
    EXPECT_EQ(kinds[DXF_LINE], 3);
    // The hatch reaches only the measuring context; the white fill nothing.
    const auto fills = measuring.callsOf(Kind::fillRect);
    // One fill instead of the two on a plain context: with SetDXF(true) the white one is left out.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.style, platform::BrushStyle::hatched);
}
