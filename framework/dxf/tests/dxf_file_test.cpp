/*
 * Checks the DXF writer and reader by comparing written bytes, by reading drawings back, and by
 * handing them to ezdxf and dxflib as independent readers. Most byte comparisons go through
 * entitiesOf, which writes an ASCII file, checks its fixed head and tail and returns what lies
 * between. Tests that need blocks, binary output or refusals open the file themselves and must
 * move it into dxf_close before they look at the result, since a file dropped without closing
 * leaves the old one. Other tests need no file on disk and look at the groups of an entity in
 * memory.
 */
#include "framework/dxf/dxf_file.h"
#include "framework/dxf/dxf_reader.h"
#include "framework/dxf/tests/support/independent_readers.h"
#include "platform/text.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

namespace {

// A drawing without blocks starts with exactly these bytes, so the tests can cut them off by
// length. Group codes are right-aligned in three places.
const std::string emptySections = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  0\r\nENDSEC\r\n"
                                  "  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nENDSEC\r\n"
                                  "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n";
const std::string entitiesStart = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
// The first ENDSEC closes the ENTITIES section, so the bytes cut out between head and tail are
// entities alone.
const std::string fileEnd = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

class DxfFileTest : public testsupport::TemporaryFolderTest {
protected:
    std::filesystem::path path() const { return folder().file("drawing.dxf"); }

    // The bytes between the ENTITIES section's head and its end.
    std::string entitiesOf(const std::vector<std::unique_ptr<DxfEntity>>& entities) const {
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(dxf_write_file(path(), DXF_ASCII, entities));
        const std::string bytes = testsupport::TemporaryFolder::read(path());
        const std::string head = emptySections + entitiesStart;
        EXPECT_EQ(bytes.substr(0, head.size()), head);
        // In a shorter file head and tail would overlap and the unsigned length below would wrap
        // round; this reports it first.
        EXPECT_GE(bytes.size(), head.size() + fileEnd.size());
        EXPECT_EQ(bytes.substr(bytes.size() - fileEnd.size()), fileEnd);
        return bytes.substr(head.size(), bytes.size() - head.size() - fileEnd.size());
    }

    std::string entityOf(std::unique_ptr<DxfEntity> entity) const {
        std::vector<std::unique_ptr<DxfEntity>> entities;
        entities.push_back(std::move(entity));
        return entitiesOf(entities);
    }
};

} // namespace

