/*
 * Drives the settings dialog, directly and through the main window, and checks what reaches the
 * settings object and the initialisation file. The dialogs a command opens are modal, so the test
 * queues actions in a ModalScript before the call, and they run in the order the dialogs appear.
 * Message boxes are answered separately, through the recording sink in diensten. Changes made in
 * the dialog reach the settings object at once, which is why cancelling has to undo them and why a
 * second window on the same file needs its own test.
 */
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/method_choice_dialog.h"
#include "delvo3/ui/settings_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;
using platform::ui::testing::ModalScript;

// Action for the method dialog: takes the first method in its list and confirms. The fixture's
// method is expected there, as the first test compares the new set's method with kMethodeNaam.
ModalScript::Action KiesMethode() {
    return [](QWidget* modal) {
        auto* keuze = qobject_cast<cKeuzeBeschrijvingsmethodeDlg*>(modal);
        // ASSERT returns from the lambda only, so with the wrong dialog the test fails here but
        // its body carries on after the modal call.
        ASSERT_NE(keuze, nullptr);
        keuze->List()->setCurrentRow(0);
        keuze->OnOK();
    };
}

// Fills in the name dialog and accepts it. The check box is set in both cases; when renaming, true
// leaves the old set and adds a copy under the new name. The name is captured by value because the
// action runs after this function has returned.
ModalScript::Action Naam(const std::string& naam, bool kopie = false) {
    return [naam, kopie](QWidget* modal) {
        auto* dialoog = qobject_cast<cToevoegenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->Waarde()->setText(QString::fromStdString(naam));
        dialoog->Optie()->setChecked(kopie);
        dialoog->accept();
    };
}

class SettingsDialog : public MainDialog {};

TEST_F(SettingsDialog, SetsAreMadeRenamedCopiedAndEdited) {
    auto venster = Start();
    cInstellingen& instellingen = *venster->GetInstellingen();
    cInstellingenDlg dialoog(&instellingen, diensten.m_Meldingen);
    EXPECT_FALSE(dialoog.Control(IDC_INST_BEWERKEN)->isEnabled());
    ModalScript script;
    // OnAddSet asks for the method first and the name second; the actions must be queued in that
    // order.
    script.act(KiesMethode()).act(Naam("veld"));
    dialoog.OnAddSet();
    ASSERT_EQ(instellingen.m_StandaardKopGegevens.size(), 1U);
    EXPECT_EQ(instellingen.m_StandaardKopGegevens[0].m_sBeschrijvingsMethode, kMethodeNaam);
    EXPECT_EQ(instellingen.m_StandaardKopGegevens[0].m_KolomGroepen.size(), 4U);
    EXPECT_EQ(static_cast<QLineEdit*>(dialoog.Control(IDC_INST_METHODE))->text().toStdString(),
              kMethodeNaam);
    EXPECT_TRUE(dialoog.Control(IDC_INST_BEWERKEN)->isEnabled());

    // A name in use is refused; the copy keeps the original.
    script.act(KiesMethode()).act(Naam("veld")).act([](QWidget* modal) {
        // The refused name brings the name dialog back, and this third action cancels it; without
        // it the command would not end.
        static_cast<QDialog*>(modal)->reject();
    });
    diensten.m_Meldingen.script(platform::AnswerOk);
    dialoog.OnAddSet();
    EXPECT_EQ(instellingen.m_StandaardKopGegevens.size(), 1U);
    EXPECT_EQ(diensten.m_Meldingen.boxes().back().caption, "Fout:");
    // With the copy option the rename gives a second set, so the count goes from 1 to 2.
    script.act(Naam("lab", true));
    dialoog.OnRenameSet();
    ASSERT_EQ(instellingen.m_StandaardKopGegevens.size(), 2U);

    std::vector<std::string> titels;
    script.act([&titels](QWidget* modal) {
        auto* bewerk = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(bewerk, nullptr);
        titels.push_back(modal->windowTitle().toStdString());
        // A set has no next layer to step to, so the button for a new layer is hidden.
        EXPECT_TRUE(bewerk->Control(IDC_KOP_NIEUWE_LAAG)->isHidden());
        bewerk->SetTekst("MA=2");
        EXPECT_TRUE(bewerk->Sluit(1));
    });
    dialoog.OnEditSet();
    // The set opened is "lab", so the copy has become the selected one.
    EXPECT_EQ(titels, std::vector<std::string>{"Standaard \"lab\": boring"});
    // Looked up by name, as the position of the copy among the sets is not part of what is tested.
    const auto lab = std::find_if(
        instellingen.m_StandaardKopGegevens.begin(), instellingen.m_StandaardKopGegevens.end(),
        [](const cStandaardKopGegevens& set) { return set.m_sNaam == "lab"; });
    EXPECT_NE(lab->m_sBoringKop.find("MA=2"), std::string::npos) << lab->m_sBoringKop;

    // The radio button moves the edit from the borehole's header data to that of a layer, which
    // the second title shows.
    static_cast<QRadioButton*>(dialoog.Control(IDC_INST_LAAG))->click();
    script.act([&titels](QWidget* modal) {
        titels.push_back(modal->windowTitle().toStdString());
        EXPECT_TRUE(qobject_cast<cEditKopGegevensDlg*>(modal)->Annuleer());
    });
    dialoog.OnEditSet();
    EXPECT_EQ(titels.back(), "Standaard \"lab\": laag van kolomgroep Lithologie");
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_settings");
}

