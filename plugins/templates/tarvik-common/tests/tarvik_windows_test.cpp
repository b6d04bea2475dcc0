/*
 * Drives the login, set and sounding dialogs through their control ids and checks what they show
 * and return. Most tests build a dialog directly, set its controls, click its buttons and read the
 * result without a modal loop. The server address test instead lets QtTarvikUserInterface open
 * real modal windows, which a ModalScript answers. The choice dialogs read the made-up database
 * through the fixture's connection.
 */
#include "platform/socket.h"
#include "platform/ui/testing/modal_script.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_windows_test_support.h"
#include "plugins/templates/tarvik-common/ui/inloggen_dialoog.h"
#include "plugins/templates/tarvik-common/ui/qt_tarvik_user_interface.h"
#include "plugins/templates/tarvik-common/ui/set_keuze_dialoog.h"
#include "plugins/templates/tarvik-common/ui/sondering_keuze_dialoog.h"
#include "velto/ext_set_manager.h"
#include "velto/ui/qt_taskbar_icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>
#include <string>

namespace {

// The dialogs set each control's numeric id as its object name, which is what findChild looks for.
// The result is null when either the id or the widget type does not match.
template <class Widget> Widget* Control(QWidget& dialog, int id) {
    return dialog.findChild<Widget*>(QString::number(id));
}

class TarvikWindowsTest : public tarviktest::WindowsOnTarvikDatabase {
protected:
    // Stands in for the message boxes: it records each text, so a failed login does not open a
    // window that waits for an answer.
    tarviktest::ScriptedTarvikUi messages;
};

TEST_F(TarvikWindowsTest, LoginDialogTestsTheLoginBeforeItCloses) {
    const std::vector<TarvikBron> sources{{"tarvik", "Tarvik productie"},
                                          {"TARVIK_TEST", "Tarvik test database"}};
    // Captured by reference, so the same dialog can first be refused and later be let through.
    bool connects = false;
    std::vector<TarvikLogin> tried;
    dlg_Inloggen dialog(
        {"tarvik_test", "", "geheim"}, sources,
        [&](const TarvikLogin& login, std::string* error) {
            tried.push_back(login);
            *error = "Onbekende gebruiker";
            return connects;
        },
        messages);
    // The data source is found without regard to case, with its description.
    EXPECT_EQ(Control<QComboBox>(dialog, dlg_Inloggen::bronId)->currentText(), "TARVIK_TEST");
    EXPECT_EQ(Control<QLabel>(dialog, dlg_Inloggen::omschrijvingId)->text(),
              "Tarvik test database");
    QLineEdit* password = Control<QLineEdit>(dialog, dlg_Inloggen::wachtwoordId);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QPushButton* login = Control<QPushButton>(dialog, dlg_Inloggen::loginId);
    // The login came without a user name, so the button starts disabled although the password is
    // filled.
    EXPECT_FALSE(login->isEnabled());
    Control<QLineEdit>(dialog, dlg_Inloggen::gebruikerId)->setText("jan");
    // setText does not emit textEdited, and the dialog enables the button on that signal only. The
    // test therefore sends it by hand, as typing would.
    Control<QLineEdit>(dialog, dlg_Inloggen::gebruikerId)->textEdited("jan");
    EXPECT_TRUE(login->isEnabled());
    saveScreenshot(dialog, "tarvik_login_dialog");

    login->click();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Logingegevens onjuist!\nOnbekende gebruiker");
    // Still 0, so accept() has not run: the refused login left the dialog as it was.
    EXPECT_EQ(dialog.result(), 0);

    connects = true;
    login->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // One entry for each click, which shows that the second click tested the login again.
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_EQ(tried[1].user, "jan");
    EXPECT_EQ(dialog.GetLogin().dataSource, "TARVIK_TEST");
    EXPECT_EQ(dialog.GetLogin().password, "geheim");
}

// A start text's login through velto-server that does not connect opens the
// login window with that address chosen, so "Login" tries the server again
// rather than a data source of this machine.
TEST_F(TarvikWindowsTest, TheLoginWindowKeepsTheStartTextsServerAddress) {
    // Port 0 lets the system pick a free port. The listener is a temporary that is gone after this
    // statement, so nothing answers on that port and the connection is refused.
    const long poort = platform::TcpListener("127.0.0.1", 0).port();
    const std::string bron = "tarvik@127.0.0.1:" + std::to_string(poort);
    QtTarvikUserInterface windows;
    platform::ui::testing::ModalScript script;
    // Handles the first modal window, the login dialog. The click on Login opens the error box on
    // top of it, which the answer scripted below closes; only then does the click return.
    script.act([&](QWidget* venster) {
        auto* dialog = dynamic_cast<dlg_Inloggen*>(venster);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Control<QComboBox>(*dialog, dlg_Inloggen::bronId)->currentText().toStdString(),
                  bron);
        EXPECT_EQ(Control<QLabel>(*dialog, dlg_Inloggen::omschrijvingId)->text().toStdString(),
                  "Gelezen via velto-server op 127.0.0.1:" + std::to_string(poort));
        Control<QPushButton>(*dialog, dlg_Inloggen::loginId)->click();
        // The failed login leaves the dialog open, so it has to be rejected here for login() to
        // return, with no login.
        dialog->reject();
    });
    script.answer(platform::AnswerOk);
    EXPECT_FALSE(windows.login({bron, "jan", "geheim"}));
    // The login dialog and the error box, in that order.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_NE(script.shown()[1].find("Kon geen connectie maken met 127.0.0.1:" +
                                     std::to_string(poort) + ": de verbinding werd geweigerd"),
              std::string::npos)
        << script.shown()[1];
}

