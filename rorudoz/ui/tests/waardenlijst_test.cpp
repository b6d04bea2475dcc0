/*
 * Exercises the dialog that maintains value lists, where a list is a row of ref_type and its
 * values are rows of waardenlijst with the same typeID. SetUp stores list 20 with two values
 * before it builds and fills the dialog. The tests select a list and a value, call the dialog's
 * commands directly, and compare the widgets with the database. A command that opens a prompt or a
 * box needs its script or answer prepared before the call.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "quorvin/wnd_edit_name_value.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/titel_dlg.h"
#include "rorudoz/ui/waardenlijst_dlg.h"

namespace {

using platform::ui::testing::ModalScript;

class WaardenlijstTest : public LegendaTest {
protected:
    void SetUp() override {
        LegendaTest::SetUp();
        run("INSERT INTO ref_type (typeID, type, omschrijving) VALUES (20, 'kleur', 'Kleuren')");
        run("INSERT INTO waardenlijst (typeID, waarde, omschrijving) VALUES (20, 'rood', 'R')");
        run("INSERT INTO waardenlijst (typeID, waarde, omschrijving) VALUES (20, 'blauw', 'B')");
        // Built after the inserts, so that FillLists finds list 20 and its two values.
        dialog = std::make_unique<CWaardenlijstDlg>(*context);
        dialog->FillLists();
    }
    void TearDown() override {
        // The dialog was built on the fixture's context, so it is destroyed before the base class
        // tears down.
        dialog.reset();
        LegendaTest::TearDown();
    }
    static void Title(ModalScript& script, const std::string& text) {
        // The text is captured by value because the script runs later, when the prompt opens and
        // this helper has already returned.
        script.act([text](QWidget* modal) {
            auto* prompt = qobject_cast<CTitelDlg*>(modal);
            ASSERT_TRUE(prompt);
            prompt->edit_->setText(QString::fromStdString(text));
            prompt->accept();
        });
    }
    static void NameValue(ModalScript& script, const std::string& value,
                          const std::string& description) {
        // The two edits are looked up by object name: edit1 takes the value and edit2 its
        // description.
        script.act([value, description](QWidget* modal) {
            modal->findChild<QLineEdit*>("edit1")->setText(QString::fromStdString(value));
            modal->findChild<QLineEdit*>("edit2")->setText(QString::fromStdString(description));
            static_cast<WndEditNameValue*>(modal)->accept();
        });
    }
    long values(long typeID) {
        return number("SELECT count(*) FROM waardenlijst WHERE typeID = " + std::to_string(typeID));
    }

    std::unique_ptr<CWaardenlijstDlg> dialog;
};

TEST_F(WaardenlijstTest, ShowsOnlyTypesWithValuesAndTheValuesOfTheChosenOne) {
    // The single row is list 20. The check also guards the setCurrentRow(0) that follows.
    ASSERT_EQ(dialog->lists_->count(), 1);
    EXPECT_FALSE(dialog->renameList_->isEnabled());
    dialog->lists_->setCurrentRow(0);
    EXPECT_EQ(dialog->CurrentTypeID(), 20);
    EXPECT_EQ(dialog->values_->Rows().rowCount(), 2);
    EXPECT_TRUE(dialog->renameList_->isEnabled());
    EXPECT_TRUE(dialog->newValue_->isEnabled());
    // Choosing a list is enough for adding a value, while changing one also needs a selected row
    // in the grid.
    EXPECT_FALSE(dialog->changeValue_->isEnabled());
    dialog->values_->GoToRow(0);
    EXPECT_TRUE(dialog->changeValue_->isEnabled());
    dialog->resize(dialog->sizeHint());
    dialog->show();
    saveScreenshot(*dialog, "legenda_waardenlijst");
}

TEST_F(WaardenlijstTest, AddsChangesAndDeletesValues) {
    dialog->lists_->setCurrentRow(0);
    ModalScript script;
    // The count goes from 2 to 3 with this addition, stays 3 through the change, and returns to 2
    // after the delete.
    NameValue(script, "groen", "G");
    dialog->NewValue();
    EXPECT_EQ(value("SELECT omschrijving FROM waardenlijst WHERE typeID = 20 AND waarde = 'groen'"),
              "G");
    EXPECT_EQ(dialog->values_->Rows().rowCount(), 3);

    dialog->values_->GoToRow(0);
    // The old value is read from the grid, so the test does not depend on which value is sorted
    // first.
    const std::string old = dialog->values_->Rows().Text(0, 0);
    NameValue(script, "geel", "Y");
    dialog->ChangeValue();
    EXPECT_EQ(
        number("SELECT count(*) FROM waardenlijst WHERE typeID = 20 AND waarde = '" + old + "'"),
        0);
    EXPECT_EQ(values(20), 3);

    dialog->values_->GoToRow(0);
    // No answer is prepared here: deleting one value of several is expected to go ahead without a
    // question.
    dialog->DeleteValue();
    EXPECT_EQ(values(20), 2);
}

TEST_F(WaardenlijstTest, TheLastValueOfAListIsNotDeleted) {
    // Leaves 'rood' as the one value of list 20. The dialog was filled in SetUp and has to be
    // filled again to notice.
    run("DELETE FROM waardenlijst WHERE waarde = 'blauw'");
    dialog->FillLists();
    dialog->lists_->setCurrentRow(0);
    dialog->values_->GoToRow(0);
    messages.script(platform::AnswerOk);
    dialog->DeleteValue();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Kan niet verwijderen");
    EXPECT_EQ(values(20), 1);
}

TEST_F(WaardenlijstTest, ANewListStartsWithABlankValue) {
    ModalScript script;
    Title(script, "maat");
    // The blank value checked below is a single space, not an empty text. It is a stored row, so
    // the new list has a value and can be shown and selected at once.
    dialog->NewList();
    const long typeID = number("SELECT typeID FROM ref_type WHERE type = 'maat'");
    ASSERT_GT(typeID, 0);
    EXPECT_EQ(value("SELECT waarde FROM waardenlijst WHERE typeID = " + std::to_string(typeID)),
              " ");
    EXPECT_EQ(dialog->CurrentTypeID(), typeID);
    EXPECT_EQ(dialog->lists_->Selected().name, "maat");
}

TEST_F(WaardenlijstTest, RenamingAListKeepsItsDescription) {
    dialog->lists_->setCurrentRow(0);
    ModalScript script;
    // The new name differs from the description 'Kleuren' by its capital, so a rename that
    // overwrote the description would be noticed.
    Title(script, "kleuren");
    dialog->RenameList();
    EXPECT_EQ(value("SELECT type FROM ref_type WHERE typeID = 20"), "kleuren");
    EXPECT_EQ(value("SELECT omschrijving FROM ref_type WHERE typeID = 20"), "Kleuren");
    EXPECT_EQ(dialog->lists_->Selected().id, 20);
}

TEST_F(WaardenlijstTest, DeletingAListAsksAndNamesItsValues) {
    dialog->lists_->setCurrentRow(0);
    // The first round answers No and must leave both values in place. The second round reuses the
    // same selection, which the refusal has to preserve.
    messages.script(platform::AnswerNo);
    dialog->DeleteList();
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_NE(messages.boxes()[0].text.find("'kleur' wordt verwijderd, en daarmee ook 2 waarde(n)"),
              std::string::npos);
    EXPECT_EQ(values(20), 2);
    messages.script(platform::AnswerYes);
    dialog->DeleteList();
    EXPECT_EQ(number("SELECT count(*) FROM ref_type WHERE typeID = 20"), 0);
    EXPECT_EQ(values(20), 0);
    EXPECT_EQ(dialog->lists_->count(), 0);
}

TEST_F(WaardenlijstTest, AListOfAnotherDatabaseOrWithoutAPositiveIdIsNotChanged) {
    // The value row is needed too, because a type without values is not listed.
    run("INSERT INTO ref_type (typeID, type) VALUES (-3, 'kopie')");
    run("INSERT INTO waardenlijst (typeID, waarde) VALUES (-3, 'a')");
    dialog->FillLists();
    for (int row = 0; row < dialog->lists_->count(); ++row)
        if (dialog->lists_->item(row)->text() == "kopie")
            dialog->lists_->setCurrentRow(row);
    // Confirms that the loop found the row; otherwise the checks below would run against another
    // list or none.
    ASSERT_EQ(dialog->CurrentTypeID(), -3);
    dialog->values_->GoToRow(0);
    EXPECT_FALSE(dialog->deleteList_->isEnabled());
    EXPECT_FALSE(dialog->deleteValue_->isEnabled());
    QMenu menu;
    // The menu is still built for such a list, but with each of its entries disabled.
    ASSERT_TRUE(dialog->values_->BuildContextMenu(menu));
    for (QAction* action : menu.actions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Calling the command directly bypasses the disabled button, so the command itself has to
    // refuse.
    dialog->DeleteValue();
    EXPECT_EQ(values(-3), 1);
}

} // namespace