TEST_F(SettingsDialog, IntervalOutsideItsRangeKeepsTheDialogOpen) {
    auto venster = Start();
    cInstellingen& instellingen = *venster->GetInstellingen();
    cInstellingenDlg dialoog(&instellingen, diensten.m_Meldingen);
    auto* interval = static_cast<QSpinBox*>(dialoog.Control(IDC_INST_INTERVAL));
    EXPECT_EQ(interval->value(), 10);
    // QSpinBox pulls a value into its own range, so the control has to admit 61 for accept to have
    // something to refuse.
    interval->setValue(61);
    diensten.m_Meldingen.script(platform::AnswerOk);
    dialoog.accept();
    // The result is 0 until a dialog is accepted, so this shows that accept did not go through.
    EXPECT_EQ(dialoog.result(), 0);
    EXPECT_EQ(diensten.m_Meldingen.boxes().back().text,
              "Please enter an integer between 1 and 60.");
    interval->setValue(5);
    // A click toggles, so this relies on automatic backup being on at the start. The interval is
    // disabled by it, yet accept still stores the 5 typed before.
    static_cast<QCheckBox*>(dialoog.Control(IDC_INST_BACKUP))->click();
    EXPECT_FALSE(interval->isEnabled());
    dialoog.accept();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(instellingen.m_nBackupInterval, 5);
    EXPECT_FALSE(instellingen.m_bAutomatischeBackup);
    EXPECT_EQ(instellingen.m_sStandaardKopGegevens, "*");
}

TEST_F(SettingsDialog, CancelReadsTheFileAgainAndOkStopsTheAutosave) {
    auto venster = Start();
    cInstellingen& instellingen = *venster->GetInstellingen();
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cInstellingenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        // OnAddSet opens two more dialogs on top of this one, so their actions go in a script that
        // lives inside the running action.
        ModalScript binnen;
        binnen.act(KiesMethode()).act(Naam("weg"));
        dialoog->OnAddSet();
        dialoog->reject();
    });
    venster->OnSettings();
    // The set "weg" was already in the settings before reject. The reference dates from before the
    // dialog, so the settings are refilled in the same object.
    EXPECT_TRUE(instellingen.m_StandaardKopGegevens.empty());
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cInstellingenDlg*>(modal);
        static_cast<QCheckBox*>(dialoog->Control(IDC_INST_BACKUP))->click();
        dialoog->accept();
    });
    // Checked first, so that the stop seen after OnSettings comes from the check box.
    ASSERT_TRUE(venster->IsAutosaveActive());
    venster->OnSettings();
    EXPECT_FALSE(venster->IsAutosaveActive());
    EXPECT_NE(
        testsupport::TemporaryFolder::read(iniPad).find("[INGESTELDE STANDAARD KOPGEGEVENS] *"),
        std::string::npos);
}