TEST_F(TarvikWindowsTest, SetChoiceListsOwnersProjectsAndSets) {
    dlg_KiesSet dialog(*connection);
    QListWidget* owners = Control<QListWidget>(dialog, dlg_KiesSet::eigenaarId);
    ASSERT_EQ(owners->count(), 2);
    // An owner stored as empty is listed as IS NULL.
    EXPECT_EQ(owners->item(0)->text(), "IS NULL");
    // Choosing another owner refills the project list, so the projects are read only after this.
    owners->setCurrentRow(1);
    QListWidget* projects = Control<QListWidget>(dialog, dlg_KiesSet::projectId);
    ASSERT_EQ(projects->count(), 2);
    EXPECT_EQ(projects->item(0)->text(), "Maas");
    // The owner's set in project Maas has no objects and is not listed.
    QTreeWidget* sets = Control<QTreeWidget>(dialog, dlg_KiesSet::setsId);
    EXPECT_EQ(sets->topLevelItemCount(), 0);
    projects->setCurrentRow(1);
    ASSERT_EQ(sets->topLevelItemCount(), 1);
    EXPECT_EQ(sets->topLevelItem(0)->text(0), "Dwarsprofiel Oude Rijn");
    EXPECT_EQ(sets->topLevelItem(0)->text(1), "4");
    EXPECT_EQ(sets->topLevelItem(0)->text(2), "117");
    saveScreenshot(dialog, "tarvik_set_choice");

    Control<QPushButton>(dialog, dlg_KiesSet::okId)->click();
    // Set 17 is a section set, so the other identifier has to stay zero.
    EXPECT_EQ(dialog.GetKeuze().sectieSet, 17);
    EXPECT_EQ(dialog.GetKeuze().selectieSet, 0);
    EXPECT_EQ(dialog.GetKeuze().naam, "Dwarsprofiel Oude Rijn");

    // The dialog is used again after OK. The set listed now is selection set 18, and sectieSet
    // must go back from 17 to 0, since at most one of the two may be filled.
    owners->setCurrentRow(0);
    ASSERT_EQ(sets->topLevelItemCount(), 1);
    Control<QPushButton>(dialog, dlg_KiesSet::okId)->click();
    EXPECT_EQ(dialog.GetKeuze().sectieSet, 0);
    EXPECT_EQ(dialog.GetKeuze().selectieSet, 18);
}

TEST_F(TarvikWindowsTest, SoundingChoiceListsTheNormalEnvironmentOnly) {
    dlg_KiesSondering dialog(*connection);
    QListWidget* list = Control<QListWidget>(dialog, dlg_KiesSondering::lijstId);
    ASSERT_EQ(list->count(), 2);
    // A row shows the sounding's number, a tab and its key. The first number contains a quote,
    // which has to come through the query unharmed.
    EXPECT_EQ(list->item(0)->text(), "S'202\t202");
    EXPECT_EQ(list->item(1)->text(), "S31H0201\t201");
    saveScreenshot(dialog, "tarvik_sounding_choice");
    list->setCurrentRow(1);
    Control<QPushButton>(dialog, dlg_KiesSondering::okId)->click();
    EXPECT_EQ(dialog.GetKeuze().nummer, "S31H0201");
    EXPECT_EQ(dialog.GetKeuze().sleutel, "201");

    // The check box refills the list from the other environment, which has no soundings in this
    // database.
    Control<QCheckBox>(dialog, dlg_KiesSondering::importId)->click();
    EXPECT_EQ(list->count(), 0);
    Control<QPushButton>(dialog, dlg_KiesSondering::okId)->click();
    // With nothing to choose, OK must give an empty key and not the "201" of the earlier choice.
    EXPECT_EQ(dialog.GetKeuze().sleutel, "");
}

TEST_F(TarvikWindowsTest, AConnectionShowsTheLibrarysNotificationAreaIcon) {
    QtTarvikUserInterface windows;
    std::unique_ptr<kzlClass_SetManager_TaskbarIcon> icon = windows.taskbarIcon();
    // Checked before the move: afterwards the connection owns the icon and this pointer is empty.
    ASSERT_NE(nullptr, dynamic_cast<kzlClass_QtTaskbarIcon*>(icon.get()));
    connection->SetTaskbarIcon(std::move(icon));
    connection->ShowTrayIcon();
    EXPECT_TRUE(connection->GetTaskbarIcon()->IsShown());
    EXPECT_EQ(kzlClass_SetManager_TaskbarIcon::idleIcon, connection->GetTaskbarIcon()->GetIcon());
}

} // namespace
