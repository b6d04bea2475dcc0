/*
 * Runs LaagKeuze against real bars and symbols columns, without a window. The entry tests look at
 * an edit from two sides: the list shows it at once, while the column keeps its old values until
 * PasToe. The tests of sizes and separator mode call Lees and Pas directly. Bar references taken
 * before PasToe are read again after it, so applying has to change the bars in place.
 */
#include "plugins/columns/bars/tests/support/staven_fixture.h"
#include "plugins/columns/bars_symbols_dialogs/staven_dialoog.h"
#include "plugins/columns/bars_symbols_dialogs/symbolen_dialoog.h"
#include "plugins/columns/symbols/tests/support/symbolen_fixture.h"

#include <gtest/gtest.h>

TEST(StavenDialoog, ListsBarsWithCodeLevelUnitAndLane) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    staven_dialoog::Staven staven(column.display());
    LaagKeuze keuze(staven, true);
    EXPECT_EQ(keuze.LijstTeksten(),
              (std::vector<std::string>{"100 (100) - ZAND (1)", "200 (200) - KLEI (2)"}));
    EXPECT_EQ(keuze.KopTekst(), " kolomkop:BNR=B7");
    // No row was chosen, so this is the data of the entry the constructor selected.
    EXPECT_EQ(keuze.Data(), "BDO=100 LDO=300 SOORT=1");
}

TEST(StavenDialoog, ATypedUnitChangesOnlyTheNameZetAlsoKeyAndPattern) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    staven_dialoog::Staven staven(column.display());
    LaagKeuze keuze(staven, true);
    const kzlClass_StaafWeergave& eerste = *column.display().GetStaven().GetAt(0);
    keuze.PasToe("KLEI");
    EXPECT_EQ(eerste.GetEenheidNaam(), "KLEI");
    EXPECT_EQ(eerste.GetGemetenEenheidNaam(), "KLEI");
    // PasToe only renames, so the key still belongs to ZAND.
    EXPECT_EQ(eerste.GetSleutel(), "Z");

    // "KLEI" is now the first bar's name; any other text here would be queued as a rename of that
    // bar.
    keuze.Kies(1, "KLEI");
    keuze.Zet("ZAND");
    EXPECT_EQ(keuze.LijstTeksten()[1], "200 (200) - ZAND (2)");
    const kzlClass_StaafWeergave& tweede = *column.display().GetStaven().GetAt(1);
    // The list already shows ZAND, but the queued Zet has not run, so the key is still K.
    EXPECT_EQ(tweede.GetSleutel(), "K");
    keuze.PasToe("ZAND");
    EXPECT_EQ(tweede.GetEenheidNaam(), "ZAND");
    // The replayed Zet looked up ZAND and found Z; the rename queued after it leaves the key
    // alone.
    EXPECT_EQ(tweede.GetSleutel(), "Z");
    EXPECT_EQ(tweede.GetWeergavePatroon(), column.legend.patronen[0].get());
}

TEST(StavenDialoog, HidesTheSelectedBarOnOkAndSelectsNothingWithoutBars) {
    StavenFixture column({{100, 300}});
    column.Refresh();
    staven_dialoog::Staven staven(column.display());
    LaagKeuze keuze(staven, false);
    keuze.Verberg(true);
    EXPECT_TRUE(keuze.IsVerborgen());
    EXPECT_TRUE(keuze.IsGewijzigd());
    EXPECT_TRUE(column.display().GetStaven().GetAt(0)->IsZichtbaar());
    // Passing the name already shown makes the rename harmless, so only the hiding changes the
    // bar.
    keuze.PasToe(keuze.EenheidNaam());
    EXPECT_FALSE(column.display().GetStaven().GetAt(0)->IsZichtbaar());

    StavenFixture empty({});
    staven_dialoog::Staven geen(empty.display());
    LaagKeuze zonder(geen, false);
    EXPECT_FALSE(zonder.HeeftLagen());
    EXPECT_FALSE(zonder.Gekozen());
    // With nothing selected Zet returns before it queues anything or asks for a bar.
    zonder.Zet("ZAND");
    EXPECT_TRUE(zonder.LijstTeksten().empty());
}

