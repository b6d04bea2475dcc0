// What the file cannot keep is refused where it is typed or imported; what it
// can keep survives saving and reopening, whatever the buttons, the date form,
// the letters or the file's name.
#include "delvo3/ui/tests/typed_session.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Works through the main dialog as a user would, typing, importing, saving and reopening, and then
// compares header data, messages and the XML on disk. Answers for file dialogs, modal windows and
// message boxes are queued before the command that asks for them. Accepted values have to come
// back after reopening in the written form. For refused ones the tests look for the message and
// check that the object, and where it was saved first the file's bytes, stayed the same.
class KeptOrRefused : public TypedValues {
protected:
    // Imports the CSV file's bytes, through the overview when the file can
    // be read, and answers the message that ends the import.
    void Importeer(CDelvoDlg& venster, const std::string& naam, const std::string& bytes,
                   bool gelezen = true) {
        diensten.m_Openen.push_back({map.write(naam, bytes).string()});
        ModalScript script;
        // A file refused while it is being read never gets to the overview, so there is no window
        // to answer; only the closing message remains.
        if (gelezen) {
            script.answer(platform::AnswerOk);
        }
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster.OnImportHeaderData();
    }

    static std::string Kop(CDelvoDlg& venster, const std::string& sleutel) {
        // The lookup needs the key as stored, in quotes and capitals: an object typed as b38e0001
        // is found as 'B38E0001'. A missing one gives a text in brackets, which fails the caller's
        // search and shows the reason in its output.
        const cBoring* object = venster.GetCurrentFile()->FindBoring("'" + sleutel + "'");
        return object != nullptr ? object->GetKopGegevens() : "(geen " + sleutel + ")";
    }

    // The last message as the user reads it.
    std::string LaatsteMelding() const {
        // The boxes hold Windows-1252 text and the literals in these tests are UTF-8, so it is
        // converted before comparing. Without any message the answer is empty, as back() may not
        // be called on an empty list.
        return Meldingen().empty() ? std::string()
                                   : platform::windows1252ToUtf8(Meldingen().back());
    }
};

TEST_F(KeptOrRefused, FixedGroupColumnAndEmptyFileOfferNoDeleteButton) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "knoppen.xml");
    // A new file has no object to delete or edit.
    EXPECT_FALSE(venster->Control(IDC_OBJECT_DELETE)->isEnabled());
    EXPECT_FALSE(venster->Control(IDC_OBJECT_EDIT)->isEnabled());
    EXPECT_FALSE(venster->Command(ID_OBJECT_DELETE)->isEnabled());
    EXPECT_TRUE(venster->Control(IDC_OBJECT_ADD)->isEnabled());

    Object(*venster, "b38e0001", "OD=5");
    KiesKolom(*venster, "Lithostratigrafie");
    Laag(*venster, "2", "FORM=BX");
    Heropen(*venster, pad);
    // The file opens on its first column, the fixed group's.
    ASSERT_EQ(venster->GetCurrentColumnGroup()->GetSleutel(), "Lithostratigrafie");
    auto* filterWeg = static_cast<QPushButton*>(venster->Control(IDC_COLUMN_DELETE));
    EXPECT_FALSE(filterWeg->isEnabled());
    EXPECT_FALSE(venster->Command(ID_COLUMN_DELETE)->isEnabled());
    // Qt ignores click() on a disabled button, so this shows only that the button is dead; the
    // call after it reaches the command without the button.
    filterWeg->click();
    // Nor does the command itself ask to remove it.
    venster->OnRemoveColumn();
    Heropen(*venster, pad);
    KiesKolom(*venster, "Lithostratigrafie");
    // The layer made at depth 2 is still there after reopening, so neither the click nor the
    // command took the column away.
    EXPECT_EQ(Lagen(*venster), std::vector<std::string>{"2"});
    EXPECT_TRUE(venster->Control(IDC_OBJECT_DELETE)->isEnabled());
}

