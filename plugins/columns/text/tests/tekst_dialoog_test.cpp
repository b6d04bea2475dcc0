/*
 * Exercises the logic behind the column properties dialog without creating a widget. A fixture
 * builds a text column of three layers, and the tests put an Eigenschappen object on such a
 * column. They play the user by changing fields of GetStaat and calling the handler that belongs
 * to them, then look at the state and at the column itself. Changing a field is only half of a
 * user action: a handler or KiesLaag has to run before the column follows.
 */
#include "plugins/columns/text/tekst_dialoog.h"
#include "plugins/columns/text/tekst_kolom_weergave.h"

#include "framework/kolom_data.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <gtest/gtest.h>

namespace {

struct DialoogKolom {
    DialoogKolom()
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{"Zand", "L=1", "Z"}, {"Klei", "L=2", "K"}}) {
        // The layers end at 250, 800 and 1200, which makes them 250, 550 and 400 thick. The first
        // and third carry L=1 and so belong to Zand, the second to Klei.
        for (const auto& [code, text] : std::vector<std::pair<std::int32_t, std::string>>{
                 {250, "L=1"}, {800, "L=2"}, {1200, "L=1"}}) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        display.SetProfielSchaal(&schaal);
        display.SetRorudozEngine(&legend.engine);
        display.SetBoundRect({0, 0, 5000, 0});
        display.BouwLagen();
    }
    kzlClass_TekstLaagWeergave& Entry(std::size_t n) { return *display.GetLagen().GetAt(n); }

    // The display gets the addresses of the scale and the engine, so it is declared last and
    // destroyed first.
    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    kzlClass_TekstKolomWeergave display;
};

using tekst_dialoog::Eigenschappen;

} // namespace

TEST(TekstKolomEigenschappen, OpensOnTheFirstEntryAndListsEveryEntry) {
    DialoogKolom column;
    Eigenschappen dialog(column.display);
    EXPECT_EQ(dialog.Regels(), (std::vector<std::string>{"250 (250) - Zand", "800 (800) - Klei",
                                                         "1200 (1200) - Zand"}));
    EXPECT_EQ(dialog.GetStaat().selectie, 0);
    EXPECT_EQ(dialog.GetStaat().dikte, "250");
    EXPECT_EQ(dialog.GetStaat().tekst, "L=1");
    EXPECT_TRUE(dialog.LaagVerbergenActief());
    EXPECT_FALSE(dialog.LaagRandActief());
}

// With no entries the handlers must cope with checks that are set all the same, and KiesLaag(0)
// must leave the selection at -1.
TEST(TekstKolomEigenschappen, AColumnWithoutEntriesHasNothingToHideOrBorder) {
    kzlClass_TekstKolomWeergave display;
    Eigenschappen dialog(display);
    EXPECT_TRUE(dialog.Regels().empty());
    EXPECT_FALSE(dialog.LaagVerbergenActief());
    dialog.GetStaat().laagVerbergen = true;
    dialog.LaagVerbergen();
    dialog.GetStaat().laagRand = true;
    dialog.LaagRand();
    dialog.KiesLaag(0);
    dialog.Ok();
    EXPECT_EQ(dialog.GetStaat().selectie, -1);
}

TEST(TekstKolomEigenschappen, BorderLinesOnAndOffAgainLeaveEveryEntryWithABorder) {
    DialoogKolom column;
    column.display.SetGrenslijnen(false);
    Eigenschappen dialog(column.display);
    EXPECT_TRUE(dialog.LaagRandActief());
    dialog.GetStaat().grenslijnen = true;
    dialog.Grenslijnen();
    EXPECT_FALSE(dialog.LaagRandActief());
    dialog.GetStaat().grenslijnen = false;
    dialog.Grenslijnen();
    EXPECT_TRUE(dialog.LaagRandActief());
    for (const kzlClass_TekstLaagWeergave* entry : column.display.GetLagen())
        EXPECT_TRUE(entry->GetRand());
    dialog.Ok();
    EXPECT_FALSE(column.display.GetGrenslijnen());
}

TEST(TekstKolomEigenschappen, OkWithoutTouchingAnythingLeavesTheColumn) {
    DialoogKolom column;
    Eigenschappen dialog(column.display);
    // Only the field changes here; Verbergen is not called, so Ok must not hide the texts.
    dialog.GetStaat().verbergen = true;
    dialog.Ok();
    EXPECT_TRUE(column.display.GetToonTeksten());
    EXPECT_FALSE(dialog.IsGewijzigd());
}

TEST(TekstKolomEigenschappen, EntryChecksApplyAtOnceAndSelectingKeepsTheUnitName) {
    DialoogKolom column;
    Eigenschappen dialog(column.display);
    dialog.GetStaat().laagVerbergen = true;
    dialog.LaagVerbergen();
    EXPECT_FALSE(column.Entry(0).IsZichtbaar());
    // LaagRand is not called for this check. KiesLaag itself must store it in entry 0, the one
    // being left, before it loads entry 2, whose thickness is 1200 - 800 = 400.
    dialog.GetStaat().laagRand = true;
    dialog.KiesLaag(2);
    EXPECT_TRUE(column.Entry(0).GetRand());
    EXPECT_EQ(column.Entry(0).GetEenheidNaam(), "Zand");
    EXPECT_EQ(dialog.GetStaat().dikte, "400");
    EXPECT_FALSE(dialog.GetStaat().laagVerbergen);
    dialog.GetStaat().verbergen = true;
    dialog.Verbergen();
    dialog.Ok();
    EXPECT_FALSE(column.display.GetToonTeksten());
    EXPECT_EQ(column.Entry(2).GetEenheidNaam(), "Zand");
}
