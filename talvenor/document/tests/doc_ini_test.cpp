/*
 * Pins down the settings object of a document: its defaults, derived lengths and rectangles,
 * lists, copying and binary record. Small helpers turn the coded getters into values that can be
 * compared, while Write and Read run the object through an archive buffer. Distinct fills an
 * object with recognisable values and DistinctRecord builds the bytes such an object must produce,
 * so the writing test and the tests of older, altered and truncated records share one hand-written
 * layout. Items carry the version that introduced them; an older record is the same list without
 * the later items.
 */
#include "talvenor/document/doc_ini.h"

#include <gtest/gtest.h>

#include "framework/framework_messages.h"
#include "framework/framework_services.h"
#include "framework/helpers/font_text.h"
#include "platform/archive.h"
#include "platform/recording_message_sink.h"
#include "talvenor/document/boorstaat_template.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

using platform::Rect;
using Bytes = platform::Archive::Bytes;
using Regels = kzlClass_DocIni::Regels;

namespace {

// Every integer parameter code.
const int integerCodes[] = {1,   2,   3,   4,   5,   200, 206, 511, 512, 513, 514, 521, 522,
                            523, 524, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611,
                            612, 702, 703, 800, 801, 802, 850, 851, 860, 861, 900, 901, 902,
                            903, 904, 905, 906, 907, 909, 911, 912, 913, 914, 915, 916, 917};

// A failed expectation here does not stop the caller, and GoogleTest's fatal ASSERT macros cannot
// be used in a function that returns a value. The odd starting value makes the caller's own
// comparison fail too, instead of passing for a default such as 0 or 1.
std::int32_t Get(const kzlClass_DocIni& ini, int code) {
    std::int32_t value = -12345;
    EXPECT_EQ(1, ini.GetParameter(code, &value)) << code;
    return value;
}

Rect GetRect(const kzlClass_DocIni& ini, int code) {
    Rect rect;
    EXPECT_EQ(1, ini.GetRect(code, &rect));
    return rect;
}

std::string Text(const kzlClass_DocIni& ini, int code) {
    std::string text;
    EXPECT_EQ(1, ini.GetTekstParameter(code, text));
    return text;
}

// Fonts are compared through their text form, whose first field is the height: FontOfHeight(15)
// becomes 15;0;0;0;400;0;0;0;Arial;0.
std::string Font(const kzlClass_DocIni& ini, int code) {
    platform::LogicalFont font;
    EXPECT_EQ(1, ini.GetFontParameter(code, &font));
    return LogFontToStr(font);
}

// The result of GetLijst is not checked; a code without a list simply gives an empty one.
Regels List(const kzlClass_DocIni& ini, int code) {
    Regels lines;
    ini.GetLijst(code, lines);
    return lines;
}

platform::LogicalFont FontOfHeight(std::int32_t height) {
    // Weight and face equal those of the default fonts, so height alone tells a font set by a test
    // from a default one.
    platform::LogicalFont font;
    font.height = height;
    font.weight = 400;
    font.setFaceName("Arial");
    return font;
}

// Takes two digits for each byte, with spaces allowed between bytes but not inside a pair.
// Integers are therefore spelled as they lie in the record, lowest byte first: "C8000000" gives C8
// 00 00 00, which is 200.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(std::uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// Adds no length. The record puts a length byte before each text, and the caller writes it with
// Hex, as in 09 before "Profiel A".
Bytes Ascii(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Serialize serves both directions and can change the object, so the settings cannot be passed as
// const.
Bytes Write(kzlClass_DocIni& ini) {
    platform::Archive archive = platform::Archive::storeToBuffer();
    ini.Serialize(archive);
    return archive.buffer();
}

// Besides loading, this checks that the record was used up to its last byte, so a field skipped by
// the reader shows up even when no test looks at its value.
void Read(kzlClass_DocIni& ini, const Bytes& bytes) {
    platform::Archive archive = platform::Archive::loadFromBuffer(bytes);
    ini.Serialize(archive);
    EXPECT_EQ(0u, archive.remaining());
}

// The report template of a new settings object as it is written.
const std::string defaultReportXml =
    "<boorstaat><weergavelijsten/><layout><header font=\"6;0;0;0;900;0;0;0;Arial;0\" "
    "logo=\"Orvel\" logoheight=\"0\">Orvel - Vorth</header><footer "
    "font=\"5;0;0;0;900;0;0;0;Arial;0\"></footer><kolomgroepen kopfontsize=\"5\"/></layout>"
    "<rapporteren/></boorstaat>\n";

// One item of the record and the first version that has it.
struct RecordItem {
    // Compared with the version being built: an item with 7 is in records 7 to 10 and absent from
    // 5 and 6.
    int since;
    Bytes bytes;
};

// The record of Distinct() below, item by item, written out by hand.
std::vector<RecordItem> DistinctRecordItems() {
    // The order here is the order in the record, and later versions put items in the middle as
    // well as at the end: 612 (version 7) stands before 604 (version 5). The rectangles follow
    // from the codes used as values. Outer: left 511, top -513, right 1 - 512 = -511, bottom -2 +
    // 514 = 512. Inner: the user's 3 × 4 on 1 × 2 starts at -1, so left is -1 + 521 = 520 and
    // right is -1 + 3 - 522 = -520; top and bottom come to -522 and 521.
    return {
        // codes 1-5
        {5, Hex("01000000 02000000 03000000 04000000 05000000")},
        // outer and inner rectangle
        {5, Hex("FF010000 FFFDFFFF 01FEFFFF 00020000  08020000 F6FDFFFF F8FDFFFF 09020000")},
        // 512, 511, 513, 514, 522, 521, 523, 524, 601, 602, 603
        {5, Hex("00020000 FF010000 01020000 02020000 0A020000 09020000 0B020000 0C020000"
                "59020000 5A020000 5B020000")},
        // 612
        {7, Hex("64020000")},
        // 604, 606, 607, 608, 609, 610, 611, 605; two reserved texts; 800-802; reserved 0; 702, 703
        {5, Hex("5C020000 5E020000 5F020000 60020000 61020000 62020000 63020000 5D020000"
                "00 00  20030000 21030000 22030000  00000000  BE020000 BF020000")},
        // 850, 851, font 852
        {6, Join({Hex("52030000 53030000 19"), Ascii("6;0;0;0;400;0;0;0;Arial;0")})},
        // 860, 861, font 862
        {8, Join({Hex("5C030000 5D030000 1A"), Ascii("15;0;0;0;400;0;0;0;Arial;0")})},
        // 900-907 (907 = 0), reserved 1, 909, 911-917
        {5, Hex("84030000 85030000 86030000 87030000 88030000 89030000 8A030000 00000000"
                "01000000  8D030000 8F030000 90030000 91030000 92030000 93030000 94030000"
                "95030000")},
        // text 910, name, description
        {5,
         Join({Hex("01"), Ascii("T"), Hex("09"), Ascii("Profiel A"), Hex("06"), Ascii("Omschr")})},
        // the report template's 245 characters
        {5, Join({Hex("F5"), Ascii(defaultReportXml)})},
        // list 1000; list 1001, present as 907 is 0; lists 1002 and 1003
        {5, Join({Hex("01000000 05"), Ascii("d1\ti1"), Hex("01000000 05"), Ascii("i1\tL\t"),
                  Hex("01000000 01"), Ascii("a"), Hex("00000000")})},
        // one component list of one line
        {5, Join({Hex("01000000 01000000 17"), Ascii("Comp\t7\tLONG\t5\tBreedte\tB")})},
        // texts 201, 202, font 203, text 204, font 205
        {9, Join({Hex("01"), Ascii("K"), Hex("01"), Ascii("L"), Hex("1A"),
                  Ascii("16;0;0;0;400;0;0;0;Arial;0"), Hex("01"), Ascii("V"), Hex("1A"),
                  Ascii("17;0;0;0;400;0;0;0;Arial;0")})},
        // 200
        {10, Hex("C8000000")},
    };
}

Bytes DistinctRecord(int version) {
    // The length byte of the version text depends on its digits: "VERSION=10" has 10 characters,
    // "VERSION=5" to "VERSION=9" have 9.
    Bytes record =
        Join({Hex(version == 10 ? "0A" : "09"), Ascii("VERSION=" + std::to_string(version))});
    // Leaving out the newer items keeps the others in their order, which gives the layout of the
    // older version.
    for (const RecordItem& item : DistinctRecordItems())
        if (item.since <= version)
            record = Join({record, item.bytes});
    return record;
}

// Settings whose every integer parameter holds its own code, so that the
// record shows each in its place; 907 is 0 so list 1001 is written too.
void Distinct(kzlClass_DocIni& ini) {
    // This also sets the header and footer mode to 200. In that mode the header text "K" takes no
    // height, so the inner rectangle in the record has no room added for it.
    for (int code : integerCodes)
        ini.SetParameter(code, code);
    // Has to follow the loop, which gave this parameter the value 907.
    ini.SetParameter(INI_PV_MAY_CHANGE_RORUDOZ, 0);
    ini.SetTekstParameter(INI_PV_TEMPLATE_COMPONENT, "T");
    ini.SetTekstParameter(INI_DESCRIPTION, "Omschr");
    ini.SetTekstParameter(PROFIEL_HEADER, "K");
    ini.SetTekstParameter(PROFIEL_HEADER_LOGO, "L");
    ini.SetTekstParameter(PROFIEL_FOOTER, "V");
    ini.SetFontParameter(INI_OBJECTNUMMERS_FONT, FontOfHeight(15));
    ini.SetFontParameter(PROFIEL_FOOTER_FONT, FontOfHeight(17));
    ini.SetLijst(DEF_INTERPRET_KOPPELING, {"d1\ti1"});
    ini.SetLijst(INTERPRET_RORUDOZ_KOPPELING, {"i1\tL\t"});
    ini.SetLijst(DEF_INTERPRET_KOPPELING_TOEGEPAST, {"a"});
    ini.SetComponentParameter("Comp", 7, "LONG", "5", "Breedte", "B");
    // Not every setter recomputes the rectangles, so they are brought up to date once the last
    // value is in.
    ini.BerekenRects(1);
}

} // namespace

TEST(DocIni, StartsWithTheDefaultOfEveryParameter) {
    const kzlClass_DocIni ini("Standaard");
    const std::map<int, std::int32_t> notOne = {
        {1, 100000},  {2, 100000}, {3, 29700}, {4, 21000},  {5, 101},    {206, 0},    {511, 100},
        {512, 100},   {513, 100},  {514, 100}, {521, 2500}, {522, 2500}, {523, 2500}, {524, 2500},
        {602, 30000}, {603, 0},    {604, 150}, {605, 600},  {608, 0},    {609, 0},    {610, 0},
        {611, 0},     {612, 0},    {851, 2},   {861, 3},    {900, 0},    {917, 0}};
    // A code missing from the map must default to 1, so a new integer parameter needs an entry
    // only when its default differs.
    for (int code : integerCodes) {
        const auto found = notOne.find(code);
        EXPECT_EQ(found == notOne.end() ? 1 : found->second, Get(ini, code)) << code;
    }
    EXPECT_EQ("Standaard", ini.GetNaam());
    for (int code : {INI_DESCRIPTION, PROFIEL_HEADER, PROFIEL_HEADER_LOGO, PROFIEL_FOOTER,
                     INI_PV_TEMPLATE_COMPONENT})
        EXPECT_EQ("", Text(ini, code));
    EXPECT_EQ("6;0;0;0;400;0;0;0;Arial;0", Font(ini, INI_KOLOMKOPPEN_FONT));
    for (int code : {INI_OBJECTNUMMERS_FONT, PROFIEL_HEADER_FONT, PROFIEL_FOOTER_FONT})
        EXPECT_EQ("16;0;0;0;400;0;0;0;Arial;0", Font(ini, code));
    ASSERT_NE(nullptr, ini.GetBoorstaatTemplate());
    EXPECT_EQ("Orvel - Vorth", ini.GetBoorstaatTemplate()->GetHeaderText());
}

TEST(DocIni, DefaultRectanglesCentreTheUsersPaperOnThePaper) {
    const kzlClass_DocIni ini;
    // Y runs downward as negative numbers: the top edge is -100 and the bottom -(100000 - 100) =
    // -99900.
    EXPECT_EQ((Rect{100, -100, 99900, -99900}), GetRect(ini, INI_PROFILE_OUTER_RECT));
    // 29700 × 21000 centred on 100000 × 100000, less 2500 on every side.
    EXPECT_EQ((Rect{37650, -42000, 62350, -58000}), GetRect(ini, INI_PROFILE_INNER_RECT));
    // Half the difference between the user's paper and the paper: (29700 - 100000) / 2 = -35150
    // across and (21000 - 100000) / 2 = -39500 down. It is negative when the user's paper is the
    // smaller one.
    EXPECT_EQ(-35150, Get(ini, INI_HARD_X_MARGE));
    EXPECT_EQ(-39500, Get(ini, INI_HARD_Y_MARGE));
}

TEST(DocIni, HardMarginsDivideTowardZero) {
    kzlClass_DocIni ini;
    ini.SetParameter(INI_USER_X_SIZE, 29701);
    ini.SetParameter(INI_USER_Y_SIZE, 100003);
    // (29701 - 100000) / 2 is -35149.5 and gives -35149; rounding down would give -35150. For the
    // height, (100003 - 100000) / 2 = 1.5 gives 1. Both answers follow the new user size at once,
    // unlike the rectangles.
    EXPECT_EQ(-35149, Get(ini, INI_HARD_X_MARGE));
    EXPECT_EQ(1, Get(ini, INI_HARD_Y_MARGE));
}

TEST(DocIni, ExtremeLengthsSaturateInsteadOfOverflowing) {
    kzlClass_DocIni ini;
    ini.SetParameter(INI_USER_X_SIZE, std::numeric_limits<std::int32_t>::max());
    ini.SetParameter(INI_X_SIZE, std::numeric_limits<std::int32_t>::min());
    ini.SetTekstParameter(PROFIEL_HEADER, "Kop");
    ini.SetFontParameter(PROFIEL_HEADER_FONT,
                         FontOfHeight(std::numeric_limits<std::int32_t>::max()));
    // The height is already 100000, so no length changes. Setting a paper size recomputes the
    // rectangles, this time with the enormous header font in place.
    ini.SetParameter(INI_Y_SIZE, 100000);
    // The difference 2147483647 - (-2147483648) = 4294967295 does not fit in 32 bits, though its
    // half, cut to 2147483647, just does. The subtraction therefore needs a wider type.
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), Get(ini, INI_HARD_X_MARGE));
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), Get(ini, PROFIEL_HEADER_HEIGHT));
    const Rect outer = GetRect(ini, INI_PROFILE_OUTER_RECT);
    // The right edge is the paper width less the margin of 100, which would fall below the
    // smallest 32-bit value and is held there.
    EXPECT_EQ(std::numeric_limits<std::int32_t>::min(), outer.right);
    EXPECT_EQ(-100, outer.top);
}

