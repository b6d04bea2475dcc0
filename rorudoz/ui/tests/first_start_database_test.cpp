/*
 * Drives the browser dialogs, and the property dialogs they open, against the local database, then
 * reads the outcome back with SQL. A test fills the first list, selects rows by their text so that
 * the next level follows, and runs a command. The script for a modal dialog has to be queued
 * before that command, because the command returns after the dialog has closed. Rows with negative
 * ids act as fixed parents here, and rows added beneath them get positive ids. Other tests follow
 * refusals to delete, and names and conditions on their way from dialog to table and back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/carried_byte.h"
#include "platform/text.h"
#include "rorudoz/ui/criteriumeenheden_dlg.h"
#include "rorudoz/ui/datainterpretatie_dlg.h"
#include "rorudoz/ui/deelvoorwaarde_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarde_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarden_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/rorudoz_dlg.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"

namespace {

using platform::ui::testing::ModalScript;

// The local database a first start makes: the shipped definitions keep
// negative ids, and what the user adds under them is the user's.
class FirstStartDatabaseTest : public LegendaTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which uses the name both to open the database and to form its
        // file name, talvenor_user.db. Assigned afterwards, it would leave the test on the default
        // database.
        databaseName = "talvenor_user";
        LegendaTest::SetUp();
    }

    // Compares the whole text and takes the first match, so of two equal names the upper row wins.
    // FAIL() leaves this function alone: the calling test is marked failed but goes on with its
    // next statement and the old selection.
    static void SelectNamed(BrowserDialog& browser, int level, const std::string& name) {
        IdList& list = browser.List(level);
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->text().toStdString() == name) {
                browser.SelectRow(level, row);
                return;
            }
        FAIL() << name;
    }
    // The old selection is cleared first, so that a row chosen for an earlier command cannot still
    // be selected when the next one runs.
    static void SelectGridRow(BrowserDialog& browser, int row) {
        browser.Grid().clearSelection();
        browser.Grid().GoToRow(row);
    }
    // Returns the column's texts in grid order, so a comparison checks the order of the rows as
    // well as their content. The unit stands in column 4 of the legend browser and in column 2 of
    // the two other browsers used here.
    std::vector<std::string> Units(BrowserDialog& browser, int column) {
        std::vector<std::string> units;
        for (int row = 0; row < browser.Grid().Rows().rowCount(); ++row)
            units.push_back(browser.Grid().Rows().Text(row, column));
        return units;
    }
};

// Level 0 lists criteria, level 1 the legends of the selected criterion, and the grid the units of
// the selected legend. The test goes down these levels, adding a legend and then a unit, and ends
// with a change of that unit.
TEST_F(FirstStartDatabaseTest, ALegendUnderAShippedCriterionGetsAUnitWithAComponentPattern) {
    // A negative id marks the criterion as shipped. With a positive id the rest of the test would
    // run on a user's row and prove nothing about shipped ones.
    ASSERT_LT(number("SELECT criteriumID FROM criterium WHERE naam = 'Sbb5 lithologie'"), 0);
    CWeergavepatronenDlg browser(*context);
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    // The shipped criterion itself is locked, yet a legend may be added one level below it: the
    // two buttons have to differ.
    EXPECT_FALSE(browser.LevelButton(0, BrowserDialog::Change)->isEnabled());
    ASSERT_TRUE(browser.LevelButton(1, BrowserDialog::New)->isEnabled());

    ModalScript legend;
    legend.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText("Noord");
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::New);
    const long legendID = number("SELECT rorudozID FROM rorudoz WHERE naam = 'Noord'");
    // A positive id shows that the new legend counts as the user's, although its criterion has a
    // negative one.
    ASSERT_GT(legendID, 0);
    // The grid commands below work under the selected legend, so the new one has to be the current
    // row without a further click.
    EXPECT_EQ(browser.List(1).Selected().id, legendID);
    ASSERT_TRUE(browser.GridButton(BrowserDialog::New)->isEnabled());

    ModalScript unit;
    unit.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) then
        // leaves the box without a choice.
        dialog->eenheid_->setCurrentIndex(dialog->eenheid_->findText("Z"));
        // The order matters: first the own signature is switched off, then the component is
        // chosen, and then FillKeys fills the key list. The count is asserted before index 0 is
        // taken, since an empty list has no such key.
        dialog->ChooseOwnSignature(false);
        dialog->progId_->setCurrentIndex(
            dialog->progId_->findText("Var5Ozizeze.WeergavePatroon.1"));
        dialog->FillKeys();
        ASSERT_GT(dialog->key_->count(), 0);
        dialog->key_->setCurrentIndex(0);
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::New);
    // The shared tail keeps the count and the pattern query on the same rows. The count of 1 is
    // what makes the pattern query, which has no ORDER BY, unambiguous.
    const std::string row =
        " FROM rorudoz_eenheid_weergave WHERE rorudozID = " + std::to_string(legendID);
    EXPECT_EQ(number("SELECT count(*)" + row), 1);
    const long pattern = number("SELECT weergavepatroonID" + row);
    // The new unit points at a shipped pattern row by its negative id and has no copy of its own.
    EXPECT_LT(pattern, 0);
    EXPECT_EQ(Units(browser, 4), std::vector<std::string>{"Z"});
    // The legend's information follows the version its new unit raised.
    EXPECT_NE(browser.Information(1).text().toStdString().find("Versie 1"), std::string::npos)
        << browser.Information(1).text().toStdString();

    // The user's unit under the shipped criterion unit stays the user's: it
    // keeps its component pattern through a change, and the shipped pattern
    // row is left alone.
    SelectGridRow(browser, 0);
    ASSERT_TRUE(browser.GridButton(BrowserDialog::Change)->isEnabled());
    // The colour is read before the change, to be compared with the same row afterwards. The equal
    // pattern id alone would not reveal that the change had written into the shipped row.
    const std::string shipped = value("SELECT lijnkleur FROM weergavepatroon WHERE "
                                      "weergavepatroonID = " +
                                      std::to_string(pattern));
    ModalScript change;
    change.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        // Nothing is edited here. The dialog has to recognise from the stored row that the unit
        // uses a component pattern, otherwise OK could store it as an own signature.
        EXPECT_FALSE(dialog->IsOwnSignature());
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::Change);
    EXPECT_EQ(number("SELECT weergavepatroonID" + row), pattern);
    EXPECT_EQ(value("SELECT lijnkleur FROM weergavepatroon WHERE weergavepatroonID = " +
                    std::to_string(pattern)),
              shipped);
    browser.resize(browser.sizeHint());
    browser.show();
    saveScreenshot(browser, "legenda_legenda_onder_vast_criterium");
}

TEST_F(FirstStartDatabaseTest,
       AnInterpretationUnderAShippedDataDefinitionKeepsItsConditionsEditable) {
    // The same three levels as in the legend browser, now with an interpretation at level 1 and
    // its conditions in the grid. One row after another is added, edited, moved and deleted, each
    // step starting from the result of the previous one.
    CEenheidsvoorwaardenDlg browser(*context);
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    ASSERT_TRUE(browser.LevelButton(1, BrowserDialog::New)->isEnabled());

    ModalScript interpretation;
    interpretation.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CDatainterpretatieDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText("Mijn lithologie");
        dialog->criterium_->setCurrentIndex(dialog->criterium_->findText("Sbb5 lithologie"));
        dialog->component_->setCurrentIndex(dialog->component_->findText("Lagen kolom"));
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::New);
    const long interpretationID =
        number("SELECT datainterpretatieID FROM datainterpretatie WHERE naam = 'Mijn lithologie'");
    ASSERT_GT(interpretationID, 0);
    // The conditions added next belong to the selected interpretation, so a wrong selection here
    // would put them under another parent.
    ASSERT_EQ(browser.List(1).Selected().id, interpretationID);

    // Each round has its own script, because each New command opens one dialog. The subcondition
    // is put straight into the list, without the editor dialog, after whatever the dialog had
    // filled in was cleared.
    for (const char* condition : {"GD = \"Z\"", "GD = \"K\""}) {
        ModalScript add;
        add.act([condition](QWidget* modal) {
            auto* dialog = qobject_cast<CEenheidsvoorwaardeDlg*>(modal);
            ASSERT_TRUE(dialog);
            dialog->eenheid_->setCurrentIndex(0);
            dialog->subConditions_->clear();
            dialog->subConditions_->addItem(condition);
            dialog->accept();
        });
        ASSERT_TRUE(browser.GridButton(BrowserDialog::New)->isEnabled());
        browser.RunGridCommand(BrowserDialog::New);
    }
    const std::string conditions = " FROM data_criteriumeenheid WHERE datainterpretatieID = " +
                                   std::to_string(interpretationID);
    ASSERT_EQ(number("SELECT count(*)" + conditions), 2);
    // The units are taken from the grid as they came, and the order expected after the move and
    // the delete is built from this list, so no unit name has to be fixed in the test.
    const std::vector<std::string> added = Units(browser, 2);
    ASSERT_EQ(added.size(), 2u);

    // Edited: the first row's unit is a shipped one (a negative id).
    SelectGridRow(browser, 0);
    EXPECT_LT(browser.Grid().Rows().Number(0, 0), 0);
    ASSERT_TRUE(browser.GridButton(BrowserDialog::Change)->isEnabled());
    ModalScript change;
    change.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CEenheidsvoorwaardeDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->subConditions_->item(0)->setText("GD = \"G\"");
        dialog->accept();
    });
    browser.RunGridCommand(BrowserDialog::Change);
    // Column 0 holds the unit's id. It is read again after the command and used as the key of the
    // query, so the check follows the row that now stands first.
    const long firstUnit = browser.Grid().Rows().Number(0, 0);
    // A single subcondition is stored between parentheses: GD = "G" in the dialog becomes (GD =
    // "G") in the table.
    EXPECT_EQ(value("SELECT voorwaarde" + conditions +
                    " AND criteriumeenheidID = " + std::to_string(firstUnit)),
              "(GD = \"G\")");

    // Moved down, then deleted.
    SelectGridRow(browser, 0);
    ASSERT_TRUE(browser.GridButton(BrowserDialog::MoveDown)->isEnabled());
    browser.RunGridCommand(BrowserDialog::MoveDown);
    EXPECT_EQ(Units(browser, 2), (std::vector<std::string>{added[1], added[0]}));
    // After the move the rows are added[1], added[0]. Row 1 is therefore the one that was first,
    // and deleting it leaves added[1].
    SelectGridRow(browser, 1);
    ASSERT_TRUE(browser.GridButton(BrowserDialog::Delete)->isEnabled());
    browser.RunGridCommand(BrowserDialog::Delete);
    EXPECT_EQ(Units(browser, 2), std::vector<std::string>{added[1]});
    // The grid has been checked above; this checks that the row also went from the table.
    EXPECT_EQ(number("SELECT count(*)" + conditions), 1);
    browser.resize(browser.sizeHint());
    browser.show();
    saveScreenshot(browser, "legenda_interpretatie_onder_vaste_datadefinitie");
}

// Refusal is tested at two levels: a criterion with a legend under it, and a selection of two
// units of which one is in use.
TEST_F(FirstStartDatabaseTest, ARowStillInUseIsRefusedWithItsReasonBeforeAnyQuestion) {
    // The rows are written directly, with positive ids so that they count as the user's. Legend
    // 600 uses unit 501, and nothing uses unit 502.
    run("INSERT INTO criterium (criteriumID, naam, interpretatie_orientatieID, versienr) VALUES "
        "(500, 'Eigen criterium', -1, 0)");
    for (long unit : {501, 502})
        run("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, "
            "naam) VALUES (" +
            std::to_string(unit) + ", 500, 'E" + std::to_string(unit) + "', 'Eigen')");
    run("INSERT INTO rorudoz (rorudozID, criteriumID, naam, is_vast, versienr) VALUES (600, 500, "
        "'Eigen legenda', 0, 0)");
    // min() without GROUP BY yields one row, so a single unit row is inserted, with a pattern id
    // that exists whatever patterns were shipped.
    run("INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, weergavepatroonID) "
        "SELECT 600, 501, min(weergavepatroonID) FROM weergavepatroon");

    CWeergavepatronenDlg legends(*context);
    legends.FillFirstList();
    SelectNamed(legends, 0, "Eigen criterium");
    // One answer for one box. A question before the refusal would make the number of boxes differ
    // from 1, and an answer left over would fail the fixture's TearDown.
    messages.script(platform::AnswerOk);
    legends.RunLevelCommand(0, BrowserDialog::Delete);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              "Kan niet verwijderen: het criterium wordt nog gebruikt door een legenda.");
    // The refusal has to come before anything is deleted: both units of the criterion are still
    // there.
    EXPECT_EQ(number("SELECT count(*) FROM criteriumeenheid WHERE criteriumID = 500"), 2);

    CCriteriumeenhedenDlg units(*context);
    units.FillFirstList();
    SelectNamed(units, 0, "Eigen criterium");
    ASSERT_EQ(Units(units, 2), (std::vector<std::string>{"E501", "E502"}));
    // Both units are selected at once, so the command has to judge them row by row: 501 is refused
    // and 502 is deleted.
    units.Grid().selectAll();
    messages.script(platform::AnswerOk);
    units.RunGridCommand(BrowserDialog::Delete);
    // The sink still holds the box of the criterion, so a total of 2 means one new box, found at
    // index 1.
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].text,
              "Kan niet verwijderen: de eenheid wordt nog gebruikt door een legenda.");
    // The unit nothing uses went.
    EXPECT_EQ(Units(units, 2), std::vector<std::string>{"E501"});
}

TEST_F(FirstStartDatabaseTest, LettersOutsideWindows1252AreStoredAndKeptThroughOk) {
    // UTF-8 written byte by byte. The letter d stands as \x64 because a plain d after \xB3 would
    // be read as another hexadecimal digit of that escape. The apostrophe also tests that the name
    // is quoted properly in the SQL statement.
    const std::string naam = "Noord' leg\xC3\xABnda \xC5\x81\xC3\xB3\x64\xC5\xBA \xCE\xA9 "
                             "\xC5\x99 \xF0\x9F\x98\x80 \xE6\xBC\xA2\xE5\xAD\x97";
    // Text read through the database comes in the carried form, so stored values are compared with
    // this string, and the texts of lists and dialogs with naam itself.
    const std::string opgeslagen = platform::utf8ToCarriedWindows1252(naam);
    CWeergavepatronenDlg browser(*context);
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    ModalScript script;
    script.act([&naam](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText(QString::fromStdString(naam));
        saveScreenshot(*dialog, "legenda_naam_letters");
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::New);
    EXPECT_EQ(script.shown().size(), 1u);
    // Shipped legends have negative ids, so the condition picks out the one legend made here.
    const std::string stored = "SELECT naam FROM rorudoz WHERE rorudozID > 0";
    EXPECT_EQ(value(stored), opgeslagen);

    // Opened on what was stored and confirmed unchanged, the name stays as it was.
    SelectNamed(browser, 1, naam);
    ModalScript change;
    change.act([&naam](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->naam_->text(), QString::fromStdString(naam));
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::Change);
    EXPECT_EQ(value(stored), opgeslagen);
    // Still one row: confirming the change updated the legend and did not add a second one.
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID > 0"), 1);

    // A byte that is no UTF-8, as another program may have written it.
    run("UPDATE rorudoz SET naam = CAST(X'4E6F6F7264FF' AS TEXT) WHERE rorudozID > 0");
    // The blob is the five letters of "Noord" followed by the byte FF, which cannot occur in
    // UTF-8. Reading has to hand that byte on in its carried form; dropped or replaced here, it
    // could not be written back.
    ASSERT_EQ(value(stored), "Noord" + platform::carriedByte(0xFF));
    // The UPDATE went past the browser, so its lists are filled again and both levels selected
    // anew. The legend is sought by the start of its name, which does not depend on how the odd
    // byte is displayed.
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    for (int row = 0; row < browser.List(1).count(); ++row)
        if (browser.List(1).item(row)->text().startsWith("Noord"))
            browser.SelectRow(1, row);
    ModalScript unchanged;
    unchanged.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::Change);
    EXPECT_EQ(unchanged.shown().size(), 1u);
    EXPECT_EQ(value(stored), "Noord" + platform::carriedByte(0xFF));
    // hex() shows the bytes in the table itself. The check before it passes through the conversion
    // on reading, which could hide a matching error on writing.
    EXPECT_EQ(value("SELECT hex(naam) FROM rorudoz WHERE rorudozID > 0"), "4E6F6F7264FF");
}

// A name field counts letters as its column does: 65 letters, 60 of them
// beyond the Basic Multilingual Plane, are stored and kept whole through a
// change; typing beyond 100 letters is refused, and a longer name is refused
// at OK with the field named, the dialog kept open.
TEST_F(FirstStartDatabaseTest, ANameFieldCountsLettersAndNeverCutsOne) {
    std::string naam;
    // Each of the 60 takes two UTF-16 units in a QString, so the name has 65 letters but 60 * 2 +
    // 5 = 125 units. A limit of 100 counted in units would cut it.
    for (int k = 0; k < 60; ++k)
        naam += "\xF0\x9F\x98\x80";
    naam += "Noord";
    const std::string opgeslagen = platform::utf8ToCarriedWindows1252(naam);
    CWeergavepatronenDlg browser(*context);
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    ModalScript script;
    script.act([&naam](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->naam_->setText(QString::fromStdString(naam));
        dialog->accept();
    });
    browser.RunLevelCommand(1, BrowserDialog::New);
    const std::string stored = "SELECT naam FROM rorudoz WHERE rorudozID > 0";
    EXPECT_EQ(value(stored), opgeslagen);

    // The answer is for the box that accept() raises inside the script below, so it has to be
    // ready before the command runs.
    messages.script(platform::AnswerOk);
    SelectNamed(browser, 1, naam);
    ModalScript change;
    change.act([&naam](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->naam_->text(), QString::fromStdString(naam));
        // Typed up to the limit and one beyond it: the last is refused.
        dialog->naam_->end(false);
        // The name has 65 letters, so 35 more reach the limit of 100 and the 36th insertion has to
        // change nothing. insert() works at the cursor, which is why it was moved to the end
        // first.
        for (int k = 0; k < 36; ++k)
            dialog->naam_->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));
        EXPECT_EQ(dialog->naam_->text(), QString::fromStdString(naam) +
                                             QString::fromUtf8("\xF0\x9F\x98\x80").repeated(35));
        // As a longer name read from the database would stand.
        dialog->naam_->setText(dialog->naam_->text() + "x");
        // setText has put in the 101st letter that typing could not. accept() now has to report it
        // and leave the dialog open; the reject() after it ends the modal dialog, so that the
        // command can return.
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    browser.RunLevelCommand(1, BrowserDialog::Change);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Het veld \"Naam\" telt 101 tekens; er passen er 100 in.");
    EXPECT_EQ(value(stored), opgeslagen);
}

// Follows conditions whose quoted literals contain characters that also have a meaning in the
// stored form, such as the parenthesis that closes a subcondition.
TEST_F(FirstStartDatabaseTest, ConditionLiteralsAreStoredAsTypedAndReadBackTheSame) {
    run("INSERT INTO datainterpretatie (datainterpretatieID, datadefinitieID, criteriumID, naam, "
        "kolombreedte, kolomweergaveID, versienr) VALUES (700, -2, -1, 'Mijn lithologie', 800, "
        "-6, 0)");
    // Stored form: each subcondition between parentheses, joined by a bar. The ) in "a)b" and the
    // ? in "x?y" belong to the literals, so splitting or translating without regard to the quotes
    // would damage them.
    const std::string stored = "(OPM=\"a)b\")|(KL=\"x?y\")";
    run("INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, prioriteit, "
        "voorwaarde) VALUES (700, -1, 1, '" +
        stored + "')");
    // Stored earlier with a literal in the one-character form: it keeps its text.
    run("INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, prioriteit, "
        "voorwaarde) VALUES (700, -2, 2, '(OPM=\"x[y\")')");
    const std::string row = "SELECT voorwaarde FROM data_criteriumeenheid WHERE "
                            "datainterpretatieID = 700 AND criteriumeenheidID = ";
    CEenheidsvoorwaardenDlg browser(*context);
    browser.FillFirstList();
    SelectNamed(browser, 0, "Sbb5 lithologie");
    SelectNamed(browser, 1, "Mijn lithologie");
    ASSERT_EQ(browser.Grid().Rows().rowCount(), 2);

    // Opens one grid row, checks the subconditions the dialog shows and presses OK. With a
    // non-empty `replaced` it first changes the second subcondition, so `shown` must then have at
    // least two entries.
    const auto change = [&](int gridRow, const std::vector<std::string>& shown,
                            const std::string& replaced) {
        SelectGridRow(browser, gridRow);
        ModalScript script;
        script.act([&](QWidget* modal) {
            auto* dialog = qobject_cast<CEenheidsvoorwaardeDlg*>(modal);
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->SubConditions(), shown);
            if (!replaced.empty()) {
                dialog->subConditions_->setCurrentRow(1);
                dialog->ChangeSubCondition();
            }
            dialog->accept();
        });
        // ChangeSubCondition opens the editor while the first action is still running. The second
        // action therefore has to be queued now, before the command starts.
        if (!replaced.empty())
            script.act([&](QWidget* modal) {
                auto* editor = qobject_cast<CDeelvoorwaardeDlg*>(modal);
                ASSERT_TRUE(editor);
                EXPECT_EQ(editor->condition_->text().toStdString(), shown[1]);
                editor->condition_->setText(QString::fromStdString(replaced));
                editor->accept();
            });
        browser.RunGridCommand(BrowserDialog::Change);
    };
    change(0, {"OPM=\"a)b\"", "KL=\"x?y\""}, "");
    EXPECT_EQ(value(row + "-1"), stored);
    // The operator typed as != is stored as a single ?, while the <= inside the literal stays as
    // it is.
    change(0, {"OPM=\"a)b\"", "KL=\"x?y\""}, "OPM != \"a<=b\"");
    EXPECT_EQ(value(row + "-1"), "(OPM=\"a)b\")|(OPM ? \"a<=b\")");
    // Read back, the ? outside the quotes is shown as <>, and OK turns it into ? again. The stored
    // text is thus the same whether the user typed != or left the <> shown.
    change(0, {"OPM=\"a)b\"", "OPM <> \"a<=b\""}, "");
    EXPECT_EQ(value(row + "-1"), "(OPM=\"a)b\")|(OPM ? \"a<=b\")");
    change(1, {"OPM=\"x[y\""}, "");
    EXPECT_EQ(value(row + "-2"), "(OPM=\"x[y\")");
}

} // namespace
