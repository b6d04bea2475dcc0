/*
 * Drives the real Qt dialogs through their controls, which are found by numeric id, and checks the
 * column afterwards. Typing, clicking and row changes pass through LaagSpecifiekGroep into
 * LaagKeuze; leaving the dialog decides whether they reach the column. Two tests check the layout
 * and save a screenshot. The bars and symbols dialogs differ on OK: the symbols dialog applies
 * nothing until a control other than the unit name edit was used.
 */
#include "plugins/columns/bars/tests/support/staven_fixture.h"
#include "plugins/columns/bars_symbols_dialogs/ui/laag_specifiek.h"
#include "plugins/columns/bars_symbols_dialogs/ui/staven_kolom_eigenschappen.h"
#include "plugins/columns/bars_symbols_dialogs/ui/symbolen_kolom_eigenschappen.h"
#include "plugins/columns/symbols/tests/support/symbolen_fixture.h"

#include "platform/ui/testing/widget_test.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

namespace {

class EigenschappenTest : public platform::ui::testing::WidgetTest {
protected:
    static void ExpectUnclipped(QDialog& dialog) {
        // The dialog has to be shown first: until then its children are not visible and the loop
        // would check nothing.
        dialog.show();
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            if (child->isVisible()) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width())
                    << child->objectName().toStdString();
                EXPECT_GE(child->height(), child->minimumSizeHint().height())
                    << child->objectName().toStdString();
            }
        }
    }
    template <class Widget> static Widget* Get(QDialog& dialog, int id) {
        // The object name is the id in decimal, so 253 is found as "253". The result is null when
        // no child has both that name and that type.
        return dialog.findChild<Widget*>(QString::number(id));
    }
};

void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromUtf8(text));
    // setText does not emit textEdited, which Qt keeps for user input, so it is sent by hand to
    // act like typing.
    emit edit->textEdited(edit->text());
}

} // namespace

TEST_F(EigenschappenTest, BarsDialogShowsTheColumnAndItsBarsUnclipped) {
    StavenFixture column({{100, 300}, {200, 400}, {300, 500}});
    column.Refresh();
    dlg_StavenKolomEigenschappen dialog(column.display());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stavenkolom eigenschappen"));
    EXPECT_EQ(Get<QLineEdit>(dialog, dlg_StavenKolomEigenschappen::kopId)->text(),
              QStringLiteral(" kolomkop:BNR=B7"));
    EXPECT_EQ(Get<QLineEdit>(dialog, dlg_StavenKolomEigenschappen::staafbreedteId)->text(),
              QStringLiteral("200"));
    auto* list = Get<QListWidget>(dialog, LaagSpecifiekGroep::lijstId);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("200 (200) - KLEI (2)"));
    // The first entry is selected on opening, without a click.
    EXPECT_EQ(list->currentRow(), 0);
    ExpectUnclipped(dialog);
    saveScreenshot(dialog, "staven_kolom_eigenschappen");
}

TEST_F(EigenschappenTest, BarsDialogOkAppliesSizesAndTheTypedUnitUntouchedToo) {
    StavenFixture column({{100, 300}, {200, 400}});
    column.Refresh();
    {
        dlg_StavenKolomEigenschappen dialog(column.display());
        Type(Get<QLineEdit>(dialog, dlg_StavenKolomEigenschappen::staafbreedteId), "0");
        // The name is only typed; &Zet is not clicked.
        Type(Get<QLineEdit>(dialog, LaagSpecifiekGroep::eenheidId), "KLEI");
        dialog.accept();
    }
    column.Refresh(0);
    const kzlClass_StaafWeergave& eerste = *column.display().GetStaven().GetAt(0);
    EXPECT_EQ(eerste.GetEenheidNaam(), "KLEI");
    // Without &Zet the bar is renamed but keeps the key of ZAND.
    EXPECT_EQ(eerste.GetSleutel(), "Z");
    // Width "0" was applied, so left and right edge coincide.
    EXPECT_EQ(eerste.getBoundRect().left, eerste.getBoundRect().right);
}