TEST(DocIni, HeaderAndFooterHeightsFollowTextFontLogoAndMode) {
    // With the default font of height 16 a text takes 1200. A logo of 1000 raises the header to
    // 1400, while one of 700 leaves it at 1200, so the larger need decides. A logo without header
    // text takes no room, and in mode 2 both heights are 0.
    const struct {
        const char* name;
        const char* header;
        const char* footer;
        std::int32_t logo;
        std::int32_t mode;
        std::int32_t headerHeight;
        std::int32_t footerHeight;
    } cases[] = {
        {"texts around the profile", "Kop", "Voet", 0, 1, 1200, 1200},
        {"a logo higher than the text", "Kop", "", 1000, 1, 1400, 0},
        {"a logo lower than the text", "Kop", "", 700, 1, 1200, 0},
        {"on every page", "Kop", "Voet", 1000, 2, 0, 0},
        {"no texts", "", "", 1000, 1, 0, 0},
    };
    for (const auto& c : cases) {
        kzlClass_DocIni ini;
        ini.SetTekstParameter(PROFIEL_HEADER, c.header);
        ini.SetTekstParameter(PROFIEL_FOOTER, c.footer);
        ini.SetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, c.logo);
        // The mode comes last because setting a text does not move the rectangles; this call does,
        // and by then texts and logo are in place.
        ini.SetParameter(PROFIEL_HEADERFOOTER_MODE, c.mode);
        EXPECT_EQ(c.headerHeight, Get(ini, PROFIEL_HEADER_HEIGHT)) << c.name;
        EXPECT_EQ(c.footerHeight, Get(ini, PROFIEL_FOOTER_HEIGHT)) << c.name;
        // The inner rectangle makes room for them.
        EXPECT_EQ(-42000 - c.headerHeight, GetRect(ini, INI_PROFILE_INNER_RECT).top) << c.name;
        EXPECT_EQ(-58000 + c.footerHeight, GetRect(ini, INI_PROFILE_INNER_RECT).bottom) << c.name;
    }
}

