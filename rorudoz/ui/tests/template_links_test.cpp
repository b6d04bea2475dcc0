/*
 * Checks that the browser dialogs refuse to delete or rename a legend or data interpretation while
 * a profile template links it, and that an unlinked legend can be deleted and renamed. SetUp
 * stores legend 50 and template 9, whose parameter rows name that legend. The Delete and Rename
 * helpers select through the two list levels and run the command with its modal answers prepared.
 * The tests then read the recorded message boxes and query the database, because a refusal must
 * leave the rows as they were.
 */
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/ui/testing/modal_script.h"
#include "rorudoz/ui/eenheidsvoorwaarden_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"

namespace {

// A user's legend of two units of the Lithostratigrafie criterion, which a
// user's copy of the shipped profile template "standaard" links in place of
// the shipped legend, written in capitals as a profile's settings keep it.
class TemplateLinksTest : public LegendaTest {
protected:
    void SetUp() override {
        // The base fixture goes first: the statements below copy from template 1, and without its
        // rows they would insert nothing.
        LegendaTest::SetUp();
        // The version number 1 is the baseline that the refused rename must leave unchanged.
        run("INSERT INTO rorudoz (rorudozID, criteriumID, naam, omschrijving, is_vast, versienr) "
            "VALUES (50, 3, 'Eigen strat', 'Eigen kleuren', 0, 1)");
        // Each unit number also serves as its pattern number, so the legend gets the rows (30, 30)
        // and (31, 31). These are the 2 rows that must survive a refused delete.
        for (int unit : {30, 31})
            run("INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, "
                "weergavepatroonID) VALUES (50, " +
                std::to_string(unit) + ", " + std::to_string(unit) + ")");
        run("INSERT INTO template (templateID, boorstaattemplateID, naam, omschrijving) "
            "SELECT 9, boorstaattemplateID, 'Mijn profiel', omschrijving FROM template WHERE "
            "templateID = 1");
        // The capitals make the stored link differ in case from the legend's own name, so a
        // refusal shows that the two are matched without regard to case.
        run("INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) "
            "SELECT 9, parameterID, sequencenr, upper(waarde1), upper(waarde2) FROM parameter "
            "WHERE templateID = 1");
        // Runs after the copy, because the condition looks for the capitals that upper() produced.
        // Template 1 keeps its own link, so legend 50 is linked by template 9 alone.
        run("UPDATE parameter SET waarde2 = 'EIGEN STRAT' WHERE templateID = 9 AND parameterID = "
            "1001 AND waarde1 = 'LITHOSTRATIGRAFIE'");
    }

    // A failed assertion leaves this helper but not its caller. Exactly one match is demanded
    // because the first one found is then used.
    static void Select(BrowserDialog& browser, int level, const char* name) {
        const auto found = browser.List(level).findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        browser.List(level).setCurrentItem(found[0]);
    }
    // Selects the second level's item under the first level's and presses
    // its Verwijderen, answering the box that follows.
    void Delete(BrowserDialog& browser, const char* first, const char* second, int answer) {
        // The list is filled here and not in SetUp, so rows that a test removed beforehand are
        // already gone. The first level is selected before the second, whose items depend on it.
        browser.FillFirstList();
        Select(browser, 0, first);
        Select(browser, 1, second);
        // The answer must be waiting before the command runs, since the box opens inside that
        // call.
        messages.script(answer);
        browser.RunLevelCommand(1, BrowserDialog::Delete);
    }
    // Selects the second level's item under the first level's, presses its
    // Wijzigen and types the new name over the old one in the dialog that
    // opens, then presses the dialog's Wijzigen. A dialog that stays open is
    // cancelled; whether it stayed open is the result.
    bool Rename(BrowserDialog& browser, const char* first, const char* second,
                const char* newName) {
        browser.FillFirstList();
        Select(browser, 0, first);
        Select(browser, 1, second);
        // The script below writes this through a reference while RunLevelCommand is still running,
        // so the local is alive at that moment.
        bool stayedOpen = false;
        platform::ui::testing::ModalScript script;
        script.act([&](QWidget* dialog) {
            // The edit is recognised by the old name it still holds, so the helper needs no
            // knowledge of the dialog's class or field names.
            for (auto* edit : dialog->findChildren<QLineEdit*>())
                if (edit->text() == second)
                    edit->setText(newName);
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "&Wijzigen")
                    button->click();
            // An accepted dialog hides itself, so one that is still visible after the click has
            // refused the change. It is then rejected to let the command return.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                static_cast<QDialog*>(dialog)->reject();
        });
        browser.RunLevelCommand(1, BrowserDialog::Change);
        return stayedOpen;
    }
    void ExpectRefusal(const std::string& text) {
        // Stops here when the count is wrong, because the checks below index the first box.
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text, text);
        EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Warning);
    }
};

