/*
 * Checks the settings dialog of the y scale at two levels. The first tests use the dialog's logic
 * without a widget: Open turns stored settings into a state, the test edits that state and
 * Toepassen turns it back into settings. The widget tests then drive the real controls, found by
 * id, and one runs the dialog modally through a script. Steps are stored in 1/1000 cm and edited
 * in mm, a factor of 100.
 */
#include "plugins/columns/depthscale/ui/y_schaal_eigenschappen.h"
#include "plugins/columns/depthscale/y_schaal_stap.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using Instellingen = kzlClass_YSchaalWeergave::Instellingen;

TEST(YSchaalDialoog, EnteringATrueStepStoresItTimesAHundred) {
    y_schaal_dialoog::Staat staat = y_schaal_dialoog::Open(Instellingen{});
    EXPECT_EQ(staat.stapTekst, "2000");
    EXPECT_EQ(staat.eenheidIndex, 1);
    staat.stapTekst = "500";
    const Instellingen na = y_schaal_dialoog::Toepassen(staat, Instellingen{});
    // 500 mm times 100 is 50000; only the chosen step takes the entered text, so the paper step
    // stays 120000.
    EXPECT_EQ(na.wareStap, 50000);
    EXPECT_EQ(na.papierStap, 120000);
    EXPECT_EQ(na.stapKeuze, 0);
}

TEST(YSchaalDialoog, AStepOfZeroOrNoNumberIsRaisedToTheSmallest) {
    for (const char* tekst : {"0", "", "abc", "-4"}) {
        y_schaal_dialoog::Staat staat = y_schaal_dialoog::Open(Instellingen{});
        staat.wareStap = false;
        staat.stapTekst = tekst;
        const Instellingen na = y_schaal_dialoog::Toepassen(staat, Instellingen{});
        EXPECT_EQ(na.papierStap, y_schaal::kleinsteStap) << tekst;
        EXPECT_EQ(na.stapKeuze, 1);
    }
}

TEST(YSchaalDialoog, AnotherUnitOpensWithoutSelectionAndIsKept) {
    Instellingen voor;
    voor.eenheid = "km";
    y_schaal_dialoog::Staat staat = y_schaal_dialoog::Open(voor);
    EXPECT_EQ(staat.eenheidIndex, -1);
    // An index of -1 leaves the unit as stored, since km has no entry in the list.
    EXPECT_EQ(y_schaal_dialoog::Toepassen(staat, voor).eenheid, "km");
    staat.eenheidIndex = 3;
    staat.verbergen = true;
    staat.eenheidVerbergen = true;
    const Instellingen na = y_schaal_dialoog::Toepassen(staat, voor);
    EXPECT_EQ(na.eenheid, "m");
    EXPECT_FALSE(na.schaalWeergeven);
    EXPECT_FALSE(na.eenheidWeergeven);
}

class YSchaalEigenschappenTest : public platform::ui::testing::WidgetTest {};

TEST_F(YSchaalEigenschappenTest, SwitchingTheStepChoiceShowsTheStoredStepAgain) {
    Instellingen instellingen;
    instellingen.papierStap = 90000;
    dlg_YSchaalEigenschappen dialog(instellingen);
    auto* edit = static_cast<QLineEdit*>(dialog.Control(dlg_YSchaalEigenschappen::stapEditId));
    auto* label = static_cast<QLabel*>(dialog.Control(dlg_YSchaalEigenschappen::stapLabelId));
    EXPECT_EQ(label->text(), QStringLiteral("Ware stap grootte (mm):"));
    // The typed 77 is not stored: a click on either step button fills the edit from the settings
    // again, 90000 giving 900 and 200000 giving 2000.
    edit->setText(QStringLiteral("77"));
    static_cast<QAbstractButton*>(dialog.Control(dlg_YSchaalEigenschappen::papierenStapId))
        ->click();
    EXPECT_EQ(label->text(), QStringLiteral("Papieren stap grootte (mm):"));
    EXPECT_EQ(edit->text(), QStringLiteral("900"));
    static_cast<QAbstractButton*>(dialog.Control(dlg_YSchaalEigenschappen::wareStapId))->click();
    EXPECT_EQ(edit->text(), QStringLiteral("2000"));
    EXPECT_TRUE(dialog.GetStaat().wareStap);
}

TEST_F(YSchaalEigenschappenTest, OkRebuildsTheScaleAndCancelChangesNothing) {
    for (int answer : {platform::ui::DialogCancel, platform::ui::DialogOk}) {
        kzlClass_YSchaalWeergave schaal;
        platform::ui::testing::ModalScript script;
        // The act runs on the open dialog and has to close it with done, as the modal call returns
        // only then.
        script.act([answer](QWidget* window) {
            auto* dialog = static_cast<dlg_YSchaalEigenschappen*>(window);
            static_cast<QLineEdit*>(dialog->Control(dlg_YSchaalEigenschappen::stapEditId))
                ->setText(QStringLiteral("0"));
            static_cast<QComboBox*>(dialog->Control(dlg_YSchaalEigenschappen::eenheidId))
                ->setCurrentIndex(0);
            dialog->done(answer == platform::ui::DialogOk ? QDialog::Accepted : QDialog::Rejected);
        });
        ToonYSchaalEigenschappen(schaal);
        EXPECT_EQ(script.shown(), (std::vector<std::string>{"Y-schaal eigenschappen"}));
        const bool ok = answer == platform::ui::DialogOk;
        // Cancel leaves the defaults, cm and 200000; OK stores the first unit of the list, mm, and
        // raises the typed 0 to the smallest step.
        EXPECT_EQ(schaal.GetInstellingen().eenheid, ok ? "mm" : "cm");
        EXPECT_EQ(schaal.GetInstellingen().wareStap, ok ? y_schaal::kleinsteStap : 200000);
    }
}

TEST_F(YSchaalEigenschappenTest, ShowsEveryTextUnclipped) {
    dlg_YSchaalEigenschappen dialog(Instellingen{});
    dialog.show();
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->isVisible()) {
            // A widget without a minimum size hint reports a width of -1 and so passes.
            EXPECT_GE(child->width(), child->minimumSizeHint().width())
                << child->objectName().toStdString();
        }
    }
    saveScreenshot(dialog, "y_schaal_eigenschappen");
}
