/*
 * Tests the browser of unit conditions and the two dialogs below it, one for a condition and one
 * for a sub-condition. The first fixture inserts its own definition, interpretation and four
 * conditions, and selects them in a fresh browser, so tests can name rows and ids exactly. Scripts
 * act on the nested dialogs in the order in which these open. The last test uses conditions that
 * come with the database instead. Between them the tests cover moving, deleting, translating
 * between stored and displayed operators, and the check's messages.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "platform/recording_message_sink.h"
#include "rorudoz/ui/deelvoorwaarde_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarde_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarden_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

using platform::ui::testing::ModalScript;

// A data definition with one interpretation by criterion 2 (NEN 5104) and
// four unit conditions in the order of their priority.
class EenheidsvoorwaardenTest : public LegendaTest {
protected:
    // The rows are inserted before the browser is built, so that its first fill finds them. The
    // definition must be selected before the interpretation, whose list depends on it.
    void SetUp() override {
        LegendaTest::SetUp();
        run("INSERT INTO datadefinitie (datadefinitieID, data_orientatieID, naam) VALUES (300, 1, "
            "'Proefdefinitie')");
        run("INSERT INTO datainterpretatie (datainterpretatieID, datadefinitieID, criteriumID, "
            "naam, kolombreedte, kolomweergaveID) VALUES (400, 300, 2, 'Proefinterpretatie', 800, "
            "6)");
        // Units 20 to 23 get priorities 1 to 4, since 20 - 19 = 1 and 23 - 19 = 4.
        for (long unit : {20, 21, 22, 23})
            run("INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, "
                "prioriteit, voorwaarde) VALUES (400, " +
                std::to_string(unit) + ", " + std::to_string(unit - 19) + ", '()')");
        browser = std::make_unique<CEenheidsvoorwaardenDlg>(*context);
        browser->FillFirstList();
        SelectNamed(0, "Proefdefinitie");
        SelectNamed(1, "Proefinterpretatie");
    }
    // The browser was built on the base fixture's context and so has to go before the base class
    // tears down.
    void TearDown() override {
        browser.reset();
        LegendaTest::TearDown();
    }
    void SelectNamed(int level, const std::string& name) {
        for (int row = 0; row < browser->List(level).count(); ++row)
            if (browser->List(level).item(row)->text().toStdString() == name) {
                browser->SelectRow(level, row);
                return;
            }
        FAIL() << name;
    }
    // Column 0 holds the unit's id, so the result is the list of units from top to bottom.
    std::vector<long> Order() {
        std::vector<long> units;
        for (int row = 0; row < browser->Grid().Rows().rowCount(); ++row)
            units.push_back(browser->Grid().Rows().Number(row, 0));
        return units;
    }
    // Adds one row after another to the selection. GoToRow would not do, as it clears the earlier
    // rows each time; select() leaves the current row alone.
    void SelectRows(const std::vector<int>& rows) {
        browser->Grid().clearSelection();
        for (int row : rows)
            browser->Grid().selectionModel()->select(browser->Grid().Rows().index(row, 0),
                                                     QItemSelectionModel::Select |
                                                         QItemSelectionModel::Rows);
    }

    // A pointer, because the browser can only be made once the base SetUp has run and the rows are
    // in place.
    std::unique_ptr<CEenheidsvoorwaardenDlg> browser;
};

TEST_F(EenheidsvoorwaardenTest, ShowsTheConditionsOfTheInterpretationByPriority) {
    EXPECT_EQ(Order(), (std::vector<long>{20, 21, 22, 23}));
    browser->resize(browser->sizeHint());
    browser->show();
    saveScreenshot(*browser, "legenda_eenheidsvoorwaarden");
}

// Units 21 and 22 move below 23 together and keep their order. Moving 21 first would swap it with
// 22, and moving 22 next would swap them back, leaving the grid unchanged.
TEST_F(EenheidsvoorwaardenTest, MovesSeveralRowsWithoutOvertaking) {
    SelectRows({1, 2});
    browser->RunGridCommand(BrowserDialog::MoveDown);
    EXPECT_EQ(Order(), (std::vector<long>{20, 23, 21, 22}));
    // After the first move units 21 and 22 stand in rows 2 and 3; moving them up puts 23 at the
    // bottom again.
    SelectRows({2, 3});
    browser->RunGridCommand(BrowserDialog::MoveUp);
    EXPECT_EQ(Order(), (std::vector<long>{20, 21, 22, 23}));
    // The bottom row cannot go further down; the one above it stops behind it.
    SelectRows({2, 3});
    browser->RunGridCommand(BrowserDialog::MoveDown);
    EXPECT_EQ(Order(), (std::vector<long>{20, 21, 22, 23}));
}

// Rows 0 and 2 are units 20 and 22. Were the row numbers reused after the first deletion, row 2
// would by then be unit 23.
TEST_F(EenheidsvoorwaardenTest, DeletesEverySelectedCondition) {
    SelectRows({0, 2});
    browser->RunGridCommand(BrowserDialog::Delete);
    EXPECT_EQ(Order(), (std::vector<long>{21, 23}));
    EXPECT_EQ(number("SELECT count(*) FROM data_criteriumeenheid WHERE datainterpretatieID = 400"),
              2);
}

// Yes is scripted for the one question expected. That question must mention the four conditions,
// and afterwards both the interpretation and its conditions must be gone.
TEST_F(EenheidsvoorwaardenTest, DeletingAnInterpretationAsksAndNamesItsConditions) {
    messages.script(platform::AnswerYes);
    browser->RunLevelCommand(1, BrowserDialog::Delete);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_NE(messages.boxes()[0].text.find("4 eenheidsvoorwaarde(n)"), std::string::npos);
    EXPECT_EQ(number("SELECT count(*) FROM datainterpretatie WHERE datainterpretatieID = 400"), 0);
    EXPECT_EQ(number("SELECT count(*) FROM data_criteriumeenheid WHERE datainterpretatieID = 400"),
              0);
}

TEST_F(EenheidsvoorwaardenTest, AConditionWithNestedBracketsRoundTripsInTheEvaluatorsForm) {
    run("INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID) VALUES (900, 300, "
        "'diepte', 8)");
    run("INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID) VALUES (901, 300, "
        "'grondsoort', 3)");
    // In the stored form [ stands for <=, ] for >= and ? for <>. The outer bar separates two
    // sub-conditions, while the bar inside the nested brackets belongs to the first.
    const std::string stored = "(diepte[2&(grondsoort=\"zand\"|diepte]1))|(diepte?5)";
    run("UPDATE data_criteriumeenheid SET voorwaarde = '" + stored +
        "' WHERE criteriumeenheidID = 20");
    browser->Grid().GoToRow(0);
    ModalScript script;
    // Handles the outer dialog. ChangeSubCondition opens the editor from within this action, and
    // the second action below deals with that one.
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CEenheidsvoorwaardeDlg*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(
            dialog->SubConditions(),
            (std::vector<std::string>{"diepte<=2&(grondsoort=\"zand\"|diepte>=1)", "diepte<>5"}));
        saveScreenshot(*dialog, "legenda_eenheidsvoorwaarde");
        // Row 1 is the second sub-condition, diepte<>5, which the editor is expected to show.
        dialog->subConditions_->setCurrentRow(1);
        dialog->ChangeSubCondition();
        dialog->accept();
    });
    script.act([](QWidget* modal) {
        auto* editor = qobject_cast<CDeelvoorwaardeDlg*>(modal);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->condition_->text().toStdString(), "diepte<>5");
        editor->condition_->setText("diepte >= 4");
        // The check is run on the displayed form, with >= and not the stored sign.
        EXPECT_TRUE(editor->Controleer());
        saveScreenshot(*editor, "legenda_deelvoorwaarde");
        editor->accept();
    });
    browser->RunGridCommand(BrowserDialog::Change);
    // Only the operator is translated back: the spaces typed around it remain, and the first
    // sub-condition returns exactly as it was stored.
    EXPECT_EQ(value("SELECT voorwaarde FROM data_criteriumeenheid WHERE datainterpretatieID = 400 "
                    "AND criteriumeenheidID = 20"),
              "(diepte[2&(grondsoort=\"zand\"|diepte]1))|(diepte ] 4)");
}

TEST_F(EenheidsvoorwaardenTest, TheCheckNamesWhatIsWrong) {
    run("INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID) VALUES (900, 300, "
        "'diepte', 8)");
    // Diepte differs from diepte only in its capital and gets the extra remark on case; hoogte
    // matches no object at all. The third case has a text against a number, the last lacks a right
    // operand.
    const struct {
        const char* condition;
        const char* message;
    } cases[] = {
        {"Diepte = 3", "FOUT: Linkeroperande Diepte is geen geldige eenheid   (CASE SENSITIVE)"},
        {"hoogte = 3", "FOUT: Linkeroperande hoogte is geen geldige eenheid"},
        {"diepte = \"zand\"", "FOUT: Rechteroperande \"zand\" is niet van het type float"},
        {"diepte = ", "SYNTAX FOUT 1"},
    };
    for (const auto& c : cases) {
        // The check reports through a message box, so an answer has to be ready for every case.
        messages.script(platform::AnswerOk);
        ModalScript script;
        script.act([](QWidget* modal) {
            auto* editor = qobject_cast<CDeelvoorwaardeDlg*>(modal);
            ASSERT_TRUE(editor);
            EXPECT_FALSE(editor->Controleer());
            editor->reject();
        });
        CDeelvoorwaardeDlg editor(*context);
        std::string result;
        // The dialog was rejected, so Wijzig must return false. 300 is the definition to which the
        // object diepte was added.
        EXPECT_FALSE(editor.Wijzig(c.condition, &result, 300, 1));
        ASSERT_FALSE(messages.boxes().empty());
        // The boxes of earlier cases are still in the list, so only the last one belongs to this
        // case.
        EXPECT_EQ(messages.boxes().back().text, c.message) << c.condition;
    }
}

} // namespace

namespace {

using ShippedConditionTest = LegendaTest;

// A copy of a shipped condition, and literals holding brackets, pass the
// check of the sub-condition editor opened from the browser.
TEST_F(ShippedConditionTest, CopiesOfShippedConditionsAndBracketsInLiteralsPassTheCheck) {
    CEenheidsvoorwaardenDlg browser(*context);
    browser.FillFirstList();
    // An ASSERT in here leaves only the lambda. Requiring exactly one match keeps the test from
    // running on the wrong row.
    const auto select = [&browser](int level, const char* name) {
        const auto found = browser.List(level).findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        browser.List(level).setCurrentItem(found[0]);
    };
    select(0, "Sbb5 lithostratigrafie");
    select(1, "Lithostratigrafie");
    ASSERT_GT(browser.Grid().Rows().rowCount(), 0);
    browser.Grid().GoToRow(0);
    std::vector<std::string> failed;
    ModalScript script;
    // Opens the editor for the first sub-condition and rejects afterwards, so the shipped
    // condition is not changed.
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CEenheidsvoorwaardeDlg*>(modal);
        ASSERT_TRUE(dialog);
        dialog->subConditions_->setCurrentRow(0);
        dialog->ChangeSubCondition();
        dialog->reject();
    });
    script.act([&failed](QWidget* modal) {
        auto* editor = qobject_cast<CDeelvoorwaardeDlg*>(modal);
        ASSERT_TRUE(editor);
        // Brackets between quotes must not count as grouping: in a)b or a(b they would upset the
        // balance. The last text puts such a literal beside a real outer bar.
        for (const char* condition : {"FORM=\"BX\"", "(FORM=\"BX\")", "FORM=\"a)b\"",
                                      "FORM=\"a(b\"", "(FORM = \"a(b\") | (FORM=\"NA\")"}) {
            editor->condition_->setText(condition);
            // A box the check shows is a refusal; it must not escape into Qt.
            try {
                // A plain false and an unexpected box both end up in failed, the box with its
                // text, so one run reports every refused condition.
                if (!editor->Controleer())
                    failed.push_back(condition);
            } catch (const platform::UnscriptedMessage& box) {
                failed.push_back(condition + std::string(": ") + box.what());
            }
        }
        editor->reject();
    });
    browser.RunGridCommand(BrowserDialog::Change);
    EXPECT_EQ(failed, std::vector<std::string>{});
    // The streamed text is evaluated only when the expectation fails, and then there is a first
    // box to read.
    EXPECT_TRUE(messages.boxes().empty()) << messages.boxes().front().text;
}

} // namespace