TEST_F(KeptOrRefused, IsoDatesTypedAndImportedAreKept) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "iso.xml");
    // Covers the ISO form in three places: a date, a date with its time after a dash, and below a
    // date in a column's header.
    Object(*venster, "b38e0001", "DAT=2026-03-15 STRT=2026-03-15-08:30");
    Kolom(*venster, "Lithologie", "veld", "BSD=2026-03-15");
    Heropen(*venster, pad);
    const std::string xml = testsupport::TemporaryFolder::read(pad);
    // The XML stores the parts as plain numbers, so March is 3 here, while the header data read
    // back pads it to 03.
    EXPECT_NE(xml.find(R"(drillDate Day="15" Month="3" Year="2026")"), std::string::npos) << xml;
    const std::string kop = Kop(*venster, "B38E0001");
    EXPECT_NE(kop.find("DAT=15/03/2026"), std::string::npos) << kop;
    EXPECT_NE(kop.find("STRT=15/03/2026-08:30"), std::string::npos) << kop;
    KiesKolom(*venster, "Lithologie", "VELD");
    EXPECT_NE(venster->GetCurrentColumn()->GetKopGegevens().find("BSD=15/03/2026"),
              std::string::npos)
        << venster->GetCurrentColumn()->GetKopGegevens();

    // A different day from the one already held, so the old value cannot satisfy the search.
    Importeer(*venster, "iso.csv", "BNR;DAT\r\nB38E0001;2026-04-16\r\n");
    EXPECT_NE(Kop(*venster, "B38E0001").find("DAT=16/04/2026"), std::string::npos)
        << Kop(*venster, "B38E0001");
    Heropen(*venster, pad);
    EXPECT_NE(Kop(*venster, "B38E0001").find("DAT=16/04/2026"), std::string::npos)
        << Kop(*venster, "B38E0001");
}

TEST_F(KeptOrRefused, DottedDatesAreReadLikeTheOtherForms) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "punt.xml");
    std::vector<std::string> meldingen;
    ModalScript script;
    // 1.2.2020 has one digit for day and month; it must be read day first and padded, giving
    // 01/02/2020.
    script.act(Typ("b38e0001")).act(Vul("OD=5 DAT=15.03.2026 STRT=1.2.2020-08:30", &meldingen));
    venster->OnAddObject();
    EXPECT_EQ(Samen(meldingen).find("Datumwaarde"), std::string::npos) << Samen(meldingen);
    EXPECT_TRUE(Meldingen().empty()) << Samen(Meldingen());
    Heropen(*venster, pad);
    EXPECT_NE(
        testsupport::TemporaryFolder::read(pad).find(R"(drillDate Day="15" Month="3" Year="2026")"),
        std::string::npos);
    const std::string kop = Kop(*venster, "B38E0001");
    EXPECT_NE(kop.find("DAT=15/03/2026"), std::string::npos) << kop;
    EXPECT_NE(kop.find("STRT=01/02/2020-08:30"), std::string::npos) << kop;
}

