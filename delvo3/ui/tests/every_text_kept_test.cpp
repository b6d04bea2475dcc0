// Every Windows-1252 text comes back as it was, byte for byte, through every
// way a value enters or leaves: the files, the import, the header dialog's
// check and the windows; a letter beyond it is counted as one letter.
#include "delvo3/ui/qt_window_services.h"
#include "delvo3/ui/tests/typed_session.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <utility>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Windows-1252 texts whose bytes happen to spell UTF-8 (É’ is C9 92, the
// bytes of U+0252), in UTF-8.
const std::vector<std::string> kTeksten = {"REN\u00C9\u2019S BOOR", "Fu\u00DF\u2026",
                                           "2\u00D7\u00BD", "\u00C4\u00B0C", "CAF\u00C9\u2019S"};

class EveryTextKept : public TypedValues {
protected:
    static std::string Kop(CDelvoDlg& venster, const std::string& sleutel) {
        const cBoring* object = venster.GetCurrentFile()->FindBoring("'" + sleutel + "'");
        return object != nullptr ? object->GetKopGegevens() : "(geen " + sleutel + ")";
    }

    // A file of one object per text, written by the program with a stand-in
    // and the texts then put into the XML as another program would write them.
    std::string XmlMetTeksten(CDelvoDlg& venster, const std::vector<std::string>& teksten) {
        const std::string pad = NieuwBestand(venster, "teksten.xml");
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            Object(venster, "b" + std::to_string(i + 1), "BM='plek" + std::to_string(i + 1) + "'");
        }
        venster.OnFileSave();
        venster.OnFileClose();
        std::string xml = testsupport::TemporaryFolder::read(pad);
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const std::string plek = "plek" + std::to_string(i + 1);
            const auto op = xml.find(plek);
            EXPECT_NE(op, std::string::npos) << xml;
            if (op != std::string::npos) {
                xml.replace(op, plek.size(), teksten[i]);
            }
        }
        map.write("teksten.xml", xml);
        return pad;
    }

    void Open(CDelvoDlg& venster, const std::string& pad) {
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
        ASSERT_EQ(venster.GetOpenFileCount(), 1) << Samen(Meldingen());
    }

    // The objects' header texts, in the system's text, and as the window shows them.
    void VerwachtTeksten(CDelvoDlg& venster, const std::vector<std::string>& teksten,
                         const std::string& waar) {
        auto& lijst = *static_cast<QListWidget*>(venster.Control(IDC_OBJECT_LIST));
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const std::string sleutel = "B" + std::to_string(i + 1);
            EXPECT_NE(
                Kop(venster, sleutel).find("BM='" + platform::utf8ToWindows1252(teksten[i]) + "'"),
                std::string::npos)
                << waar << ": " << teksten[i] << " in " << Kop(venster, sleutel);
            lijst.setCurrentRow(static_cast<int>(i));
            EXPECT_NE(Kopteksten(venster)[0].find(teksten[i]), std::string::npos)
                << waar << ": " << teksten[i] << " on screen as " << Kopteksten(venster)[0];
        }
    }
};

