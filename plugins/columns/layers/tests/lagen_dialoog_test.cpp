/*
 * Checks the logic of the column and layer property dialogs without opening a window. Each test
 * opens a dialog object on a column display or on a single layer, changes fields in the state that
 * GetStaat hands out, and calls the methods that stand for the controls. Changing a field does not
 * touch the column by itself: the control methods and Ok carry the state over, and Annuleer takes
 * back edits already shown. Results are read from the layers, so the tests cover both the dialog
 * and its effect on the column.
 */
#include "plugins/columns/layers/lagen_dialoog.h"
#include "plugins/columns/layers/lagen_kolom_weergave.h"

#include "framework/kolom_data.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <gtest/gtest.h>

namespace {

// Three layers: sand, sand, clay at 1000, 2500 and 3000.
struct DialoogKolom {
    DialoogKolom()
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{"ZAND", "L=1", "Z"}, {"KLEI", "L=2", "K"}}) {
        for (const auto& [code, text] : std::vector<std::pair<std::int32_t, std::string>>{
                 {1000, "L=1"}, {2500, "L=1"}, {3000, "L=2"}}) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        // Levels are the codes less this 100: code 1000 becomes 900, the figure in brackets in the
        // list. The first layer is therefore 900 high on the column while its thickness stays
        // 1000.
        legend.data.SetGeprojecteerdMaaiveld(100);
        display.SetProfielSchaal(&schaal);
        display.SetBoundRect({0, 0, 800, -4000});
        display.SetRorudozEngine(&legend.engine);
        // Runs last, because it lays out the layers from the values, scale, rectangle and engine
        // set above.
        display.Herschik(true);
    }
    // The result is dereferenced unchecked, so n must be the index of an existing layer.
    kzlClass_LaagWeergave& Layer(std::size_t n) { return *display.GetLagen().GetAt(n); }

    // The display is given pointers to the scale and to the legend's engine. Members are destroyed
    // in reverse order, so declaring it last lets it go first, while both still exist.
    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    kzlClass_LagenKolomWeergave display;
};

using lagen_dialoog::KolomEigenschappen;
using lagen_dialoog::LaagEigenschappen;

} // namespace

// Construction alone selects layer 0 and fills the state from it. The layer's own boundary control
// is off here because the column already draws a boundary at every layer.
TEST(LagenKolomEigenschappen, OpensOnTheFirstLayerAndListsEveryLayer) {
    DialoogKolom column;
    KolomEigenschappen dialog(column.display);
    EXPECT_EQ(dialog.Regels(), (std::vector<std::string>{"1000 (900) - ZAND", "2500 (2400) - ZAND",
                                                         "3000 (2900) - KLEI"}));
    EXPECT_EQ(dialog.GetStaat().selectie, 0);
    EXPECT_EQ(dialog.GetStaat().data, "L=1");
    EXPECT_EQ(dialog.GetStaat().dikte, "1000");
    EXPECT_EQ(dialog.GetStaat().gemetenDikte, "1000");
    EXPECT_TRUE(dialog.LaagKnoppenActief());
    EXPECT_FALSE(dialog.LaagGrensActief());
}

// With no layers the selection is -1, and it has to stay -1 through every call: setting a unit,
// choosing row 0, which does not exist, and Ok.
TEST(LagenKolomEigenschappen, AColumnWithoutLayersOpensWithNothingToSet) {
    kzlClass_LagenKolomWeergave display;
    KolomEigenschappen dialog(display);
    EXPECT_TRUE(dialog.Regels().empty());
    EXPECT_EQ(dialog.GetStaat().selectie, -1);
    EXPECT_FALSE(dialog.LaagKnoppenActief());
    dialog.GetStaat().eenheid = "KLEI";
    dialog.ZetEenheid();
    dialog.KiesLaag(0);
    dialog.Ok();
    EXPECT_EQ(dialog.GetStaat().selectie, -1);
}

