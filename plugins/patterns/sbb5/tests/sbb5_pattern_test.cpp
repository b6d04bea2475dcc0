/*
 * Checks how a pattern reads its key, lays out its slots, stores itself and passes its DXF flag
 * on. Most cases set a rectangle first and a key second, because the layout is fixed at the moment
 * the key is set, and then inspect the slots by name, rectangle or mode. The serialization cases
 * compare exact bytes, so a change of the stored format fails here. Drawing goes to a recording
 * device context, so no real device is needed.
 */
#include "plugins/patterns/sbb5/sbb5_pattern.h"
#include "plugins/patterns/sbb5/sbb5_symbols.h"

#include "plugins/patterns/common/special_symbol.h"

#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::Rect;
using Slot = kzlClass_Sbb5Patroon::Slot;

namespace {

// Left, top, right, bottom, with the top above the bottom. The width of 700 makes the layout unit
// exactly 100, which keeps the expected positions easy to work out by hand.
constexpr Rect wide{0, 1000, 700, 0};

// An empty slot reads as "-". SBB5 and special symbols share no GetNaam in their common base,
// hence the two casts; the second is a reference cast, so a symbol of any other kind throws
// instead of passing unnoticed.
std::string NameIn(const kzlClass_Sbb5Patroon& pattern, std::size_t slot) {
    const kzlClass_GrafischeComponent* symbol = pattern.GetSymbool(slot);
    if (!symbol) {
        return "-";
    }
    if (const auto* sbb5 = dynamic_cast<const kzlClass_Var5OzizezeSymbool*>(symbol)) {
        return sbb5->GetNaam();
    }
    return dynamic_cast<const kzlClass_BijzonderRorudozSymbool&>(*symbol).GetNaam();
}

// The slot must be filled, since the pointer is dereferenced without a test.
const kzlClass_Var5OzizezeSymbool& Sbb5In(const kzlClass_Sbb5Patroon& pattern, std::size_t slot) {
    return dynamic_cast<const kzlClass_Var5OzizezeSymbool&>(*pattern.GetSymbool(slot));
}

} // namespace

TEST(Sbb5Key, SplitsMainCodeAdmixturesAndClasses) {
    struct Row {
        const char* key;
        std::vector<std::string> names; // names of slots 0..5
    };
    // A main symbol also reports X, the default digit, so this name does not show admixture mode;
    // the layout test checks the mode through IsBijmengsel.
    const std::string sand = "kzlClass_Sbb5_Zand_Symbool, bijmengsel = X";
    // The rows cover the ways a key can split. In "Zs1h2g3" the letter decides the column, not the
    // position in the key. "ZS1" has the unknown main code "ZS", "Kz3Q1" ignores the field "Q1",
    // and in "Kk2_z3" the "_" ends the fields before "z3". "_Zs1" has neither main code nor
    // fields, so all its slots stay empty.
    const std::vector<Row> rows{
        {"Zs1", {sand, "-", "kzlClass_Sbb5_Silt_Symbool, bijmengsel = 1", "-", sand, "-"}},
        {"Zs1h2g3",
         {sand, "kzlClass_Sbb5_Grind_Symbool, bijmengsel = 3",
          "kzlClass_Sbb5_Silt_Symbool, bijmengsel = 1",
          "kzlClass_Sbb5_Humus_Symbool, bijmengsel = 2", sand, "-"}},
        {"Zs1k2", {sand, "-", "kzlClass_Sbb5_Klei_Symbool, bijmengsel = 2", "-", sand, "-"}},
        {"Ss1", {"-", "-", "-", "-", "-", "kzlClass_Sbb5_Silt_Symbool, bijmengsel = X"}},
        {"H", {"-", "-", "-", "-", "-", "kzlClass_Sbb5_Humus_Symbool, bijmengsel = X"}},
        {"BLK", {"-", "-", "-", "-", "-", "kzlClass_Blokken_Symbool"}},
        {"KWA", {"-", "-", "-", "-", "-", "kzlClass_Kwarts_Symbool"}},
        {"XYZ", {"-", "-", "-", "-", "-", "kzlClass_Sbb5___Symbool, bijmengsel = X"}},
        {"ZS1", {"-", "-", "-", "-", "-", "kzlClass_Sbb5___Symbool, bijmengsel = X"}},
        {"HO",
         {"kzlClass_Sbb5_Veen_Symbool, bijmengsel = X", "-", "-", "-",
          "kzlClass_Sbb5_Veen_Symbool, bijmengsel = X", "-"}},
        {"s2h1",
         {"-", "-", "kzlClass_Sbb5_Silt_Symbool, bijmengsel = 2",
          "kzlClass_Sbb5_Humus_Symbool, bijmengsel = 1", "-", "-"}},
        {"Kz3Q1",
         {"kzlClass_Sbb5_Klei_Symbool, bijmengsel = X", "-",
          "kzlClass_Sbb5_Zand_Symbool, bijmengsel = 3", "-",
          "kzlClass_Sbb5_Klei_Symbool, bijmengsel = X", "-"}},
        {"Kk2_z3",
         {"kzlClass_Sbb5_Klei_Symbool, bijmengsel = X", "-",
          "kzlClass_Sbb5_Klei_Symbool, bijmengsel = 2", "-",
          "kzlClass_Sbb5_Klei_Symbool, bijmengsel = X", "-"}},
        {"", {"-", "-", "-", "-", "-", "-"}},
        {"_Zs1", {"-", "-", "-", "-", "-", "-"}},
    };
    for (const Row& row : rows) {
        kzlClass_Sbb5Patroon pattern;
        pattern.SetRect(wide);
        pattern.SetKey(row.key);
        for (std::size_t slot = 0; slot < kzlClass_Sbb5Patroon::slotCount; ++slot) {
            // The streamed key and slot tell which row failed, as all rows share this one
            // assertion.
            EXPECT_EQ(NameIn(pattern, slot), row.names[slot]) << row.key << " slot " << slot;
        }
    }
}

