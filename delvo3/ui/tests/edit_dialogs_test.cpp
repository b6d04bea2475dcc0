/*
 * Drives the dialogs for editing header data, finding an attribute, entering text and adding a
 * layer against a small description method read from a temporary folder. SetUp makes the method
 * and one borehole; Open puts a text into both the borehole and a new dialog and runs Init, after
 * which the tests call the dialog's methods directly. Message boxes get their answers from the
 * recording sink, and a dialog that opens inside a call is worked by a ModalScript. Both must be
 * set before the call that needs them.
 */
#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/tests/method_text.h"
#include "delvo3/ui/add_layer_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/find_attribute_dialog.h"
#include "delvo3/ui/text_input_dialog.h"

#include "platform/recording_message_sink.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using platform::ui::testing::ModalScript;

// An RTF info file with a bold line, an italic word and an embedded object, whose data must not
// show up in the text.
const std::string kInfo = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}Uitleg\par\par)"
                          R"({\b Kenmerkcode = GS}\par {\i Grondsoort} van de laag\par)"
                          R"({\object{\*\objdata 0105000002000000}}\par Kenmerkcode = X\par})";

class EditDialogs : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        methode = test::LeesMethode(map.file("m.abm").string(), test::Boorbeschrijving());
        ASSERT_TRUE(methode->m_bOk) << methode->m_sFoutContext;
        boring = std::make_unique<cBoring>("'B1'", methode.get());
    }

    // The dialog for the object, opened as the main window opens it.
    std::unique_ptr<cEditKopGegevensDlg> Open(const std::string& tekst) {
        boring->SetKopGegevens(tekst);
        auto dialoog = std::make_unique<cEditKopGegevensDlg>(methode.get(), meldingen);
        dialoog->m_nNiveau = 1;
        dialoog->m_pBoring = boring.get();
        dialoog->m_sKopGegevens = tekst;
        dialoog->m_sOnderwerp = "B1";
        EXPECT_TRUE(dialoog->Init());
        return dialoog;
    }

    // Destroyed from the bottom up: the borehole goes before the method it was made with.
    testsupport::TemporaryFolder map;
    platform::RecordingMessageSink meldingen;
    std::unique_ptr<cBeschrijvingsMethode> methode;
    std::unique_ptr<cBoring> boring;
};

