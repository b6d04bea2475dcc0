// A date or time that no calendar has is refused wherever it comes in, with
// one verdict: the import, the header window's check and OK, and the test of
// the file.
#include "delvo3/model/program_title.h"
#include "delvo3/ui/tests/typed_session.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Drives one table of impossible dates and times through the CSV import, the header data dialog
// and the test of the file, and looks for the same reason text each time. A row holds the value as
// entered and as written back, so a test can feed the one and search for the other. The refusal
// tests compare snapshots of the header data from before and after, in memory and again once the
// file is reopened. Two further tests cover an accepted value with a blank in it and the selection
// in the header box.
struct Onmogelijk {
    const char* code;
    const char* getypt;     // as typed or imported
    const char* geschreven; // in the written form
    const char* reden;      // what the check says of it
};

// The reason is searched for as a part of the message, so it may be just its first word. The
// import test puts DAT rows in the DAT column and every other code in the STRT column, so a row
// with a third code needs a column of its own there.
const std::vector<Onmogelijk> kOnmogelijk{
    {"STRT", "20-03-2026 25:61", "20/03/2026-25:61", "Tijdwaarde"},
    {"DAT", "31.02.2026", "31/02/2026", "Datumwaarde is niet correct"},
    {"STRT", "2026-02-30 10:00", "30/02/2026-10:00", "Datumwaarde is niet correct"},
    {"STRT", "2026-03-01 24:00", "01/03/2026-24:00", "Tijdwaarde uur moet kleiner zijn dan 24"},
};

class ImpossibleValues : public TypedValues {
protected:
    // The objects' header data, in the file's order.
    static std::vector<std::string> Koppen(const cBestand& bestand) {
        std::vector<std::string> koppen;
        for (int b = 1; b <= bestand.m_Kinderen.GetCount(); ++b) {
            // Kept as copies of the text, so a snapshot can still be compared after the objects
            // change or the file is reopened.
            koppen.push_back(bestand.m_Kinderen.GetAt(b)->GetKopGegevens());
        }
        return koppen;
    }

    // A function that returns a value cannot use ASSERT, so a window of another type is reported
    // here and comes back as null; the caller has to stop on that itself.
    static cEditKopGegevensDlg* Dialoog(QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        EXPECT_NE(dialoog, nullptr);
        return dialoog;
    }

    static void KlikControleer(cEditKopGegevensDlg& dialoog) {
        static_cast<QPushButton*>(dialoog.Control(IDC_KOP_CONTROLEER))->click();
    }
};

TEST_F(ImpossibleValues, ImportRefusesTheRowQuotingValueAndLine) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "import.xml");
    std::string csv = "BNR;DAT;STRT\r\n";
    for (std::size_t i = 0; i < kOnmogelijk.size(); ++i) {
        const std::string sleutel = "b38e000" + std::to_string(i + 1);
        Object(*venster, sleutel, "OD=3");
        const bool datum = std::string(kOnmogelijk[i].code) == "DAT";
        // One of the two value fields stays empty: the first row becomes b38e0001;;20-03-2026
        // 25:61 and the second b38e0002;31.02.2026; with nothing after the last separator.
        csv += sleutel + ";" + (datum ? kOnmogelijk[i].getypt : "") + ";" +
               (datum ? "" : kOnmogelijk[i].getypt) + "\r\n";
    }
    Heropen(*venster, pad);
    // Taken after reopening, so the import is measured against what the file gives back, not
    // against the text as it was typed.
    const std::vector<std::string> voor = Koppen(*venster->GetCurrentFile());
    diensten.m_Openen.push_back({map.write("onmogelijk.csv", csv).string()});
    ModalScript script;
    script.answer(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnImportHeaderData();
    const std::string melding = Meldingen().back();
    for (std::size_t i = 0; i < kOnmogelijk.size(); ++i) {
        const Onmogelijk& geval = kOnmogelijk[i];
        const std::string regel = "Regel " + std::to_string(i + 2) + ", 'b38e000" +
                                  std::to_string(i + 1) + "': " + geval.code + "=\"" +
                                  geval.getypt + "\": " + geval.reden;
        EXPECT_NE(melding.find(regel), std::string::npos) << regel << "\n" << melding;
    }
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()), voor);
    Heropen(*venster, pad);
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()), voor);
}

TEST_F(ImpossibleValues, CheckAndOkRefuseWithTheRealReasonAndStoreNothing) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "venster.xml");
    Object(*venster, "b38e0001", "OD=3");
    Heropen(*venster, pad);
    const std::vector<std::string> voor = Koppen(*venster->GetCurrentFile());
    for (const Onmogelijk& geval : kOnmogelijk) {
        const std::string getypt = std::string(geval.code) + "=" + geval.getypt;
        // The list of boxes keeps growing over the rows, so each round notes where its own begin:
        // 0 for the first row, 2 for the second, 4 for the third.
        const std::size_t dozen = diensten.m_Meldingen.boxes().size();
        ModalScript script;
        script.act([&](QWidget* modal) {
            cEditKopGegevensDlg* dialoog = Dialoog(modal);
            // A fatal assertion leaves only this lambda; the test method itself runs on after it.
            ASSERT_NE(dialoog, nullptr);
            dialoog->SetTekst("OD=3 " + getypt);
            KlikControleer(*dialoog);
            EXPECT_NE(Samen(dialoog->GetMeldingen()).find(geval.reden), std::string::npos)
                << getypt << "\n"
                << Samen(dialoog->GetMeldingen());
            // The refused OK leaves the dialog open, so it has to be cancelled before
            // OnEditHeaderData can return.
            EXPECT_FALSE(dialoog->Sluit(1)) << getypt;
            EXPECT_TRUE(dialoog->Annuleer());
        });
        diensten.m_Meldingen.script(platform::AnswerOk);
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnEditHeaderData();
        const auto& boxes = diensten.m_Meldingen.boxes();
        // Fatal, because the loop below would pass without looking at anything if no box had been
        // added.
        ASSERT_EQ(boxes.size(), dozen + 2) << getypt;
        for (std::size_t b = dozen; b < boxes.size(); ++b) {
            EXPECT_EQ(boxes[b].caption, std::string(ProgramTitle)) << getypt;
            EXPECT_NE(boxes[b].text.find(geval.reden), std::string::npos) << boxes[b].text;
            // The value as the check put it, with its date and its time.
            EXPECT_NE(boxes[b].text.find(std::string(geval.code) + "=" + geval.geschreven),
                      std::string::npos)
                << boxes[b].text;
        }
        EXPECT_EQ(Koppen(*venster->GetCurrentFile()), voor) << getypt;
    }
    Heropen(*venster, pad);
    EXPECT_EQ(Koppen(*venster->GetCurrentFile()), voor);
}