TEST(Sbb5Key, LaysStripsAndColumnsOutFromTheRectangle) {
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect(wide);
    pattern.SetKey("Zs1h2g3");
    // A strip is 220, a gap 12 and a column 70, so each column starts 82 after the one before it.
    // The right strip starts at 700 - 220 = 480, which leaves 14 after the humus column instead of
    // 12.
    EXPECT_EQ(pattern.GetSymbool(Slot::leftStrip)->getBoundRect(), (Rect{0, 1000, 220, 0}));
    EXPECT_EQ(pattern.GetSymbool(Slot::gravelColumn)->getBoundRect(), (Rect{232, 1000, 302, 0}));
    EXPECT_EQ(pattern.GetSymbool(Slot::mixtureColumn)->getBoundRect(), (Rect{314, 1000, 384, 0}));
    EXPECT_EQ(pattern.GetSymbool(Slot::humusColumn)->getBoundRect(), (Rect{396, 1000, 466, 0}));
    EXPECT_EQ(pattern.GetSymbool(Slot::rightStrip)->getBoundRect(), (Rect{480, 1000, 700, 0}));
    // The gravel column is left-aligned like the left strip; the other two columns align right
    // like the right strip.
    EXPECT_FALSE(Sbb5In(pattern, Slot::leftStrip).IsRechts());
    EXPECT_TRUE(Sbb5In(pattern, Slot::rightStrip).IsRechts());
    EXPECT_FALSE(Sbb5In(pattern, Slot::gravelColumn).IsRechts());
    EXPECT_TRUE(Sbb5In(pattern, Slot::mixtureColumn).IsRechts());
    EXPECT_TRUE(Sbb5In(pattern, Slot::humusColumn).IsRechts());
    EXPECT_TRUE(Sbb5In(pattern, Slot::mixtureColumn).IsBijmengsel());
    EXPECT_FALSE(Sbb5In(pattern, Slot::leftStrip).IsBijmengsel());
}

TEST(Sbb5Key, ReadsTheSandMedianAndGravelClassOnlyForTheirMainCode) {
    struct Row {
        const char* key;
        std::int32_t klasse;
    };
    // "K_ZMF" holds a valid sand median, but clay has no class. "Z_GMG" holds a gravel class that
    // sand does not use. In "G_ZMF_GFN" the gravel marker is found behind the sand one, so the
    // class is 1.
    for (const Row& row : {Row{"Z_ZMF", 6}, Row{"Zs2_ZUG", 9}, Row{"Z_ZUF", 4}, Row{"Z_ZZG", 8},
                           Row{"G_GMG", 3}, Row{"G_GZG", 2}, Row{"G_GFN", 1}, Row{"K_ZMF", 0},
                           Row{"Z_ZXX", 0}, Row{"Z_GMG", 0}, Row{"G_ZMF_GFN", 1}}) {
        kzlClass_Sbb5Patroon pattern;
        pattern.SetRect(wide);
        pattern.SetKey(row.key);
        EXPECT_EQ(Sbb5In(pattern, Slot::leftStrip).GetKlasse(), row.klasse) << row.key;
        EXPECT_EQ(Sbb5In(pattern, Slot::rightStrip).GetKlasse(), row.klasse) << row.key;
    }
    // A class suffix must not disturb the fields before it: "s2" is still read as silt with digit
    // 2.
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect(wide);
    pattern.SetKey("Zs2_ZUG");
    EXPECT_EQ(NameIn(pattern, Slot::mixtureColumn), "kzlClass_Sbb5_Silt_Symbool, bijmengsel = 2");
}

TEST(Sbb5Key, AKeyEndingInsideAFieldReadsNothingBeyondIt) {
    // Each key stops at a different point: after a field letter, after "_", or after the letter of
    // a class marker. "Zs" gives silt the digit "_", and "Z_Z" gives the class code "Z", which is
    // in no table.
    for (const char* key : {"Zs", "Z_", "Zs1h", "Zs1_", "G_G", "Z_Z"}) {
        kzlClass_Sbb5Patroon pattern;
        pattern.SetRect(wide);
        pattern.SetKey(key);
        platform::RecordingDeviceContext dc;
        // Drawing as well runs the symbols with these odd digits through their fallback layouts.
        pattern.DrawPattern(&dc);
        EXPECT_TRUE(pattern.GetSymbool(Slot::leftStrip)) << key;
    }
}