// Opening already checks the text, turning x=1.5 into X=1,5, and changes the borehole's record, so
// Cancel has to put x=1.5 back. The date is inserted by a call and not reported as typed, and no
// question follows.
TEST_F(EditDialogs, CancelRestoresTheRecordTheChecksWroteInto) {
    const auto dialoog = Open("x=1.5");
    EXPECT_NE(dialoog->GetTekst().find("X=1,5"), std::string::npos);
    EXPECT_NE(boring->GetKopGegevens(), "x=1.5");
    dialoog->VoegWaardeIn("DAT", "01022000");
    dialoog->Controleer();
    EXPECT_TRUE(dialoog->Annuleer());
    EXPECT_EQ(dialoog->m_nResultaat, 0);
    EXPECT_EQ(boring->GetKopGegevens(), "x=1.5");
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(EditDialogs, CancelAfterTypingAsksFirst) {
    const auto dialoog = Open("X=2");
    dialoog->SetTekst("X=2 DAT=01022000");
    // Reports the text as typed; 16 is its length, the place after the last digit.
    dialoog->OnTekstGetypt(16);
    // No keeps the dialog open and Annuleer returns false; Yes, the second time, discards the
    // text.
    meldingen.script(platform::AnswerNo);
    EXPECT_FALSE(dialoog->Annuleer());
    meldingen.script(platform::AnswerYes);
    EXPECT_TRUE(dialoog->Annuleer());
    ASSERT_EQ(meldingen.boxes().size(), 2U);
    EXPECT_EQ(meldingen.boxes()[0].caption, "Delvo 3.3 Opmerking:");
    EXPECT_EQ(boring->GetKopGegevens(), "X=2");
    EXPECT_EQ(dialoog->m_sKopGegevens, "X=2");
}

TEST_F(EditDialogs, OkHandsBackTheCheckedText) {
    const auto dialoog = Open("");
    // Lower case, a date without separators and a line break: the check makes it DAT=01/02/2000,
    // and the break is gone from the text handed back.
    dialoog->SetTekst("dat=01022000\nx=3");
    EXPECT_TRUE(dialoog->Sluit(1));
    EXPECT_EQ(dialoog->m_nResultaat, 1);
    EXPECT_NE(dialoog->m_sKopGegevens.find("DAT=01/02/2000"), std::string::npos);
    EXPECT_EQ(dialoog->m_sKopGegevens.find('\n'), std::string::npos);
}

TEST_F(EditDialogs, RuleMessagesNeverBlockOk) {
    const auto dialoog = Open("X=abc");
    EXPECT_FALSE(dialoog->GetMeldingen().empty());
    EXPECT_TRUE(dialoog->Sluit(1));
}

TEST_F(EditDialogs, LayerButtonsOnlyForALayer) {
    const auto object = Open("X=1");
    // isHidden tells whether a button was hidden on purpose; isVisible would be false for all of
    // them, as the dialog is never shown.
    EXPECT_TRUE(object->Control(IDC_KOP_VORIGE_LAAG)->isHidden());
    EXPECT_TRUE(object->Control(IDC_KOP_SUBLAAG)->isHidden());

    cKolomGroep* groep = boring->FindKolomGroep("BESCHR");
    ASSERT_NE(groep, nullptr);
    cKolom* kolom = groep->GetKolom(1);
    auto* laag = new cLaag("1", kolom->m_pDefinitie->GetLaagKenmerken(), kolom);
    kolom->AddLaag(laag);
    // Built by hand, since Open sets up level 1 with the borehole.
    cEditKopGegevensDlg dialoog(methode.get(), meldingen);
    dialoog.m_nNiveau = 4;
    dialoog.m_pLaag = laag;
    // A next layer is announced and a previous one is not, so the previous button is shown but
    // greyed.
    dialoog.m_bVolgendeLaag = true;
    dialoog.m_sOnderwerp = "B1 BESCHR 1";
    ASSERT_TRUE(dialoog.Init());
    EXPECT_FALSE(dialoog.Control(IDC_KOP_VORIGE_LAAG)->isHidden());
    EXPECT_FALSE(dialoog.Control(IDC_KOP_VORIGE_LAAG)->isEnabled());
    EXPECT_TRUE(dialoog.Control(IDC_KOP_VOLGENDE_LAAG)->isEnabled());
    EXPECT_FALSE(dialoog.Control(IDC_KOP_NIEUWE_LAAG)->isHidden());
}

TEST_F(EditDialogs, MissingAttributeSetEndsAtOnce) {
    cEditKopGegevensDlg dialoog(methode.get(), meldingen);
    // Level 2 with no object set leaves Init without an attribute set: it reports one error and
    // returns false.
    dialoog.m_nNiveau = 2;
    meldingen.script(platform::AnswerOk);
    EXPECT_FALSE(dialoog.Init());
    ASSERT_EQ(meldingen.boxes().size(), 1U);
    EXPECT_EQ(meldingen.boxes()[0].caption, "Fout");
}

TEST_F(EditDialogs, FreeTextValueAskedWithoutItsQuotes) {
    const auto dialoog = Open("");
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* invoer = qobject_cast<cTekstInvoerDlg*>(modal);
        ASSERT_NE(invoer, nullptr);
        saveScreenshot(*invoer, "delvo3_text_input");
        invoer->findChild<QPlainTextEdit*>()->setPlainText("it's");
        invoer->accept();
    });
    // The value in angle brackets makes VoegWaardeIn ask for a text instead of inserting it as it
    // stands. The quotes are added afterwards, and the one inside the text becomes a blank: it's
    // gives 'it s'.
    dialoog->VoegWaardeIn("NR", "<Alfanumeriek tussen ' en ' >");
    EXPECT_EQ(dialoog->GetTekst(), " NR='it s'");
}

TEST_F(EditDialogs, FindInfoInsertsTheChosenValue) {
    // The info file goes by the method's own name, m.rtf beside m.abm, and the method is read
    // again once it exists. The borehole was made with the previous method and is replaced too.
    map.write("m.rtf", kInfo);
    methode = test::LeesMethode(map.file("m.abm").string(), test::Boorbeschrijving());
    boring = std::make_unique<cBoring>("'B1'", methode.get());
    const auto dialoog = Open("X=1");
    const std::string voor = dialoog->GetTekst();
    dialoog->show();
    saveScreenshot(*dialoog, "delvo3_edit_header_data");
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* zoek = qobject_cast<cZoekKenmerkDlg*>(modal);
        ASSERT_NE(zoek, nullptr);
        zoek->OnZoeken();
        auto* lijst = static_cast<QTreeWidget*>(zoek->Control(IDC_ZOEK_LIJST));
        ASSERT_GT(lijst->topLevelItemCount(), 0);
        // The last row is an attribute without a value, so the code and the equals sign are
        // inserted and the value is left open.
        lijst->topLevelItem(lijst->topLevelItemCount() - 1)->setSelected(true);
        zoek->accept();
    });
    dialoog->OnZoekInfo();
    EXPECT_EQ(dialoog->GetTekst(), voor + " DAT=");
}

