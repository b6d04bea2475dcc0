/*
 * Checks the symbols column through its component, and single entries directly, from building and
 * placing to drawing, storing and the update command. Most tests make a SymbolenFixture and call
 * Refresh first, because the entries do not exist before that; they then change an entry or a
 * setting and read back either the state or the calls a RecordingDeviceContext kept. The expected
 * numbers follow from the fixture: depth 1000 lies at y -1000, and a two-letter symbol measures
 * 200 by 200.
 */
#include "plugins/columns/symbols/tests/support/symbolen_fixture.h"

#include "framework/contracts/contract_calls.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;
namespace set_tag = kolom_weergave::set_tag;

namespace {

std::vector<std::string> Namen(const kzlClass_SymboolLaagWeergave& laag) {
    std::vector<std::string> namen;
    for (const eenheid_namen::Symbool& symbool : laag.GetSymbolen())
        namen.push_back(symbool.naam);
    return namen;
}

} // namespace

// The component has no engine, profile or settings here, so the width of 1500 is what it answers
// before anything is set.
TEST(SymbolenKolom, AnswersItsTextsAndSettingsTable) {
    SymbolenKolom component;
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::name), "Symbolen kolom");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::aboutText),
              "Symbolen kolom\n------------------\nMet dit component kunnen symbolen "
              "weergegeven worden in eensymbolen kolom, aansluitend bij de lagenkolom.");
    EXPECT_EQ(GetObjText(component, kolom_weergave::get_tag::settingsTable),
              "2001\tLONG\t2\tLaagscheiding weergeven\t0 = altijd, 1 = nooit, 2 = indien "
              "nodig\n");
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::width), 1500);
    EXPECT_EQ(GetObjValue<std::int32_t>(component, kolom_weergave::get_tag::kind), 1);
}

TEST(SymbolenKolom, BuildsOneEntryPerLayerWithEveryAcceptingUnit) {
    // No unit accepts KLEI=1. The layer still gets an entry, with an empty symbol list, so entries
    // and layers keep the same index.
    SymbolenFixture column({{1000, "GRIND=1"}, {2500, "VEEN=1"}, {4000, "KLEI=1"}});
    column.Refresh();
    ASSERT_EQ(column.display().GetLagen().GetCount(), 3u);
    // WATER also accepts VEEN=1 but is no legend unit: one symbol.
    EXPECT_EQ(column.Laag(1).GetEenheidNaam(), "WATER VEEN");
    EXPECT_EQ(Namen(column.Laag(1)), (std::vector<std::string>{"VEEN"}));
    EXPECT_EQ(column.Laag(1).GetSymbolen()[0].patroon, column.legend.patronen[1].get());
    EXPECT_EQ(Namen(column.Laag(0)), (std::vector<std::string>{"GRIND"}));
    EXPECT_TRUE(column.Laag(2).GetSymbolen().empty());
    // An entry runs from the lower boundary of the layer above to its own: depths 1000 and 2500
    // give -1000 and -2500, a thickness of 1500.
    EXPECT_EQ(column.Laag(1).GetLaagRect(), (platform::Rect{1000, -1000, 2500, -2500}));
    EXPECT_EQ(column.Laag(1).GetDikte(), 1500);
    EXPECT_EQ(column.Laag(2).GetGemetenTekst(), "KLEI=1");
}

TEST(SymbolenKolom, ATypedUnitNameGivesASymbolPerLegendUnitInItsOrder) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    kzlClass_SymboolLaagWeergave& laag = column.Laag(0);
    // With the flag false the current name is set, which is the one BouwSymbolen reads. ONBEKEND
    // matches no unit and drops out; the others keep the order of the name, not that of the
    // legend.
    laag.SetEenheidNaam("VEEN ONBEKEND GRIND", false);
    laag.BouwSymbolen(&column.legend.engine);
    EXPECT_EQ(Namen(laag), (std::vector<std::string>{"VEEN", "GRIND"}));
}

TEST(SymbolenKolom, ALayerBelowTheColumnIsNotVisible) {
    // The column is 5000 deep. The second layer starts at 1000 and is cut off at the bottom; the
    // third starts at 6000, wholly below it, and is made invisible.
    SymbolenFixture column({{1000, "GRIND=1"}, {6000, "GRIND=1"}, {7000, "GRIND=1"}});
    column.Refresh();
    EXPECT_TRUE(column.Laag(1).IsZichtbaar());
    EXPECT_EQ(column.Laag(1).GetLaagRect().bottom, SymbolenFixture::bottom);
    EXPECT_FALSE(column.Laag(2).IsZichtbaar());
}