TEST_F(TemplateLinksTest, ALegendThatATemplateLinksIsNotDeleted) {
    CWeergavepatronenDlg browser(*context);
    Delete(browser, "Lithostratigrafie", "Eigen strat", platform::AnswerOk);
    ExpectRefusal("Kan niet verwijderen: de legenda wordt nog gebruikt door het profieltemplate "
                  "'Mijn profiel'.");
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = 50"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz_eenheid_weergave WHERE rorudozID = 50"), 2);
}

TEST_F(TemplateLinksTest, AnUnlinkedLegendIsDeletedAfterTheQuestion) {
    // With the parameter rows and the template gone, no template names legend 50, and the delete
    // gets as far as its question.
    run("DELETE FROM parameter WHERE templateID = 9");
    run("DELETE FROM template WHERE templateID = 9");
    CWeergavepatronenDlg browser(*context);
    Delete(browser, "Lithostratigrafie", "Eigen strat", platform::AnswerYes);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].icon, platform::Icon::Question);
    EXPECT_EQ(number("SELECT count(*) FROM rorudoz WHERE rorudozID = 50"), 0);
}

TEST_F(TemplateLinksTest, AnInterpretationThatATemplateLinksIsNotDeleted) {
    CEenheidsvoorwaardenDlg browser(*context);
    Delete(browser, "Sbb5 lithostratigrafie", "Lithostratigrafie", platform::AnswerOk);
    // Template 9 inherited the link to interpretation 5 from template 1, so the copy is named
    // beside the two shipped templates, and the text takes its plural form.
    ExpectRefusal("Kan niet verwijderen: de datainterpretatie wordt nog gebruikt door de "
                  "profieltemplates 'Mijn profiel', 'standaard', 'standaard lite'.");
    EXPECT_EQ(number("SELECT count(*) FROM datainterpretatie WHERE datainterpretatieID = 5"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM data_criteriumeenheid WHERE datainterpretatieID = 5"),
              9);
}

TEST_F(TemplateLinksTest, ALegendThatATemplateLinksKeepsItsName) {
    CWeergavepatronenDlg browser(*context);
    // Rename prepares the dialog's script but no box answer, so the test supplies one for the
    // warning.
    messages.script(platform::AnswerOk);
    EXPECT_TRUE(Rename(browser, "Lithostratigrafie", "Eigen strat", "Andere strat"));
    ExpectRefusal("Kan de naam niet wijzigen: de legenda wordt nog gebruikt door het "
                  "profieltemplate 'Mijn profiel'.");
    EXPECT_EQ(value("SELECT naam FROM rorudoz WHERE rorudozID = 50"), "Eigen strat");
    EXPECT_EQ(number("SELECT versienr FROM rorudoz WHERE rorudozID = 50"), 1);
}

TEST_F(TemplateLinksTest, AnUnlinkedLegendIsRenamed) {
    // Template 9 itself stays here. Removing its parameter rows is enough to free the name, which
    // shows that the link lives in those rows.
    run("DELETE FROM parameter WHERE templateID = 9");
    CWeergavepatronenDlg browser(*context);
    EXPECT_FALSE(Rename(browser, "Lithostratigrafie", "Eigen strat", "Andere strat"));
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(value("SELECT naam FROM rorudoz WHERE rorudozID = 50"), "Andere strat");
}

TEST_F(TemplateLinksTest, AnInterpretationThatATemplateLinksKeepsItsName) {
    CEenheidsvoorwaardenDlg browser(*context);
    messages.script(platform::AnswerOk);
    EXPECT_TRUE(Rename(browser, "Sbb5 lithostratigrafie", "Lithostratigrafie", "Strat"));
    ExpectRefusal("Kan de naam niet wijzigen: de datainterpretatie wordt nog gebruikt door de "
                  "profieltemplates 'Mijn profiel', 'standaard', 'standaard lite'.");
    EXPECT_EQ(value("SELECT naam FROM datainterpretatie WHERE datainterpretatieID = 5"),
              "Lithostratigrafie");
}

} // namespace