// Another program's file may hold a date in part; saving it after work on
// another object writes it back as it was read.
TEST_F(KeptOrRefused, DatesTheFileHoldsInPartAreWrittenBackAsRead) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "deel.xml");
    Object(*venster, "b38e0001", "OD=5 DAT=01/01/2004 STRT=01/01/2003-07:00");
    Kolom(*venster, "Lithologie", "veld", "BSD=01/01/2004");
    Object(*venster, "b38e0002", "OD=5 XCO=155000");
    venster->OnFileSave();
    venster->OnFileClose();
    // Read after closing, because the file is now edited on disk and opened again as if another
    // program had written it.
    std::string xml = testsupport::TemporaryFolder::read(pad);
    // Each pair gives a whole date as saved and the part to leave of it: the 2004 dates keep only
    // the year, the 2003 start keeps year and hour.
    for (const auto& [heel, deel] :
         {std::pair<std::string, std::string>{R"(Day="1" Month="1" Year="2004")", R"(Year="2004")"},
          {R"(Day="1" Month="1" Year="2003" Hour="7" Minute="0")", R"(Year="2003" Hour="7")"}}) {
        // Ends by itself, since the shortened text no longer contains the whole one; every
        // occurrence is replaced, in objects and columns alike.
        for (auto plek = xml.find(heel); plek != std::string::npos; plek = xml.find(heel)) {
            xml.replace(plek, heel.size(), deel);
        }
    }
    // Makes sure the shortening took effect; with whole dates still in the file the rest would
    // prove nothing about partial ones.
    ASSERT_NE(xml.find(R"(<drillDate Year="2004"/>)"), std::string::npos) << xml;
    ASSERT_NE(xml.find(R"(<descrDate Year="2004"/>)"), std::string::npos) << xml;
    ASSERT_NE(xml.find(R"(<start Year="2003" Hour="7"/>)"), std::string::npos) << xml;
    map.write("deel.xml", xml);
    diensten.m_Openen.push_back({pad});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);

    // Changes the other object only, so the save has work to do while the partial dates of the
    // first object are left alone.
    Importeer(*venster, "xco.csv", "BNR;XCO\r\nB38E0002;155001\r\n");
    venster->OnFileSave();
    std::string verwacht = xml;
    // One coordinate is the only difference allowed, so the whole file can be compared as text.
    verwacht.replace(verwacht.find("155000"), 6, "155001");
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), verwacht);

    // A date the user changes is written whole.
    static_cast<QListWidget*>(venster->Control(IDC_OBJECT_LIST))->setCurrentRow(0);
    ASSERT_EQ(venster->GetCurrentObject()->GetSleutel(), "'B38E0001'");
    ModalScript script;
    // DAT moves from 1 to 2 January, while STRT is given in its filled-out form without a change.
    // The first must be saved whole and the second must keep just its year and hour.
    script.act(Vul("OD=5 DAT=02/01/2004 STRT=01/01/2003-07:00"));
    venster->OnEditHeaderData();
    venster->OnFileSave();
    const std::string bewaard = testsupport::TemporaryFolder::read(pad);
    EXPECT_NE(bewaard.find(R"(<drillDate Day="2" Month="1" Year="2004"/>)"), std::string::npos)
        << bewaard;
    EXPECT_NE(bewaard.find(R"(<start Year="2003" Hour="7"/>)"), std::string::npos) << bewaard;
}

TEST_F(KeptOrRefused, ValueTheFileCannotHoldIsRefusedAndNothingChanges) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "weigeren.xml");
    Object(*venster, "b38e0001", "DAT=14/12/2026");
    venster->OnFileSave();
    // Saved beforehand, so that the last comparison can show the file's bytes unchanged after the
    // refusals and another save.
    const std::string xml = testsupport::TemporaryFolder::read(pad);
    // Too short to be checked as a date, yet no date the file can take apart.
    for (const char* getypt : {"DAT=1503", "DAT=15/03/26", "STRT=15/03/2026-8"}) {
        ModalScript script;
        script.act([getypt](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            dialoog->SetTekst(getypt);
            // OK is refused and the dialog stays open; cancelling it ends the modal call, and the
            // object keeps 14/12/2026.
            EXPECT_FALSE(dialoog->Sluit(1)) << getypt;
            EXPECT_TRUE(dialoog->Annuleer());
        });
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnEditHeaderData();
        EXPECT_NE(LaatsteMelding().find("kan niet in het bestand bewaard worden"),
                  std::string::npos)
            << getypt << ": " << LaatsteMelding();
    }
    EXPECT_NE(Kop(*venster, "B38E0001").find("DAT=14/12/2026"), std::string::npos);

    Importeer(*venster, "datum.csv", "BNR;DAT\r\nB38E0001;gisteren\r\n");
    EXPECT_NE(LaatsteMelding().find("'B38E0001': DAT=\"gisteren\" is geen datum"),
              std::string::npos)
        << LaatsteMelding();
    // A refused import must not mark the file as changed either.
    EXPECT_FALSE(venster->GetCurrentFile()->m_bGewijzigd);
    venster->OnFileSave();
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), xml);
}

