/*
 * Pins down the text a measured row is stored in, blank-separated NAME=number pairs, and the
 * functions that list, read and rewrite those pairs. It also covers the unit list in a column
 * header, the number labels along a scale and the text form of the scale font. The tests share no
 * state and need no order; where one runs a table of cases, the failing text is printed with the
 * result.
 */
#include "plugins/columns/analog/analoge_waarden.h"

#include "framework/helpers/conversion_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using analoge_waarden::ontbreekt;

// Names come back in the order of the text. A pair without a name ends the search, so "=1 B=2"
// gives nothing at all, not even B.
TEST(AnalogeWaarden, FindsTheNamesOfTheValuePairs) {
    const struct {
        const char* text;
        std::vector<std::string> names;
    } rows[] = {
        {"CONUS=1.52 PLKL=0.8", {"CONUS", "PLKL"}},
        {"CONUS=1.5", {"CONUS"}},
        {"A=1 B=2 C=3", {"A", "B", "C"}},
        {"geen paren", {}},
        {"=1 B=2", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(analoge_waarden::MeetNamen(row.text), row.names) << row.text;
}

// A name counts only when it matches whole and in the same case: in "XCONUS=7 CONUS=2" the tail of
// XCONUS is passed over and 2 is read. An absent name gives ontbreekt, but a name that is present
// with nothing after the sign gives 0. Both the point and the comma serve as decimal sign.
TEST(AnalogeWaarden, ReadsAValueByItsWholeName) {
    const struct {
        const char* text;
        const char* name;
        double value;
    } rows[] = {
        {"CONUS=1.5 PLKL=0.02", "CONUS", 1.5},
        {"CONUS=1.5 PLKL=0.02", "PLKL", 0.02},
        {"CONUS=1.5", "PLKL", ontbreekt},
        {"conus=1.5", "CONUS", ontbreekt},
        {"XCONUS=7 CONUS=2", "CONUS", 2.0},
        {"XCONUS=7", "CONUS", ontbreekt},
        {"CONUS=1,25", "CONUS", 1.25},
        {"CONUS= PLKL=1", "CONUS", 0.0},
        // A name holding a blank (a LAS mnemonic "A GR") is a name of its own.
        {"A GR=150 GR=50", "GR", 50.0},
        {"A GR=150 GR=50", "A GR", 150.0},
        {"A GR=150", "GR", ontbreekt},
        {"GR=50 A GR=150", "A GR", 150.0},
    };
    // This comparison tolerates a few units in the last place; the next test demands equal bits. A
    // NaN never equals itself, so ontbreekt has to be an ordinary number for these rows to pass.
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(analoge_waarden::LeesWaarde(row.text, row.name), row.value)
            << row.text << " " << row.name;
}

// A value reads as StrToDouble reads its text, to the last bit and the sign
// of a zero, however it is written.
TEST(AnalogeWaarden, ReadsAValueAsTheNumberTextReadsBitForBit) {
    // The list goes for the edges of a fast reader: signed zeros, more digits than a double holds,
    // exponents, trailing letters and both ends of the range. The sixteen nines lie above 2^53 =
    // 9007199254740992, where whole numbers are no longer all exact.
    const char* const texts[] = {"5.123",
                                 "-5.123",
                                 "0.000",
                                 "-0.000",
                                 "123456789.123456",
                                 "1234567890.123456",
                                 "0.001",
                                 "-999999",
                                 "00012.50",
                                 "7",
                                 "2.675",
                                 "0.1234567890123456",
                                 "5.",
                                 ".5",
                                 "+5",
                                 "5,25",
                                 "-5,25",
                                 "1e3",
                                 "1.5E-2",
                                 "12.5abc",
                                 "-",
                                 "abc",
                                 "",
                                 "999999999999999",
                                 "9999999999999999",
                                 "1.7976931348623157e308",
                                 "4.9e-324",
                                 "-.0"};
    for (const char* text : texts) {
        // StrToDouble is the yardstick, so a change there moves the expectation along with it.
        const double expected = StrToDouble(text);
        const double read = analoge_waarden::LeesWaarde("A=1 CONUS=" + std::string(text), "CONUS");
        // Compares bytes because == holds 0.0 and -0.0 equal and would miss a lost sign in
        // "-0.000".
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << text << ": " << read << " instead of " << expected;
    }
}

// An existing RF is replaced where it stands; otherwise the pair is added at the end after a
// blank. The value is written with four decimals, so 2.5 becomes 2.5000. An old value between
// apostrophes goes as a whole, and a doubled apostrophe inside does not end it. XRF and "A RF" are
// other names and stay untouched.
TEST(AnalogeWaarden, SetsAComputedPairByAppendingOrReplacing) {
    const struct {
        const char* text;
        const char* result;
    } rows[] = {
        {" CONUS=1", " CONUS=1 RF=2.5000"},  {" RF=9 CONUS=1", " RF=2.5000 CONUS=1"},
        {" RF='a b' X=1", " RF=2.5000 X=1"}, {" RF='O''Brien en Co' X=1", " RF=2.5000 X=1"},
        {" XRF=3", " XRF=3 RF=2.5000"},      {" A RF=1 RF=9", " A RF=1 RF=2.5000"},
        {" A RF=1", " A RF=1 RF=2.5000"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(analoge_waarden::ZetWaarde(row.text, "RF", 2.5), row.result) << row.text;
}

// Entries read name:unit and are split by semicolons. An unknown name and a header without UNITS
// both give the empty text, so a caller cannot tell them apart.
TEST(AnalogeWaarden, FindsTheUnitInTheHeadersUnitList) {
    const std::string header = "UNITS=\"CONUS:MPa;PLKL:MPa;WRGT:%\" X=1";
    EXPECT_EQ(analoge_waarden::Eenheid(header, "CONUS"), "MPa");
    EXPECT_EQ(analoge_waarden::Eenheid(header, "WRGT"), "%");
    EXPECT_EQ(analoge_waarden::Eenheid(header, "GRGT"), "");
    EXPECT_EQ(analoge_waarden::Eenheid("X=1", "CONUS"), "");
    // A name holding a blank puts the list between apostrophes.
    const std::string quoted = "BNR=W1 UNITS='\"A GR:GAPI;GR:API\"' X=1";
    // "A GR" stands first in the list, so a search on the tail of a name would wrongly return GAPI
    // here.
    EXPECT_EQ(analoge_waarden::Eenheid(quoted, "GR"), "API");
    EXPECT_EQ(analoge_waarden::Eenheid(quoted, "A GR"), "GAPI");
}

// Only zeros behind the decimal point go: 10 keeps its zero. A value too small for the decimals in
// use, such as 1e-7, becomes a plain "0" without an exponent.
TEST(AnalogeWaarden, WritesLabelsWithoutTrailingZeros) {
    const struct {
        double value;
        const char* label;
    } rows[] = {{10, "10"},       {2.5, "2.5"}, {0.001, "0.001"},
                {-1.25, "-1.25"}, {0, "0"},     {1e-7, "0"}};
    for (const auto& row : rows)
        EXPECT_EQ(analoge_waarden::Label(row.value), row.label) << row.value;
}

TEST(AnalogeWaarden, ReadsTheScaleFontKeepingBoldAsUnderlineToo) {
    platform::LogicalFont font;
    ASSERT_TRUE(analoge_waarden::LeesSchaalFont("Courier;8;bi", font));
    EXPECT_EQ(font.faceName(), "Courier");
    EXPECT_EQ(font.height, 8);
    EXPECT_EQ(font.weight, platform::LogicalFont::boldWeight);
    EXPECT_EQ(font.italic, 1);
    EXPECT_EQ(font.underline, 1);
    // The same font object is read into again, so the weight and underline left by the first text
    // must be reset when the style part is absent.
    ASSERT_TRUE(analoge_waarden::LeesSchaalFont("Arial;6", font));
    EXPECT_EQ(font.weight, platform::LogicalFont::normalWeight);
    EXPECT_EQ(font.underline, 0);
    // Both the height and the face name are required; a text lacking either is refused.
    EXPECT_FALSE(analoge_waarden::LeesSchaalFont("Arial;", font));
    EXPECT_FALSE(analoge_waarden::LeesSchaalFont(";8;B", font));
}
