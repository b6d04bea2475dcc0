/*
 * Drives the browsers of criterion units and of data objects as a user would and checks the result
 * in the database. Each test fills the first list, selects a row and runs a command; a script
 * prepared beforehand fills in and accepts the dialog that the command opens. Tests for data
 * objects set editMainDatabase before they build the browser, because the buttons depend on it.
 * Importing a description method is checked through its report window and the new list entries.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "platform/text.h"
#include "rorudoz/ui/criterium_eenheid_dlg.h"
#include "rorudoz/ui/criteriumeenheden_dlg.h"
#include "rorudoz/ui/data_object_dlg.h"
#include "rorudoz/ui/data_objecten_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/orientatie_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

// FAIL leaves only this helper: the test is marked as failed but goes on with whatever row was
// selected before.
void selectNamed(BrowserDialog& browser, int level, const std::string& name) {
    for (int row = 0; row < browser.List(level).count(); ++row)
        if (browser.List(level).item(row)->text().toStdString() == name) {
            browser.SelectRow(level, row);
            return;
        }
    FAIL() << name;
}

using CriteriumeenhedenTest = LegendaTest;

TEST_F(CriteriumeenhedenTest, AddsChangesCopiesAndDeletesUnitsOfACriterion) {
    CCriteriumeenhedenDlg browser(*context);
    browser.FillFirstList();
    selectNamed(browser, 0, "NEN 5104 grondsoort");
    const long units = browser.Grid().Rows().rowCount();
    // Compares the grid with a count made directly in the database, which also shows that the
    // chosen name is criterion 2.
    EXPECT_EQ(units, number("SELECT count(*) FROM criteriumeenheid WHERE criteriumID = 2"));
    browser.resize(browser.sizeHint());
    browser.show();
    saveScreenshot(browser, "legenda_criteriumeenheden");

    ModalScript script;
    // Prepared before RunGridCommand, as the action must be waiting when that command opens its
    // dialog.
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CCriteriumEenheidDlg*>(modal);
        ASSERT_TRUE(dialog);
        // The criterion follows from the row selected in the browser, so the dialog must not let
        // it be changed.
        EXPECT_FALSE(dialog->criterium_->isEnabled());
        dialog->eenheid_->setText("QQ");
        dialog->naam_->setText("Proef");
        saveScreenshot(*dialog, "legenda_criteriumeenheid");
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::New);
    EXPECT_EQ(browser.Grid().Rows().rowCount(), units + 1);
    // The new key is looked up by code and criterion together; 0 or less means that nothing was
    // stored.
    const long id = number("SELECT criteriumeenheidID FROM criteriumeenheid WHERE criteriumeenheid "
                           "= 'QQ' AND criteriumID = 2");
    ASSERT_GT(id, 0);

    // The row is found by its key in column 0, as the place of the new unit in the grid is not
    // known. Without a match row stays -1, which GoToRow ignores.
    int row = -1;
    for (int index = 0; index < browser.Grid().Rows().rowCount(); ++index)
        if (browser.Grid().Rows().Number(index, 0) == id)
            row = index;
    browser.Grid().GoToRow(row);
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CCriteriumEenheidDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText("Veranderd");
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::Change);
    EXPECT_EQ(
        value("SELECT naam FROM criteriumeenheid WHERE criteriumeenheidID = " + std::to_string(id)),
        "Veranderd");

    // Uses the row number found before the change. The renamed unit must still stand there, or
    // another unit is deleted and the count below stays at 1.
    browser.Grid().GoToRow(row);
    browser.RunGridCommand(BrowserDialog::Delete);
    EXPECT_EQ(number("SELECT count(*) FROM criteriumeenheid WHERE criteriumeenheidID = " +
                     std::to_string(id)),
              0);
}

// Besides the stored row this checks that the browser selects the new criterion in its first list.
TEST_F(CriteriumeenhedenTest, AddsACriterion) {
    CCriteriumeenhedenDlg browser(*context);
    browser.FillFirstList();
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = static_cast<CCriteriumDlg*>(modal);
        dialog->orientatie_->setCurrentIndex(0);
        dialog->naam_->setText("Kleur");
        saveScreenshot(*dialog, "legenda_criterium");
        dialog->accept();
    });
    browser.RunLevelCommand(0, BrowserDialog::New);
    const long id = number("SELECT criteriumID FROM criterium WHERE naam = 'Kleur'");
    ASSERT_GT(id, 0);
    EXPECT_EQ(browser.List(0).Selected().id, id);
}

using DataObjectenTest = LegendaTest;

TEST_F(DataObjectenTest, ButtonsShowOnlyWhileTheCentralDatabaseIsEdited) {
    {
        // The block destroys this browser before the flag changes; the second one is built with
        // the flag already set.
        CDataObjectenDlg browser(*context);
        browser.FillFirstList();
        // isVisibleTo tells whether the button would appear if the browser were shown, so it works
        // without showing the window.
        EXPECT_FALSE(browser.LevelButton(0, BrowserDialog::New)->isVisibleTo(&browser));
    }
    context->editMainDatabase = true;
    CDataObjectenDlg browser(*context);
    browser.FillFirstList();
    EXPECT_TRUE(browser.LevelButton(0, BrowserDialog::New)->isVisibleTo(&browser));
    browser.SelectRow(0, 0);
    EXPECT_GT(browser.Grid().Rows().rowCount(), 0);
    browser.resize(browser.sizeHint());
    browser.show();
    saveScreenshot(browser, "legenda_data_objecten");
}

// A value list needs a type and at least one value here, so both rows are inserted under type 20
// before the browser opens.
TEST_F(DataObjectenTest, AddsADataObjectOfAValueListType) {
    run("INSERT INTO ref_type (typeID, type) VALUES (20, 'kleur')");
    run("INSERT INTO waardenlijst (typeID, waarde) VALUES (20, 'rood')");
    context->editMainDatabase = true;
    CDataObjectenDlg browser(*context);
    browser.FillFirstList();
    browser.SelectRow(0, 0);
    // Kept before the command runs, so the stored object can be looked up under the definition
    // that was selected at that moment.
    const long datadefinitie = browser.List(0).Selected().id;
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CDataObjectDlg*>(modal);
        ASSERT_TRUE(dialog);
        // The dialog opens on the standard types with the value lists disabled; ChooseValueList
        // has to come before a list is picked.
        EXPECT_TRUE(dialog->standaard_->isChecked());
        EXPECT_FALSE(dialog->valueLists_->isEnabled());
        dialog->naam_->setText("kleurcode");
        dialog->ChooseValueList(true);
        ASSERT_TRUE(dialog->valueLists_->SelectId(20));
        saveScreenshot(*dialog, "legenda_data_object");
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::New);
    // The object's type must be the id of the chosen value list, 20.
    EXPECT_EQ(number("SELECT typeID FROM data_object WHERE naam = 'kleurcode' AND "
                     "datadefinitieID = " +
                     std::to_string(datadefinitie)),
              20);
}

// The XPath counts letters, as its field and column do: 15 letters beyond
// Windows-1252 are stored as typed.
TEST_F(DataObjectenTest, AnXPathCountsLetters) {
    run("INSERT INTO ref_type (typeID, type) VALUES (20, 'kleur')");
    run("INSERT INTO waardenlijst (typeID, waarde) VALUES (20, 'rood')");
    context->editMainDatabase = true;
    CDataObjectenDlg browser(*context);
    browser.FillFirstList();
    browser.SelectRow(0, 0);
    std::string xpath;
    // Each pass adds one letter of two UTF-8 bytes: 15 letters make 30 bytes, so a limit counted
    // in bytes would see twice the length.
    for (int k = 0; k < 15; ++k)
        xpath += "\xC5\x81";
    ModalScript script;
    script.act([&xpath](QWidget* modal) {
        auto* dialog = qobject_cast<CDataObjectDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText("letters");
        dialog->ChooseValueList(true);
        ASSERT_TRUE(dialog->valueLists_->SelectId(20));
        dialog->xpath_->setText(QString::fromStdString(xpath));
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::New);
    // The column holds the text in the carried form, so the expected value is converted in the
    // same way before comparing.
    EXPECT_EQ(value("SELECT xpath FROM data_object WHERE naam = 'letters'"),
              platform::utf8ToCarriedWindows1252(xpath));
    // An XPath taken to be too long would have led to a message.
    EXPECT_TRUE(messages.boxes().empty());
}

// The import opens a window with its report, which the script recognises by a child named "edit"
// and then accepts.
TEST_F(DataObjectenTest, ImportsADescriptionMethodAndReportsWhatItCouldNot) {
    context->editMainDatabase = true;
    CDataObjectenDlg browser(*context);
    browser.FillFirstList();
    const int before = browser.List(0).count();
    std::string report;
    ModalScript script;
    script.act([&report](QWidget* modal) {
        report = modal->findChild<QWidget*>("edit") ? "shown" : "";
        static_cast<QDialog*>(modal)->accept();
    });
    browser.Importeren(std::string(ABM_TEST_DATA_DIR) + "/later_gedeeld.abm");
    // Fails also when no window came up, because report is then still empty.
    EXPECT_EQ(report, "shown");
    EXPECT_GT(browser.List(0).count(), before);
    // One entry with the suffix is enough; its place in the list does not matter.
    bool imported = false;
    for (int row = 0; row < browser.List(0).count(); ++row)
        imported |= browser.List(0).item(row)->text().endsWith("(Imported)");
    EXPECT_TRUE(imported);
}

} // namespace