TEST(SymbolenKolom, WrapsSymbolsWiderThanTheColumnToARowAtTheIndent) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    kzlClass_SymboolLaagWeergave& laag = column.Laag(0);
    laag.SetEenheidNaam("GRIND GRIND GRIND GRIND GRIND GRIND GRIND", false);
    laag.BouwSymbolen(&column.legend.engine);
    platform::RecordingDeviceContext dc;
    column.component.Draw(&dc, nullptr);
    // Each "gr" is 2 × 100 wide and 200 high; six fit from 1250 up to 2500.
    const auto texts = dc.callsOf(Kind::textOut);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[5].points.front(), (platform::Point{2250, 0}));
    EXPECT_EQ(texts[6].points.front(), (platform::Point{1250, -200}));
    EXPECT_EQ(texts[0].state.font.height, 200);
    // The first row's height moved the last row's top to -200, and that top is what the entry
    // keeps as its bottom, although its symbols reach -400.
    EXPECT_EQ(laag.getBoundRect().bottom, -200);
}

TEST(SymbolenKolom, DrawsSeparatorsAlwaysNeverOrWhenARowWasPushedDown) {
    // The second layer's row is pushed below its boundary by the first's
    // symbols; the third has none.
    const struct {
        // The first row fills 0 to -200, so the second entry starts at -200 instead of -100 and
        // needs a separator. Each separator is two lines, the line itself and its connector. Mode
        // 0 gives one to the second and third entries, never to the first, hence 2 * 2; mode 7 is
        // unknown and acts as 2.
        std::int32_t mode;
        std::size_t lines;
    } rows[] = {{0, 2 * 2}, {1, 0}, {2, 2}, {7, 2}};
    for (const auto& row : rows) {
        SymbolenFixture column({{100, "GRIND=1"}, {200, "VEEN=1"}, {1000, "KLEI=1"}});
        column.Refresh();
        column.Set(kzlClass_SymbolenKolomWeergave::scheidingInstelling, row.mode);
        platform::RecordingDeviceContext dc;
        column.component.Draw(&dc, nullptr);
        // The column's outline is four more.
        EXPECT_EQ(dc.callsOf(Kind::lineTo).size(), row.lines + 4) << row.mode;
    }
}

TEST(SymbolenKolom, SeparatorStyleReachesOnlyExistingEntries) {
    SymbolenFixture column({{100, "GRIND=1"}, {200, "VEEN=1"}});
    // There are no entries yet to take this style, and the ones Refresh builds start with their
    // own default of 1. Only the same call after Refresh changes them.
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingStijlTag, 3);
    column.Refresh();
    EXPECT_EQ(column.Laag(1).GetScheidingStijl(), 1);
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingStijlTag, 3);
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingDikteTag, 25);
    EXPECT_EQ(column.Laag(1).GetScheidingStijl(), 3);
    EXPECT_EQ(column.Laag(1).GetScheidingDikte(), 25);
}

TEST(SymbolenKolom, GrowsToTheLastRowAndStopsBelowItsBottom) {
    SymbolenFixture column({{4900, "GRIND=1"}, {4950, "VEEN=1"}, {4990, "GRIND=1"}});
    column.Refresh();
    platform::RecordingDeviceContext dc;
    column.component.Draw(&dc, nullptr);
    // The second row starts at -4900 and ends 200 lower, below the bottom at
    // -5000; the third row would start there and is left out.
    EXPECT_EQ(dc.callsOf(Kind::textOut).size(), 2u);
    // The display's bottom follows the lowest point drawn, so it ends up 100 below the rectangle
    // the fixture set.
    EXPECT_EQ(column.display().getBoundRect().bottom, -5100);
}

