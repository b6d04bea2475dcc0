/*
 * Runs the properties dialog with scripted answers in place of a user and checks its result, its
 * caption and its size. The script has to be given its answer before the dialog is shown, because
 * runModal returns only once the dialog is closed.
 */
#include "plugins/patterns/nen5104/properties_dialog.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"

#include <QTabWidget>

using platform::ui::testing::ModalScript;

class PropertiesDialogTest : public platform::ui::testing::WidgetTest {};

TEST_F(PropertiesDialogTest, ShowsAnEmptyTabControlAndClosesWithEitherButton) {
    for (int answer : {platform::ui::DialogOk, platform::ui::DialogCancel}) {
        // A new script per answer keeps the list of shown captions at one entry.
        ModalScript script;
        script.answer(answer);
        dlg_RorudozEigenschappen dialog;
        EXPECT_EQ(dialog.GetTabControl()->count(), 0);
        EXPECT_EQ(platform::ui::runModal(dialog), answer);
        EXPECT_EQ(script.shown(), (std::vector<std::string>{"Riruriv eigenschappen"}));
    }
}

TEST_F(PropertiesDialogTest, ShowingItThroughTheComponentRunsItModally) {
    ModalScript script;
    script.answer(platform::ui::DialogCancel);
    ShowRorudozEigenschappen();
    // No step left over proves that the dialog really came up and took the answer.
    EXPECT_EQ(script.unusedSteps(), 0u);
    EXPECT_EQ(script.shown().size(), 1u);
}

TEST_F(PropertiesDialogTest, KeepsTheSizeOfItsDesign) {
    dlg_RorudozEigenschappen dialog;
    // The constructor converts with the same font, so the comparison holds for whatever font is in
    // use.
    const platform::ui::DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.toPixels(QSize(dlg_RorudozEigenschappen::widthUnits,
                                                  dlg_RorudozEigenschappen::heightUnits)));
    EXPECT_TRUE(dialog.GetTabControl()->geometry().right() < dialog.width());
    saveScreenshot(dialog, "nen5104_properties");
}
