/*
 * Drives the main window's commands for adding, changing, supplementing and removing boreholes,
 * layers and columns through their real dialogs. The handlers run modal dialogs, so a test first
 * queues its dialog actions in a ModalScript and its message-box answers in diensten.m_Meldingen,
 * in the order they will be needed, and only then calls the handler. A refused key brings a
 * message and the same question again, so one call can use up several actions. Afterwards the
 * tests read the messages, the window's lists and the file itself, including whether a work copy
 * is planned.
 */
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/column_group_choice_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/supplement_layers_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;
using platform::ui::testing::ModalScript;

// Leaves the header-data edit with OK, or cancels it.
ModalScript::Action Bewerk(bool ok, std::vector<std::string>* titels = nullptr) {
    // The vector is captured as a bare pointer, so it must outlive the script that runs this
    // action. A failing ASSERT leaves only this lambda, not the test.
    return [ok, titels](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        if (titels != nullptr) {
            titels->push_back(modal->windowTitle().toStdString());
        }
        if (ok) {
            EXPECT_TRUE(dialoog->Sluit(1));
        } else {
            EXPECT_TRUE(dialoog->Annuleer());
        }
    };
}

class RecordCommands : public MainDialog {
protected:
    // A new file holding B1 with the column VELD of two layers, selected.
    std::unique_ptr<CDelvoDlg> MetBestand() {
        // The column is picked by its visible text; if that text changed, findText would give -1
        // and the combo box would lose its selection. Moving the clock on by the full delay leaves
        // no work copy planned, so a planned one seen later comes from the command under test.
        auto venster = Start();
        NieuwBestand(*venster, "b.xml");
        VulBestand(*venster->GetCurrentFile());
        venster->UpdateMenuForSelection();
        auto& kolommen = *static_cast<QComboBox*>(venster->Control(IDC_COLUMN_LIST));
        kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
        diensten.m_Klok.advance(kUitstelWerkbestand);
        return venster;
    }
};

TEST_F(RecordCommands, AddObjectRefusesDoublesAndEmptyKeysThenEdits) {
    auto venster = MetBestand();
    std::vector<std::string> titels;
    ModalScript script;
    // Keys are compared in capitals: b1 collides with B1, the empty key is refused next, and b12
    // is stored as 'B12'. Only then does the header-data edit open, with the quoted key as its
    // title.
    script.act(Typ("b1")).act(Typ("")).act(Typ("b12")).act(Bewerk(true, &titels));
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnAddObject();
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Het boornummer moet uniek zijn.",
                                                     "Het boornummer moet ingevuld worden."}));
    cBestand* bestand = venster->GetCurrentFile();
    ASSERT_NE(bestand->FindBoring("'B12'"), nullptr);
    EXPECT_EQ(titels, std::vector<std::string>{"'B12'"});
    EXPECT_EQ(Teksten(*static_cast<QListWidget*>(venster->Control(IDC_OBJECT_LIST))),
              (std::vector<std::string>{"B1", "B12"}));
    EXPECT_TRUE(bestand->IsWerkbestandGepland());
}

TEST_F(RecordCommands, ObjectKeyCannotBeEmptiedOrTaken) {
    auto venster = MetBestand();
    ModalScript script;
    // The borehole's own key, b1, is refused as taken too, so leaving the key as it was does not
    // count as a change; b7 ends the loop.
    script.act(Typ("")).act(Typ("b1")).act(Typ("b7"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnChangeObjectKey();
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{"Het boornummer moet ingevuld worden.",
                                                     "Het boornummer moet uniek zijn."}));
    EXPECT_NE(venster->GetCurrentFile()->FindBoring("'B7'"), nullptr);
    EXPECT_EQ(venster->GetCurrentFile()->FindBoring("'B1'"), nullptr);
}

TEST_F(RecordCommands, AutosaveWaitsWhileTheEditIsOpen) {
    auto venster = MetBestand();
    cBestand* bestand = venster->GetCurrentFile();
    ASSERT_FALSE(bestand->IsWerkbestandGepland());
    // Starts as true so that the check below fails if the dialog action never runs.
    bool gepland = true;
    ModalScript script;
    script.act([&](QWidget* modal) {
        EXPECT_TRUE(venster->IsEditOpen());
        // Autosave is called from inside the open dialog, where it must plan nothing. The plan
        // appears once the edit has closed, even though it was cancelled and the header data
        // stayed the same.
        venster->OnAutosave();
        gepland = bestand->IsWerkbestandGepland();
        Bewerk(false)(modal);
    });
    venster->OnEditHeaderData();
    EXPECT_FALSE(gepland);
    EXPECT_TRUE(bestand->IsWerkbestandGepland());
    EXPECT_EQ(bestand->FindBoring("'B1'")->GetKopGegevens(), "  MA=1.25  OD=3.75");
}