TEST(SymbolenKolom, StoresAndReadsTheDisplayAndRefindsSymbolsWithAnEngine) {
    SymbolenFixture column({{1000, "GRIND=1"}, {2500, "VEEN=1"}});
    column.Refresh();
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingInstelling, 0);
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingDikteTag, 30);
    platform::Archive out = platform::Archive::storeToBuffer();
    column.component.Serialize(out);
    for (bool withEngine : {false, true}) {
        SymbolenKolom loaded;
        // The engine has to be set before loading, because the record holds unit names but no
        // symbols, and Serialize can only find them again with a legend at hand.
        if (withEngine)
            loaded.setObj(set_tag::legendEngine, &column.legend.engine);
        platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
        loaded.Serialize(in);
        // Nothing left over shows that loading takes exactly the items that storing wrote.
        EXPECT_EQ(in.remaining(), 0u);
        const kzlClass_SymbolenKolomWeergave& display = loaded.GetDisplay();
        EXPECT_EQ(display.GetScheidingModus(), 0);
        EXPECT_EQ(display.GetVolledigRect(), (platform::Rect{1000, -600, 2500, -5000}));
        ASSERT_EQ(display.GetLagen().GetCount(), 2u);
        const kzlClass_SymboolLaagWeergave& laag = *display.GetLagen().GetAt(1);
        EXPECT_EQ(laag.GetGemetenEenheidNaam(), "WATER VEEN");
        EXPECT_EQ(laag.GetScheidingDikte(), 30);
        EXPECT_EQ(laag.GetLaagRect(), column.Laag(1).GetLaagRect());
        // The name "WATER VEEN" yields one symbol with an engine, since WATER is no legend unit,
        // and none without.
        EXPECT_EQ(laag.GetSymbolen().size(), withEngine ? 1u : 0u);
    }
}

TEST(SymboolLaagWeergave, ReadsARecordWhateverItsVersionText) {
    kzlClass_SymboolLaagWeergave laag;
    laag.SetTekst("GRIND=1", true);
    laag.SetScheidingStijl(4);
    platform::Archive out = platform::Archive::storeToBuffer();
    laag.Serialize(out);
    platform::Archive::Bytes bytes = out.buffer();
    const std::string version = "VERSION=1";
    // The byte before the text holds its length. Clearing it and removing the nine characters
    // leaves a valid record with a zero-length version, in which every later item has shifted but
    // is still read in order.
    const auto at = std::search(bytes.begin(), bytes.end(), version.begin(), version.end());
    ASSERT_NE(at, bytes.end());
    *(at - 1) = 0;
    bytes.erase(at, at + static_cast<long>(version.size()));
    for (const platform::Archive::Bytes& record : {out.buffer(), bytes}) {
        kzlClass_SymboolLaagWeergave loaded;
        platform::Archive in = platform::Archive::loadFromBuffer(record);
        loaded.Serialize(in);
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(loaded.GetGemetenTekst(), "GRIND=1");
        EXPECT_EQ(loaded.GetScheidingStijl(), 4);
    }
}

TEST(SymboolLaagWeergave, AHiddenEntryDrawsNothingAndTakesNoRoom) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    platform::Archive out = platform::Archive::storeToBuffer();
    column.Laag(0).Serialize(out);
    // The hidden flag: before the layer rectangle and three DWORDs.
    platform::Archive::Bytes bytes = out.buffer();
    // Counted back from the end of the record: three values of 4 bytes, a rectangle of 16 and the
    // flag's own 4 make 32. The class has no setter for the flag, so the test patches the bytes;
    // an item added after the flag in Serialize changes this offset.
    bytes[bytes.size() - 4 * 3 - 16 - 4] = 1;
    kzlClass_SymboolLaagWeergave hidden;
    platform::Archive in = platform::Archive::loadFromBuffer(bytes);
    hidden.Serialize(in);
    hidden.BouwSymbolen(&column.legend.engine);
    // The entry does have a symbol, so the missing text below comes from the flag and not from an
    // empty list.
    ASSERT_EQ(hidden.GetSymbolen().size(), 1u);
    platform::RecordingDeviceContext dc;
    // Mode 0 on an entry that is not the first would normally draw a separator; the hidden entry
    // skips that too and returns the y it was given.
    EXPECT_EQ(hidden.Draw(&dc, nullptr, 1000, 2500, -300, 0, false), -300);
    EXPECT_TRUE(dc.callsOf(Kind::textOut).empty());
    EXPECT_TRUE(dc.callsOf(Kind::lineTo).empty());
}

TEST(SymbolenKolom, UpdateRereadsUnitNamesAPlainRefreshKeepsThem) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    column.Laag(0).SetEenheidNaam("VEEN", false);
    // Status 0 refreshes without reading the units again, so the typed name stays. The update
    // command does read them, and the layer's text GRIND=1 brings GRIND back.
    column.Refresh(0);
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "VEEN");
    column.display().VoerMenuOpdrachtUit(kzlClass_SymbolenKolomWeergave::menuUpdate);
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "GRIND");
}
