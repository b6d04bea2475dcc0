/*
 * Pins down how an attribute value is stored, read back and shown, with the data type text
 * deciding which form the value takes. The record tests compare exact bytes: the shared head, then
 * the type text with its length, then the value if the type is of a known kind. The other tests
 * cover display text, mismatched or unknown types, the independence of code, type and value, use
 * from several threads and a record that ends too early.
 */
#include "framework/attribuut_waarde.h"

#include "platform/archive.h"
#include "tools/testsupport/archive_bytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace archive_bytes;

// "VERSION=1" and the code 0x01020304, in front of the data type.
const Bytes head = {0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 0x04, 0x03, 0x02, 0x01};

// One row of the record test: typeAndValue is what must follow head. Texts carry their length in
// front, so "unsigned long int" starts with 0x11, which is 17; numbers have their lowest byte
// first, so 1500, or 0x05DC, becomes DC 05 00 00.
struct RecordCase {
    const char* dataType;
    kzlClass_AttribuutWaarde::Waarde waarde;
    Bytes typeAndValue;
};

class AttribuutWaardeRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(AttribuutWaardeRecord, WritesTheValueAsItsTypeSaysAndReadsItBack) {
    const RecordCase& c = GetParam();
    kzlClass_AttribuutWaarde waarde(0x01020304, c.waarde);
    waarde.SetDataType(c.dataType);
    const Bytes bytes = Store(waarde);
    EXPECT_EQ(bytes, head + c.typeAndValue);