TEST_F(EveryTextKept, TextsComeBackFromXmlDlvAndImportByteForByte) {
    auto venster = Start();
    const std::string pad = XmlMetTeksten(*venster, kTeksten);
    Open(*venster, pad);
    VerwachtTeksten(*venster, kTeksten, "xml read");

    // Saved after other work: the XML holds each text as it was.
    Object(*venster, "b9", "MA=1.5");
    venster->OnFileSave();
    const std::string xml = testsupport::TemporaryFolder::read(pad);
    for (const std::string& tekst : kTeksten) {
        EXPECT_NE(xml.find(">" + tekst + "<"), std::string::npos) << tekst << " in\n" << xml;
    }

    // Saved as text: nothing to name, and the texts come back from it.
    const std::string dlv = (map.path() / "als_tekst.dlv").string();
    diensten.m_Opslaan.push_back(dlv);
    venster->OnFileSaveAs();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    const std::string bytes = testsupport::TemporaryFolder::read(dlv);
    for (const std::string& tekst : kTeksten) {
        EXPECT_NE(bytes.find(platform::utf8ToWindows1252(tekst)), std::string::npos) << tekst;
    }
    venster->OnFileClose();
    // Opening it converts it to XML, and says how many boreholes it read.
    diensten.m_Meldingen.script(platform::AnswerOk);
    Open(*venster, dlv);
    ASSERT_FALSE(diensten.m_Meldingen.boxes().empty());
    EXPECT_NE(diensten.m_Meldingen.boxes().back().text.find("boringen gelezen"), std::string::npos);
    VerwachtTeksten(*venster, kTeksten, "dlv read");
    venster->OnFileClose();

    // Imported from a UTF-8 CSV file into the XML file.
    Open(*venster, pad);
    std::string csv = "BNR;BM\r\n";
    std::vector<std::string> omgekeerd(kTeksten.rbegin(), kTeksten.rend());
    for (std::size_t i = 0; i < omgekeerd.size(); ++i) {
        csv += "B" + std::to_string(i + 1) + ";" + omgekeerd[i] + "\r\n";
    }
    diensten.m_Openen.push_back({map.write("teksten.csv", csv).string()});
    ModalScript script;
    script.answer(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnImportHeaderData();
    VerwachtTeksten(*venster, omgekeerd, "csv import");
    Heropen(*venster, pad);
    VerwachtTeksten(*venster, omgekeerd, "xml after import");
}

// What the user types comes back as typed: the check leaves it, OK stores it.
TEST_F(EveryTextKept, TypedTextsPassTheCheckAndAreStored) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "getypt.xml");
    Object(*venster, "b1", "MA=1");
    for (const std::string& tekst : kTeksten) {
        const QString getypt = QString::fromUtf8("BM='" + tekst + "'");
        ModalScript script;
        script.act([&](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            auto* vak = static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST));
            vak->setPlainText(getypt);
            static_cast<QPushButton*>(dialoog->Control(IDC_KOP_CONTROLEER))->click();
            EXPECT_EQ(vak->toPlainText().trimmed().toStdString(), getypt.toStdString());
            EXPECT_TRUE(dialoog->Sluit(1));
        });
        venster->OnEditHeaderData();
        EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
        EXPECT_NE(Kop(*venster, "B1").find("BM='" + platform::utf8ToWindows1252(tekst) + "'"),
                  std::string::npos)
            << Kop(*venster, "B1");
        Heropen(*venster, pad);
        EXPECT_NE(testsupport::TemporaryFolder::read(pad).find(">" + tekst + "<"),
                  std::string::npos)
            << tekst;
    }
}