TEST_F(EditDialogs, FindAttributeShowsTheInfoFileAsText) {
    map.write("m.rtf", kInfo);
    methode = test::LeesMethode(map.file("m.abm").string(), test::Boorbeschrijving());
    const cKenmerkSet* laagSet =
        methode->FindKolomGroep("BESCHR")->GetKolomKenmerken()->GetLaagKenmerken();
    cZoekKenmerkDlg dialoog(methode.get(), laagSet);
    EXPECT_TRUE(dialoog.IsInfoGetoond());
    auto* info = static_cast<QTextEdit*>(dialoog.Control(IDC_ZOEK_INFO));
    const QString tekst = info->toPlainText();
    EXPECT_TRUE(tekst.contains("Kenmerkcode = GS"));
    EXPECT_TRUE(tekst.contains("Grondsoort van de laag"));
    EXPECT_FALSE(tekst.contains("0105"));
    EXPECT_TRUE(info->toHtml().contains("font-weight:700"));
    EXPECT_TRUE(info->toHtml().contains("font-style:italic"));
    // With code, name and description switched off, z still finds one row, the value Z of GS:
    // values are searched regardless, and case does not matter.
    static_cast<QLineEdit*>(dialoog.Control(IDC_ZOEK_TERM))->setText("z");
    static_cast<QCheckBox*>(dialoog.Control(IDC_ZOEK_CODE))->setChecked(false);
    static_cast<QCheckBox*>(dialoog.Control(IDC_ZOEK_NAAM))->setChecked(false);
    static_cast<QCheckBox*>(dialoog.Control(IDC_ZOEK_OMSCHRIJVING))->setChecked(false);
    dialoog.OnZoeken();
    auto* lijst = static_cast<QTreeWidget*>(dialoog.Control(IDC_ZOEK_LIJST));
    ASSERT_EQ(lijst->topLevelItemCount(), 1);
    EXPECT_FALSE(dialoog.Control(IDC_ZOEK_TOEVOEGEN)->isEnabled());
    lijst->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(dialoog.GetKenmerkCode(), "GS");
    EXPECT_EQ(dialoog.GetWaarde(), "Z");
    EXPECT_TRUE(dialoog.Control(IDC_ZOEK_TOEVOEGEN)->isEnabled());
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_find_attribute");
    dialoog.OnInfo();
    EXPECT_TRUE(info->isHidden());
    EXPECT_EQ(static_cast<QPushButton*>(dialoog.Control(IDC_ZOEK_INFO_KNOP))->text(), "Toon info");
}

TEST_F(EditDialogs, LinkedLayerChoiceOffersTheLinkedColumnsLayers) {
    cKolom* kolom = boring->FindKolomGroep("BESCHR")->GetKolom(1);
    // Number order and text order differ for these depths: as text, 12.25 comes before 2. Row 1,
    // counted from 0, is therefore 2 by depth and would be 12.25 by text.
    for (const char* diepte : {"1.5", "2", "12.25"}) {
        auto* laag = new cLaag(diepte, kolom->m_pDefinitie->GetLaagKenmerken(), kolom);
        laag->SetKopGegevens("GS=Z");
        kolom->AddLaag(laag);
    }
    cToevoegenLaagDlg dialoog;
    dialoog.m_pKolom = kolom;
    dialoog.SetVoorkeurRegel(1);
    ModalScript script;
    script.act([](QWidget* modal) {
        saveScreenshot(*modal, "delvo3_add_linked_layer");
        EXPECT_EQ(modal->windowTitle(), "Toevoegen laag");
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_EQ(dialoog.DoModal(), 1);
    // The preferred row counts in depth order.
    EXPECT_EQ(dialoog.m_sLaag, "2");
}

TEST_F(EditDialogs, FindAttributeWithoutInfoFileGreysTheButton) {
    // No m.rtf was written here, so the method has no info file to show.
    cZoekKenmerkDlg dialoog(methode.get(), methode.get());
    EXPECT_FALSE(dialoog.IsInfoGetoond());
    EXPECT_FALSE(dialoog.Control(IDC_ZOEK_INFO_KNOP)->isEnabled());
    EXPECT_TRUE(dialoog.Control(IDC_ZOEK_INFO)->isHidden());
}

} // namespace
} // namespace delvo3
