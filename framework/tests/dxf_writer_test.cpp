/*
 * Tests a writer that passes drawing calls on to a device context and records them as DXF entities
 * on the way. Most tests draw through the writer, save once, read the file back with the DXF
 * reader and look at group values such as 10 and 11 for points, 40 for a size and 62 for a colour.
 * The recording device context shows that the drawing itself still took place. Pens, fonts and
 * cell sizes are set on the device context, and the writer takes them from there. Other tests
 * cover the palette, the moment of writing and reading by independent libraries.
 */
#include "framework/dxf/dxf_file.h"
#include "framework/dxf/dxf_reader.h"
#include "framework/dxf/tests/support/independent_readers.h"
#include "framework/dxf_writer.h"
#include "platform/paths.h"
#include "platform/recording_device_context.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

using platform::Colour;
using platform::Point;
using platform::Rect;
using platform::rgb;

namespace {

class DxfWriterTest : public testsupport::TemporaryFolderTest {
protected:
    std::filesystem::path path() const { return folder().file("profiel.dxf"); }

    // Saves the file and reads its entities back.
    const std::vector<std::unique_ptr<DxfEntity>>& saved() {
        // A writer writes at its first Save and refuses later ones, so a test can call this once
        // for its writer, and must do so before it uses entity or colourOf. The checks are EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(writer.Save());
        auto file = dxf_open(path(), DXF_READ);
        EXPECT_TRUE(file);
        if (file) {
            entities = dxf_read_entities(*file);
        }
        return entities;
    }
    const DxfEntity& entity(std::size_t index) const { return *entities.at(index); }
    // The group is used without a test for null, so this is meant for entities that carry a colour
    // number.
    int colourOf(std::size_t index) const { return dxf_group(entity(index), 62)->integer; }
    void drawLineWithPen(Colour colour) {
        // The pen goes to the device context and not to the writer, which looks up the colour when
        // the line is drawn.
        dc.selectPen(platform::Pen{platform::PenStyle::solid, 1, colour});
        writer.lineTo({10, 10});
    }

    // The writer is built from this device context and from path(), so the context has to be
    // declared first; the folder already exists as part of the base class.
    platform::RecordingDeviceContext dc;
    kzlClass_DXFWriter writer{platform::toPathText(path()), dc};
    std::vector<std::unique_ptr<DxfEntity>> entities;
};

} // namespace

