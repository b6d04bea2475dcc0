/*
 * Runs the import of borehole header data from semicolon-separated files through the main dialog's
 * command. A test queues the file to choose, scripts what happens in the modal import dialog and
 * queues the message answers, all before the command starts, because the command does not return
 * until its dialogs are closed. The header text of borehole B1 before and after shows whether
 * values were taken over.
 */
#include "delvo3/ui/header_data_import_dialog.h"
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;
using platform::ui::testing::ModalScript;

class HeaderDataImportCommand : public MainDialog {
protected:
    std::unique_ptr<CDelvoDlg> MetBestand() {
        auto venster = Start();
        NieuwBestand(*venster, "b.xml");
        VulBestand(*venster->GetCurrentFile());
        venster->UpdateMenuForSelection();
        // Lets the delay for the work copy pass, so that one planned while filling is out of the
        // way and a plan seen later comes from the import.
        diensten.m_Klok.advance(kUitstelWerkbestand);
        return venster;
    }

    static std::string Kop(const CDelvoDlg& venster) {
        // The key includes the single quotes. The result is not checked for null, so the current
        // file must hold borehole B1.
        return venster.GetCurrentFile()->FindBoring("'B1'")->GetKopGegevens();
    }
};

TEST_F(HeaderDataImportCommand, ImportsQuotedValuesAndReportsUnknownKeys) {
    auto venster = MetBestand();
    // No object selected: the file's method still checks the columns.
    static_cast<QListWidget*>(venster->Control(IDC_OBJECT_LIST))->setCurrentRow(-1);
    // Covers lower-case column codes, a quoted decimal comma and a quoted value containing the
    // separator. Row B1 gives MA=2,5 and BM='hand; boor'; B9 is not in the file and must be named
    // in the message.
    diensten.m_Openen.push_back(
        {map.write("kop.csv", "bnr;ma;BM\r\nB1;\"2,5\";\"hand; boor\"\r\nB9;3;\r\n").string()});
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* overzicht = qobject_cast<cKopgegevensImportDlg*>(modal);
        // The cast gives null if another dialog appears. The assertion then leaves this lambda
        // alone, not the test.
        ASSERT_NE(overzicht, nullptr);
        EXPECT_EQ(overzicht->Bestand()->count(), 1);
        EXPECT_EQ(overzicht->Import()->count(), 2);
        saveScreenshot(*overzicht, "delvo3_header_data_import");
        overzicht->accept();
    });
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnImportHeaderData();
    const std::string kop = Kop(*venster);
    EXPECT_NE(kop.find("MA=2,5"), std::string::npos) << kop;
    // The imported value has to replace the old one, not stand beside it.
    EXPECT_EQ(kop.find("MA=1.25"), std::string::npos) << kop;
    EXPECT_NE(kop.find("BM='hand; boor'"), std::string::npos) << kop;
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_NE(diensten.m_Meldingen.boxes()[0].text.find("'B9'"), std::string::npos);
    EXPECT_TRUE(venster->GetCurrentFile()->IsWerkbestandGepland());
}

TEST_F(HeaderDataImportCommand, WrongHeaderRowChangesNothing) {
    auto venster = MetBestand();
    const std::string voor = Kop(*venster);
    // Cleared because filling the file may have set it; otherwise the last check would say nothing
    // about the import.
    venster->GetCurrentFile()->m_bGewijzigd = false;
    diensten.m_Openen.push_back({map.write("mis.csv", "MA;BM\n1;x\n").string()});
    diensten.m_Openen.push_back({map.write("fout.csv", "BNR;MA;QQ\nB1;1;x\n").string()});
    diensten.m_Openen.push_back({map.write("open.csv", "BNR;MA\nB1;\"1\n").string()});
    ModalScript script;
    // Three runs share one scripted dialog and two box answers. The missing BNR and the unknown QQ
    // each end in a box, which leaves the dialog for the file with the unclosed quote, where it is
    // rejected.
    script.act([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    for (int n = 0; n < 2; ++n) {
        diensten.m_Meldingen.script(platform::AnswerOk);
    }
    for (int n = 0; n < 3; ++n) {
        venster->OnImportHeaderData();
    }
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].text,
              "Sleutel kenmerk 'BNR' ontbreekt in import bestand.");
    EXPECT_EQ(diensten.m_Meldingen.boxes()[1].text, "Ongeldige kenmerkcodes aangetroffen:\n'QQ'");
    EXPECT_EQ(Kop(*venster), voor);
    EXPECT_FALSE(venster->GetCurrentFile()->m_bGewijzigd);
}

// XML keeps no control characters: a value holding them is named, nothing
// is imported, and what the file holds after saving is what was shown.
TEST_F(HeaderDataImportCommand, ControlCharactersAreNamedAndNothingIsImported) {
    CDelvoDlg venster(iniPad, diensten);
    AlsProgramma(venster, [&] {
        const std::string pad = NieuwBestand(venster, "b.xml");
        VulBestand(*venster.GetCurrentFile());
        venster.UpdateMenuForSelection();
        const std::string voor = Kop(venster);
        // The literal is split because a hex escape takes in every hex digit that follows: "\x01b"
        // would be read as one character, not as 01 and the letter b.
        diensten.m_Openen.push_back({map.write("stuur.csv", "BNR;OPM;MA\r\nB1;a\x01"
                                                            "b\x1f"
                                                            "c;2\r\n")
                                         .string()});
        ModalScript script;
        script.act([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster.OnImportHeaderData();
        ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
        const std::string tekst = diensten.m_Meldingen.boxes()[0].text;
        EXPECT_NE(tekst.find("niets ge\xEFmporteerd"), std::string::npos) << tekst;
        // The bytes 01 and 1F appear as two hex digits in angle brackets, so the user can see
        // where they stand.
        EXPECT_NE(tekst.find("a<01>b<1F>c"), std::string::npos) << tekst;
        EXPECT_NE(tekst.find("OPM"), std::string::npos) << tekst;
        // MA=2 in the same row is valid, yet it must not be imported either.
        EXPECT_EQ(Kop(venster), voor);
        // Taken after the refused import, to be compared with the file once it is saved, closed
        // and read back.
        const auto getoond = Inhoud(*venster.GetCurrentFile());
        venster.OnFileSave();
        venster.OnFileClose();
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
        ASSERT_EQ(venster.GetOpenFileCount(), 1);
        EXPECT_EQ(Inhoud(*venster.GetCurrentFile()), getoond);
    });
}

} // namespace
} // namespace delvo3