TEST(DocIni, OnlyPaperMarginAndHeaderCodesMoveTheRectangles) {
    kzlClass_DocIni ini;
    // Neither the user's paper width nor the header text recomputes the rectangles, so the inner
    // one still shows the old state after both calls.
    ini.SetParameter(INI_USER_X_SIZE, 49700);
    ini.SetTekstParameter(PROFIEL_HEADER, "Kop");
    EXPECT_EQ(37650, GetRect(ini, INI_PROFILE_INNER_RECT).left);
    EXPECT_EQ(-42000, GetRect(ini, INI_PROFILE_INNER_RECT).top);

    // The margin already was 100, yet setting it recomputes. Now both earlier changes appear: left
    // is (100000 - 49700) / 2 + 2500 = 27650, and top drops by the header's 1200 to -43200.
    ini.SetParameter(INI_OUTER_LEFT_MARGE, 100);
    EXPECT_EQ(27650, GetRect(ini, INI_PROFILE_INNER_RECT).left);
    EXPECT_EQ(-43200, GetRect(ini, INI_PROFILE_INNER_RECT).top);
}

TEST(DocIni, InnerRectangleStaysInsideTheOuterOne) {
    kzlClass_DocIni ini;
    ini.SetParameter(INI_USER_X_SIZE, 200000);
    ini.SetParameter(INI_USER_Y_SIZE, 200000);
    // Sets the width to its existing value to have the rectangles recomputed. Centred, the user's
    // paper would run from -50000 to 150000 and the inner rectangle from -47500 to 147500, so each
    // side is held at the outer one, 100 and 99900.
    ini.SetParameter(INI_X_SIZE, 100000);
    EXPECT_EQ(GetRect(ini, INI_PROFILE_OUTER_RECT), GetRect(ini, INI_PROFILE_INNER_RECT));
}