TEST_F(DxfFileTest, EmptyFileHasFourEmptySectionsAndEof) {
    // Nothing is written between opening and closing, so the sections must come from dxf_close
    // itself when no entity has opened them.
    ASSERT_TRUE(dxf_close(dxf_open(path(), DXF_WRITE | DXF_ASCII)));
    EXPECT_EQ(testsupport::TemporaryFolder::read(path()),
              emptySections +
                  "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

// Linetype, thickness and extrusion are at their defaults and leave no group, while coordinates of
// 0 are still written. The colour is an integer and fills six places.
TEST_F(DxfFileTest, LineWithColourWritesOnlyItsNeededGroups) {
    auto line = dxf_new_line(nullptr, {0, 0, 0}, {10, 2.5, 0});
    dxf_set_layer(*line, "0");
    dxf_set_color(*line, 1);
    EXPECT_EQ(entityOf(std::move(line)), "  0\r\nLINE\r\n  8\r\n0\r\n 62\r\n     1\r\n"
                                         " 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                                         " 11\r\n10.0\r\n 21\r\n2.5\r\n 31\r\n0.0\r\n");
}

// Six places are a minimum, not a limit: 7 gets five blanks in front, 1000000 its full seven
// digits. Code 1071 is used because it holds 32 bits, so the smallest int32 fits. The four-digit
// codes 1001 and 1071 likewise outgrow their three places.
TEST_F(DxfFileTest, IntegersAndCodesAreRightAlignedAndNeverCut) {
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, "     0"},          {7, "     7"},
        {-15, "   -15"},        {123456, "123456"},
        {999999, "999999"},     {1000000, "1000000"},
        {-1234567, "-1234567"}, {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    // This file is never opened. It serves to register the application and has to outlive the
    // loop, which uses the reference into it.
    DxfFile file;
    DxfApplication& application = dxf_register_application(file, "TALVENOR");
    dxf_application_add_code(application, 1071);
    for (const auto& [value, text] : cases) {
        auto point = dxf_new_point(nullptr, {});
        point->extendedData.push_back(dxf_new_extended_data(application));
        dxf_extended_group(point->extendedData[0], 1071)->integer = value;
        EXPECT_EQ(entityOf(std::move(point)),
                  "  0\r\nPOINT\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                  "1001\r\nTALVENOR\r\n1071\r\n" +
                      text + "\r\n")
            << value;
    }
}

TEST_F(DxfFileTest, LineWithoutAColourOfItsOwnHasNoColourGroup) {
    const std::string expected =
        "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
        " 11\r\n10.0\r\n 21\r\n2.5\r\n 31\r\n0.0\r\n";
    // 0 stands for a line whose colour is never set. 15 and -3 are set, yet must give the same
    // bytes, without a group 62.
    for (const int colour : {0, 15, -3}) {
        auto line = dxf_new_line(nullptr, {0, 0, 0}, {10, 2.5, 0});
        if (colour != 0) {
            dxf_set_color(*line, colour);
        }
        EXPECT_EQ(entityOf(std::move(line)), expected) << "colour " << colour;
    }
}

// Nothing here sets a style or an alignment point, and both are written all the same. The point
// stays at 0, 0, 0 and does not follow the insertion point at 1, 2.
TEST_F(DxfFileTest, TextAlwaysCarriesStyleAndAlignmentPoint) {
    EXPECT_EQ(entityOf(dxf_new_text(nullptr, {1, 2, 0}, 2.5, "Zand")),
              "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n"
              "  1\r\nZand\r\n  7\r\nSTANDARD\r\n 11\r\n0.0\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n");
}

// A location without a name has a text of no letters, which is written
// as an empty value.
TEST_F(DxfFileTest, AnEmptyTextIsWrittenAsAnEmptyValue) {
    EXPECT_EQ(entityOf(dxf_new_text(nullptr, {1, 2, 0}, 2.5, "")),
              "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n"
              "  1\r\n\r\n  7\r\nSTANDARD\r\n 11\r\n0.0\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n");
}

TEST_F(DxfFileTest, TextWithLineEndsStaysOneValue) {
    // The CR and the LF each become a blank, hence two blanks in the result. Written as they are,
    // they would end the value, and "zand" would be read as the next group code.
    auto text = dxf_new_text(nullptr, {0, 0, 0}, 1, "klei\r\nzand");
    EXPECT_NE(entityOf(std::move(text)).find("  1\r\nklei  zand\r\n"), std::string::npos);
}

// A letter outside Windows-1252, carried, is written as the escape readers of
// this version know; a Windows-1252 letter stays a byte.
TEST_F(DxfFileTest, TextWritesLettersOutsideTheCodePageAsEscapes) {
    auto text = dxf_new_text(nullptr, {0, 0, 0}, 1,
                             platform::utf8ToCarriedWindows1252("\u043C\u00E9\u4E2D \u0141"));
    // U+00E9 lies in Windows-1252 and stays the byte E9. U+043C, U+4E2D and U+0141 do not, and
    // each becomes a backslash, U+ and four hex digits.
    EXPECT_NE(entityOf(std::move(text)).find("  1\r\n\\U+043C\xE9\\U+4E2D \\U+0141\r\n"),
              std::string::npos);
}

// A letter beyond U+FFFF has no escape in the code page: the drawing is
// refused naming it, and the file written before stays as it was.
TEST_F(DxfFileTest, ALetterTheCodePageCannotHoldFailsTheFileNamingIt) {
    std::vector<std::unique_ptr<DxfEntity>> before;
    before.push_back(dxf_new_text(nullptr, {0, 0, 0}, 1, "B1"));
    ASSERT_TRUE(dxf_write_file(path(), DXF_ASCII, before));
    // These bytes are compared after each failed export, in ASCII and in binary, to show that the
    // failure did not touch the file.
    const std::string written = testsupport::TemporaryFolder::read(path());

    for (const unsigned mode : {DXF_ASCII, DXF_BINARY}) {
        auto file = dxf_open(path(), DXF_WRITE | mode);
        ASSERT_TRUE(file);
        // U+0141 in the same text has an escape, so the message must name only the letter beyond
        // U+FFFF.
        auto text = dxf_new_text(nullptr, {0, 0, 0}, 1,
                                 platform::utf8ToCarriedWindows1252("B1 \U0001F600 \u0141"));
        EXPECT_FALSE(dxf_write_entity(*file, *text));
        std::string failure;
        // The refused entity marks the whole file as failed: closing reports it and hands out the
        // message.
        EXPECT_FALSE(dxf_close(std::move(file), &failure));
        EXPECT_EQ(failure, platform::utf8ToCarriedWindows1252(
                               "een DXF-bestand kan de tekens \U0001F600 (U+1F600) niet bevatten"));
        EXPECT_EQ(testsupport::TemporaryFolder::read(path()), written);
    }
}

// The third corner 0, 5, 0 appears under 12, 22, 32 and once more under 13, 23, 33, since a SOLID
// is written with four corners.
TEST_F(DxfFileTest, SolidOfThreeCornersRepeatsTheThird) {
    EXPECT_EQ(
        entityOf(dxf_new_solid(nullptr, {0, 0, 0}, {10, 0, 0}, {0, 5, 0})),
        "  0\r\nSOLID\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
        " 11\r\n10.0\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n 12\r\n0.0\r\n 22\r\n5.0\r\n 32\r\n0.0\r\n"
        " 13\r\n0.0\r\n 23\r\n5.0\r\n 33\r\n0.0\r\n");
}

TEST_F(DxfFileTest, DimensionWritesItsDefinitionPointsWhole) {
    DxfDimensionValues values;
    values.block = "*D1";
    values.textMiddle = {5, 0, 0};
    values.points[0] = {1, 0, 0};
    values.points[1] = {4, 0, 2};
    // textMiddle comes out under 11, points[0] under 13 and points[1] under 14. The points left
    // unset are written as zeros, each with all three coordinates.
    EXPECT_EQ(entityOf(dxf_new_dimension(nullptr, values)),
              "  0\r\nDIMENSION\r\n  8\r\n0\r\n  2\r\n*D1\r\n"
              " 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
              " 11\r\n5.0\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n"
              " 12\r\n0.0\r\n 22\r\n0.0\r\n 32\r\n0.0\r\n"
              " 13\r\n1.0\r\n 23\r\n0.0\r\n 33\r\n0.0\r\n"
              " 14\r\n4.0\r\n 24\r\n0.0\r\n 34\r\n2.0\r\n"
              " 15\r\n0.0\r\n 25\r\n0.0\r\n 35\r\n0.0\r\n"
              " 16\r\n0.0\r\n 26\r\n0.0\r\n 36\r\n0.0\r\n");
    // The map gets this key when dxflib cannot take the file, so its absence is what counts.
    EXPECT_EQ(independent_readers::dxflibCounts(path()).count("unreadable"), 0u);
}

TEST_F(DxfFileTest, AnEntityWithANaNIsRefusedAndTheFileStaysReadable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const unsigned mode : {DXF_ASCII, DXF_BINARY}) {
        SCOPED_TRACE(mode);
        auto file = dxf_open(path(), DXF_WRITE | mode);
        ASSERT_TRUE(file);
        auto polyline = dxf_new_polyline(nullptr);
        dxf_add_vertex(nullptr, *polyline, {0, 0, 0});
        // The NaN sits in the second vertex, so the polyline has to be checked before its head or
        // first vertex is written; ezdxf must find no POLYLINE at all.
        dxf_add_vertex(nullptr, *polyline, {nan, 1, 0});
        EXPECT_FALSE(dxf_write_entity(*file, *polyline));
        EXPECT_FALSE(dxf_write_entity(*file, *dxf_new_line(nullptr, {0, nan, 0}, {1, 1, 0})));
        // Unlike a letter without an escape, a NaN costs only its own entity: the next line is
        // written and the file closes well.
        EXPECT_TRUE(dxf_write_entity(*file, *dxf_new_line(nullptr, {0, 0, 0}, {1, 1, 0})));
        ASSERT_TRUE(dxf_close(std::move(file)));

        // A NaN shows up as these letters only in ASCII output; for the binary file the ezdxf
        // check has to do the work.
        EXPECT_EQ(testsupport::TemporaryFolder::read(path()).find("nan"), std::string::npos);
        EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"LINE", 1}, {"POLYLINE", 0}}), 0);
    }
}