TEST_F(RecordCommands, LayersStayInDepthOrderAndOneDepthIsOneLayer) {
    auto venster = MetBestand();
    std::vector<std::string> titels;
    ModalScript script;
    // 3,25 is the depth of the first layer written otherwise.
    script.act(Typ("3,25")).act(Typ("3.5")).act(Bewerk(true, &titels));
    diensten.m_Meldingen.script(platform::AnswerOk);
    // The second box is a yes/no question, so it needs Yes for 3.5 to go in between 3.25 and 3.75.
    diensten.m_Meldingen.script(platform::AnswerYes);
    venster->OnAddLayer();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
    EXPECT_NE(Meldingen()[0].find("niet uniek"), std::string::npos) << Meldingen()[0];
    EXPECT_EQ(diensten.m_Meldingen.boxes()[1].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(Lagen(*venster), (std::vector<std::string>{"3.25", "3.5", "3.75"}));
    EXPECT_EQ(titels, std::vector<std::string>{"'B1' VELD 3.5"});
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());
}

TEST_F(RecordCommands, ChangedDepthMovesTheLayer) {
    auto venster = MetBestand();
    ModalScript script;
    // 3.75 belongs to the other layer and is refused. With 4 the selected layer, first at 3.25,
    // moves behind it, giving 3.75 and 4.
    script.act([](QWidget* modal) {
        saveScreenshot(*modal, "delvo3_add_input");
        Typ("3.75")(modal);
    });
    script.act(Typ("4"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnChangeLayerKey();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].text,
              "De onderdiepte van de laag (m-mv) moet uniek zijn.");
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Fout");
    EXPECT_EQ(Lagen(*venster), (std::vector<std::string>{"3.75", "4"}));
}

TEST_F(RecordCommands, SupplementMakesOneLayerPerDepthAndSavesAWorkCopy) {
    auto venster = MetBestand();
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cLagenAanvullenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        static_cast<QLineEdit*>(dialoog->Control(IDC_AANVUL_BOVEN))->setText("0");
        static_cast<QLineEdit*>(dialoog->Control(IDC_AANVUL_ONDER))->setText("10");
        // Filling in the number of layers disables the interval field. Three layers from 0 to 10
        // would end at 3.33, 6.67 and 10; the expected depths are 3, 6 and 10, so fractions are
        // dropped and the last layer ends on the given bottom. The existing 3.25 and 3.75 stay in
        // between.
        static_cast<QLineEdit*>(dialoog->Control(IDC_AANVUL_AANTAL))->setText("3");
        EXPECT_FALSE(dialoog->Control(IDC_AANVUL_INTERVAL)->isEnabled());
        dialoog->OnGenereerLagen();
        saveScreenshot(*dialoog, "delvo3_supplement_layers");
        static_cast<QRadioButton*>(dialoog->Control(IDC_AANVUL_LEEG))->click();
        dialoog->accept();
    });
    venster->OnSupplementLayers();
    EXPECT_EQ(Lagen(*venster), (std::vector<std::string>{"3", "3.25", "3.75", "6", "10"}));
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());
    EXPECT_EQ(venster->GetCurrentColumn()->FindLaag("6")->GetKopGegevens(), "");
}

TEST_F(RecordCommands, AddAndRemoveColumnsOfARepeatingGroup) {
    auto venster = MetBestand();
    const auto kies = [](const std::string& sleutel) {
        // The key is captured by value because the action runs after kies has returned.
        return [sleutel](QWidget* modal) {
            auto* dialoog = qobject_cast<cKolomgroepKeuzeDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            EXPECT_EQ(dialoog->Lijst()->currentText().toStdString(), "Lithologie");
            dialoog->Sleutel()->setText(QString::fromStdString(sleutel));
            saveScreenshot(*dialoog, "delvo3_column_group_choice");
            dialoog->accept();
        };
    };
    ModalScript script;
    // veld is refused as a double, so the choice dialog comes up a second time for lab. Cancelling
    // the edit that follows does not undo the new column: the group then holds two.
    script.act(kies("veld")).act(kies("lab")).act(Bewerk(false));
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnAddColumn();
    EXPECT_EQ(Meldingen(),
              std::vector<std::string>{"De soort beschrijving (VELD of LAB) moet uniek zijn."});
    cKolomGroep* groep = venster->GetCurrentObject()->FindKolomGroep("Lithologie");
    ASSERT_EQ(groep->GetAantalKolommen(), 2);
    EXPECT_EQ(venster->GetCurrentColumn()->GetSleutel(), "LAB");
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());

    // One Yes for each of the two removals. The first takes LAB, which is still selected after
    // being added; VELD is then selected by hand.
    diensten.m_Meldingen.script(platform::AnswerYes);
    diensten.m_Meldingen.script(platform::AnswerYes);
    venster->OnRemoveColumn();
    auto& kolommen = *static_cast<QComboBox*>(venster->Control(IDC_COLUMN_LIST));
    kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
    venster->OnRemoveColumn();
    // The group goes with its last column, so it is looked up again here instead of through groep.
    EXPECT_EQ(venster->GetCurrentObject()->FindKolomGroep("Lithologie"), nullptr);
}

} // namespace
} // namespace delvo3