TEST(DxfPalette, FollowsTheHueRule) {
    struct Case {
        int number;
        double red, green, blue;
    };
    // From 10 up the tens give the hue in steps of 15 degrees and the last digit the shade. For 20
    // the green is 255 * 15 / 60 = 63.75. An odd number mixes in half white: 21 has green 127.5 +
    // 63.75 / 2 = 159.375. The digits 2 and 3 scale this by 0.65, so 23 has red 165.75. The
    // numbers 250 to 254 are greys.
    const Case cases[] = {
        {1, 255, 0, 0},
        {5, 0, 0, 255},
        {7, 0, 0, 0},
        {10, 255, 0, 0},
        {11, 255, 127.5, 127.5},
        {12, 165.75, 0, 0},
        {13, 165.75, 82.875, 82.875},
        {20, 255, 63.75, 0},
        {21, 255, 159.375, 127.5},
        {23, 165.75, 103.59375, 82.875},
        {250, 84.15, 84.15, 84.15},
        {254, 220.83, 220.83, 220.83},
        {255, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto colour = kzlClass_DXFWriter::PaletteColourOf(c.number);
        EXPECT_NEAR(colour.red, c.red, 0.02) << c.number;
        EXPECT_NEAR(colour.green, c.green, 0.02) << c.number;
        EXPECT_NEAR(colour.blue, c.blue, 0.02) << c.number;
    }
}

TEST_F(DxfWriterTest, PenColoursBecomeTheNearestPaletteNumber) {
    // Red fits both 1 and 10, and black both 7 and 255; the lower number wins. Number 7 counts as
    // black here, so white has no exact match and becomes the lightest grey, 254.
    const std::pair<Colour, int> cases[] = {{rgb(255, 0, 0), 1},
                                            {rgb(0, 0, 0), 7},
                                            {rgb(255, 255, 255), 254},
                                            {rgb(128, 128, 128), 251}};
    for (const auto& [colour, number] : cases) {
        EXPECT_EQ(kzlClass_DXFWriter::NearestColor(colour), number);
    }
    // After the first line the position is already (10, 10), so the others have no length. They
    // must still be recorded, one per pen.
    for (const auto& [colour, number] : cases) {
        drawLineWithPen(colour);
    }
    ASSERT_EQ(saved().size(), std::size(cases));
    std::size_t index = 0;
    for (const auto& [colour, number] : cases) {
        EXPECT_EQ(colourOf(index++), number) << "pen " << std::hex << colour;
    }
}

TEST_F(DxfWriterTest, TextIsFittedBetweenInsertionAndAlignmentPoint) {
    dc.setCharacterCell(platform::Size{10, 13});
    writer.textOut({100, 200}, "Klei");
    ASSERT_EQ(saved().size(), 1u);
    const DxfEntity& text = entity(0);
    EXPECT_EQ(text.kind, DXF_TEXT);
    // Four characters of 10 wide put the second point at 100 + 40 = 140. Both points lie on the
    // baseline, 10 below the given y of 200. Group 72 with value 5 tells a DXF reader to fit the
    // text between the two points, so its width does not depend on the reader's font.
    EXPECT_DOUBLE_EQ(dxf_group(text, 40)->real, 13 * 0.5461);
    EXPECT_EQ(dxf_get_point(text, 10).x, 100);
    EXPECT_EQ(dxf_get_point(text, 10).y, 190);
    EXPECT_EQ(dxf_get_point(text, 11).x, 140);
    EXPECT_EQ(dxf_get_point(text, 11).y, 190);
    EXPECT_EQ(dxf_group(text, 72)->integer, 5);
    EXPECT_EQ(dxf_group(text, 7)->text, "STANDARD");
    ASSERT_EQ(dc.calls().size(), 1u) << "the text is drawn on the device context too";
    EXPECT_EQ(dc.calls()[0].text, "Klei");
}

TEST_F(DxfWriterTest, LineToWithoutMoveToStartsAtTheOrigin) {
    writer.lineTo({30, 40});
    writer.lineTo({50, 40});
    ASSERT_EQ(saved().size(), 2u);
    EXPECT_EQ(dxf_get_point(entity(0), 10).x, 0);
    EXPECT_EQ(dxf_get_point(entity(0), 11).y, 40);
    // The second line starts where the first one ended, so lineTo moves the current position.
    EXPECT_EQ(dxf_get_point(entity(1), 10).x, 30);
    EXPECT_EQ(writer.currentPosition(), (Point{50, 40}));
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::lineTo).size(), 2u);
}

TEST_F(DxfWriterTest, RectanglesBecomeFacesAndFillsSolids) {
    writer.rectangle({0, 100, 50, 0});
    writer.fillSolidRect({10, 80, 30, 20}, rgb(0, 0, 255));
    ASSERT_EQ(saved().size(), 2u);
    const DxfEntity& face = entity(0);
    EXPECT_EQ(face.kind, DXF_3DFACE);
    // The right and bottom edges fall outside a rectangle, so 50 becomes 49 and, with y upwards, 0
    // becomes 1.
    EXPECT_EQ(dxf_get_point(face, 11).x, 49);
    EXPECT_EQ(dxf_get_point(face, 12).y, 1);
    const DxfEntity& solid = entity(1);
    EXPECT_EQ(solid.kind, DXF_SOLID);
    EXPECT_EQ(dxf_get_point(solid, 11).x, 29);
    EXPECT_EQ(dxf_get_point(solid, 12).y, 21);
    // A SOLID lists its corners in a zigzag and not around the edge, so the right bottom corner is
    // group 13: x = 30 - 1 = 29.
    EXPECT_EQ(dxf_get_point(solid, 13).x, 29);
    EXPECT_EQ(colourOf(1), 5);
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::fillSolidRect).size(), 1u);
}

TEST_F(DxfWriterTest, FillsReachingTheEndsOfTheRangeAreNoSolids) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    // The surroundings of a block: everything right of, below and left of it.
    writer.fillSolidRect({100, 50, highest, lowest}, rgb(255, 255, 255));
    writer.fillSolidRect({0, 10, 100, lowest}, rgb(255, 255, 255));
    writer.fillSolidRect({lowest, 50, 0, lowest}, rgb(255, 255, 255));
    EXPECT_EQ(writer.GetEntityCount(), 0u);
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::fillSolidRect).size(), 3u);

    // Large but finite sides are recorded. The width of 4000000000 does not fit in 32 bits, so
    // sizes must not be worked out in that type. The edges become 2000000000 - 1 and -2000000000 +
    // 1.
    writer.fillSolidRect({-2000000000, 10, 2000000000, -2000000000}, rgb(0, 0, 255));
    EXPECT_EQ(writer.GetEntityCount(), 1u);
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_EQ(dxf_get_point(entity(0), 10).x, -2000000000.0);
    EXPECT_EQ(dxf_get_point(entity(0), 11).x, 1999999999.0);
    EXPECT_EQ(dxf_get_point(entity(0), 12).y, -1999999999.0);
}