namespace {

// The group code is part of a case because it decides the format too, as the two rows for 1/3
// under 10 and 210 show.
struct RealCase {
    double value;
    int code;
    const char* text;
};
// The texts are those for six decimals. Code 210 goes beyond that: 1/3 keeps its full precision.
// 2e18 and -1e18 do not keep their own value but become 1E+20 with their sign. Large numbers are
// not shortened either: 250000000 keeps six zeros, while 199999999 still ends in ".0".
const RealCase realCases[] = {
    {100, 10, "100.0"},
    {0.5, 10, "0.5"},
    {2.25, 10, "2.25"},
    {1.0 / 3.0, 10, "0.333333"},
    {-7, 20, "-7.0"},
    {2e18, 10, "1.000000E+20"},
    {-1e18, 10, "-1.000000E+20"},
    {1.0 / 3.0, 210, "0.3333333333333333"},
    {123456789.125, 10, "123456789.125000"},
    // Whole values keep one decimal, the sign of a negative zero too.
    {0.0, 10, "0.0"},
    {-0.0, 10, "-0.0"},
    {-15453, 21, "-15453.0"},
    {3, 210, "3.0"},
    {199999999, 10, "199999999.0"},
    {-199999999, 10, "-199999999.0"},
    {250000000, 10, "250000000.000000"},
};

} // namespace

TEST(DxfReal, IsWrittenWithTheFewestDecimalsThatShowIt) {
    for (const RealCase& c : realCases) {
        EXPECT_EQ(dxf_format_real(c.value, c.code, 6), c.text) << c.value;
    }
}

// The file holds each real as dxf_format_real gives it.
TEST_F(DxfFileTest, RealsInTheFileAreWrittenAsTheirTextIs) {
    for (const RealCase& c : realCases) {
        // Each value goes into the X of a point, which is group 10, so rows for other codes cannot
        // be tried this way.
        if (c.code != 10) {
            continue;
        }
        auto point = dxf_new_point(nullptr, {c.value, 0, 0});
        EXPECT_EQ(entityOf(std::move(point)), std::string("  0\r\nPOINT\r\n  8\r\n0\r\n 10\r\n") +
                                                  c.text + "\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n")
            << c.value;
    }
}

