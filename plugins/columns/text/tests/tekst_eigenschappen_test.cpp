/*
 * Runs the real dialog on a column of two layers, with a script standing in for the user. The
 * script is set up first, because showing the dialog blocks until it closes. It finds the controls
 * by id, clicks them as a user would and ends with OK, after which the test reads the flags back
 * from the column.
 */
#include "plugins/columns/text/tekst_kolom_weergave.h"
#include "plugins/columns/text/ui/tekst_eigenschappen.h"

#include "framework/kolom_data.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/columns/common/tests/support/linear_schaal.h"
#include "plugins/columns/common/tests/support/rorudoz_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Finds a control by its id, which serves as its object name in decimal. The result is null when
// the id or the widget type does not match, and the callers use it unchecked.
template <class Widget> Widget* Get(QWidget* dialog, int id) {
    return dialog->findChild<Widget*>(QString::number(id));
}

} // namespace

class TekstEigenschappenTest : public platform::ui::testing::WidgetTest {};

TEST_F(TekstEigenschappenTest, ShowsTheEntriesAndOkWritesTheColumnFlags) {
    RorudozFixture legend(kzlClass_DataCriteriumEenheid::expressieOrientatie,
                          {{"Zand", "L=1", "Z"}, {"Klei", "L=2", "K"}});
    for (const auto& [code, text] : std::vector<std::pair<std::int32_t, std::string>>{
             {250, "L=1 GD=Z BS=S1"}, {800, "L=2 GD=K"}}) {
        auto value = std::make_unique<kzlClass_AttribuutWaarde>(code, text);
        value->SetDataType("BSTR");
        legend.data.AddAttribuut(std::move(value));
    }
    legend.data.SetKolomKopTekst("BNR=B12 X=1");
    LinearSchaal schaal{{0, 0, 4000, -5000}};
    kzlClass_TekstKolomWeergave display;
    display.SetProfielSchaal(&schaal);
    display.SetRorudozEngine(&legend.engine);
    display.SetBoundRect({0, 0, 5000, 0});
    display.BouwLagen();

    using Dialog = dlg_TekstKolomEigenschappen;
    platform::ui::testing::ModalScript script;
    script.act([](QWidget* window) {
        auto* lijst = Get<QListWidget>(window, Dialog::lagenId);
        EXPECT_EQ(lijst->count(), 2);
        EXPECT_EQ(lijst->item(1)->text(), QStringLiteral("800 (800) - Klei"));
        EXPECT_FALSE(Get<QCheckBox>(window, Dialog::laagRandId)->isEnabled());
        EXPECT_FALSE(Get<QCheckBox>(window, Dialog::toonKopId)->isEnabled());
        // No visible control may be narrower than its content needs. A widget without a size hint
        // reports -1 and passes.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width())
                    << child->objectName().toStdString();
            }
        }
        saveScreenshot(*window, "tekst_kolom_eigenschappen");
        // A click emits the signal the dialog listens to, which setChecked would not do. Switching
        // the column's border lines off is what enables the border check of the single entry.
        Get<QCheckBox>(window, Dialog::grenslijnenId)->click();
        EXPECT_TRUE(Get<QCheckBox>(window, Dialog::laagRandId)->isEnabled());
        lijst->setCurrentRow(1);
        EXPECT_EQ(Get<QLineEdit>(window, Dialog::tekstId)->text(), QStringLiteral("L=2 GD=K"));
        Get<QCheckBox>(window, Dialog::verbergenId)->click();
        // Closes the dialog and so lets the modal call below return.
        Get<QPushButton>(window, Dialog::okId)->click();
    });
    ToonTekstKolomEigenschappen(display);
    EXPECT_EQ(script.shown(), (std::vector<std::string>{"Kolom eigenschappen"}));
    EXPECT_FALSE(display.GetGrenslijnen());
    EXPECT_FALSE(display.GetToonTeksten());
}