TEST_F(KeptOrRefused, ImportSetsWholeValuesAndCountsOnlyChangedObjects) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "waarden.xml");
    // Chosen to catch replacement by partial match: 12345 is the beginning of 123456 and 1 that of
    // 12, the third object has XCO=1 only inside a quoted remark, and the fourth already holds the
    // value to be imported.
    const std::vector<std::pair<std::string, std::string>> objecten{{"b38e0001", "XCO=123456"},
                                                                    {"b38e0002", "XCO=12"},
                                                                    {"b38e0003", "OPM=' XCO=1'"},
                                                                    {"b38e0004", "XCO=155000"}};
    for (const auto& [sleutel, kop] : objecten) {
        Object(*venster, sleutel, kop);
    }
    // A group member by its dotted code, into an object without the group yet.
    Importeer(*venster, "xco.csv",
              "BNR;XCO;PRJ.PNR\r\nB38E0001;12345;7\r\nB38E0002;1\r\nB38E0003;1\r\n"
              "B38E0004;155000\r\n");
    // Four rows are imported but 155000 was there already, so three are counted. The rows after
    // the first stop before the PRJ.PNR column.
    EXPECT_EQ(LaatsteMelding(), "Kopgegevens bijgewerkt van 3 object(en).");
    Heropen(*venster, pad);
    // The blanks on both sides make the match exact: " XCO=1 " is not found in XCO=12, nor in the
    // remark, where a quote follows the 1.
    const std::vector<std::pair<std::string, std::string>> verwacht{{"B38E0001", " XCO=12345 "},
                                                                    {"B38E0002", " XCO=1 "},
                                                                    {"B38E0003", " XCO=1 "},
                                                                    {"B38E0004", " XCO=155000 "}};
    for (const auto& [sleutel, toekenning] : verwacht) {
        // Blanks are added around the header data so that its first and last tokens can match as
        // well.
        const std::string kop = " " + Kop(*venster, sleutel) + " ";
        EXPECT_NE(kop.find(toekenning), std::string::npos) << sleutel << ":" << kop;
    }
    EXPECT_NE(Kop(*venster, "B38E0003").find("OPM=' XCO=1'"), std::string::npos);
    EXPECT_NE(Kop(*venster, "B38E0001").find("PNR=7"), std::string::npos)
        << Kop(*venster, "B38E0001");
}