// Texts longer than an entity's usual lines, among short entities, keep
// their place and every byte.
TEST_F(DxfFileTest, LongTextsAmongShortEntitiesKeepTheirOrder) {
    const std::string line = "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 30\r\n0.0\r\n"
                             " 11\r\n3.0\r\n 21\r\n4.0\r\n 31\r\n0.0\r\n";
    std::vector<std::unique_ptr<DxfEntity>> entities;
    std::string expected;
    // The lengths lie below, at and just above 2048, with 5000 well past it. The short line before
    // each text shows whether a long one overtakes it or falls behind.
    for (const std::size_t length : {2000, 2047, 2048, 2049, 5000}) {
        const std::string text(length, 'k');
        entities.push_back(dxf_new_line(nullptr, {1, 2, 0}, {3, 4, 0}));
        entities.push_back(dxf_new_text(nullptr, {0, 0, 0}, 1, text));
        expected += line +
                    "  0\r\nTEXT\r\n  8\r\n0\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n0.0\r\n"
                    " 40\r\n1.0\r\n  1\r\n" +
                    text + "\r\n  7\r\nSTANDARD\r\n 11\r\n0.0\r\n 21\r\n0.0\r\n 31\r\n0.0\r\n";
    }
    EXPECT_EQ(entitiesOf(entities), expected);
}

// A drawing writes many entities alike but for their last reals, as its
// lines are: each is written as it would be alone, whatever changed from the
// one before, on either side of where they differ.
TEST_F(DxfFileTest, EachEntityIsWrittenAsItWouldBeAlone) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the start X and Z vary, so neighbouring steps share the groups before and after the
    // change.
    const auto line = [](double x, double z = 0) {
        return dxf_new_line(nullptr, {x, 1, z}, {2, 3.25, 0});
    };
    // Takes the entity over, changes it and gives it back, so that a step can be written as one
    // expression.
    const auto with = [](std::unique_ptr<DxfEntity> entity, auto change) {
        change(*entity);
        return entity;
    };
    // Each step holds a function rather than an entity, because it is made twice: once for a file
    // of its own and once for the file with all steps. The defaults are the usual precision and
    // tolerance.
    const struct {
        std::function<std::unique_ptr<DxfEntity>()> make;
        int precision = 6;
        double unitTolerance = 1e-12;
        bool refused = false;
    } steps[] = {
        {[&] { return line(1); }},
        {[&] { return line(1); }},
        {[&] { return line(2); }},
        {[&] { return line(0.0, -0.0); }},
        {[&] { return line(-0.0, 0.0); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_color(e, 1); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_color(e, 2); }); }},
        {[&] {
            return with(line(2), [](DxfEntity& e) {
                dxf_set_color(e, 2);
                // The step before sets the same colour 2, so only the by-layer mark differs
                // between the two.
                dxf_set_color_by_layer(e);
            });
        }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_color(e, 15); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_layer(e, "A"); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_layer(e, "B"); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_linetype(e, "DASHED"); }); }},
        {[&] {
            return with(line(2), [](DxfEntity& e) {
                dxf_set_linetype(e, "DASHED");
                // Here too the linetype matches the step before, and only the by-layer mark is
                // new.
                dxf_set_linetype_by_layer(e);
            });
        }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_thickness(e, 0.5); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) { dxf_set_thickness(e, -0.5); }); }},
        {[&] { return with(line(2), [](DxfEntity& e) {
                   dxf_set_extrusion(e, {0, 0, -1});
               }); }},
        {[&] { return with(line(2), [](DxfEntity& e) {
                   // This differs from the default direction 0, 0, 1 only in the sign of a zero.
                   dxf_set_extrusion(e, {0, -0.0, 1});
               }); }},
        {[&] { return line(1.0 / 3.0); }},
        {[&] { return line(1.0 / 3.0); }, 3},
        {[&] { return line(1e-11); }},
        {[&] { return line(1e-11); }, 6, 1e-10},
        {[&] { return line(nan); }, 6, 1e-12, true},
        {[&] { return line(2e18); }},
        // Lines that start where the one before ended.
        {[&] {
            // The step before, line(2e18), ends at 2, 3.25, 0, which is where this line starts.
            return dxf_new_line(nullptr, {2, 3.25, 0}, {1.0 / 3.0, -0.0, 0});
        }},
        {[&] {
            // Start and end have Y -0.0 and 0.0, which compare equal but are written differently;
            // a comparison by value would take one for the other.
            return dxf_new_line(nullptr, {1.0 / 3.0, -0.0, 0}, {1.0 / 3.0, 0.0, 7});
        }},
        {[&] {
            return dxf_new_line(nullptr, {1.0 / 3.0, 0.0, 7}, {4, 5e-11, 7});
        }},
        {[&] {
             // The shared point 4, 5e-11, 7 was last written with a tolerance of 1e-12 and returns
             // here with 1e-10, so its earlier text may no longer hold.
             return dxf_new_line(nullptr, {4, 5e-11, 7}, {-4, 1, 2});
         },
         6, 1e-10},
        {[&] {
             return dxf_new_line(nullptr, {-4, 1, 2}, {1.0 / 3.0, 1, 2});
         },
         3},
        {[&] {
            // The step before wrote 1/3 with a precision of 3. The same point now starts a line at
            // 6, so its text cannot be carried over.
            return dxf_new_line(nullptr, {1.0 / 3.0, 1, 2}, {0, 0, 0});
        }},
        {[&] {
            return dxf_new_text(nullptr, {0, 0, 0}, 1, "a");
        }},
        {[&] {
            return dxf_new_text(nullptr, {0, 0, 0}, 1, "b");
        }},
        {[&] {
            return dxf_new_text(nullptr, {0, 0, 0}, 1, "");
        }},
        {[&] {
            return dxf_new_text(nullptr, {0, 0, 0}, 1, "");
        }},
        {[&] {
            return dxf_new_text(nullptr, {0, 0, 0}, 1, std::string(3000, 'k'));
        }},
        {[&] {
            // The change lies in a real before the 3000 letters, while the letters themselves stay
            // the same.
            return dxf_new_text(nullptr, {1, 0, 0}, 1, std::string(3000, 'k'));
        }},
        {[&] {
            // A lone vertex still needs its closing SEQEND. It must come out alike whether the
            // file ends after it, as in the first pass, or a line follows, as in the second.
            return dxf_new_vertex(nullptr, {1, 2, 0});
        }},
        {[&] { return line(2); }},
        {[&] {
            auto polyline = dxf_new_polyline(nullptr);
            dxf_add_vertex(nullptr, *polyline, {0, 0, 0});
            return polyline;
        }},
        {[&] { return line(2); }},
    };
    const auto write = [&](DxfFile& file, const auto& step) {
        // The tolerance is not tied to a file, so it is put back after the write; otherwise it
        // would carry over into later tests. The precision belongs to the file and is set anew for
        // each step.
        dxf_set_unit_tolerance(step.unitTolerance);
        EXPECT_TRUE(dxf_set_precision(file, step.precision));
        const bool written = dxf_write_entity(file, *step.make());
        dxf_set_unit_tolerance(1e-12);
        return written;
    };
    std::string alone;
    // First pass: a fresh file per step, so nothing from an earlier entity can have an influence.
    // The entity bytes are joined into the expected text; a refused step adds none.
    for (const auto& step : steps) {
        auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
        ASSERT_TRUE(file);
        const bool written = write(*file, step);
        ASSERT_TRUE(dxf_close(std::move(file)));
        const std::string bytes = testsupport::TemporaryFolder::read(path());
        const std::size_t start = emptySections.size() + entitiesStart.size();
        alone += bytes.substr(start, bytes.size() - start - fileEnd.size());
        EXPECT_EQ(written, !step.refused);
    }
    auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
    ASSERT_TRUE(file);
    // Second pass: all steps in one file. The results need no check here, as a wrongly written or
    // refused entity shows in the comparison below.
    for (const auto& step : steps) {
        write(*file, step);
    }
    ASSERT_TRUE(dxf_close(std::move(file)));
    const std::string together = testsupport::TemporaryFolder::read(path());
    EXPECT_EQ(together, emptySections + entitiesStart + alone + fileEnd);
    std::cerr << together;
}

