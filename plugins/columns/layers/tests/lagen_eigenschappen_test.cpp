/*
 * Drives the Qt windows of the column and layer property dialogs and checks that widgets and
 * column follow each other. Widgets are looked up by their numeric id, operated as a user would,
 * and the outcome is read from other widgets or from the layers. The column dialog is shown
 * without blocking, so its test works on it directly; the layer dialog is modal and is operated by
 * a script prepared beforehand.
 */
#include "plugins/columns/layers/lagen_kolom_weergave.h"
#include "plugins/columns/layers/ui/kolom_eigenschappen.h"
#include "plugins/columns/layers/ui/laag_eigenschappen.h"

#include "framework/kolom_data.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Two layers, sand to 1000 and clay to 2500. No ground level is set, so code and level are equal
// and the list shows "1000 (1000)".
struct EigenschappenKolom {
    EigenschappenKolom()
        : legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                 {{"ZAND", "L=1", "Z"}, {"KLEI", "L=2", "K"}}) {
        for (const auto& [code, text] : std::vector<std::pair<std::int32_t, std::string>>{
                 {1000, "L=1 GD=Z BS=S1"}, {2500, "L=2 GD=K"}}) {
            auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
            value->SetDataType("BSTR");
            legend.data.AddAttribuut(std::move(value));
        }
        legend.data.SetKolomKopTekst("BNR=B12 X=1");
        display.SetProfielSchaal(&schaal);
        display.SetBoundRect({0, 0, 800, -4000});
        display.SetRorudozEngine(&legend.engine);
        display.Herschik(true);
    }

    RorudozFixture legend;
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    kzlClass_LagenKolomWeergave display;
};

// Relies on each control having its id in decimal as object name. findChild gives null when no
// child has that name and type, and the callers dereference the result directly.
template <class Widget> Widget* Get(QWidget* dialog, int id) {
    return dialog->findChild<Widget*>(QString::number(id));
}

// Call it after the dialog is shown: before that no child is visible and nothing is compared. Only
// widths are checked; a widget without a size hint reports -1 and passes.
void ExpectUnclipped(QWidget& dialog) {
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->isVisible()) {
            EXPECT_GE(child->width(), child->minimumSizeHint().width())
                << child->objectName().toStdString();
        }
    }
}

} // namespace

class LagenEigenschappenTest : public platform::ui::testing::WidgetTest {};

TEST_F(LagenEigenschappenTest, ColumnDialogShowsTheLayersAndEnablesTheLayerBoundaryByTheColumn) {
    EigenschappenKolom column;
    using Dialog = dlg_LagenKolomEigenschappen;
    Dialog dialog(column.display);
    dialog.show();
    auto* lijst = Get<QListWidget>(&dialog, Dialog::lagenId);
    ASSERT_EQ(lijst->count(), 2);
    EXPECT_EQ(lijst->item(0)->text(), QStringLiteral("1000 (1000) - ZAND"));
    EXPECT_EQ(lijst->currentRow(), 0);
    EXPECT_EQ(Get<QLineEdit>(&dialog, Dialog::eenheidId)->text(), QStringLiteral("ZAND"));
    auto* grensElke = Get<QCheckBox>(&dialog, Dialog::grensElkeLaagId);
    auto* laagGrens = Get<QCheckBox>(&dialog, Dialog::laagGrensId);
    EXPECT_TRUE(grensElke->isChecked());
    EXPECT_FALSE(laagGrens->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>(&dialog, Dialog::toonKopId)->isEnabled());
    ExpectUnclipped(dialog);
    saveScreenshot(dialog, "lagen_kolom_eigenschappen");

    // click() toggles the box as a user would, here from checked to unchecked, and that frees the
    // boundary box of the single layer.
    grensElke->click();
    EXPECT_TRUE(laagGrens->isEnabled());
    // Changing the row from code also emits the list's selection signal, which brings the unit of
    // the second layer into the edit field.
    lijst->setCurrentRow(1);
    EXPECT_EQ(Get<QLineEdit>(&dialog, Dialog::eenheidId)->text(), QStringLiteral("KLEI"));
    // The text alone changes nothing in the column; the button applies it. Afterwards the row must
    // show the new unit and still be selected, so that a following edit hits the same layer.
    Get<QLineEdit>(&dialog, Dialog::eenheidId)->setText(QStringLiteral("ZAND"));
    Get<QPushButton>(&dialog, Dialog::zetEenheidId)->click();
    EXPECT_EQ(lijst->item(1)->text(), QStringLiteral("2500 (2500) - ZAND"));
    EXPECT_EQ(lijst->currentRow(), 1);
    EXPECT_EQ(column.display.GetLagen().GetAt(1)->GetSleutel(), "Z");
}

// The display has no scale, engine or data, so opening the dialog must cope with an empty list and
// leave the layer controls disabled.
TEST_F(LagenEigenschappenTest, ColumnDialogWithoutLayersDisablesTheLayerActions) {
    kzlClass_LagenKolomWeergave display;
    using Dialog = dlg_LagenKolomEigenschappen;
    Dialog dialog(display);
    dialog.show();
    EXPECT_EQ(Get<QListWidget>(&dialog, Dialog::lagenId)->count(), 0);
    EXPECT_FALSE(Get<QPushButton>(&dialog, Dialog::zetEenheidId)->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>(&dialog, Dialog::laagVerbergenId)->isEnabled());
    saveScreenshot(dialog, "lagen_kolom_eigenschappen_leeg");
}

TEST_F(LagenEigenschappenTest, LayerDialogShowsTheLayerAndOkWritesTheKey) {
    EigenschappenKolom column;
    kzlClass_LaagWeergave& layer = *column.display.GetLagen().GetAt(0);
    using Dialog = dlg_LaagEigenschappen;
    platform::ui::testing::ModalScript script;
    // Registered before the dialog opens, because ToonLaagEigenschappen returns only after it has
    // closed. Clicking OK at the end is what closes it, so every check and edit has to come before
    // that.
    script.act([](QWidget* window) {
        EXPECT_EQ(Get<QSpinBox>(window, Dialog::spinId)->value(), 1000);
        EXPECT_EQ(Get<QSpinBox>(window, Dialog::spinId)->maximum(), 1000);
        EXPECT_FALSE(Get<QCheckBox>(window, Dialog::verbergenId)->isEnabled());
        ExpectUnclipped(*window);
        saveScreenshot(*window, "laag_eigenschappen");
        Get<QLineEdit>(window, Dialog::sleutelId)->setText(QStringLiteral("Zs1"));
        Get<QCheckBox>(window, Dialog::grensId)->setChecked(false);
        Get<QPushButton>(window, Dialog::okId)->click();
    });
    ToonLaagEigenschappen(layer, column.display.GetLagen().GetAt(1));
    // Exactly one modal window may have appeared; a second, such as an error box, would lengthen
    // this list.
    EXPECT_EQ(script.shown(), (std::vector<std::string>{"Laag eigenschappen ..."}));
    EXPECT_EQ(layer.GetSleutel(), "Zs1");
    EXPECT_FALSE(layer.GetGrenslijn());
}