TEST_F(DxfWriterTest, TheFileNameIsAPathTextAsEveryFileNameIs) {
    // "één.dxf" in the system's own code page, after a backslash as paths may have.
    kzlClass_DXFWriter een(platform::toPathText(folder().path()) + "\\\xe9\xe9n.dxf", dc);
    een.lineTo({1, 1});
    ASSERT_TRUE(een.Save());
    // Looking for the UTF-8 form of the name shows that the single-byte characters were converted,
    // not copied into the file name as they were.
    EXPECT_TRUE(std::filesystem::exists(folder().file("\xc3\xa9\xc3\xa9n.dxf")));
}

TEST_F(DxfWriterTest, EllipsesBecomeCirclesOrPolylines) {
    writer.ellipse({0, 20, 20, 0});
    writer.ellipse({0, 20, 40, 0});
    ASSERT_EQ(saved().size(), 2u);
    EXPECT_EQ(entity(0).kind, DXF_CIRCLE);
    // Equal width and height give a circle, with a radius of 9 rather than 10. The flatter ellipse
    // of 40 by 20 becomes a polyline with 38 vertices.
    EXPECT_EQ(dxf_group(entity(0), 40)->real, 9);
    EXPECT_EQ(entity(1).kind, DXF_POLYLINE);
    EXPECT_EQ(entity(1).children.size(), 38u);
}

TEST_F(DxfWriterTest, EachLineOfATextBlockBecomesATextWhereItIsWritten) {
    dc.setCharacterCell(platform::Size{10, 13});
    Rect measured{0, 0, 60, 0};
    writer.drawText("Zand, fijn\r\nKlei", measured,
                    platform::draw_text::wordBreak | platform::draw_text::calculateRect);
    EXPECT_EQ(writer.GetEntityCount(), 0u) << "measuring writes nothing";
    Rect rect{0, 0, 60, 100};
    // Six characters of 10 wide fit in 60, so "Zand, fijn" breaks after the comma and the space at
    // the break disappears. The line end in the text gives the third line. The lines are 13 apart,
    // and each baseline is 10 less than the top of its line: 0 - 10, 13 - 10 and 26 - 10.
    writer.drawText("Zand, fijn\r\nKlei", rect, platform::draw_text::wordBreak);
    ASSERT_EQ(saved().size(), 3u);
    const struct {
        const char* text;
        double y;
    } lines[] = {{"Zand,", -10}, {"fijn", 3}, {"Klei", 16}};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        EXPECT_EQ(entity(i).kind, DXF_TEXT);
        EXPECT_EQ(dxf_group(entity(i), 1)->text, lines[i].text);
        EXPECT_EQ(dxf_get_point(entity(i), 10).x, 0);
        EXPECT_EQ(dxf_get_point(entity(i), 10).y, lines[i].y) << lines[i].text;
    }
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::textOut).size(), 3u)
        << "the lines are drawn on the device context too";
}

TEST_F(DxfWriterTest, UprightTextIsRecordedTurnedFromItsBottom) {
    dc.setCharacterCell(platform::Size{10, 20});
    platform::LogicalFont upright;
    upright.height = 20;
    // The escapement is in tenths of a degree, so 900 is a quarter turn to the left and the text
    // runs upwards. Four characters of 10 wide then take the second point from y = 200 to 240, and
    // the descent of 4 moves the baseline to x = 96.
    upright.escapement = 900;
    dc.selectFont(upright);
    dc.setTextAlign(platform::text_align::bottom);
    writer.extTextOut({100, 200}, 0, Rect{0, 300, 200, 0}, "Veen");
    ASSERT_EQ(saved().size(), 1u);
    const DxfEntity& text = entity(0);
    EXPECT_EQ(text.kind, DXF_TEXT);
    EXPECT_DOUBLE_EQ(dxf_group(text, 50)->real, 90);
    // The baseline lies a descent across the text from the bottom, to the left.
    EXPECT_NEAR(dxf_get_point(text, 10).x, 100 - (20 - 16), 1e-9);
    EXPECT_NEAR(dxf_get_point(text, 10).y, 200, 1e-9);
    EXPECT_NEAR(dxf_get_point(text, 11).y, 240, 1e-9);
    EXPECT_EQ(dc.callsOf(platform::DrawingCall::Kind::extTextOut).size(), 1u);
}