TEST_F(DxfFileTest, VertexThenLineWritesSeqendWithTheVertexLayer) {
    std::vector<std::unique_ptr<DxfEntity>> entities;
    // A vertex without a polyline leaves a run open, which the writer has to close before the
    // line. The SEQEND takes the layer of the vertex, GRID, and not the line's layer 0.
    entities.push_back(dxf_new_vertex(nullptr, {1, 1, 0}));
    dxf_set_layer(*entities.back(), "GRID");
    entities.push_back(dxf_new_line(nullptr, {0, 0, 0}, {1, 0, 0}));
    const std::string written = entitiesOf(entities);
    EXPECT_NE(written.find("  0\r\nSEQEND\r\n  8\r\nGRID\r\n  0\r\nLINE\r\n"), std::string::npos)
        << written;
}

TEST_F(DxfFileTest, InsertNeedsABlockBegunOnTheFile) {
    auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
    ASSERT_TRUE(file);
    auto insert = dxf_new_insert(file.get(), "SYMBOOL", {5, 5, 0});
    // The insert is refused by the file it was made for, as no block SYMBOOL was begun there.
    // Below, the very same insert is accepted by another file: what counts is the file it is
    // written to.
    EXPECT_FALSE(dxf_write_entity(*file, *insert));
    auto other = dxf_open(folder().file("other.dxf"), DXF_WRITE | DXF_ASCII);
    ASSERT_TRUE(dxf_begin_block(*other, "SYMBOOL", "0", 0, {0, 0, 0}));
    EXPECT_TRUE(dxf_end_block(*other));
    EXPECT_TRUE(dxf_write_entity(*other, *insert));
}

TEST_F(DxfFileTest, SectionsOpenOnlyInOrder) {
    auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
    // Opening ENTITIES passes over BLOCKS, so from here on neither that section nor a single block
    // can be started.
    ASSERT_TRUE(dxf_open_section(*file, DXF_ENTITIES));
    EXPECT_FALSE(dxf_open_section(*file, DXF_BLOCKS));
    EXPECT_FALSE(dxf_begin_block(*file, "LATE", "0", 0, {}));
}

TEST_F(DxfFileTest, OpenRefusesUnknownModesAndUnwritableFolders) {
    // Writing needs a format and reading must not name one, because it is found from the file
    // itself. The last two calls fail on a missing folder and a missing file.
    EXPECT_FALSE(dxf_open(path(), DXF_WRITE));
    EXPECT_FALSE(dxf_open(path(), DXF_READ | DXF_ASCII));
    EXPECT_FALSE(dxf_open(folder().file("missing/drawing.dxf"), DXF_WRITE | DXF_ASCII));
    EXPECT_FALSE(dxf_open(folder().file("missing.dxf"), DXF_READ));
}