    kzlClass_AttribuutWaarde read;
    auto in = platform::Archive::loadFromBuffer(bytes);
    read.Serialize(in);
    // Nothing may be left over, or the next object in a file would start reading at the wrong
    // place.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetCode(), 0x01020304);
    EXPECT_EQ(read.GetDataType(), c.dataType);
    // Writing the object again compares the values by their bytes. Comparing GetWaarde would not
    // do for every row: under "float" the 1.5 is never written, so it cannot come back.
    EXPECT_EQ(Store(read), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDataType, AttribuutWaardeRecord,
    ::testing::Values(
        RecordCase{"BSTR",
                   std::string("Zs1h2"),
                   {0x04, 'B', 'S', 'T', 'R', 0x05, 'Z', 's', '1', 'h', '2'}},
        // A text in a shared block is written as a text of its own.
        RecordCase{"BSTR",
                   GedeeldeTekst(std::make_shared<const std::string>("abZs1h2cd"), 2, 5),
                   {0x04, 'B', 'S', 'T', 'R', 0x05, 'Z', 's', '1', 'h', '2'}},
        // 2.5 as an IEEE double.
        RecordCase{
            "double", 2.5, {0x06, 'd', 'o', 'u', 'b', 'l', 'e', 0, 0, 0, 0, 0, 0, 0x04, 0x40}},
        RecordCase{"int", std::int32_t(-2), {0x03, 'i', 'n', 't', 0xFE, 0xFF, 0xFF, 0xFF}},
        RecordCase{"long", std::int32_t(1500), {0x04, 'l', 'o', 'n', 'g', 0xDC, 0x05, 0, 0}},
        RecordCase{"unsigned long int",
                   std::int32_t(-1),
                   {0x11, 'u', 'n', 's', 'i', 'g', 'n', 'e',  'd',  ' ',  'l',
                    'o',  'n', 'g', ' ', 'i', 'n', 't', 0xFF, 0xFF, 0xFF, 0xFF}},
        RecordCase{"signed long int", std::int32_t(7), {0x0F, 's', 'i', 'g', 'n', 'e', 'd',
                                                        ' ',  'l', 'o', 'n', 'g', ' ', 'i',
                                                        'n',  't', 7,   0,   0,   0}},
        RecordCase{"char", 'K', {0x04, 'c', 'h', 'a', 'r', 'K'}},
        // A type of no known kind stores only its version, code and type.
        RecordCase{"float", 1.5, {0x05, 'f', 'l', 'o', 'a', 't'}},
        RecordCase{"", std::string("weg"), {0x00}}));

TEST(AttribuutWaarde, StartsWithoutTypeOrValue) {
    const kzlClass_AttribuutWaarde waarde;
    EXPECT_EQ(waarde.GetCode(), 0);
    EXPECT_EQ(waarde.GetDataType(), "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(waarde.GetWaarde()));
}

TEST(AttribuutWaarde, ShowsDoublesWithThreeDecimalsAndTextsAsTheyAre) {
    struct Case {
        const char* dataType;
        kzlClass_AttribuutWaarde::Waarde waarde;
        const char* shown;
    };
    // The doubles show both padding and rounding: 1234.5 gains two zeros and -12.0626 becomes
    // -12.063. The shared text starts at offset 8 and is 6 long, which cuts "PLKL=2" out of the
    // block. "long" and "char" can be stored but have no display text.
    const std::vector<Case> cases = {
        {"double", 1234.5, "1234.500"},
        {"double", -12.0626, "-12.063"},
        {"BSTR", std::string("klei, zwak zandig"), "klei, zwak zandig"},
        {"BSTR", GedeeldeTekst(std::make_shared<const std::string>("CONUS=1 PLKL=2"), 8, 6),
         "PLKL=2"},
        {"long", std::int32_t(12), "<unknown datatype>"},
        {"char", 'x', "<unknown datatype>"},
        {"", std::string("tekst"), "<unknown datatype>"},
    };
    for (const Case& c : cases) {
        kzlClass_AttribuutWaarde waarde(0, c.waarde);
        waarde.SetDataType(c.dataType);
        EXPECT_EQ(waarde.GetWaardeTekst(), c.shown) << c.dataType;
    }
}

// The text is not parsed into a number: "12" under "int" gives four zero bytes, and "2,5" under
// "double" shows as zero.
TEST(AttribuutWaarde, AValueNotOfItsTypesKindIsStoredAsThatKindsZero) {
    // Set as text, typed as a number: the record keeps the number's size.
    kzlClass_AttribuutWaarde waarde(0x01020304, std::string("12"));
    waarde.SetDataType("int");
    EXPECT_EQ(Store(waarde), head + Bytes({0x03, 'i', 'n', 't', 0, 0, 0, 0}));
    kzlClass_AttribuutWaarde shown(0, std::string("2,5"));
    shown.SetDataType("double");
    EXPECT_EQ(shown.GetWaardeTekst(), "0.000");
}

TEST(AttribuutWaarde, ReadingATypeOfNoKnownKindKeepsTheValueHeld) {
    // The 0xAA at the end stands for whatever follows the record. A reader that guessed a value
    // for "float" would consume it; the remaining count of 1 shows that it stays unread.
    const Bytes bytes = head + Bytes{0x05, 'f', 'l', 'o', 'a', 't', 0xAA};
    kzlClass_AttribuutWaarde waarde(5, std::string("oud"));
    auto in = platform::Archive::loadFromBuffer(bytes);
    waarde.Serialize(in);
    EXPECT_EQ(in.remaining(), 1u);
    EXPECT_EQ(waarde.GetDataType(), "float");
    EXPECT_EQ(std::get<std::string>(waarde.GetWaarde()), "oud");
}

TEST(AttribuutWaarde, KeepsItsTypeTextWhenTheTextItWasSetFromIsGone) {
    kzlClass_AttribuutWaarde eerste;
    kzlClass_AttribuutWaarde tweede;
    {
        std::string type = "eigen type";
        eerste.SetDataType(type);
        type = "ander type";
        tweede.SetDataType(type);
        // Overwrites the source text before it is destroyed, so an object that merely pointed into
        // it would show the wrong type.
        type.assign(100, 'x');
    }
    EXPECT_EQ(eerste.GetDataType(), "eigen type");
    EXPECT_EQ(tweede.GetDataType(), "ander type");
    tweede.SetDataType(std::string("eigen type"));
    // The addresses are compared, not the texts: objects with equal type texts must share one
    // string. The next steps check that giving one object another type leaves the shared string
    // intact for the other.
    EXPECT_EQ(&tweede.GetDataType(), &eerste.GetDataType());
    eerste.SetDataType("double");
    EXPECT_EQ(eerste.GetDataType(), "double");
    EXPECT_EQ(tweede.GetDataType(), "eigen type");
}

// Goes through each ordered pair of six values with four codes, 144 combinations, so that every
// change of kind occurs, including from and to no value and between a short and a long text.
TEST(AttribuutWaarde, CodeTypeAndValueNeverDisturbEachOther) {
    const std::vector<kzlClass_AttribuutWaarde::Waarde> waarden = {
        std::monostate(), std::string("kort"), std::string(200, 'z'),
        -99999.0,         std::int32_t(-1),    char(0x7F)};
    const std::vector<std::int32_t> codes = {0, -1, 0x7FFFFFFF, 12345};
    for (const auto& van : waarden)
        for (const auto& naar : waarden)
            for (const std::int32_t code : codes) {
                kzlClass_AttribuutWaarde waarde(code, van);
                waarde.SetDataType("signed long int");
                waarde.SetWaarde(naar);
                EXPECT_EQ(waarde.GetCode(), code);
                EXPECT_EQ(waarde.GetWaarde(), naar);
                EXPECT_EQ(waarde.GetDataType(), "signed long int");
                // Inverting all bits gives a code that surely differs from the old one, such as -1
                // for 0, so a code left unchanged would be noticed.
                waarde.SetCode(~code);
                waarde.SetDataType("eigen type");
                EXPECT_EQ(waarde.GetWaarde(), naar);
                waarde.SetWaarde(van);
                EXPECT_EQ(waarde.GetCode(), ~code);
                EXPECT_EQ(waarde.GetWaarde(), van);
                EXPECT_EQ(waarde.GetDataType(), "eigen type");
            }
}

TEST(AttribuutWaarde, ValuesMadeAndFreedOnSeveralThreadsKeepTheirOwnPlaces) {
    constexpr int draden = 4;
    constexpr int aantal = 20000;
    std::vector<std::thread> werkers;
    // Each thread counts in its own element and the vector never grows while they run, so no lock
    // is needed. The counts are judged only after the joins.
    std::vector<int> fouten(draden, 0);
    for (int draad = 0; draad < draden; ++draad)
        werkers.emplace_back([draad, &fouten] {
            std::vector<std::unique_ptr<kzlClass_AttribuutWaarde>> waarden;
            // The later rounds create values after the thread has freed its earlier ones, so
            // places that are given out again are tested too.
            for (int ronde = 0; ronde < 3; ++ronde) {
                for (int i = 0; i < aantal; ++i)
                    waarden.push_back(
                        std::make_unique<kzlClass_AttribuutWaarde>(draad * aantal + i, double(i)));
                for (int i = 0; i < aantal; ++i)
                    if (waarden[std::size_t(i)]->GetCode() != draad * aantal + i ||
                        waarden[std::size_t(i)]->GetWaarde() !=
                            kzlClass_AttribuutWaarde::Waarde(double(i)))
                        ++fouten[std::size_t(draad)];
                waarden.clear();
            }
        });
    for (std::thread& werker : werkers)
        werker.join();
    EXPECT_EQ(fouten, std::vector<int>(draden, 0));
}

TEST(AttribuutWaarde, ACutShortRecordRaisesTheArchiveError) {
    // The type is complete but only three of the eight bytes of the double follow, so the reading
    // breaks off inside the value.
    const Bytes bytes = head + Bytes{0x06, 'd', 'o', 'u', 'b', 'l', 'e', 0, 0, 0};
    kzlClass_AttribuutWaarde waarde;
    auto in = platform::Archive::loadFromBuffer(bytes);
    EXPECT_THROW(waarde.Serialize(in), platform::ArchiveError);
}

} // namespace
