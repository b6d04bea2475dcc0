/*
 * Checks the browser that manages text templates, where a data definition in the first list leads
 * to its representations in the second and their templates in the grid, in order of priority.
 * SetUp writes one such chain and selects it, so both tests start with t1, t2 and t3 in the grid.
 * They run a grid command and then compare the grid and the table data_template with what it
 * should have done.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "rorudoz/ui/data_template_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tekstomschrijving_dlg.h"
#include "rorudoz/ui/tests/legenda_fixture.h"
#include "rorudoz/ui/unit_value_picker.h"

namespace {

using platform::ui::testing::ModalScript;

// A data definition with a representation of three templates.
class TekstomschrijvingTest : public LegendaTest {
protected:
    void SetUp() override {
        LegendaTest::SetUp();
        run("INSERT INTO datadefinitie (datadefinitieID, data_orientatieID, naam) VALUES (300, 1, "
            "'Proefdefinitie')");
        // Type 20 with its value 'rood' is what the template dialog's pickers offer for object KL.
        run("INSERT INTO ref_type (typeID, type) VALUES (20, 'kleur')");
        run("INSERT INTO waardenlijst (typeID, waarde) VALUES (20, 'rood')");
        run("INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID, omschrijving) "
            "VALUES (900, 300, 'KL', 20, 'Kleur')");
        run("INSERT INTO datarepresentatie (datarepresentatieID, datadefinitieID, naam) VALUES "
            "(70, 300, 'Kort')");
        // Each text carries its starting priority, so after a move it still tells where the
        // template came from.
        for (int priority : {1, 2, 3})
            run("INSERT INTO data_template (datarepresentatieID, prioriteit, voorwaarde, template) "
                "VALUES (70, " +
                std::to_string(priority) + ", '', 't" + std::to_string(priority) + "')");
        // The rows are written first, because the lists are filled from the database.
        browser = std::make_unique<CTekstomschrijvingDlg>(*context);
        browser->FillFirstList();
        for (int row = 0; row < browser->List(0).count(); ++row)
            if (browser->List(0).item(row)->text() == "Proefdefinitie")
                browser->SelectRow(0, row);
        // Selecting the definition has filled the second list; its row 0 is 'Kort', the only
        // representation.
        browser->SelectRow(1, 0);
    }
    void TearDown() override {
        // The browser uses the fixture's context, so it goes before the fixture is torn down.
        browser.reset();
        LegendaTest::TearDown();
    }
    std::vector<std::string> Templates() {
        std::vector<std::string> texts;
        // Reads column 3, the template text, in the order the grid shows.
        for (int row = 0; row < browser->Grid().Rows().rowCount(); ++row)
            texts.push_back(browser->Grid().Rows().Text(row, 3));
        return texts;
    }

    std::unique_ptr<CTekstomschrijvingDlg> browser;
};

TEST_F(TekstomschrijvingTest, MovesTemplatesWhosePriorityIsTheirKey) {
    EXPECT_EQ(Templates(), (std::vector<std::string>{"t1", "t2", "t3"}));
    browser->resize(browser->sizeHint());
    browser->show();
    saveScreenshot(*browser, "legenda_tekstomschrijving");
    browser->Grid().selectRow(0);
    // Select without Clear adds row 1 to the selection, so both rows move as a block.
    browser->Grid().selectionModel()->select(browser->Grid().Rows().index(1, 0),
                                             QItemSelectionModel::Select |
                                                 QItemSelectionModel::Rows);
    // The block passes t3: t1 goes from 1 to 2, t2 from 2 to 3, and t3 takes priority 1.
    browser->RunGridCommand(BrowserDialog::MoveDown);
    EXPECT_EQ(Templates(), (std::vector<std::string>{"t3", "t1", "t2"}));
    // Reading the table shows that the move was stored and not only displayed.
    EXPECT_EQ(value("SELECT template FROM data_template WHERE datarepresentatieID = 70 AND "
                    "prioriteit = 1"),
              "t3");
}

TEST_F(TekstomschrijvingTest, AddsATemplateWithThePickersAtTheNextPriority) {
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialog = qobject_cast<CDataTemplateDlg*>(modal);
        ASSERT_TRUE(dialog);
        // The representation is fixed by the browser's selection.
        EXPECT_FALSE(dialog->representatie_->isEnabled());
        ASSERT_EQ(dialog->conditionPicker_->units_->currentText().toStdString(), "KL - (Kleur)");
        // The heading of the values inserts nothing; a value does.
        dialog->conditionPicker_->values_->setCurrentIndex(0);
        dialog->InsertIntoCondition();
        EXPECT_TRUE(dialog->voorwaarde_->text().isEmpty());
        // Index 1 is the first real value, 'rood', which gives the condition KL = "rood".
        dialog->conditionPicker_->values_->setCurrentIndex(1);
        dialog->InsertIntoCondition();
        // With the name shown, the inserted field gets a plus sign: %KL+ and a space.
        dialog->showName_->setChecked(true);
        dialog->InsertIntoTemplate();
        saveScreenshot(*dialog, "legenda_data_template");
        dialog->accept();
    });
    browser->RunGridCommand(BrowserDialog::New);
    // The highest priority was 3, so the new template is stored at 4.
    EXPECT_EQ(value("SELECT voorwaarde FROM data_template WHERE datarepresentatieID = 70 AND "
                    "prioriteit = 4"),
              "KL = \"rood\"");
    EXPECT_EQ(value("SELECT template FROM data_template WHERE datarepresentatieID = 70 AND "
                    "prioriteit = 4"),
              "%KL+ ");
    EXPECT_EQ(Templates().size(), 4u);
}

} // namespace