TEST_F(DxfFileTest, FileDroppedWithoutClosingLeavesTheOldFile) {
    testsupport::TemporaryFolder::read(folder().write("drawing.dxf", "old"));
    {
        // The inner scope destroys the file without dxf_close, which is how an export is
        // cancelled. The comment written before that must not reach the old file.
        auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
        ASSERT_TRUE(dxf_write_comment(*file, "cancelled export"));
    }
    EXPECT_EQ(testsupport::TemporaryFolder::read(path()), "old");
}

TEST(DxfEntity, KindWithoutLayoutGivesNoneAndSetsTheErrorBit) {
    DxfFile file;
    // Version 10 has no layout for a VIEWPORT, so no entity is made and the file records why.
    // Comparing the whole error value also shows that no other bit was set. Version 12 is refused,
    // as layouts exist for 10 and 11.
    ASSERT_TRUE(dxf_set_version(file, 10));
    EXPECT_FALSE(dxf_new_viewport(&file, {}, 1, 1, 1, 1, {}, {0, 0, 1}));
    EXPECT_EQ(file.errors, DXF_ERROR_NO_LAYOUT);
    EXPECT_FALSE(dxf_set_version(file, 12));
}

TEST(DxfEntity, VertexFlagsSetThePolylineFlags) {
    auto polyline = dxf_new_polyline(nullptr);
    ASSERT_TRUE(dxf_add_vertex(nullptr, *polyline, {0, 0, 0}, 0, 1));
    ASSERT_TRUE(dxf_add_vertex(nullptr, *polyline, {1, 0, 0}, 0, 8));
    // Vertex flag 1 gives polyline flag 2 and vertex flag 8 gives 4, together 6. Group 66 must be
    // 1, or dxf_read_entity would not collect the vertices when reading the polyline back.
    EXPECT_EQ(dxf_group(*polyline, 70)->integer, 6);
    EXPECT_EQ(dxf_group(*polyline, 66)->integer, 1);
}

TEST(DxfEntity, ElevationFillsTheZGroupsTheLayoutHas) {
    auto text = dxf_new_text(nullptr, {0, 0, 0}, 1, "x");
    // A text has a Z for its insertion and its alignment point, and both take the elevation. The
    // line below has a group 30 as well but keeps its 1, since its ends may lie at different
    // heights.
    dxf_set_elevation(*text, 4);
    EXPECT_EQ(dxf_group(*text, 30)->real, 4);
    EXPECT_EQ(dxf_group(*text, 31)->real, 4);
    auto line = dxf_new_line(nullptr, {0, 0, 1}, {1, 0, 2});
    dxf_set_elevation(*line, 4);
    EXPECT_EQ(dxf_group(*line, 30)->real, 1) << "a line keeps its own Z values";
}

TEST(DxfEntity, PropertiesApplyToThePolylineVertices) {
    auto polyline = dxf_new_polyline(nullptr);
    dxf_add_vertex(nullptr, *polyline, {0, 0, 0});
    DxfProperties properties;
    properties.layer = "PROFIEL";
    properties.colour = 5;
    properties.elevation = 2;
    dxf_apply_properties(*polyline, properties);
    // Layer and colour have to reach the vertices, because each is written as a record with its
    // own groups.
    EXPECT_EQ(dxf_group(*polyline->children[0], 8)->text, "PROFIEL");
    EXPECT_FALSE(polyline->children[0]->colourByLayer);
    EXPECT_EQ(dxf_group(*polyline, 30)->real, 2);
}