// The layer separation: at every layer, or only where the key above differs
// from the layer's unit name, as the check sets it.
TEST(LagenKolomEigenschappen, LayerSeparationSetsEveryBoundaryOrOnlyWhereTheUnitChanges) {
    const struct {
        bool every;
        std::vector<bool> boundaries;
    } rows[] = {
        {true, {true, true, true}},
        {false, {true, false, true}},
    };
    for (const auto& row : rows) {
        DialoogKolom column;
        // The comparison is between the key above and the unit name, not between two keys. Layer 1
        // would normally have "Z" above it, which differs from "ZAND"; making them equal gives the
        // one layer without a boundary. Layer 0 has nothing above it and layer 2 has "Z" above
        // "KLEI", so both keep theirs.
        column.Layer(1).SetSleutelBoven("ZAND");
        KolomEigenschappen dialog(column.display);
        dialog.GetStaat().grensElkeLaag = row.every;
        dialog.GrensElkeLaag();
        std::vector<bool> boundaries;
        for (const kzlClass_LaagWeergave* layer : column.display.GetLagen())
            boundaries.push_back(layer->GetGrenslijn());
        EXPECT_EQ(boundaries, row.boundaries) << row.every;
        EXPECT_EQ(column.display.GetGrensElkeLaag(), row.every);
        EXPECT_EQ(dialog.LaagGrensActief(), !row.every);
    }
}

// No control method runs between the edit and Ok, so the dialog does not count as changed and the
// typed unit is dropped.
TEST(LagenKolomEigenschappen, AnEditedUnitWithoutSettingItLeavesTheLayerAsItWas) {
    DialoogKolom column;
    KolomEigenschappen dialog(column.display);
    dialog.GetStaat().eenheid = "KLEI";
    dialog.Ok();
    EXPECT_EQ(column.Layer(0).GetEenheidNaam(), "ZAND");
    EXPECT_FALSE(dialog.IsGewijzigd());
}

// ZetEenheid looks the name up in the legend: "KLEI" gives key "K" and the second pattern. The
// measured unit keeps "ZAND", so the original reading survives the edit.
TEST(LagenKolomEigenschappen, SettingAUnitKeysTheLayerAndTheKeyAboveOfTheNext) {
    DialoogKolom column;
    KolomEigenschappen dialog(column.display);
    dialog.GetStaat().eenheid = "KLEI";
    dialog.ZetEenheid();
    EXPECT_EQ(column.Layer(0).GetEenheidNaam(), "KLEI");
    EXPECT_EQ(column.Layer(0).GetGemetenEenheidNaam(), "ZAND");
    EXPECT_EQ(column.Layer(0).GetSleutel(), "K");
    EXPECT_EQ(column.Layer(0).GetWeergavePatroon(), column.legend.patronen[1].get());
    EXPECT_EQ(column.Layer(1).GetSleutelBoven(), "K");
    EXPECT_EQ(dialog.Regels()[0], "1000 (900) - KLEI");

    // The last layer has no next one to update. Layer 1 lies above it and keeps "K", since a new
    // key is passed downwards only.
    dialog.KiesLaag(2);
    dialog.GetStaat().eenheid = "ZAND";
    dialog.ZetEenheid();
    EXPECT_EQ(column.Layer(2).GetSleutel(), "Z");
    EXPECT_EQ(column.Layer(1).GetSleutelBoven(), "K");
}

// Unlike the unedited case above, KolomVlag is called before Ok, and the unit text is then written
// without ZetEenheid. This route also overwrites the measured unit, which ZetEenheid leaves alone.
TEST(LagenKolomEigenschappen, OkWritesTheColumnFlagsAndTheSelectedLayer) {
    DialoogKolom column;
    KolomEigenschappen dialog(column.display);
    dialog.KiesLaag(1);
    auto& staat = dialog.GetStaat();
    staat.verbergen = true;
    staat.volgnummers = true;
    staat.eenheid = "VEEN";
    staat.laagGrens = false;
    dialog.KolomVlag();
    dialog.Ok();
    EXPECT_FALSE(column.display.GetLagenZichtbaar());
    EXPECT_TRUE(column.display.GetVolgnummers());
    EXPECT_EQ(column.Layer(1).GetEenheidNaam(), "VEEN");
    EXPECT_EQ(column.Layer(1).GetGemetenEenheidNaam(), "VEEN");
    EXPECT_FALSE(column.Layer(1).GetGrenslijn());
    EXPECT_EQ(column.Layer(0).GetEenheidNaam(), "ZAND");
}

