/*
 * Drives the legend browser: criteria in the first list, the legends of the chosen criterion in
 * the second, and a grid with the unit patterns of the chosen legend. The fixture fills the first
 * list once, so a test that adds legends through SQL afterwards has to fill it again before
 * selecting. Dialogs are answered by a ModalScript and message boxes by prepared answers, both set
 * up before the command that opens them. The tests compare the widgets, menus and boxes with the
 * stored rows, including for legends with a negative id.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "rorudoz/ui/colour_button.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/pattern_preview.h"
#include "rorudoz/ui/rorudoz_dlg.h"
#include "rorudoz/ui/rorudoz_eenheid_weergave_dlg.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"

namespace {

using platform::ui::testing::ModalScript;

class WeergavepatronenTest : public LegendaTest {
protected:
    void SetUp() override {
        LegendaTest::SetUp();
        browser = std::make_unique<CWeergavepatronenDlg>(*context);
        // Only the criteria are loaded here. The tests choose a criterion themselves, and that
        // fills the second list.
        browser->FillFirstList();
    }
    void TearDown() override {
        // The browser was built on the fixture's context, so it goes before the base class tears
        // down.
        browser.reset();
        LegendaTest::TearDown();
    }
    // Selects the row of that name in the list.
    void Select(int level, const std::string& name, int occurrence = 0) {
        IdList& list = browser->List(level);
        // The counter drops only on a row whose name matches, because && skips it otherwise. With
        // rows Dubbel, Dubbel, NEN 5104 and occurrence 1, row 0 lowers it to 0 and row 1 is
        // selected.
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->text().toStdString() == name && occurrence-- == 0) {
                browser->SelectRow(level, row);
                return;
            }
        // Reached when no row matched. The failure is recorded but ends just this helper, so the
        // calling test carries on.
        FAIL() << name << " is not in list " << level;
    }
    std::vector<std::string> Names(int level) {
        std::vector<std::string> names;
        for (int row = 0; row < browser->List(level).count(); ++row)
            names.push_back(browser->List(level).item(row)->text().toStdString());
        return names;
    }
    // Answers the legend dialog with the name typed.
    static void TypeLegendName(ModalScript& script, const std::string& name) {
        // Captures the name by value, since the script runs after this helper has returned.
        script.act([name](QWidget* modal) {
            auto* dialog = qobject_cast<CRorudozDlg*>(modal);
            ASSERT_TRUE(dialog);
            dialog->naam_->setText(QString::fromStdString(name));
            dialog->accept();
        });
    }
    // Separators are left out in both modes. With enabledOnly the result holds just the entries a
    // user could choose at that moment.
    std::vector<std::string> MenuTexts(QMenu& menu, bool enabledOnly) {
        std::vector<std::string> texts;
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && (!enabledOnly || action->isEnabled()))
                texts.push_back(action->text().toStdString());
        return texts;
    }

    std::unique_ptr<CWeergavepatronenDlg> browser;
};

TEST_F(WeergavepatronenTest, BrowsesCriteriaLegendsAndTheirUnitPatterns) {
    EXPECT_EQ(browser->List(0).count(), 11);
    // The second list stays empty, and its New button disabled, until a criterion is chosen for
    // the legend to belong to.
    EXPECT_EQ(browser->List(1).count(), 0);
    EXPECT_TRUE(browser->LevelButton(0, BrowserDialog::New)->isEnabled());
    EXPECT_FALSE(browser->LevelButton(1, BrowserDialog::New)->isEnabled());

    Select(0, "NEN 5104 grondsoort");
    EXPECT_EQ(Names(1), std::vector<std::string>{"NEN 5104"});
    EXPECT_FALSE(browser->Information(0).text().isEmpty());
    Select(1, "NEN 5104");
    EXPECT_FALSE(browser->Information(1).text().isEmpty());
    // The expected number comes from the database, so the check does not depend on how many units
    // the shipped legend has.
    EXPECT_EQ(browser->Grid().Rows().rowCount(),
              number("SELECT count(*) FROM rorudoz_eenheid_weergave WHERE rorudozID = 2"));
    EXPECT_FALSE(browser->GridInformation().text().isEmpty());
    EXPECT_EQ(browser->Preview().Kind(), "component");
    EXPECT_TRUE(browser->LevelButton(1, BrowserDialog::Change)->isEnabled());
    EXPECT_TRUE(browser->GridButton(BrowserDialog::New)->isEnabled());
    browser->resize(browser->sizeHint());
    browser->show();
    saveScreenshot(*browser, "legenda_weergavepatronen");
}

TEST_F(WeergavepatronenTest, AShippedLegendIsDescribedInDutch) {
    Select(0, "Lithostratigrafie");
    Select(1, "Lithostratigrafie");
    // Criterion and legend have the same name here, so the expected text repeats it. The tabs and
    // line breaks are part of the comparison.
    EXPECT_EQ(browser->Information(1).text().toStdString(),
              "Naam:\t\tLithostratigrafie\nCriterium:\tLithostratigrafie (niet vast)\n"
              "Omschrijving:\tLithostratigrafie\nVersie 1");
}

TEST_F(WeergavepatronenTest, AddsChangesAndDeletesALegend) {
    Select(0, "Lithostratigrafie");
    {
        // Each script lives in its own block, so it is gone before the next command runs. The
        // delete at the end therefore runs with no script present.
        ModalScript script;
        TypeLegendName(script, "Eigen indeling");
        browser->RunLevelCommand(1, BrowserDialog::New);
    }
    // The program assigns the id, so it is looked up by name. Later checks use the id, because the
    // name changes.
    const long id = number("SELECT rorudozID FROM rorudoz WHERE naam = 'Eigen indeling'");
    ASSERT_GT(id, 0);
    // The new legend must belong to the criterion selected in the first list, which has id 3.
    EXPECT_EQ(number("SELECT criteriumID FROM rorudoz WHERE rorudozID = " + std::to_string(id)), 3);
    // The new legend must be the selected row, because the Change and Delete below act on the
    // selection without selecting again.
    EXPECT_EQ(browser->List(1).Selected().id, id);

    {
        ModalScript script;
        TypeLegendName(script, "Andere indeling");
        browser->RunLevelCommand(1, BrowserDialog::Change);
    }
    EXPECT_EQ(value("SELECT naam FROM rorudoz WHERE rorudozID = " + std::to_string(id)),
              "Andere indeling");
    EXPECT_EQ(browser->List(1).Selected().name, "Andere indeling");

    // The legend has no unit patterns, so it goes without a question. The empty box list at the
    // end confirms this.
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = " + std::to_string(id)), 0);
    EXPECT_EQ(Names(1), std::vector<std::string>{"Lithostratigrafie"});
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(WeergavepatronenTest, ADeleteThatTakesUnitsWithItAsksFirstAndNamesThem) {
    // Two unit rows are attached to legend 60, which turns its delete into a question that states
    // the number 2.
    run("INSERT INTO rorudoz (rorudozID, criteriumID, naam) VALUES (60, 2, 'Tijdelijk')");
    for (const char* unit : {"20", "21"})
        run(std::string("INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, "
                        "weergavepatroonID) VALUES (60, ") +
            unit + ", " + unit + ")");
    // SetUp filled the browser before legend 60 existed. Emptying and refilling the first list
    // makes the selection below read the legends afresh.
    browser->List(0).Fill({});
    browser->FillFirstList();
    Select(0, "NEN 5104 grondsoort");
    Select(1, "Tijdelijk");
    // After No, both the legend and the selection must remain, since the second delete runs
    // without selecting again.
    messages.script(platform::AnswerNo);
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_NE(messages.boxes()[0].text.find(
                  "'Tijdelijk' wordt verwijderd, en daarmee ook 2 eenheid/weergavepatroon"),
              std::string::npos);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = 60"), 1);

    messages.script(platform::AnswerYes);
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = 60"), 0);
    // The unit rows have to go together with the legend; rows left behind would point to a legend
    // that no longer exists.
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz_eenheid_weergave WHERE rorudozID = 60"), 0);
    EXPECT_EQ(Names(1), std::vector<std::string>{"NEN 5104"});
}

TEST_F(WeergavepatronenTest, ADuplicateNameActsOnTheRowThatIsSelected) {
    run("INSERT INTO rorudoz (rorudozID, criteriumID, naam) VALUES (50, 2, 'Dubbel')");
    run("INSERT INTO rorudoz (rorudozID, criteriumID, naam) VALUES (51, 2, 'Dubbel')");
    browser->List(0).Fill({});
    browser->FillFirstList();
    Select(0, "NEN 5104 grondsoort");
    ASSERT_EQ(Names(1), (std::vector<std::string>{"Dubbel", "Dubbel", "NEN 5104"}));
    // Occurrence 1 is the second of the two equal names, so code that looked the legend up by name
    // could hit the wrong row.
    Select(1, "Dubbel", 1);
    // The order of the two ids is not assumed. If the second row is 51, the one that must survive
    // is 50, and the other way round.
    const long chosen = browser->List(1).Selected().id;
    const long other = chosen == 50 ? 51 : 50;
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = " + std::to_string(chosen)),
              0);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = " + std::to_string(other)), 1);
}

TEST_F(WeergavepatronenTest, RowsWithoutAPositiveIdAreNotEditedByButtonsNorMenu) {
    // The unit row gives the grid one line, without which the menu for a selected row could not be
    // tested.
    run("INSERT INTO rorudoz (rorudozID, criteriumID, naam) VALUES (-7, 2, 'Kopie')");
    run("INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, weergavepatroonID) "
        "VALUES (-7, 20, 20)");
    browser->List(0).Fill({});
    browser->FillFirstList();
    Select(0, "NEN 5104 grondsoort");
    Select(1, "Kopie");
    EXPECT_FALSE(browser->LevelButton(1, BrowserDialog::Change)->isEnabled());
    EXPECT_FALSE(browser->LevelButton(1, BrowserDialog::Delete)->isEnabled());
    // The grid's New button is refused as well, because a new unit pattern would be an edit of
    // this legend.
    EXPECT_FALSE(browser->GridButton(BrowserDialog::New)->isEnabled());
    // A command the buttons refuse does nothing (a dialog would fail the test).
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = -7"), 1);

    ASSERT_EQ(browser->Grid().Rows().rowCount(), 1);
    browser->Grid().GoToRow(0);
    QMenu menu;
    ASSERT_TRUE(browser->Grid().BuildContextMenu(menu));
    // The menu keeps its four entries, and the enabled ones show the difference: viewing the
    // properties remains possible, while adding, changing and deleting do not.
    EXPECT_EQ(MenuTexts(menu, false),
              (std::vector<std::string>{"&Eigenschappen", "&Nieuw", "&Wijzigen", "&Verwijderen"}));
    EXPECT_EQ(MenuTexts(menu, true), std::vector<std::string>{"&Eigenschappen"});
}

TEST_F(WeergavepatronenTest, TheContextMenuFollowsTheSelection) {
    Select(0, "NEN 5104 grondsoort");
    Select(1, "NEN 5104");
    // With no row selected, the entries that act on a row are disabled and adding remains.
    browser->Grid().clearSelection();
    QMenu none;
    ASSERT_TRUE(browser->Grid().BuildContextMenu(none));
    EXPECT_EQ(MenuTexts(none, true), std::vector<std::string>{"&Nieuw"});
    // selectRow replaces the selection with row 0, and the call after it adds row 1 without
    // clearing. With two rows selected, deleting is the one command left enabled.
    browser->Grid().selectRow(0);
    browser->Grid().selectionModel()->select(browser->Grid().Rows().index(1, 0),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Rows);
    QMenu several;
    ASSERT_TRUE(browser->Grid().BuildContextMenu(several));
    EXPECT_EQ(MenuTexts(several, true), std::vector<std::string>{"&Verwijderen"});
}

TEST_F(WeergavepatronenTest, AFailedInsertKeepsTheDialogOpenWithWhatWasTyped) {
    Select(0, "Lithostratigrafie");
    // Answers the error box that opens while the legend dialog is still on screen.
    messages.script(platform::AnswerOk);
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozDlg*>(modal);
        ASSERT_TRUE(dialog);
        // The name of an existing legend of the criterion is refused.
        dialog->naam_->setText("Lithostratigrafie");
        // This text serves as the witness: it must still be in the dialog after the refused
        // insert.
        dialog->omschrijving_->setPlainText("getypt");
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->omschrijving_->toPlainText().toStdString(), "getypt");
        // Closes the dialog that stayed open, so that the command below can return.
        dialog->reject();
    });
    browser->RunLevelCommand(1, BrowserDialog::New);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Er zit een fout in de ingevoede data");
    // Criterion 3 still has just the legend it started with.
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE criteriumID = 3"), 1);
}

// "Weergavepatroon toevoegen..." as a user goes through it: a unit, the
// background colour from its colour dialog, a look at the component option
// before any component is chosen, and the own signature stored.
TEST_F(WeergavepatronenTest, TheAddPatternSessionStoresTheChosenBackground) {
    // The new unit has no pattern in this legend yet, which makes it the single choice that the
    // dialog offers.
    run("INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, naam) "
        "VALUES (500, 2, 'XX', 'Proef')");
    Select(0, "NEN 5104 grondsoort");
    Select(1, "NEN 5104");
    std::string componentErrors;
    ModalScript script;
    // The script captures itself by reference, because the colour dialog's answer is added while
    // the outer dialog is already running.
    script.act([&script, &componentErrors](QWidget* modal) {
        auto* dialog = qobject_cast<CRorudozEenheidWeergaveDlg*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Talvenor - Weergavepatroon toevoegen...");
        ASSERT_EQ(dialog->eenheid_->count(), 1);
        dialog->eenheid_->setCurrentIndex(0);
        // Prepared before the click below, since that click opens the colour dialog and does not
        // return until it is closed.
        script.act([](QWidget* colours) {
            auto* chooser = qobject_cast<QColorDialog*>(colours);
            ASSERT_TRUE(chooser);
            chooser->setCurrentColor(QColor(10, 200, 30));
            chooser->accept();
        });
        dialog->backgroundColour_->click();
        // Only the switch to the component option and its painting are captured, so output from
        // other steps cannot affect the check. grab() forces the paint, which a click alone might
        // leave for later.
        testing::internal::CaptureStderr();
        dialog->component_->click();
        dialog->grab();
        componentErrors = testing::internal::GetCapturedStderr();
        // Back to the own signature before accepting, so that the chosen background colour is part
        // of what gets stored.
        dialog->own_->click();
        dialog->grab();
        dialog->accept();
    });
    browser->RunGridCommand(BrowserDialog::New);
    EXPECT_EQ(componentErrors, "");
    // The colour is stored as three decimal digits per channel: red 10, green 200 and blue 30
    // become 010, 200 and 030. Unit 500 identifies the one new pattern.
    EXPECT_EQ(value("SELECT weergavepatroon.achtergrondkleur FROM weergavepatroon, "
                    "rorudoz_eenheid_weergave WHERE weergavepatroon.weergavepatroonID = "
                    "rorudoz_eenheid_weergave.weergavepatroonID AND "
                    "rorudoz_eenheid_weergave.criteriumeenheidID = 500"),
              "010200030");
}

} // namespace