// Two runs on one initialisation file: what each changed is kept, whichever
// writes the file last, and the recent files of both are listed.
TEST_F(SettingsDialog, TwoRunsKeepWhatEachChanged) {
    auto eerste = Start();
    // The second window has its own services, which keeps its queues and messages apart from those
    // of the fixture. Both windows are started before either changes a setting.
    ScriptedWindowServices tweedeDiensten;
    CDelvoDlg tweede(iniPad, tweedeDiensten);
    tweede.Startup();

    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cInstellingenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        ModalScript binnen;
        binnen.act(KiesMethode()).act(Naam("veld"));
        dialoog->OnAddSet();
        static_cast<QSpinBox*>(dialoog->Control(IDC_INST_INTERVAL))->setValue(20);
        static_cast<QCheckBox*>(dialoog->Control(IDC_INST_VOLGORDE))->setChecked(true);
        dialoog->accept();
    });
    eerste->OnSettings();
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cInstellingenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        ModalScript binnen;
        binnen.act(KiesMethode()).act(Naam("lab"));
        dialoog->OnAddSet();
        // The two runs change different settings, apart from the list of sets, to which both add
        // one.
        static_cast<QCheckBox*>(dialoog->Control(IDC_INST_AUTO_SELECT))->setChecked(true);
        static_cast<QLineEdit*>(dialoog->Control(IDC_INST_BESTANDSNAAM))->setText("PRJ");
        dialoog->accept();
    });
    tweede.OnSettings();

    const std::string a = NieuwBestand(*eerste, "a.xml");
    const std::string b = (map.path() / "b.xml").string();
    // NieuwBestand serves the first window; for the second the method and the path are queued by
    // hand.
    tweedeDiensten.m_Methoden.push_back(kMethodeNaam);
    tweedeDiensten.m_Opslaan.push_back(b);
    tweede.OnFileNew();
    ASSERT_EQ(tweede.GetOpenFileCount(), 1);
    // The first window leaves before the second, so the second is the last to write and could put
    // back old values over the first one's.
    eerste->OnAppExit();
    tweede.OnAppExit();
    ASSERT_EQ(eerste->GetOpenFileCount(), 0);
    ASSERT_EQ(tweede.GetOpenFileCount(), 0);

    // Read anew from disk, so the checks do not rest on what either window still holds in memory.
    cInstellingen terug(iniPad, diensten.m_Meldingen);
    // The newest comes first: b.xml was made after a.xml, although by another window.
    EXPECT_EQ(terug.GetRecentFile(1), b);
    EXPECT_EQ(terug.GetRecentFile(2), a);
    EXPECT_EQ(terug.m_nBackupInterval, 20);
    EXPECT_TRUE(terug.m_bVolgordeWaarschuwing);
    EXPECT_TRUE(terug.m_bAutoSelect);
    EXPECT_EQ(terug.m_sStandaardBestandsNaam, "PRJ");
    std::vector<std::string> sets;
    for (const cStandaardKopGegevens& set : terug.m_StandaardKopGegevens) {
        sets.push_back(set.m_sNaam);
        EXPECT_EQ(set.m_KolomGroepen.size(), 4U) << set.m_sNaam;
    }
    // The order counts too: the set saved by the first window stays ahead of the one added by the
    // second.
    EXPECT_EQ(sets, (std::vector<std::string>{"veld", "lab"}));
}

} // namespace
} // namespace delvo3