TEST(DxfGeometry, DirectionAngleLiesInAFullTurn) {
    // The angle runs from 0 up to a full turn, so directions below the X axis give no negative
    // angle: 0, -2 gives 3/2 pi and not -1/2 pi. The vector need not have length 1.
    EXPECT_DOUBLE_EQ(dxf_direction_angle(-1, 0), std::numbers::pi);
    EXPECT_DOUBLE_EQ(dxf_direction_angle(0, -2), 3 * std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(dxf_direction_angle(1, -1), 7 * std::numbers::pi / 4);
}

TEST(DxfGeometry, ArbitraryAxisRuleForTheWorldZ) {
    DxfPoint x, y, z;
    // A zero vector as direction is taken as the world Z, so the axes come out as those of the
    // world.
    dxf_entity_axes({0, 0, 0}, x, y, z);
    EXPECT_DOUBLE_EQ(x.x, 1);
    EXPECT_DOUBLE_EQ(y.y, 1);
    EXPECT_DOUBLE_EQ(z.z, 1);
}

TEST(DxfFilter, KeepsOnlyListedApplications) {
    DxfFile file;
    DxfApplication& application = dxf_register_application(file, "TALVENOR");
    dxf_application_add_code(application, 1000);
    // Adding 1000 a second time puts the directive for repeated codes at the head of the layout.
    dxf_application_add_code(application, 1000);
    EXPECT_EQ(application.layout[0], DXF_REPEATED_CODES);
    EXPECT_EQ(application.layout[1], 1);
    auto line = dxf_new_line(nullptr, {}, {1, 1, 0});
    line->extendedData.push_back(dxf_new_extended_data(application));
    DxfFilter filter;
    filter.kinds = DXF_LINE | DXF_TEXT;
    // With no application listed, the filter strips all extended data from the line itself, yet
    // still lets the line through because its kind is wanted. The last call shows that the kind
    // alone can refuse it.
    filter.allApplications = false;
    EXPECT_TRUE(dxf_filter_entity(filter, *line));
    EXPECT_TRUE(line->extendedData.empty());
    filter.kinds = DXF_TEXT;
    EXPECT_FALSE(dxf_filter_entity(filter, *line));
}

namespace {

// The order matters: the binary test looks up the line at 0, the text at 1, the circle at 4 and
// the polyline at 5. A new entity belongs at the end, and the counts in the tests change with it.
std::vector<std::unique_ptr<DxfEntity>> sampleDrawing() {
    std::vector<std::unique_ptr<DxfEntity>> entities;
    entities.push_back(dxf_new_line(nullptr, {0, 0, 0}, {100, 50, 0}));
    dxf_set_color(*entities.back(), 1);
    entities.push_back(dxf_new_text(nullptr, {10, 10, 0}, 2.5, "Boring B1"));
    // Justification 5 fits the text between its two points, so the second point, group 11, is
    // given as well.
    dxf_set_integer(*entities.back(), 72, 5);
    dxf_set_point(*entities.back(), 11, {40, 10, 0});
    entities.push_back(dxf_new_solid(nullptr, {0, 0, 0}, {10, 0, 0}, {0, 5, 0}));
    entities.push_back(dxf_new_3dface(nullptr, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}));
    entities.push_back(dxf_new_circle(nullptr, {50, 50, 0}, 12.5));
    auto polyline = dxf_new_polyline(nullptr);
    for (int i = 0; i < 4; ++i) {
        // The vertices zigzag through 0, 0, then 10, 1, then 20, 0 and 30, 1.
        dxf_add_vertex(nullptr, *polyline, {double(i * 10), double(i % 2), 0});
    }
    entities.push_back(std::move(polyline));
    entities.push_back(dxf_new_arc(nullptr, {0, 0, 0}, 5, 0, 90));
    // A location without a name.
    entities.push_back(dxf_new_text(nullptr, {10, 20, 0}, 2.5, ""));
    return entities;
}

} // namespace

TEST_F(DxfFileTest, AsciiDrawingReadsBackInEzdxfAndDxflib) {
    ASSERT_TRUE(dxf_write_file(path(), DXF_ASCII, sampleDrawing()));
    EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"LINE", 1},
                                                       {"TEXT", 2},
                                                       {"SOLID", 1},
                                                       {"3DFACE", 1},
                                                       {"CIRCLE", 1},
                                                       {"POLYLINE", 1},
                                                       {"ARC", 1}}),
              0);
    const auto counts = independent_readers::dxflibCounts(path());
    // The maps are compared whole, so an extra kind or an unreadable part fails the test too.
    // dxflib reports the four vertices separately, whereas the ezdxf check above counts the
    // polyline alone.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"LINE", 1},
                                                  {"TEXT", 2},
                                                  {"SOLID", 1},
                                                  {"3DFACE", 1},
                                                  {"CIRCLE", 1},
                                                  {"POLYLINE", 1},
                                                  {"VERTEX", 4},
                                                  {"ARC", 1}}));
}

TEST_F(DxfFileTest, BlockAndInsertReadBackInEzdxf) {
    auto file = dxf_open(path(), DXF_WRITE | DXF_ASCII);
    ASSERT_TRUE(dxf_begin_block(*file, "PEILBUIS", "0", 0, {0, 0, 0}));
    auto line = dxf_new_line(file.get(), {0, 0, 0}, {0, 10, 0});
    ASSERT_TRUE(dxf_write_entity(*file, *line));
    ASSERT_TRUE(dxf_end_block(*file));
    auto insert = dxf_new_insert(file.get(), "PEILBUIS", {5, 5, 0}, 2);
    ASSERT_TRUE(dxf_write_entity(*file, *insert));
    ASSERT_TRUE(dxf_close(std::move(file)));
    // The line belongs to the block, so no LINE may be counted among the entities of the drawing;
    // only the INSERT stands there.
    EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"INSERT", 1}, {"LINE", 0}}), 0);
    const auto counts = independent_readers::dxflibCounts(path());
    EXPECT_EQ(counts.at("BLOCK"), 1);
    EXPECT_EQ(counts.at("INSERT"), 1);
}