// The limit of a free text counts letters: a letter beyond Windows-1252 is
// one, and the dialog, Testen and OK give one verdict.
TEST_F(EveryTextKept, TheLengthOfAFreeTextIsCountedInLetters) {
    auto venster = Start();
    const std::string naam = "Ren\u00E9 Visser \u0141\u00F3d\u017A \u03B1 \u0159 \U0001F600 "
                             "\u6F22\u5B57"; // 25 letters
    const std::string pad = XmlMetTeksten(*venster, {naam});
    Open(*venster, pad);
    ASSERT_NE(platform::windows1252ToUtf8(Kop(*venster, "B1")).find("BM='" + naam + "'"),
              std::string::npos)
        << platform::windows1252ToUtf8(Kop(*venster, "B1"));
    std::vector<std::string> meldingen;
    ModalScript script;
    script.act([&](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->SetTekst(dialoog->GetTekst() + " MA=2");
        static_cast<QPushButton*>(dialoog->Control(IDC_KOP_CONTROLEER))->click();
        meldingen = dialoog->GetMeldingen();
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    EXPECT_EQ(Samen(meldingen).find("Maximale lengte"), std::string::npos) << Samen(meldingen);
    venster->OnTestFile();
    EXPECT_EQ(Samen(diensten.m_Overzichten).find("Maximale lengte"), std::string::npos)
        << Samen(diensten.m_Overzichten);
    EXPECT_EQ(Samen(Meldingen()).find("Maximale lengte"), std::string::npos) << Samen(Meldingen());
    Heropen(*venster, pad);
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find(naam), std::string::npos);
}

// The check as one types gives the verdict of Controleer and OK for a text
// holding letters beyond Windows-1252, and leaves what is typed where it was
// typed.
TEST_F(EveryTextKept, TheCheckAsOneTypesCountsLettersAsOkDoes) {
    auto venster = Start();
    venster->GetInstellingen()->m_bDirecteControle = true;
    const std::string naam = "Ren\u00E9 Visser \u0141\u00F3d\u017A \u03B1 \u0159 \U0001F600 "
                             "\u6F22\u5B57"; // 25 letters, the limit 30
    const std::string pad = XmlMetTeksten(*venster, {naam});
    Open(*venster, pad);
    // Typed before the closing quote, the blank checks 28 letters, then 32.
    for (const auto& [getypt, teLang] : {std::pair{"AB C", false}, std::pair{"ABCDEF G", true}}) {
        std::vector<std::string> alsGetypt;
        std::vector<std::string> gecontroleerd;
        ModalScript script;
        script.act([&, getypt = getypt](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            EXPECT_EQ(Samen(dialoog->GetMeldingen()).find("Maximale lengte"), std::string::npos);
            auto* vak = static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST));
            const QString voor = QString::fromUtf8("BM='" + naam);
            const QString tekst = vak->toPlainText();
            ASSERT_TRUE(tekst.contains(voor + "'")) << tekst.toStdString();
            QTextCursor cursor = vak->textCursor();
            cursor.setPosition(static_cast<int>(tekst.indexOf(voor) + voor.size()));
            vak->setTextCursor(cursor);
            for (const QChar teken : QString(getypt)) {
                vak->insertPlainText(teken);
            }
            alsGetypt = dialoog->GetMeldingen();
            EXPECT_TRUE(vak->toPlainText().contains(voor + getypt + "'"))
                << vak->toPlainText().toStdString();
            static_cast<QPushButton*>(dialoog->Control(IDC_KOP_CONTROLEER))->click();
            gecontroleerd = dialoog->GetMeldingen();
            EXPECT_TRUE(dialoog->Annuleer());
        });
        diensten.m_Meldingen.script(platform::AnswerYes);
        venster->OnEditHeaderData();
        EXPECT_EQ(Samen(alsGetypt).find("Maximale lengte") != std::string::npos, teLang)
            << getypt << ":\n"
            << Samen(alsGetypt);
        EXPECT_EQ(Samen(gecontroleerd).find("Maximale lengte") != std::string::npos, teLang)
            << getypt << ":\n"
            << Samen(gecontroleerd);
    }

    // A letter the file did not hold is named as OK names it when refusing it.
    std::vector<std::string> alsGetypt;
    ModalScript script;
    script.act([&](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        auto* vak = static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST));
        vak->moveCursor(QTextCursor::End);
        for (const QChar teken : QString::fromUtf8(" \u0142 ")) {
            vak->insertPlainText(teken);
        }
        alsGetypt = dialoog->GetMeldingen();
        static_cast<QPushButton*>(dialoog->Control(IDC_KOP_CONTROLEER))->click();
        EXPECT_TRUE(dialoog->Annuleer());
    });
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerYes);
    venster->OnEditHeaderData();
    ASSERT_EQ(alsGetypt.size(), 1u) << Samen(alsGetypt);
    EXPECT_EQ(platform::windows1252ToUtf8(alsGetypt[0]),
              "De tekst bevat tekens die Delvo niet kan bewaren (alleen Windows-1252): "
              "\u0142 (U+0142).");
    // Controleer's refusal, then the question on leaving.
    const auto& dozen = diensten.m_Meldingen.boxes();
    ASSERT_GE(dozen.size(), 2u);
    EXPECT_EQ(dozen[dozen.size() - 2].text.find(alsGetypt[0]), 0u) << dozen[dozen.size() - 2].text;
}

// The open dialog gives a chosen name as the save dialog does: a file with a
// backslash in its name opens.
TEST_F(EveryTextKept, TheOpenDialogOpensANameWithABackslash) {
    auto venster = Start();
    const std::string eerst = NieuwBestand(*venster, "bron.xml");
    Object(*venster, "b1", "BM='Jan'");
    venster->OnFileSave();
    venster->OnFileClose();
    const fs::path bestand = map.path() / "c\\d.xml";
    fs::copy_file(eerst, bestand);

    QtWindowServices echt;
    echt.SetVenster(venster.get());
    ModalScript script;
    script.act([&](QWidget* modal) {
        auto* dialoog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->selectFile(QString::fromStdString(bestand.string()));
        static_cast<QDialog*>(dialoog)->accept();
    });
    const std::vector<std::string> gekozen =
        echt.kiesOpenen("Openen", "XML (*.xml)|*.xml||", map.path().string());
    ASSERT_EQ(gekozen.size(), 1u);
    EXPECT_EQ(platform::toNativePath(gekozen.front()), bestand);
    Open(*venster, gekozen.front());
    EXPECT_NE(Kop(*venster, "B1").find("BM='Jan'"), std::string::npos);
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
}

} // namespace
} // namespace delvo3