// The time typed after the date with a blank, as the import takes it, is
// part of the value.
TEST_F(ImpossibleValues, DateAndTimeWithABlankBetweenIsOneValue) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "blank.xml");
    Object(*venster, "b38e0001", "OD=3");
    ModalScript script;
    script.act([&](QWidget* modal) {
        cEditKopGegevensDlg* dialoog = Dialoog(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->SetTekst("OD=3 STRT=15.03.2026 08:30");
        KlikControleer(*dialoog);
        EXPECT_NE(
            Samen(dialoog->GetMeldingen()).find("Gegevens voldoen aan de beschrijvingsmethode."),
            std::string::npos)
            << Samen(dialoog->GetMeldingen());
        // The check rewrites the text in the box: 15.03.2026 08:30 becomes 15/03/2026-08:30, with
        // a dash where the blank was. A time cut off at the blank would be missing here.
        EXPECT_NE(dialoog->GetTekst().find("STRT=15/03/2026-08:30"), std::string::npos)
            << dialoog->GetTekst();
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    Heropen(*venster, pad);
    const std::string kop = venster->GetCurrentObject()->GetKopGegevens();
    EXPECT_NE(kop.find("STRT=15/03/2026-08:30"), std::string::npos) << kop;
}

// A value that came in before the checks knew better (an older file) is
// reported by the test of the file.
TEST_F(ImpossibleValues, TestOfTheFileReportsWhatTheCheckRefuses) {
    auto venster = Start();
    NieuwBestand(*venster, "test.xml");
    Object(*venster, "b38e0001", "OD=3");
    for (const Onmogelijk& geval : kOnmogelijk) {
        const std::string opgeslagen = std::string(geval.code) + "=" + geval.geschreven;
        // Set on the object directly, because the dialog and the import would both refuse the
        // value.
        venster->GetCurrentObject()->SetKopGegevens("OD=3 " + opgeslagen);
        // Emptied each round, so that the count of 1 and index 0 below belong to this row's
        // report.
        diensten.m_Overzichten.clear();
        venster->OnTestFile();
        ASSERT_EQ(diensten.m_Overzichten.size(), 1U) << opgeslagen << "\n" << Samen(Meldingen());
        EXPECT_NE(diensten.m_Overzichten[0].find(geval.reden), std::string::npos)
            << opgeslagen << "\n"
            << diensten.m_Overzichten[0];
    }
}

// What a message names is highlighted in the header box exactly: the value
// the check selects, and the token of a message double-clicked, also after
// the record put the tokens in its own order.
TEST_F(ImpossibleValues, HeaderBoxHighlightsExactlyWhatTheMessageNames) {
    auto venster = Start();
    NieuwBestand(*venster, "kader.xml");
    Object(*venster, "b38e0001", "OD=3");
    ModalScript script;
    script.act([&](QWidget* modal) {
        cEditKopGegevensDlg* dialoog = Dialoog(modal);
        ASSERT_NE(dialoog, nullptr);
        dialoog->m_bAutoSelect = true;
        ASSERT_TRUE(dialoog->Init());
        // Reads the selection anew at each call. It holds the dialog's pointer, so it may be used
        // only while the dialog exists.
        const auto gekozen = [dialoog] {
            return static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST))
                ->textCursor()
                .selectedText()
                .toStdString();
        };
        // The second text has its date without separators and between two other tokens, so the
        // place to select has to be found in the rewritten text, not in the typed one.
        for (const char* getypt : {"DAT=31.02.2026", "OD=3 DAT=31022026 XCO=12"}) {
            dialoog->SetTekst(getypt);
            dialoog->Controleer();
            // The check selects the value alone; the double-click below selects the code along
            // with it.
            EXPECT_EQ(gekozen(), "31/02/2026") << getypt << " -> " << dialoog->GetTekst();
            const std::vector<std::string> meldingen = dialoog->GetMeldingen();
            ASSERT_FALSE(meldingen.empty()) << getypt;
            for (int rij = 0; rij < static_cast<int>(meldingen.size()); ++rij) {
                dialoog->OnDubbelklikMelding(rij);
                EXPECT_EQ(gekozen(), "DAT=31/02/2026") << meldingen[static_cast<std::size_t>(rij)];
            }
        }
        EXPECT_TRUE(dialoog->Annuleer());
    });
    venster->OnEditHeaderData();
}

} // namespace
} // namespace delvo3
