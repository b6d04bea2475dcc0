/*
 * Drives the column's dialog without a window, through the methods its controls would call, and
 * checks the effect on the display. Choosing an entry shows its layers, and Zet applies an edited
 * layer at once, while the hide and boundary flags are checked after Ok. With backfill present it
 * is entry 0 and tube n of the display is entry n + 1; without it the tubes start at 0.
 */
#include "plugins/columns/installation/boorgat_kolom_dialoog.h"
#include "plugins/columns/installation/tests/support/boorgat_fixture.h"

#include <gtest/gtest.h>

TEST(BoorgatKolomDialoog, ListsTheBackfillFirstAndTheLayersOfTheChosenEntry) {
    BoorgatKolom kolom;
    BoorgatKolomDialoog dialoog(kolom.display());
    EXPECT_EQ(dialoog.GetKolommen(), (std::vector<std::string>{"OMSTORTING", "PB1-1", "PB1-2"}));
    EXPECT_EQ(dialoog.GetGekozenKolom(), 0);
    EXPECT_FALSE(dialoog.IsBuisGekozen());
    EXPECT_EQ(dialoog.GetLagen().front(), "1000 (1000) - BENTONIET (BENTONIET)");
    EXPECT_EQ(dialoog.GetKopgegevens(), " kolomkop:BNR=PB1");
    dialoog.KiesKolom(1);
    // The depths are those of the segment bottoms: the reducer shows 6000, although it is only
    // 1000 thick.
    EXPECT_EQ(dialoog.GetLagen(),
              (std::vector<std::string>{"5000 (5000) - BUIS (BUIS)", "6000 (6000) - VS (VS)",
                                        "10000 (10000) - FILTER (FILTER)"}));
    EXPECT_EQ(dialoog.GetLaag().kenmerken, "ST=BUIS BDI=125");
    EXPECT_EQ(dialoog.GetLaag().gemetenDikte, 5000);
}

TEST(BoorgatKolomDialoog, BackfillAloneIsOneEntryThatCannotMove) {
    BoorgatData omstorting{"OMSTORTING", "OMSTORTING", {{1000, "OM=GRIND"}}};
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    component.setBoundRect({0, 0, 200, -5000});
    component.setObj(kolom_weergave::set_tag::legendEngine, &omstorting.engine());
    BoorgatKolomDialoog dialoog(component.GetDisplay());
    EXPECT_EQ(dialoog.GetKolommen(), (std::vector<std::string>{"OMSTORTING"}));
    EXPECT_FALSE(dialoog.IsLaagBewerkbaar());
    // With a single entry there is nothing to swap with, so both moves must leave the list as it
    // is.
    dialoog.Omhoog();
    dialoog.Omlaag();
    EXPECT_EQ(dialoog.GetKolommen(), (std::vector<std::string>{"OMSTORTING"}));
    EXPECT_EQ(dialoog.GetLagen().size(), 1u);
    // Without a tube the backfill's own legend gives the key.
    dialoog.GetLaag().eenheid = "BENTONIET";
    dialoog.Zet();
    EXPECT_EQ(dialoog.GetLagen().front(), "1000 (1000) - BENTONIET (BENTONIET)");
}

TEST(BoorgatKolomDialoog, MovingTheSecondTubeUpSwapsTubesAndEngines) {
    BoorgatKolom kolom;
    // Kept from before the move, so the later comparison shows that the same tube object changed
    // place and was not built anew.
    const kzlClass_BuisKolom* tweede = kolom.display().GetBuizen().GetAt(1);
    BoorgatKolomDialoog dialoog(kolom.display());
    dialoog.KiesKolom(2);
    dialoog.Omhoog();
    EXPECT_EQ(dialoog.GetKolommen(), (std::vector<std::string>{"OMSTORTING", "PB1-2", "PB1-1"}));
    // The choice follows the moved tube from entry 2 to entry 1, so a second move would act on the
    // same tube.
    EXPECT_EQ(dialoog.GetGekozenKolom(), 1);
    EXPECT_EQ(kolom.display().GetBuizen().GetAt(0), tweede);
    EXPECT_EQ(kolom.display().GetBuisEngines().GetAt(0), &kolom.buis2.engine());
    // The first tube cannot go further up, the last not further down.
    dialoog.Omhoog();
    dialoog.KiesKolom(2);
    dialoog.Omlaag();
    // Tubes and engines must change places together, or a tube would be paired with another tube's
    // engine. The move down at the end changes nothing.
    EXPECT_EQ(kolom.display().GetBuisEngines().GetAt(1), &kolom.buis1.engine());
}