TEST(Sbb5Key, ASecondKeyReplacesTheSymbolsAndALaterRectangleMovesNothing) {
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect(wide);
    pattern.SetKey("Zs1h2g3");
    pattern.SetRect({0, 500, 1400, 0});
    // The new rectangle is 1400 wide, yet the strip keeps its 220 until the next key.
    EXPECT_EQ(pattern.GetSymbool(Slot::leftStrip)->getBoundRect(), (Rect{0, 1000, 220, 0}));
    pattern.SetKey("BLK");
    // "BLK" fills the whole rectangle, so strips and columns left over from the first key would
    // show up here.
    EXPECT_EQ(NameIn(pattern, Slot::leftStrip), "-");
    EXPECT_EQ(NameIn(pattern, Slot::humusColumn), "-");
    EXPECT_EQ(pattern.GetSymbool(Slot::whole)->getBoundRect(), (Rect{0, 500, 1400, 0}));
}

TEST(Sbb5Serialize, WritesTheRectangleAndTheKeyWithAOneByteLengthBelow255) {
    kzlClass_Sbb5Patroon pattern;
    // The values expose the byte order: -2 shows the sign extension, and 0x01020304 has four
    // different bytes that must appear lowest first.
    pattern.SetRect({1, -2, 0x01020304, 0});
    // 254 is the longest key whose length still fits the single byte.
    pattern.SetKey(std::string(254, 'Z'));
    auto archive = platform::Archive::storeToBuffer();
    pattern.Serialize(archive);
    std::vector<std::uint8_t> expected{
        0x01, 0x00, 0x00, 0x00, // left
        0xFE, 0xFF, 0xFF, 0xFF, // top
        0x04, 0x03, 0x02, 0x01, // right
        0x00, 0x00, 0x00, 0x00, // bottom
        0xFE,                   // length 254
    };
    expected.insert(expected.end(), 254, 'Z');
    EXPECT_EQ(archive.buffer(), expected);
}

TEST(Sbb5Serialize, WritesAThreeByteLengthFrom255AndReadsItBack) {
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect(wide);
    // Three characters and 252 underscores make 255, the first length that needs the long form: a
    // byte 0xFF, then the length in two bytes, lowest first. The underscores end the fields, so
    // the key still reads as "Zs1".
    pattern.SetKey("Zs1" + std::string(252, '_'));
    auto archive = platform::Archive::storeToBuffer();
    pattern.Serialize(archive);
    std::vector<std::uint8_t> expected{
        0x00, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00, 0xBC, 0x02,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, // length 255
        'Z',  's',  '1',
    };
    expected.insert(expected.end(), 252, '_');
    // Stops the test on a mismatch, since reading back wrong bytes would say nothing more.
    ASSERT_EQ(archive.buffer(), expected);

    kzlClass_Sbb5Patroon read;
    auto loading = platform::Archive::loadFromBuffer(archive.buffer());
    read.Serialize(loading);
    EXPECT_EQ(read.GetKey(), pattern.GetKey());
    EXPECT_EQ(read.getBoundRect(), wide);
    // No key was set on this object, so a filled slot proves that loading rebuilt the symbols, and
    // the strip's position proves that it used the loaded rectangle.
    EXPECT_EQ(NameIn(read, Slot::mixtureColumn), "kzlClass_Sbb5_Silt_Symbool, bijmengsel = 1");
    EXPECT_EQ(read.GetSymbool(Slot::rightStrip)->getBoundRect(), (Rect{480, 1000, 700, 0}));
}

TEST(Sbb5Serialize, ATruncatedRecordRaisesTheArchiveError) {
    // Three bytes are too few even for the first coordinate, which takes four.
    auto loading = platform::Archive::loadFromBuffer({0x01, 0x00, 0x00});
    kzlClass_Sbb5Patroon pattern;
    EXPECT_THROW(pattern.Serialize(loading), platform::ArchiveError);
}

TEST(Sbb5Draw, CopiesTheDxfFlagIntoEverySymbol) {
    kzlClass_Sbb5Patroon pattern;
    pattern.SetRect(wide);
    pattern.SetKey("Zs1h2g3");
    // Set after the key on purpose: the symbols already exist, so the flag can reach them only
    // through DrawPattern.
    pattern.SetDXF(true);
    platform::RecordingDeviceContext dc;
    pattern.DrawPattern(&dc);
    // This key fills slots 0 to 4. Slot 5 is empty and would be a null pointer here.
    for (std::size_t slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(pattern.GetSymbool(slot)->GetDXF()) << slot;
    }
    EXPECT_FALSE(dc.calls().empty());
}
