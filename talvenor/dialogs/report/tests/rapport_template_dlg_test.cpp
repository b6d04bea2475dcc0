/*
 * Runs CRapportTemplateDlg against a freshly created program database and checks its list, buttons
 * and selection. For each test the fixture fills a folder by running an external program, opens
 * the database in it and passes that to the dialog by reference. Modal windows that a click brings
 * up are answered by a script, which has to be ready before the click.
 */
#include <QApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/report/rapport_template_dlg.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

namespace {

class RapportTemplateDlgTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        // The connection below opens a database in the folder this program fills, so a non-zero
        // exit code ends the set-up here.
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, odbc.folder().string()}), 0);
        database = std::make_unique<kzlClass_ProgrammaDatabase>(
            "talvenor_main", (odbc.folder() / "talvenor_user.db").string(), nullptr, 0, 15, 0, "",
            0);
        ASSERT_TRUE(database->IsConnected());
    }

    // Members are destroyed in reverse order: the connection closes before the ODBC environment
    // goes.
    testsupport::OdbcEnvironment odbc;
    std::unique_ptr<kzlClass_ProgrammaDatabase> database;
    kzlClass_Definities definities;
};

TEST_F(RapportTemplateDlgTest, NewAsksANameAndOpensTheSettingsAtOnce) {
    CRapportTemplateDlg dialoog(*database, definities);
    ASSERT_EQ(dialoog.GetLijst().count(), 1);
    EXPECT_EQ(dialoog.GetLijst().currentRow(), 0);
    dialoog.show();
    QApplication::processEvents();
    saveScreenshot(dialoog, "talvenor_rapport_template_dlg");

    // click() returns after the modal windows have closed, so their answers are queued first: a
    // name for the question, then OK for the settings. unusedSteps() at 0 shows that both windows
    // came up.
    platform::ui::testing::ModalScript script;
    script
        .act([](QWidget* modal) {
            auto* vraag = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(vraag, nullptr);
            vraag->setTextValue(QStringLiteral("Eigen boorstaat"));
            vraag->accept();
        })
        .answer(platform::AnswerOk);
    dialoog.GetKnop("&Nieuw").click();
    EXPECT_EQ(script.unusedSteps(), 0u);
    ASSERT_EQ(dialoog.GetLijst().count(), 2);
    EXPECT_EQ(dialoog.GetLijst().currentItem()->text(), "Eigen boorstaat");
    EXPECT_NE(dialoog.GetGeselecteerdeTemplate(), nullptr);
    EXPECT_EQ(dialoog.GetGeselecteerdId(), 1);
}

// The local copy of the central "Standaard" has a negative id.
TEST_F(RapportTemplateDlgTest, ACentralTemplateIsCopiedButNeitherChangedNorDeleted) {
    database->Statement("INSERT INTO boorstaattemplate (boorstaattemplateID, naam, templateXML) "
                        "VALUES (7, 'Eigen', '<boorstaat/>')",
                        0, nullptr, 0);
    CRapportTemplateDlg dialoog(*database, definities);
    ASSERT_EQ(dialoog.GetLijst().count(), 2);
    struct Rij {
        const char* naam;
        bool eigen;
    };
    // With "Standaard" selected, changing and deleting are off and copying is on; with "Eigen" all
    // three are on.
    for (const Rij& rij : {Rij{"Standaard", false}, Rij{"Eigen", true}}) {
        SCOPED_TRACE(rij.naam);
        dialoog.GetLijst().setCurrentItem(
            dialoog.GetLijst().findItems(QString::fromLatin1(rij.naam), Qt::MatchExactly).front());
        EXPECT_EQ(dialoog.GetKnop("&Wijzig").isEnabled(), rij.eigen);
        EXPECT_EQ(dialoog.GetKnop("&Verwijder").isEnabled(), rij.eigen);
        EXPECT_TRUE(dialoog.GetKnop("&Kopieer").isEnabled());
    }
}

TEST_F(RapportTemplateDlgTest, PageModeOffersOnlyTheChoice) {
    CRapportTemplateDlg dialoog(*database, definities, CRapportTemplateDlg::pagina);
    // A child of a dialog that has not been shown is invisible anyway, so the test asks
    // isHidden(), which is true for a button that was itself hidden.
    for (const char* knop : {"&Nieuw", "&Kopieer", "&Wijzig", "&Verwijder", "&OK"})
        EXPECT_TRUE(dialoog.GetKnop(knop).isHidden()) << knop;
    EXPECT_TRUE(dialoog.windowTitle().isEmpty());
}

} // namespace