TEST(DocIni, AnswersZeroForCodesItDoesNotHandle) {
    kzlClass_DocIni ini;
    const struct {
        const char* operation;
        std::function<int()> call;
    } cases[] = {
        {"GetParameter 908",
         [&] {
             // The comparison adds 1 when the value was touched, so a total of 0 means both
             // refused and left alone.
             std::int32_t v = 7;
             return ini.GetParameter(908, &v) + (v != 7);
         }},
        {"GetParameter 910",
         [&] {
             std::int32_t v = 7;
             return ini.GetParameter(910, &v) + (v != 7);
         }},
        {"SetParameter 211", [&] { return ini.SetParameter(PROFIEL_HEADER_HEIGHT, 5); }},
        {"SetParameter 0", [&] { return ini.SetParameter(0, 5); }},
        {"SetTekstParameter 203", [&] { return ini.SetTekstParameter(PROFIEL_HEADER_FONT, "x"); }},
        {"GetTekstParameter -2",
         [&] {
             // The name can be set through its text code, as shown further down, but not read
             // through it; GetNaam is the way to read it.
             std::string t;
             return ini.GetTekstParameter(INI_NAME, t);
         }},
        {"SetFontParameter 204", [&] { return ini.SetFontParameter(PROFIEL_FOOTER, {}); }},
        {"GetRect 503",
         [&] {
             Rect r;
             return ini.GetRect(INI_HARD_X_MARGE, &r);
         }},
        {"SetLijst 999", [&] { return ini.SetLijst(999, {"x"}); }},
        {"AddLijstRegel 1002", [&] { return ini.AddLijstRegel(1002, "x"); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(0, c.call()) << c.operation;
    // Code 0 is taken by the text and font operations, changing nothing.
    EXPECT_EQ(1, ini.SetTekstParameter(INI_NONE, "x"));
    EXPECT_EQ(1, ini.SetFontParameter(INI_NONE, FontOfHeight(3)));
    std::string text = "ongewijzigd";
    EXPECT_EQ(1, ini.GetTekstParameter(INI_NONE, text));
    EXPECT_EQ("ongewijzigd", text);
    EXPECT_EQ(1, ini.SetTekstParameter(INI_NAME, "Nieuw"));
    EXPECT_EQ("Nieuw", ini.GetNaam());
}

TEST(DocIni, ListsAreCopiedInAndOut) {
    kzlClass_DocIni ini;
    ini.SetLijst(DEF_INTERPRET_KOPPELING, {"a\tb"});
    EXPECT_EQ(1, ini.AddLijstRegel(DEF_INTERPRET_KOPPELING, "c\td"));
    // The old entry must be gone afterwards: GetLijst replaces what the vector held and does not
    // append.
    Regels out = {"oud"};
    ini.GetLijst(DEF_INTERPRET_KOPPELING, out);
    EXPECT_EQ((Regels{"a\tb", "c\td"}), out);
    // An unknown list code empties the vector, so a caller never keeps lines from an earlier call.
    ini.GetLijst(1004, out);
    EXPECT_TRUE(out.empty());
}

TEST(DocIni, SettingAComponentParameterTwiceKeepsOneLine) {
    kzlClass_DocIni ini;
    // A line is identified by component and number together. Component names match without regard
    // to case or surrounding spaces, so " LAGEN " joins the list of "Lagen", while number 3 of
    // "Symbolen" is a separate line.
    ini.SetComponentParameter("Lagen", 3, "LONG", "10", "Breedte", "kolombreedte");
    ini.SetComponentParameter("Symbolen", 3, "BOOL", "1", "Zichtbaar", "");
    ini.SetComponentParameter(" LAGEN ", 4, "STRING", "x", "Naam", "");
    // Same component and number as the first call, so the line is replaced where it stands and
    // takes over the new spelling "lagen" as well as the value 20.
    ini.SetComponentParameter("lagen", 3, "LONG", "20", "Breedte", "kolombreedte");

    ASSERT_EQ(2u, ini.GetComponentParameterLijsten().size());
    EXPECT_EQ(
        (Regels{"lagen\t3\tLONG\t20\tBreedte\tkolombreedte", " LAGEN \t4\tSTRING\tx\tNaam\t"}),
        *ini.ZoekComponentParameterLijst("Lagen"));
    EXPECT_EQ(nullptr, ini.ZoekComponentParameterLijst("Staven"));

    // A whole list replaces the component's list in its place.
    ini.SetComponentParameterLijst("SYMBOLEN", {"Symbolen\t1\tBOOL\t0\tA\t"});
    // Symbolen was the second of two lists; finding the new content at the back shows that it kept
    // its position.
    EXPECT_EQ((Regels{"Symbolen\t1\tBOOL\t0\tA\t"}), ini.GetComponentParameterLijsten().back());
    // No list exists for this component yet, so it is added as the third.
    ini.SetComponentParameterLijst("Staven", {"Staven\t1\tLONG\t2\tB\t"});
    EXPECT_EQ(3u, ini.GetComponentParameterLijsten().size());
}

TEST(DocIni, CopiesEverySetting) {
    kzlClass_DocIni source("Bron");
    Distinct(source);
    source.SetParameter(INI_PV_DISPLAY_PROFIEL_TAB, 0);
    source.GetBoorstaatTemplate()->SetHeaderText("Rapportkop");
    source.GetBoorstaatTemplate()->GetRapporteren() = {"Boring"};

    kzlClass_DocIni copy("Doel");
    // Present only in the target. Comparing the component lists below fails if copying merges them
    // instead of replacing them.
    copy.SetComponentParameter("Oud", 1, "LONG", "1", "", "");
    copy.Kopieer(source);

    EXPECT_EQ("Bron", copy.GetNaam());
    for (int code : integerCodes)
        EXPECT_EQ(Get(source, code), Get(copy, code)) << code;
    EXPECT_EQ(0, Get(copy, INI_PV_DISPLAY_PROFIEL_TAB));
    for (int code : {INI_DESCRIPTION, PROFIEL_HEADER, PROFIEL_HEADER_LOGO, PROFIEL_FOOTER,
                     INI_PV_TEMPLATE_COMPONENT})
        EXPECT_EQ(Text(source, code), Text(copy, code)) << code;
    for (int code :
         {INI_KOLOMKOPPEN_FONT, INI_OBJECTNUMMERS_FONT, PROFIEL_HEADER_FONT, PROFIEL_FOOTER_FONT})
        EXPECT_EQ(Font(source, code), Font(copy, code)) << code;
    for (int code = DEF_INTERPRET_KOPPELING; code <= INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST; ++code)
        EXPECT_EQ(List(source, code), List(copy, code)) << code;
    EXPECT_EQ(source.GetComponentParameterLijsten(), copy.GetComponentParameterLijsten());
    for (int code : {INI_PROFILE_INNER_RECT, INI_PROFILE_OUTER_RECT})
        EXPECT_EQ(GetRect(source, code), GetRect(copy, code));
    // The copy must own a separate template with equal content; sharing one would let a change in
    // either profile reach the other.
    EXPECT_NE(source.GetBoorstaatTemplate(), copy.GetBoorstaatTemplate());
    EXPECT_EQ("Rapportkop", copy.GetBoorstaatTemplate()->GetHeaderText());
    EXPECT_EQ(Regels{"Boring"}, copy.GetBoorstaatTemplate()->GetRapporteren());
}

TEST(DocIni, WritesItsRecordFieldByField) {
    kzlClass_DocIni ini("Profiel A");
    Distinct(ini);
    const Bytes expected = DistinctRecord(10);
    const Bytes written = Write(ini);
    // The form with four iterators stops at the end of the shorter range, so a record that is too
    // short is reported and not read past its end.
    const auto [at, _] =
        std::mismatch(expected.begin(), expected.end(), written.begin(), written.end());
    // Needed next to the mismatch check, which would also pass if extra bytes followed the
    // expected ones.
    EXPECT_EQ(expected.size(), written.size());
    EXPECT_EQ(expected.end(), at) << "first difference at byte " << (at - expected.begin());
}

TEST(DocIni, ReadsBackEverySettingItWrote) {
    kzlClass_DocIni source("Profiel A");
    Distinct(source);
    kzlClass_DocIni read;
    Read(read, Write(source));
    EXPECT_EQ("Profiel A", read.GetNaam());
    // The logo height is not part of the record.
    for (int code : integerCodes) {
        if (code != INI_PROFIEL_HEADERLOGOHEIGHT) {
            EXPECT_EQ(Get(source, code), Get(read, code)) << code;
        }
    }
    // The source holds 206 here; the reading object keeps its own default of 0.
    EXPECT_EQ(0, Get(read, INI_PROFIEL_HEADERLOGOHEIGHT));
    for (int code : {INI_DESCRIPTION, PROFIEL_HEADER, PROFIEL_HEADER_LOGO, PROFIEL_FOOTER,
                     INI_PV_TEMPLATE_COMPONENT})
        EXPECT_EQ(Text(source, code), Text(read, code)) << code;
    for (int code :
         {INI_KOLOMKOPPEN_FONT, INI_OBJECTNUMMERS_FONT, PROFIEL_HEADER_FONT, PROFIEL_FOOTER_FONT})
        EXPECT_EQ(Font(source, code), Font(read, code)) << code;
    for (int code = DEF_INTERPRET_KOPPELING; code <= INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST; ++code)
        EXPECT_EQ(List(source, code), List(read, code)) << code;
    EXPECT_EQ(source.GetComponentParameterLijsten(), read.GetComponentParameterLijsten());
}

TEST(DocIni, RecordWithoutLegendLinksLeavesThemAlone) {
    kzlClass_DocIni source;
    // Parameter 907 has its default of 1 in this source, and list 1001 is written only when 907 is
    // 0. The record therefore lacks these lines, and the reader must keep its own.
    source.SetLijst(INTERPRET_RORUDOZ_KOPPELING, {"i\tgeschreven\t"});
    kzlClass_DocIni read;
    read.SetLijst(INTERPRET_RORUDOZ_KOPPELING, {"i\teigen\t"});
    read.SetLijst(DEF_INTERPRET_KOPPELING, {"verdwijnt"});
    read.SetComponentParameter("Oud", 1, "LONG", "1", "", "");
    Read(read, Write(source));
    EXPECT_EQ(Regels{"i\teigen\t"}, List(read, INTERPRET_RORUDOZ_KOPPELING));
    // Lists that are in the record replace the reader's, even when they are empty there.
    EXPECT_TRUE(List(read, DEF_INTERPRET_KOPPELING).empty());
    EXPECT_TRUE(read.GetComponentParameterLijsten().empty());
}

TEST(DocIni, ReadsOlderRecordsKeepingWhatTheyLack) {
    // Fields missing from an older record behave in two ways. Right distance, header text and mode
    // keep what the object held: 4444, "eigen" and the default 1. Column headers, object numbers,
    // their orientation and their font are preset on loading to 0, 1, 3 and the font of height 16,
    // overriding the 0, 1 and height 40 set below.
    const struct {
        int version;
        std::int32_t rightDistance;
        std::int32_t showColumnHeaders;
        std::int32_t showObjectNumbers;
        std::int32_t objectNumberOrientation;
        const char* objectNumberFont;
        const char* header;
        std::int32_t mode;
    } cases[] = {
        {5, 4444, 0, 1, 3, "16;0;0;0;400;0;0;0;Arial;0", "eigen", 1},
        {6, 4444, 850, 1, 3, "16;0;0;0;400;0;0;0;Arial;0", "eigen", 1},
        {7, 612, 850, 1, 3, "16;0;0;0;400;0;0;0;Arial;0", "eigen", 1},
        {8, 612, 850, 860, 861, "15;0;0;0;400;0;0;0;Arial;0", "eigen", 1},
        {9, 612, 850, 860, 861, "15;0;0;0;400;0;0;0;Arial;0", "K", 1},
    };
    for (const auto& c : cases) {
        kzlClass_DocIni ini;
        ini.SetParameter(INI_RIGHT_X_DISTANCE, 4444);
        ini.SetParameter(INI_SHOW_OBJECTNUMMERS, 0);
        ini.SetParameter(INI_OBJECTNUMMERS_ORIENTATIE, 1);
        ini.SetFontParameter(INI_OBJECTNUMMERS_FONT, FontOfHeight(40));
        ini.SetTekstParameter(PROFIEL_HEADER, "eigen");
        Read(ini, DistinctRecord(c.version));
        EXPECT_EQ(c.rightDistance, Get(ini, INI_RIGHT_X_DISTANCE)) << c.version;
        EXPECT_EQ(c.showColumnHeaders, Get(ini, INI_SHOW_KOLOMKOPPEN)) << c.version;
        EXPECT_EQ(c.showObjectNumbers, Get(ini, INI_SHOW_OBJECTNUMMERS)) << c.version;
        EXPECT_EQ(c.objectNumberOrientation, Get(ini, INI_OBJECTNUMMERS_ORIENTATIE)) << c.version;
        EXPECT_EQ(c.objectNumberFont, Font(ini, INI_OBJECTNUMMERS_FONT)) << c.version;
        EXPECT_EQ(c.header, Text(ini, PROFIEL_HEADER)) << c.version;
        EXPECT_EQ(c.mode, Get(ini, PROFIEL_HEADERFOOTER_MODE)) << c.version;
        // This value lies after the place where version 7 put 612 in, so it comes out right only
        // if the reader skips that item for versions 5 and 6.
        EXPECT_EQ(602, Get(ini, INI_X_AS_SCALE)) << c.version;
        EXPECT_EQ(Regels{"i1\tL\t"}, List(ini, INTERPRET_RORUDOZ_KOPPELING)) << c.version;
    }
}

TEST(DocIni, UnknownVersionReadsNothingFurther) {
    kzlClass_DocIni ini;
    ini.SetParameter(INI_X_AS_SCALE, 5000);
    ini.SetParameter(INI_SHOW_OBJECTNUMMERS, 0);
    // The four bytes after the version text stand for content that must stay unread, and no
    // exception is expected.
    const Bytes record = Join({Hex("09"), Ascii("VERSION=4"), Hex("01000000")});
    platform::Archive archive = platform::Archive::loadFromBuffer(record);
    ini.Serialize(archive);
    EXPECT_EQ(4u, archive.remaining());
    EXPECT_EQ(5000, Get(ini, INI_X_AS_SCALE));
    // The presets for column headers and object numbers are applied even though no field is read,
    // while other settings such as the 5000 above keep their values.
    EXPECT_EQ(0, Get(ini, INI_SHOW_KOLOMKOPPEN));
    EXPECT_EQ(1, Get(ini, INI_SHOW_OBJECTNUMMERS));
    EXPECT_EQ(3, Get(ini, INI_OBJECTNUMMERS_ORIENTATIE));
}

TEST(DocIni, RectanglesInTheRecordAreRecomputed) {
    Bytes record = DistinctRecord(10);
    // Overwrite the stored outer rectangle's left (after "VERSION=10" and five codes).
    record[11 + 20] = 0x77;
    kzlClass_DocIni ini;
    Read(ini, record);
    // The changed byte would make the left edge 0x177 = 375. Getting 511 shows that the margins
    // decide and the stored rectangle does not.
    EXPECT_EQ((Rect{511, -513, -511, 512}), GetRect(ini, INI_PROFILE_OUTER_RECT));
}

TEST(DocIni, DamagedRecordResetsTheSettingsAndFailsTheLoad) {
    Bytes record = DistinctRecord(10);
    // The record ends with font 205 (a length byte and 26 characters) and four bytes for 200, 31
    // bytes in all. Cutting 30 leaves just the length byte, so loading fails after nearly
    // everything else has been read.
    record.resize(record.size() - 30);
    kzlClass_DocIni ini;
    ini.SetParameter(INI_X_AS_SCALE, 5000);
    platform::Archive archive = platform::Archive::loadFromBuffer(record);
    EXPECT_THROW(ini.Serialize(archive), platform::ArchiveError);
    // Neither the 5000 set before nor the 602 read from the record survives; a failed load leaves
    // defaults and not a mixture.
    EXPECT_EQ(30000, Get(ini, INI_X_AS_SCALE));
    EXPECT_EQ(100000, Get(ini, INI_X_SIZE));
    EXPECT_EQ((Rect{100, -100, 99900, -99900}), GetRect(ini, INI_PROFILE_OUTER_RECT));
}

TEST(DocIni, ReportTemplateTravelsAsItsXmlText) {
    kzlClass_DocIni ini;
    kzlClass_BoorstaatTemplate other;
    other.SetNaam("ander");
    other.SetFooterText("Voet");
    ini.SetBoorstaatTemplate(&other);
    // Passing null changes nothing: the footer set through the other template is still there.
    ini.SetBoorstaatTemplate(nullptr);
    EXPECT_EQ("Voet", ini.GetBoorstaatTemplate()->GetFooterText());
    // The name "ander" does not come along with the template's content.
    EXPECT_EQ("", ini.GetBoorstaatTemplate()->GetNaam());

    kzlClass_DocIni read;
    Read(read, Write(ini));
    EXPECT_EQ("Voet", read.GetBoorstaatTemplate()->GetFooterText());
}

TEST(DocIni, AStoredReportTemplateThatIsNotXmlIsToldByNameAndTheDefaultUsed) {
    kzlClass_DocIni ini("Profiel A");
    kzlClass_BoorstaatTemplate other;
    other.SetFooterText("Voet");
    ini.SetBoorstaatTemplate(&other);
    Bytes record = Write(ini);
    const std::string einde = "</boorstaat>";
    const auto plek = std::search(record.begin(), record.end(), einde.begin(), einde.end());
    ASSERT_NE(plek, record.end());
    // Index 10 is the final t of the closing tag, which then no longer matches the opening one.
    // The text keeps its length, so its length prefix stays right and the items after it can still
    // be read.
    plek[10] = 'X';

    platform::RecordingMessageSink boxes;
    boxes.script(platform::AnswerOk);
    FrameworkServices services;
    services.messages = &boxes;
    kzlClass_DocIni read;
    // Must come before Read, because the message is shown while the record is being loaded.
    read.SetFrameworkServices(&services);
    Read(read, record);
    ASSERT_EQ(1u, boxes.boxes().size());
    // The reading object was created without a name; "Profiel A" comes from the record, where the
    // name precedes the template.
    EXPECT_EQ("De rapport template 'Profiel A' kon niet gelezen worden; de standaard template "
              "wordt gebruikt.",
              boxes.boxes()[0].text);
    // The built-in template as any read template is: with the standard columns.
    kzlClass_BoorstaatTemplate standaard;
    standaard.FromXML(standaard.ToXML(), nullptr);
    // The stored template had the footer "Voet", so equality with the built-in one also shows that
    // nothing of the damaged text was kept.
    EXPECT_EQ(standaard.ToXML(), read.GetBoorstaatTemplate()->ToXML());
}