// A dialog left without OK: what the entry part showed never reached the bars.
TEST(StavenDialoog, EditsOfTheBarsWithoutOkLeaveTheColumnAsItWas) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    staven_dialoog::Staven staven(column.display());
    {
        // The scope destroys the LaagKeuze without PasToe, and its queue goes with it.
        LaagKeuze keuze(staven, true);
        // "VEEN" belongs to entry 0, which is still selected when Kies stores the text; the two
        // edits below go to entry 1.
        keuze.Kies(1, "VEEN");
        keuze.Verberg(true);
        keuze.Zet("ZAND");
        EXPECT_EQ(keuze.LijstTeksten(),
                  (std::vector<std::string>{"100 (100) - VEEN (1)", "200 (200) - ZAND (2)"}));
    }
    const kzlClass_StaafWeergave& eerste = *column.display().GetStaven().GetAt(0);
    const kzlClass_StaafWeergave& tweede = *column.display().GetStaven().GetAt(1);
    EXPECT_EQ(eerste.GetEenheidNaam(), "ZAND");
    EXPECT_EQ(tweede.GetEenheidNaam(), "KLEI");
    EXPECT_EQ(tweede.GetSleutel(), "K");
    EXPECT_TRUE(tweede.IsZichtbaar());
}

TEST(StavenDialoog, SizesThatAreNoNumberApplyAsZeroAndZeroWidthDrawsLines) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    staven_dialoog::KolomStaat staat = staven_dialoog::Lees(column.display());
    EXPECT_EQ(staat.staafbreedte, "200");
    staat.staafbreedte = "0";
    // No number, so Pas turns it into a left margin of 0.
    staat.linkermarge = "geen";
    staat.randen = false;
    staven_dialoog::Pas(staat, column.display());
    column.Refresh(0);
    const platform::Rect bar = column.display().GetStaven().GetAt(1)->getBoundRect();
    EXPECT_EQ(bar.left, 1000 + 0 + 100);
    // With a width of 0 both edges fall on the same position.
    EXPECT_EQ(bar.right, bar.left);
    EXPECT_FALSE(column.display().HeeftRanden());
}

TEST(SymbolenDialoog, ZetRebuildsTheSymbolsOfTheEntryOnOk) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    symbolen_dialoog::Symbolen symbolen(column.display());
    LaagKeuze keuze(symbolen, false);
    EXPECT_EQ(keuze.LijstTeksten(), (std::vector<std::string>{"1000 (1000) - GRIND"}));
    keuze.Zet("VEEN GRIND");
    EXPECT_EQ(keuze.LijstTeksten(), (std::vector<std::string>{"1000 (1000) - VEEN GRIND"}));
    // The overlay name shows in the list while the entry itself is still GRIND.
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "GRIND");
    keuze.PasToe("VEEN GRIND");
    // The two words of the new name give two symbols, in the order typed.
    ASSERT_EQ(column.Laag(0).GetSymbolen().size(), 2u);
    EXPECT_EQ(column.Laag(0).GetSymbolen()[0].naam, "VEEN");
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "VEEN GRIND");
}

TEST(SymbolenDialoog, ReadsAndAppliesContentAndSeparatorMode) {
    SymbolenFixture column({});
    symbolen_dialoog::Pas({true, kzlClass_SymbolenKolomWeergave::scheidingAltijd},
                          column.display());
    const symbolen_dialoog::KolomStaat staat = symbolen_dialoog::Lees(column.display());
    EXPECT_TRUE(staat.verbergen);
    // Pas stored scheidingAltijd, whose value is 0, and Lees returns it unchanged.
    EXPECT_EQ(staat.scheidingModus, 0);
    EXPECT_FALSE(column.display().IsInhoudZichtbaar());
}