TEST_F(DxfFileTest, BinaryDrawingReadsBackTheSameEntities) {
    ASSERT_TRUE(dxf_write_file(path(), DXF_BINARY, sampleDrawing()));
    const std::string bytes = testsupport::TemporaryFolder::read(path());
    EXPECT_EQ(bytes.substr(0, DXF_BINARY_SENTINEL.size()), DXF_BINARY_SENTINEL);
    EXPECT_EQ(independent_readers::ezdxfCheck(path(), {{"LINE", 1}, {"TEXT", 2}, {"POLYLINE", 1}}),
              0);

    auto file = dxf_open(path(), DXF_READ);
    ASSERT_TRUE(file);
    // The file is opened with DXF_READ alone, so the binary bit must have been set from the
    // sentinel.
    EXPECT_TRUE(file->mode & DXF_BINARY);
    const auto read = dxf_read_entities(*file);
    // Eight entities, although more records are stored: the vertices become children of the
    // polyline and do not count here.
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[0]->kind, DXF_LINE);
    EXPECT_EQ(dxf_get_point(*read[0], 11).y, 50);
    EXPECT_EQ(dxf_group(*read[0], 62)->integer, 1);
    EXPECT_EQ(dxf_group(*read[1], 1)->text, "Boring B1");
    EXPECT_EQ(read[5]->children.size(), 4u);
    EXPECT_DOUBLE_EQ(dxf_group(*read[4], 40)->real, 12.5);
}

TEST_F(DxfFileTest, ReadingFindsSectionsBlocksAndCounts) {
    auto writer = dxf_open(path(), DXF_WRITE | DXF_ASCII);
    ASSERT_TRUE(dxf_begin_block(*writer, "A", "0", 0, {1, 2, 0}));
    ASSERT_TRUE(dxf_end_block(*writer));
    ASSERT_TRUE(dxf_begin_block(*writer, "B", "0", 0, {3, 4, 0}));
    ASSERT_TRUE(dxf_end_block(*writer));
    for (const auto& entity : sampleDrawing()) {
        ASSERT_TRUE(dxf_write_entity(*writer, *entity));
    }
    ASSERT_TRUE(dxf_close(std::move(writer)));

    auto file = dxf_open(path(), DXF_READ);
    ASSERT_TRUE(file);
    EXPECT_EQ(dxf_count_groups(*file, 0, "VERTEX"), 4);
    EXPECT_EQ(dxf_tell(*file), 0) << "counting keeps the position";
    ASSERT_TRUE(dxf_seek_section(*file, DXF_ENTITIES));
    // BLOCKS lies before the current position, so the search has to start over from the beginning
    // of the file. This first call also builds the block index.
    ASSERT_TRUE(dxf_seek_block(*file, "B"));
    const auto block = dxf_read_block(*file);
    ASSERT_TRUE(block);
    // An unknown name must fail from the index built above, without disturbing the seek that
    // follows.
    EXPECT_FALSE(dxf_seek_block(*file, "C"));
    ASSERT_TRUE(dxf_seek_section(*file, DXF_ENTITIES))
        << "found again from its remembered position";
    auto line = dxf_read_entity(*file);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->kind, DXF_LINE);
    EXPECT_GT(dxf_read_fraction(*file), 0.0);
    EXPECT_FALSE(dxf_find_group(*file, 0, "NOTHING"));
}

// A file opened for writing has no input, and each reader must report that by its return value.
// The searches must also come to an end rather than loop.
TEST_F(DxfFileTest, ReadingAFileOpenedForWritingFailsQuietly) {
    for (const unsigned mode : {DXF_ASCII, DXF_BINARY}) {
        auto file = dxf_open(path(), DXF_WRITE | mode);
        ASSERT_TRUE(file);
        std::string text;
        EXPECT_EQ(dxf_read_code(*file), DXF_NO_CODE);
        EXPECT_FALSE(dxf_read_text(*file, text));
        EXPECT_FALSE(dxf_seek_section(*file, DXF_ENTITIES));
        EXPECT_FALSE(dxf_read_entity(*file));
    }
}

TEST_F(DxfFileTest, DamagedFileReadsWhatItCanAndStops) {
    const auto damaged =
        folder().write("damaged.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n"
                                      " 10\r\nnot a number\r\n 20\r\n");
    auto file = dxf_open(damaged, DXF_READ);
    ASSERT_TRUE(file);
    // The X of the line does not parse, so dxf_read_entity gives none and goes back. Skipping the
    // record then fails on the same value, which ends the loop in dxf_read_entities.
    EXPECT_TRUE(dxf_read_entities(*file).empty());
}

TEST_F(DxfFileTest, TablesAreFoundByName) {
    // The lines end in a bare LF, which the reader accepts as well. LAYER occurs both as a table's
    // name in group 2 and as a record in group 0; the search must stop at the first, where group
    // 70 follows.
    const auto drawing = folder().write(
        "tables.dxf", "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n 70\n     0\n"
                      "  0\nENDTAB\n  0\nTABLE\n  2\nLAYER\n 70\n     1\n  0\nLAYER\n"
                      "  2\nPROFIEL\n  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n");
    auto file = dxf_open(drawing, DXF_READ);
    ASSERT_TRUE(file);
    ASSERT_TRUE(dxf_seek_table(*file, "LAYER"));
    std::int32_t count = 0;
    ASSERT_EQ(dxf_read_code(*file), 70);
    ASSERT_TRUE(dxf_read_integer(*file, 70, count));
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(dxf_seek_table(*file, "STYLE"));
    // PROFIEL lies ahead of the position only if the failed search for STYLE put it back, so this
    // finds out whether it did.
    EXPECT_TRUE(dxf_find_group(*file, 2, "PROFIEL"));
}