// Turned texts (column headings, object numbers) keep their turn in the drawing.
TEST_F(DxfWriterTest, TextInATurnedFontIsRecordedTurned) {
    dc.setCharacterCell(platform::Size{10, 20});
    platform::LogicalFont schuin;
    schuin.height = 20;
    // Tenths of a degree again: 400 must come out as 40 in group 50.
    schuin.escapement = 400;
    dc.selectFont(schuin);
    writer.textOut({100, 200}, "B1");
    ASSERT_EQ(saved().size(), 1u);
    EXPECT_DOUBLE_EQ(dxf_group(entity(0), 50)->real, 40);
}

TEST_F(DxfWriterTest, SavingAnEmptyWriterWritesTheEmptyFile) {
    // Saving without entities succeeds and writes the four sections, compared byte for byte. The
    // group codes are padded to three characters and the lines end in CR LF.
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(
        testsupport::TemporaryFolder::read(path()),
        "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nTABLES\r\n"
        "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n"
        "  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

TEST_F(DxfWriterTest, SaveFailsForAFileThatCannotBeOpened) {
    // The impossible path is no problem for the constructor or for drawing. Save reports it, and
    // does not create the missing folders.
    kzlClass_DXFWriter lost(platform::toPathText(folder().file("no/such/folder/profiel.dxf")), dc);
    lost.lineTo({1, 1});
    EXPECT_FALSE(lost.Save());
    EXPECT_FALSE(std::filesystem::exists(folder().file("no")));
}

TEST_F(DxfWriterTest, DestructionWritesNothingAndLeavesNoFileBehind) {
    const std::filesystem::path elsewhere = folder().file("afgebroken");
    std::filesystem::create_directory(elsewhere);
    {
        kzlClass_DXFWriter cancelled(platform::toPathText(elsewhere / "profiel.dxf"), dc);
        cancelled.lineTo({1, 1});
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(DxfWriterTest, OnlyTheFirstSaveWritesAndLaterEntitiesAreNotWritten) {
    writer.lineTo({10, 10});
    ASSERT_EQ(saved().size(), 1u);
    writer.lineTo({20, 20});
    EXPECT_FALSE(writer.Save());
    // The second line is still counted in memory. The count therefore tells what was drawn and not
    // what is in the file.
    EXPECT_EQ(writer.GetEntityCount(), 2u);
    auto file = dxf_open(path(), DXF_READ);
    ASSERT_TRUE(file);
    EXPECT_EQ(dxf_read_entities(*file).size(), 1u) << "the saved file stays as it was";
}

TEST_F(DxfWriterTest, ExportReadsBackInIndependentReaders) {
    // The drawing holds one of each kind of entity, with three texts: one from textOut and two
    // from the lines of the text block. The first text has a character outside ASCII, so the
    // readers also have to cope with its encoding.
    drawLineWithPen(rgb(255, 0, 0));
    writer.rectangle({0, 100, 50, 0});
    writer.fillSolidRect({10, 80, 30, 20}, rgb(0, 128, 0));
    writer.textOut({100, 200}, "Boring B1: \xe9\xe9n laag");
    Rect block{0, 0, 400, -300};
    writer.drawText("Zand\r\nKlei", block, platform::draw_text::wordBreak);
    writer.ellipse({0, 20, 20, 0});
    writer.ellipse({0, 20, 40, 0});
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"LINE", 1},
                                                       {"3DFACE", 1},
                                                       {"SOLID", 1},
                                                       {"TEXT", 3},
                                                       {"CIRCLE", 1},
                                                       {"POLYLINE", 1}}),
              0);
    // This reader reports the vertices of a polyline separately, hence the extra 38, the same
    // number as in the ellipse test.
    EXPECT_EQ(independent_readers::dxflibCounts(path()),
              (std::map<std::string, int>{{"LINE", 1},
                                          {"3DFACE", 1},
                                          {"SOLID", 1},
                                          {"TEXT", 3},
                                          {"CIRCLE", 1},
                                          {"POLYLINE", 1},
                                          {"VERTEX", 38}}));
}