// The entries edited, then the dialog left as that row says: OK applies every
// edit, Annuleren and the close box none.
TEST_F(EigenschappenTest, EditsOfTheBarsReachTheColumnOnlyOnOk) {
    const struct {
        const char* naam;
        bool toegepast;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*verlaat)(QDialog&);
    } gevallen[] = {
        {"OK", true, [](QDialog& d) { Get<QAbstractButton>(d, 1)->click(); }},
        {"Annuleren", false, [](QDialog& d) { Get<QAbstractButton>(d, 2)->click(); }},
        {"close box", false, [](QDialog& d) { d.close(); }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new column for each row, so that edits applied by the OK case cannot show up in the
        // next one.
        StavenFixture column({{100, 300}, {200, 400}});
        column.Refresh();
        dlg_StavenKolomEigenschappen dialog(column.display());
        dialog.show();
        auto* unit = Get<QLineEdit>(dialog, LaagSpecifiekGroep::eenheidId);
        Type(unit, "VEEN");
        // The row change stores "VEEN" for entry 0 and then loads entry 1, which puts KLEI in the
        // edit.
        Get<QListWidget>(dialog, LaagSpecifiekGroep::lijstId)->setCurrentRow(1);
        EXPECT_EQ(unit->text(), QStringLiteral("KLEI"));
        // click() emits clicked, to which the group is connected; setChecked() would not record
        // the edit.
        Get<QAbstractButton>(dialog, LaagSpecifiekGroep::verbergenId)->click();
        Type(unit, "ZAND");
        Get<QAbstractButton>(dialog, LaagSpecifiekGroep::zetId)->click();
        // &Zet refills the list from the pending names, so ZAND shows before the dialog is left.
        EXPECT_EQ(Get<QListWidget>(dialog, LaagSpecifiekGroep::lijstId)->item(1)->text(),
                  QStringLiteral("200 (200) - ZAND (2)"));
        geval.verlaat(dialog);
        const kzlClass_StaafWeergave& eerste = *column.display().GetStaven().GetAt(0);
        const kzlClass_StaafWeergave& tweede = *column.display().GetStaven().GetAt(1);
        // VEEN was never confirmed with &Zet; the row change alone was enough to keep it for OK.
        EXPECT_EQ(eerste.GetEenheidNaam(), geval.toegepast ? "VEEN" : "ZAND");
        EXPECT_EQ(tweede.IsZichtbaar(), !geval.toegepast);
        // Z is the key found for ZAND by the replayed Zet; K is the bar's own key.
        EXPECT_EQ(tweede.GetSleutel(), geval.toegepast ? "Z" : "K");
    }
}

TEST_F(EigenschappenTest, WithoutEntriesZetAndHideAreDisabled) {
    StavenFixture column({});
    dlg_StavenKolomEigenschappen bars(column.display());
    SymbolenFixture symbols({});
    dlg_SymbolenKolomEigenschappen symbolen(symbols.display());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&bars, &symbolen}) {
        EXPECT_FALSE(Get<QWidget>(*dialog, LaagSpecifiekGroep::zetId)->isEnabled());
        EXPECT_FALSE(Get<QWidget>(*dialog, LaagSpecifiekGroep::verbergenId)->isEnabled());
        EXPECT_EQ(Get<QListWidget>(*dialog, LaagSpecifiekGroep::lijstId)->count(), 0);
        // OK must also work with nothing selected, when there is no entry to rename.
        dialog->accept();
    }
}

TEST_F(EigenschappenTest, SymbolsDialogShowsTheColumnAndItsEntriesUnclipped) {
    SymbolenFixture column({{1000, "GRIND=1"}, {2500, "VEEN=1"}});
    column.Refresh();
    dlg_SymbolenKolomEigenschappen dialog(column.display());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Symbolenkolom eigenschappen"));
    EXPECT_TRUE(
        Get<QAbstractButton>(dialog, dlg_SymbolenKolomEigenschappen::indienNodigId)->isChecked());
    // The data says VEEN=1 while the list shows WATER VEEN, so the unit name is not a copy of the
    // attribute text.
    EXPECT_EQ(Get<QListWidget>(dialog, LaagSpecifiekGroep::lijstId)->item(1)->text(),
              QStringLiteral("2500 (2500) - WATER VEEN"));
    ExpectUnclipped(dialog);
    saveScreenshot(dialog, "symbolen_kolom_eigenschappen");
}

TEST_F(EigenschappenTest, SymbolsDialogAppliesOnlyAfterAControlWasUsed) {
    SymbolenFixture column({{1000, "GRIND=1"}});
    column.Refresh();
    // The dialog shows mode 7 as the "indien nodig" choice, so writing that choice back would
    // replace the 7.
    column.Set(kzlClass_SymbolenKolomWeergave::scheidingInstelling, 7);
    {
        dlg_SymbolenKolomEigenschappen dialog(column.display());
        EXPECT_TRUE(Get<QAbstractButton>(dialog, dlg_SymbolenKolomEigenschappen::indienNodigId)
                        ->isChecked());
        // Typing a unit name does not mark the dialog as changed, so this OK leaves both name and
        // mode alone.
        Type(Get<QLineEdit>(dialog, LaagSpecifiekGroep::eenheidId), "VEEN");
        dialog.accept();
    }
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "GRIND");
    EXPECT_EQ(column.display().GetScheidingModus(), 7);
    {
        dlg_SymbolenKolomEigenschappen dialog(column.display());
        // Clicking away and back ends on the same choice as before, but now a control was used.
        Get<QAbstractButton>(dialog, dlg_SymbolenKolomEigenschappen::nooitId)->click();
        Get<QAbstractButton>(dialog, dlg_SymbolenKolomEigenschappen::indienNodigId)->click();
        Type(Get<QLineEdit>(dialog, LaagSpecifiekGroep::eenheidId), "VEEN");
        dialog.accept();
    }
    EXPECT_EQ(column.Laag(0).GetEenheidNaam(), "VEEN");
    // This time the shown choice is written: 2 replaces the 7.
    EXPECT_EQ(column.display().GetScheidingModus(), 2);
}