// Every edit the dialog shows at once on the column, then left without OK.
TEST(LagenKolomEigenschappen, CancellingPutsBackEveryEditShownMeanwhile) {
    DialoogKolom column;
    // Flattens each layer into one string so that a single comparison covers units, keys, key
    // above and flags. Of the pattern it records only whether there is one, not which.
    const auto waarden = [&column] {
        std::vector<std::string> regels;
        for (const kzlClass_LaagWeergave* layer : column.display.GetLagen())
            regels.push_back(layer->GetEenheidNaam() + "/" + layer->GetGemetenEenheidNaam() + " " +
                             layer->GetSleutel() + "/" + layer->GetGemetenSleutel() + " boven " +
                             layer->GetSleutelBoven() + " " + std::to_string(layer->IsZichtbaar()) +
                             std::to_string(layer->GetGrenslijn()) +
                             std::to_string(layer->GetToonPatroon()) +
                             (layer->GetWeergavePatroon() ? "p" : "-"));
        return regels;
    };
    const std::vector<std::string> voor = waarden();
    // Belongs to the column and not to a layer, so the snapshot does not hold it.
    const bool grensElkeLaag = column.display.GetGrensElkeLaag();

    KolomEigenschappen dialog(column.display);
    auto& staat = dialog.GetStaat();
    staat.grensElkeLaag = !grensElkeLaag;
    dialog.GrensElkeLaag();
    staat.eenheid = "KLEI";
    dialog.ZetEenheid();
    staat.laagVerbergen = true;
    dialog.LaagVerbergen();
    staat.laagPatroon = !staat.laagPatroon;
    dialog.LaagPatroon();
    // Typed but not set when another layer is chosen, so cancelling also has to cope with a
    // pending edit.
    staat.eenheid = "VEEN";
    dialog.KiesLaag(1);
    staat.laagGrens = !staat.laagGrens;
    dialog.LaagGrens();
    // Proves that the edits reached the column; otherwise the comparison after Annuleer would pass
    // without anything having been restored.
    ASSERT_NE(waarden(), voor);

    dialog.Annuleer();
    EXPECT_EQ(waarden(), voor);
    EXPECT_EQ(column.display.GetGrensElkeLaag(), grensElkeLaag);
}

// Layer 1 runs from level 900 to 2400, so it is 1500 high, more than the spin can show. The state
// holds the capped value, and Ok must not write that back unless the spin was moved.
TEST(LaagEigenschappen, OkWithAnUntouchedSpinKeepsATallLayer) {
    DialoogKolom column;
    kzlClass_LaagWeergave& layer = column.Layer(1);
    const platform::Rect before = layer.getBoundRect();
    ASSERT_GT(before.top - before.bottom, LaagEigenschappen::grootsteHoogte);
    LaagEigenschappen dialog(layer, &column.Layer(2));
    EXPECT_EQ(dialog.GetStaat().hoogte, LaagEigenschappen::grootsteHoogte);
    dialog.Ok();
    EXPECT_EQ(layer.getBoundRect(), before);
    EXPECT_EQ(column.Layer(2).getBoundRect().top, before.bottom);
}

// The top stays and the bottom moves: with 400 the bottom lies 400 below the top, and the next
// layer starts there, so no gap opens. The key goes into the measured key as well.
TEST(LaagEigenschappen, AMovedSpinSetsTheHeightAndTheNextLayersTop) {
    DialoogKolom column;
    kzlClass_LaagWeergave& layer = column.Layer(0);
    LaagEigenschappen dialog(layer, &column.Layer(1));
    EXPECT_EQ(dialog.GetStaat().hoogte, 900);
    dialog.GetStaat().hoogte = 400;
    dialog.GetStaat().sleutel = "X1";
    dialog.GetStaat().verbergen = true;
    dialog.Ok();
    EXPECT_EQ(layer.getBoundRect().bottom, layer.getBoundRect().top - 400);
    EXPECT_EQ(column.Layer(1).getBoundRect().top, layer.getBoundRect().bottom);
    EXPECT_EQ(layer.GetSleutel(), "X1");
    EXPECT_EQ(layer.GetGemetenSleutel(), "X1");
    EXPECT_FALSE(layer.IsZichtbaar());
}