TEST_F(KeptOrRefused, LettersOutsideWindows1252AreRefusedWithTheLettersShown) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "letters.xml");
    // A key typed with such a letter is refused in its own dialog.
    ModalScript sleutel;
    sleutel.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cToevoegenDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        // The key ends in U+0142, written as its two UTF-8 bytes. The first accept() must leave
        // the dialog open, and the second try with a plain key closes it.
        dialoog->Waarde()->setText(QString::fromUtf8("B38E000\xC5\x82"));
        dialoog->accept();
        EXPECT_TRUE(dialoog->isVisible());
        dialoog->Waarde()->setText("b38e0001");
        dialoog->accept();
    });
    // Queued for the header data window that follows the key dialog in the same command.
    sleutel.act(Vul("BM='Jan'"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnAddObject();
    EXPECT_NE(LaatsteMelding().find("\xC5\x82 (U+0142)"), std::string::npos) << LaatsteMelding();
    // Only the second key may have made an object.
    ASSERT_EQ(venster->GetCurrentFile()->m_Kinderen.GetCount(), 1);
    venster->OnFileSave();
    const std::string xml = testsupport::TemporaryFolder::read(pad);

    for (const char* getypt :
         {"BM='\xC5\x81ukasz'", "OPM='\xC5\x82'", "OPM='goed \xF0\x9F\x98\x80'"}) {
        ModalScript script;
        script.act([getypt](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            // The text is put into the box itself as Unicode, so the letters arrive there just as
            // a user would type them.
            auto* tekst = static_cast<QPlainTextEdit*>(dialoog->Control(IDC_KOP_TEKST));
            tekst->setPlainText(QString::fromUtf8(getypt));
            // Inserting a value must leave the unsupported letters in place; it is added behind
            // the text with a blank before it.
            dialoog->VoegWaardeIn("XCO", "155000");
            EXPECT_FALSE(dialoog->Sluit(1));
            // The typed text stays for the user to mend.
            EXPECT_EQ(tekst->toPlainText(), QString::fromUtf8(getypt) + " XCO=155000");
            EXPECT_TRUE(dialoog->Annuleer());
        });
        diensten.m_Meldingen.script(platform::AnswerOk);
        diensten.m_Meldingen.script(platform::AnswerYes);
        venster->OnEditHeaderData();
        EXPECT_NE(Samen(Meldingen()).find("Delvo niet kan bewaren"), std::string::npos)
            << Samen(Meldingen());
    }
    const std::string getoond = platform::windows1252ToUtf8(Samen(Meldingen()));
    // The last of these lies above U+FFFF and takes two UTF-16 units in a QString, yet it must be
    // named as one character, U+1F600.
    for (const char* teken :
         {"\xC5\x81 (U+0141)", "\xC5\x82 (U+0142)", "\xF0\x9F\x98\x80 (U+1F600)"}) {
        EXPECT_NE(getoond.find(teken), std::string::npos) << teken;
    }
    // Compared whole, with the blanks the record puts around its tokens, so a leftover such as the
    // inserted XCO would show.
    EXPECT_EQ(Kop(*venster, "B38E0001"), " BM='Jan' ");

    const std::size_t meldingen = Meldingen().size();
    // The CSV holds a letter that is refused on reading, so no overview is expected and exactly
    // one message may be added.
    Importeer(*venster, "utf8.csv", "BNR;BM\r\nB38E0001;\xC5\x81ukasz\r\n", false);
    ASSERT_EQ(Meldingen().size(), meldingen + 1);
    EXPECT_NE(LaatsteMelding().find("\xC5\x81 (U+0141)"), std::string::npos) << LaatsteMelding();
    EXPECT_EQ(Kop(*venster, "B38E0001"), " BM='Jan' ");
    venster->OnFileSave();
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), xml);
}

TEST_F(KeptOrRefused, FileAndFolderNamesKeepEveryLetter) {
    auto venster = Start();
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the d would be read as part of \xB3.
    const fs::path map1 = map.path() / "\xC5\x81\xC3\xB3"
                                       "d\xC5\xBA";
    fs::create_directory(map1);
    for (const fs::path& naam : {map.path() / "Boring-\xC5\x82 test.xml", map1 / "boring.xml"}) {
        const std::string pad = platform::toPathText(naam);
        diensten.m_Methoden.push_back(kMethodeNaam);
        diensten.m_Opslaan.push_back(pad);
        venster->OnFileNew();
        ASSERT_EQ(venster->GetOpenFileCount(), 1) << naam;
        EXPECT_TRUE(fs::exists(naam)) << naam;
        // The tab shows the full path, letters included. Index 0 is this file's tab because the
        // previous round closed its own.
        EXPECT_EQ(static_cast<QTabBar*>(venster->Control(IDC_FILE_TAB))->tabText(0).toStdString(),
                  naam.string());
        Object(*venster, "b38e0001", "BM='Jan'");
        Heropen(*venster, pad);
        EXPECT_NE(Kop(*venster, "B38E0001").find("BM='Jan'"), std::string::npos) << naam;
        venster->OnFileClose();
        // Opened from the list of recent files, where 1 has to be the file just closed; this shows
        // that the name also survives being kept in that list.
        venster->OpenRecentFile(1);
        EXPECT_EQ(venster->GetOpenFileCount(), 1) << naam;
        venster->OnFileClose();
    }
    // No message was scripted for either name, and none may have appeared.
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
}

} // namespace
} // namespace delvo3