TEST(BoorgatKolomDialoog, ZetOnABackfillLayerUsesTheFirstTubesLegend) {
    BoorgatKolom kolom;
    BoorgatKolomDialoog dialoog(kolom.display());
    dialoog.GetLaag().eenheid = "GRIND";
    dialoog.Zet();
    const kzlClass_BoorgatLaagWeergave& laag =
        *kolom.display().GetOmstorting()->GetLagen().GetAt(0);
    EXPECT_EQ(laag.GetSleutel(), "GRIND");
    // The pattern comes from the legend of the first tube, not from that of the backfill's own
    // engine.
    EXPECT_EQ(laag.GetWeergavePatroon(), kolom.buis1.legend.rorudoz.ZoekWeergavePatroon("GRIND"));
    // The layer below records the key above it, so a new key on layer 0 has to reach layer 1 as
    // well.
    EXPECT_EQ(kolom.display().GetOmstorting()->GetLagen().GetAt(1)->GetSleutelBoven(), "GRIND");
    EXPECT_EQ(dialoog.GetLagen().front(), "1000 (1000) - GRIND (GRIND)");
}

TEST(BoorgatKolomDialoog, TypedUnitWithoutZetOrOtherControlChangesNothing) {
    BoorgatKolom kolom;
    BoorgatKolomDialoog dialoog(kolom.display());
    dialoog.KiesKolom(1);
    // Typing alters only the dialog's copy of the layer, and Ok does not carry the unit over to
    // the column.
    dialoog.GetLaag().eenheid = "FILTER";
    dialoog.Ok();
    EXPECT_EQ(kolom.display().GetBuizen().GetAt(0)->GetLagen().GetAt(0)->GetEenheidNaam(), "BUIS");
}

TEST(BoorgatKolomDialoog, WithoutBoundaryLinesASegmentContinuingItsPatternLosesItsOwn) {
    BoorgatData buis{
        "PB5", "PEILBUIS", {{1000, "ST=BUIS"}, {1000, "ST=BUIS"}, {1000, "ST=FILTER"}}};
    BoorgatInrichtingKolom component;
    LinearSchaal schaal{{0, 0, 2000, -12000}};
    component.GetDisplay().SetProfielSchaal(&schaal);
    component.setBoundRect({0, 0, 200, -5000});
    component.setObj(kolom_weergave::set_tag::legendEngine, &buis.engine());
    component.setObj(kolom_weergave::set_tag::status, nullptr);
    BoorgatKolomDialoog dialoog(component.GetDisplay());
    // Layer 1 repeats the BUIS of layer 0 and loses its line; layer 2 starts FILTER and keeps its
    // own.
    dialoog.ZetGrenslijnen(false);
    const auto& lagen = component.GetDisplay().GetBuizen().GetAt(0)->GetLagen();
    EXPECT_TRUE(lagen.GetAt(0)->GetGrenslijn());
    EXPECT_FALSE(lagen.GetAt(1)->GetGrenslijn());
    EXPECT_TRUE(lagen.GetAt(2)->GetGrenslijn());
    // OK keeps that choice and what was set for the layer shown.
    dialoog.ZetLaagGrenslijn(false);
    dialoog.Ok();
    EXPECT_FALSE(component.GetDisplay().GetGrenslijnen());
    EXPECT_FALSE(lagen.GetAt(0)->GetGrenslijn());
    EXPECT_TRUE(lagen.GetAt(2)->GetGrenslijn());
}

TEST(BoorgatKolomDialoog, OkWritesTheColumnAndTubeFlags) {
    BoorgatKolom kolom;
    BoorgatKolomDialoog dialoog(kolom.display());
    dialoog.ZetVerbergen(true);
    dialoog.ZetKopGegevens(true);
    // Entry 2 is the second tube, index 1 in the display, because the backfill takes entry 0.
    dialoog.KiesKolom(2);
    dialoog.ZetBuisVerborgen(true);
    dialoog.ZetBuisGrenslijn(false);
    dialoog.Ok();
    EXPECT_FALSE(kolom.display().IsZichtbaar());
    EXPECT_TRUE(kolom.display().GetToonKop());
    EXPECT_FALSE(kolom.display().GetBuizen().GetAt(1)->IsZichtbaar());
    EXPECT_FALSE(kolom.display().GetBuizen().GetAt(1)->GetGrenslijn());
}
