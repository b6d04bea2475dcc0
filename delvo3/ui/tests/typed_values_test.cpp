// What a geologist types through the windows is what the file keeps.
#include "delvo3/ui/header_data_import_dialog.h"
#include "delvo3/ui/tests/typed_session.h"

#include "framework/helpers/text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// The first layer of a fixed group has no header data of its own, which must not cost the group
// its layers when the file is read again.
TEST_F(TypedValues, FixedGroupKeepsItsLayersWhenTheFirstHasNoData) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "vast.xml");
    Object(*venster, "b38e0001", "OD=5");
    KiesKolom(*venster, "Lithostratigrafie");
    // An empty text makes Vul cancel the edit; the layer was already added by then and stays.
    Laag(*venster, "1.5", "");
    Laag(*venster, "3", "FORM=BX");
    Heropen(*venster, pad);
    // The reopened file has its own selection, so the column is chosen again.
    KiesKolom(*venster, "Lithostratigrafie");
    EXPECT_EQ(Lagen(*venster), (std::vector<std::string>{"1.5", "3"}));
    // Fetched after Heropen, since the objects of the closed file must not be used any more.
    const cKolom* kolom = venster->GetCurrentColumn();
    ASSERT_EQ(kolom->GetAantalLagen(), 2);
    // Layers count from 1, so number 2 is the one at depth 3.
    EXPECT_NE(kolom->GetLaag(2)->GetKopGegevens().find("FORM=BX"), std::string::npos);
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find("lithostratDescr"), std::string::npos);
}

// Layer keys are texts that keep the form in which the depth was typed, so the file has to hand
// them back letter for letter.
TEST_F(TypedValues, DepthInEveryFormKeepsItsLayer) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "diepte.xml");
    Object(*venster, "b38e0001", "OD=5");
    Kolom(*venster, "Lithologie", "veld", "");
    // The decimal comma is the point of the key; the other forms stay as typed.
    const std::vector<std::pair<std::string, std::string>> lagen{
        {".5", "GS=K"}, {"1,2", "GS=L"}, {"1.50", "GS=V"}, {"+2", "GS=G"}, {"4.", "GS=K"}};
    // The depths run downwards, from 0.5 by way of 1.2, 1.5 and 2 to 4, so no layer lies above the
    // deepest and no warning needs an answer.
    for (const auto& [diepte, kop] : lagen) {
        Laag(*venster, diepte, kop);
    }
    const std::vector<std::string> sleutels{".5", "1.2", "1.50", "+2", "4."};
    EXPECT_EQ(Lagen(*venster), sleutels);
    Heropen(*venster, pad);
    // The column key typed as "veld" is stored in capitals, and KiesKolom compares exactly.
    KiesKolom(*venster, "Lithologie", "VELD");
    EXPECT_EQ(Lagen(*venster), sleutels);
    for (std::size_t l = 0; l < lagen.size(); ++l) {
        // FindLaag is given the stored text, so "1.50" has to come back with its zero and "+2"
        // with its sign.
        const cLaag* laag = venster->GetCurrentColumn()->FindLaag(sleutels[l]);
        ASSERT_NE(laag, nullptr) << sleutels[l];
        EXPECT_NE(laag->GetKopGegevens().find(lagen[l].second), std::string::npos)
            << sleutels[l] << ": " << laag->GetKopGegevens();
    }
}

// Layers are typed out of order to show that the list sorts by depth as a number and that stepping
// to the next layer follows the same order.
TEST_F(TypedValues, LayerListShowsDepthOrderAndTheEditStepsThroughIt) {
    auto venster = Start();
    NieuwBestand(*venster, "volgorde.xml");
    Object(*venster, "b38e0001", "");
    Kolom(*venster, "Lithologie", "veld", "");
    Laag(*venster, "3", "");
    // 1.5 lies above the 3 already there, so the warning needs its yes; the same holds for 0.4,
    // and later for 2.75 above 10.5.
    Laag(*venster, "1.5", "", true);
    Laag(*venster, "0.4", "", true);
    Laag(*venster, "10.5", "");
    Laag(*venster, "2.75", "", true);
    Laag(*venster, "12.125", "");
    // Sorted as texts, 10.5 and 12.125 would come before 2.75.
    const std::vector<std::string> dieptes{"0.4", "1.5", "2.75", "3", "10.5", "12.125"};
    std::vector<std::string> regels;
    for (const std::string& regel :
         Teksten(*static_cast<QListWidget*>(venster->Control(IDC_LAYER_LIST)))) {
        // Cuts the depth out of a row: with two blanks, 0.4 and then " - ", the text starts at 2
        // and the separator at 5, so three characters are taken.
        regels.push_back(regel.substr(regel.find_first_not_of(' '),
                                      regel.find(" - ") - regel.find_first_not_of(' ')));
    }
    EXPECT_EQ(regels, dieptes);

    // Stepping goes on from the selected row, so the first one is selected to pass all six.
    static_cast<QListWidget*>(venster->Control(IDC_LAYER_LIST))->setCurrentRow(0);
    std::vector<std::string> titels;
    ModalScript script;
    for (std::size_t l = 0; l < dieptes.size(); ++l) {
        // Captured by value, as the action runs long after this turn of the loop; the list of
        // titles is captured by reference to gather the results.
        const bool laatste = l + 1 == dieptes.size();
        script.act([&titels, laatste](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            titels.push_back(modal->windowTitle().toStdString());
            // The button for the next layer is off at the last depth, so that dialog has to be
            // left in another way.
            EXPECT_EQ(dialoog->Control(IDC_KOP_VOLGENDE_LAAG)->isEnabled(), !laatste);
            if (laatste) {
                EXPECT_TRUE(dialoog->Annuleer());
            } else {
                // This result closes the edit and opens it for the next layer, within the one call
                // to OnEditLayerData.
                EXPECT_TRUE(dialoog->Sluit(kResultaatVolgendeLaag));
            }
        });
    }
    venster->OnEditLayerData();
    std::vector<std::string> verwacht;
    for (const std::string& diepte : dieptes) {
        // The title shows the object's key in capitals and between single quotes, then the column
        // key and the depth as typed.
        verwacht.push_back("'B38E0001' VELD " + diepte);
    }
    EXPECT_EQ(titels, verwacht);
}

// Follows dates typed with dashes from the edit to the XML and back, then shows that a refused
// date changes neither the object nor the file.
TEST_F(TypedValues, DashDatesAreDatesAndOtherTextNeverReachesTheFile) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "datum.xml");
    Object(*venster, "b38e0001", "DAT=14-12-2026 STRT=1-2-2020-08:30");
    // Good for the two checks below only; after Heropen the object is asked for again.
    cBoring* object = venster->GetCurrentObject();
    EXPECT_NE(object->GetKopGegevens().find("DAT=14/12/2026"), std::string::npos)
        << object->GetKopGegevens();
    // Day and month are filled up to two digits, 1-2 becoming 01/02, and the last dash still
    // separates the time.
    EXPECT_NE(object->GetKopGegevens().find("STRT=01/02/2020-08:30"), std::string::npos)
        << object->GetKopGegevens();
    Heropen(*venster, pad);
    // Kept as the reference for the comparison at the end of the test.
    const std::string xml = testsupport::TemporaryFolder::read(pad);
    EXPECT_NE(xml.find(R"(drillDate Day="14" Month="12" Year="2026")"), std::string::npos) << xml;
    const std::string kop = venster->GetCurrentObject()->GetKopGegevens();
    EXPECT_NE(kop.find("DAT=14/12/2026"), std::string::npos) << kop;
    EXPECT_NE(kop.find("STRT=01/02/2020-08:30"), std::string::npos) << kop;

    // A text that is no date gets the date message, OK refuses it and the
    // file's date stays.
    std::vector<std::string> meldingen;
    ModalScript script;
    script.act([&meldingen](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        // The x makes the month unreadable; STRT is a good date, so the refusal can come from DAT
        // alone.
        dialoog->SetTekst("DAT=14-1x-2026 STRT=01/02/2020-08:30");
        // Sluit gives false and the dialog stays open, so it has to be cancelled before the modal
        // call can return.
        EXPECT_FALSE(dialoog->Sluit(1));
        meldingen = dialoog->GetMeldingen();
        EXPECT_TRUE(dialoog->Annuleer());
    });
    // The refusal shows a message box, whose answer must be waiting before the edit is opened.
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnEditHeaderData();
    EXPECT_NE(Samen(meldingen).find("Datumwaarde"), std::string::npos) << Samen(meldingen);
    EXPECT_NE(Meldingen().back().find(" van DAT is geen datum"), std::string::npos)
        << Meldingen().back();
    venster->OnFileSave();
    // Saving after the cancelled edit gives the very same text as before.
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad), xml);
}

// A sample's top lies above its base also when the depths differ only in
// their decimals: the edit's check and the file's test pass both samples, before
// and after the file is saved and read again.
TEST_F(TypedValues, SampleDepthsCompareAsNumbersInTheEditAndTheFileTest) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "monsters.xml");
    Object(*venster, "b38e0001", "OD=5");
    KiesKolom(*venster, "Monsters");
    // The layer's key is the base of the sample and MBD its top: 0.2 above 0.6, and 2.0 above 2.5.
    for (const auto& [onder, boven] : {std::pair{"0.6", "MBD=0.2"}, std::pair{"2.5", "MBD=2.0"}}) {
        std::vector<std::string> meldingen;
        ModalScript script;
        script.act(Typ(onder)).act(Vul(boven, &meldingen));
        venster->OnAddLayer();
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(meldingen.empty()) << onder;
        EXPECT_EQ(meldingen.front(), "Gegevens voldoen aan de beschrijvingsmethode.")
            << onder << ": " << Samen(meldingen);
    }
    EXPECT_EQ(Lagen(*venster), (std::vector<std::string>{"0.6", "2.5"}));
    // The first round tests the layers as typed, the second the same layers as read from the file.
    for (int ronde = 0; ronde < 2; ++ronde) {
        // A test without errors ends in a message box, so each round needs one answer; errors go
        // to the overview instead.
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnTestFile();
        EXPECT_TRUE(diensten.m_Overzichten.empty()) << Samen(diensten.m_Overzichten);
        ASSERT_FALSE(Meldingen().empty());
        EXPECT_EQ(Meldingen().back(), "Het bestand is getest; er zijn geen fouten gevonden.");
        Heropen(*venster, pad);
    }
    // A sample whose top lies below its base is still reported.
    KiesKolom(*venster, "Monsters");
    ModalScript script;
    // The top at 3.75 lies below the base at 3.5. The edit still closes with OK, and the file test
    // is what reports it.
    script.act(Typ("3.5")).act(Vul("MBD=3.75"));
    venster->OnAddLayer();
    venster->OnTestFile();
    EXPECT_NE(Samen(diensten.m_Overzichten).find("De bovendiepte moet boven de onderdiepte liggen"),
              std::string::npos)
        << Samen(diensten.m_Overzichten);
}

// The list of what a text assigns shows a quoted value as the text holds it:
// codes inside the quotes are part of the value, a doubled quote is one quote.
TEST_F(TypedValues, ReadableListShowsQuotedTextsAsStored) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "lijst.xml");
    // The comma and XCO=1 inside the quotes must not be read as a second X coordinate.
    const std::string getypt = "OD=5 XCO=155000 OPM='nat, XCO=1 gemeten' BM='Jan ''t Hart'";
    // The list has its own order, not the typed one: XCO comes before OD. It also shows the depth
    // as stored, 5 having become 005,000.
    const std::string lijst = "Gegevens voldoen aan de beschrijvingsmethode.\n"
                              "X-co\xF6rdinaat=155000\t{ XCO=155000 }\n"
                              "Einddiepte=005,000\t{ OD=005,000 }\n"
                              "Boormeester=Jan 't Hart\t{ BM='Jan ''t Hart' }\n"
                              "Opmerking=nat, XCO=1 gemeten\t{ OPM='nat, XCO=1 gemeten' }\n";
    std::vector<std::string> meldingen;
    ModalScript script;
    script.act(Typ("b38e0001")).act(Vul(getypt, &meldingen));
    venster->OnAddObject();
    EXPECT_EQ(Samen(meldingen), lijst);
    Heropen(*venster, pad);
    const std::string kop = venster->GetCurrentObject()->GetKopGegevens();
    EXPECT_NE(kop.find("OPM='nat, XCO=1 gemeten'"), std::string::npos) << kop;
    EXPECT_NE(kop.find("BM='Jan ''t Hart'"), std::string::npos) << kop;
    // A new script for the second edit; the actions of the first were used up when the object was
    // added.
    ModalScript opnieuw;
    opnieuw.act([&meldingen](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        // Runs the check without closing the dialog, so the messages can be read and the edit left
        // by cancelling.
        dialoog->Controleer();
        meldingen = dialoog->GetMeldingen();
        EXPECT_TRUE(dialoog->Annuleer());
    });
    venster->OnEditHeaderData();
    // The list after reopening equals the one from typing, so the quoting survived the file.
    EXPECT_EQ(Samen(meldingen), lijst);
}

// The same row is imported in three encodings and three date forms and has to give the same header
// data each time.
TEST_F(TypedValues, CsvImportReadsEachEncodingAndDateForm) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "import.xml");
    Object(*venster, "b38e0001", "");
    struct Geval {
        const char* naam;
        std::string bytes;
    };
    // The u with umlaut is two bytes in UTF-8 and the single byte FC in Windows-1252. The byte
    // order mark is a literal of its own because the B of BNR is a hexadecimal digit and would be
    // read as part of the escape.
    const std::vector<Geval> gevallen{
        {"utf8", "BNR;BM;DAT\r\nB38E0001;Zee\xC3\xBCws;1-2-2020\r\n"},
        {"utf8bom", "\xEF\xBB\xBF"
                    "BNR;BM;DAT\r\nB38E0001;Zee\xC3\xBCws;01022020\r\n"},
        {"cp1252", "BNR;BM;DAT\r\nB38E0001;Zee\xFCws;1/2/2020\r\n"},
    };
    for (const Geval& geval : gevallen) {
        // Emptied first, so a value left by the previous case cannot make this one pass.
        venster->GetCurrentObject()->SetKopGegevens("");
        diensten.m_Openen.push_back(
            {map.write(std::string(geval.naam) + ".csv", geval.bytes).string()});
        ModalScript script;
        // The import opens a dialog of its own, answered by the script, and ends in a message box,
        // answered through the sink.
        script.answer(platform::AnswerOk);
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnImportHeaderData();
        EXPECT_EQ(diensten.m_Meldingen.boxes().back().text.find("Sleutel"), std::string::npos)
            << geval.naam;
        const std::string kop = venster->GetCurrentObject()->GetKopGegevens();
        // Whatever the file's encoding, the program's own text holds the single byte FC.
        EXPECT_NE(kop.find("BM='Zee\xFCws'"), std::string::npos) << geval.naam << ": " << kop;
        EXPECT_NE(kop.find("DAT=01/02/2020"), std::string::npos) << geval.naam << ": " << kop;
    }
    // The edit keeps the imported date as it is.
    ModalScript script;
    // Closed with OK and without typing, so a change to the date could come only from the edit
    // itself.
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    EXPECT_NE(venster->GetCurrentObject()->GetKopGegevens().find("DAT=01/02/2020"),
              std::string::npos);
    venster->OnFileSave();
    // The XML has day and month as plain numbers: 01/02/2020 is written as Day 1, Month 2.
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find(R"(Day="1" Month="2" Year="2020")"),
              std::string::npos);
}

// A date and time in the forms the edit accepts keeps its time through the
// import, the file and reopening; a date in no such form refuses its row.
TEST_F(TypedValues, CsvDateAndTimeKeepsItsTimeOrRefusesItsRow) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "tijd.xml");
    Object(*venster, "b38e0004", "OD=3");
    // This object already has a start time, so the import has to replace 07:30 by 08:30.
    Object(*venster, "b38e0005", "OD=3 STRT=01/02/2020-07:30");
    // Imports one text as a CSV file and returns the text of the last message box, which is the
    // report of the import.
    const auto importeer = [this, &venster](const std::string& naam, const std::string& inhoud) {
        diensten.m_Openen.push_back({map.write(naam, inhoud).string()});
        ModalScript script;
        script.answer(platform::AnswerOk);
        diensten.m_Meldingen.script(platform::AnswerOk);
        venster->OnImportHeaderData();
        return diensten.m_Meldingen.boxes().back().text;
    };
    // One time is written year first, the other day first with a single-digit hour; both mean 15
    // March 2026, half past eight. The empty DAT in the second row brings no date for that object.
    importeer("tijd.csv", "BNR;DAT;STRT\r\nB38E0004;15.03.2026;2026-03-15 08:30\r\n"
                          "B38E0005;;15-3-2026 8:30\r\n");
    Heropen(*venster, pad);
    const std::string xml = testsupport::TemporaryFolder::read(pad);
    const std::string start = R"(<start Day="15" Month="3" Year="2026" Hour="8" Minute="30"/>)";
    const auto eerste = xml.find(start);
    ASSERT_NE(eerste, std::string::npos) << xml;
    // Searching on from one place past the first hit proves that both objects have the start time.
    EXPECT_NE(xml.find(start, eerste + 1), std::string::npos) << xml;
    EXPECT_NE(xml.find(R"(<drillDate Day="15" Month="3" Year="2026"/>)"), std::string::npos);
    // FindBoring expects the key with its single quotes, as it is stored.
    for (const char* sleutel : {"'B38E0004'", "'B38E0005'"}) {
        const std::string kop = venster->GetCurrentFile()->FindBoring(sleutel)->GetKopGegevens();
        EXPECT_NE(kop.find("STRT=15/03/2026-08:30"), std::string::npos) << kop;
        // The blank before the time must have become a dash; with the blank left in, the time
        // would stand apart from its date.
        EXPECT_EQ(kop.find(" 08:30"), std::string::npos) << kop;
    }

    // Taken before the faulty import, to compare the whole contents with afterwards.
    const std::vector<std::string> voor = Inhoud(*venster->GetCurrentFile());
    // A year of two digits and a time with seconds are both refused. Each row also has a good
    // name, Jansen and Piet, which must not be taken over either.
    const std::string melding =
        importeer("fout.csv", "BNR;BM;DAT;STRT\r\nB38E0004;Jansen;15.03.26;\r\n"
                              "B38E0005;Piet;;15-3-2026 8:30:00\r\n");
    EXPECT_NE(melding.find("'B38E0004': DAT=\"15.03.26\""), std::string::npos) << melding;
    EXPECT_NE(melding.find("'B38E0005': STRT=\"15-3-2026 8:30:00\""), std::string::npos) << melding;
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), voor);
}

// The check and OK give one verdict on a typed date, and a refused date
// stays as it was typed.
TEST_F(TypedValues, CheckAndOkAgreeOnTypedDates) {
    auto venster = Start();
    NieuwBestand(*venster, "controle.xml");
    Object(*venster, "b38e0001", "OD=3");
    struct Geval {
        std::string getypt;
        std::string na; // the text after the check; empty when OK refuses it
    };
    // A date needs its year in four digits and nothing behind it. With the time, twelve digits in
    // a row are read as day, month, year, hour and minute: 150320260830 becomes 15/03/2026-08:30.
    const std::vector<Geval> gevallen{
        {"DAT=15.3.2026", "DAT=15/03/2026"},
        {"DAT=150326", ""},
        {"DAT=15.03.26", ""},
        {"DAT=15-03-26", ""},
        {"DAT=15.3.2026.1", ""},
        {"STRT=15-3-2026-8:30", "STRT=15/03/2026-08:30"},
        {"STRT=150320260830", "STRT=15/03/2026-08:30"},
    };
    for (const Geval& geval : gevallen) {
        ModalScript script;
        script.act([&geval](QWidget* modal) {
            auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
            ASSERT_NE(dialoog, nullptr);
            // SetTekst replaces the whole text, so what the previous case left behind plays no
            // part.
            dialoog->SetTekst("OD=3 " + geval.getypt);
            dialoog->Controleer();
            const std::string meldingen = Samen(dialoog->GetMeldingen());
            const bool voldoet = meldingen.find("Gegevens voldoen aan de beschrijvingsmethode.") !=
                                 std::string::npos;
            // The check must approve exactly the cases that have a text to compare with
            // afterwards.
            EXPECT_EQ(voldoet, !geval.na.empty()) << geval.getypt << "\n" << meldingen;
            // Read before OK is tried, so this is the work of the check alone: a good date is
            // rewritten and a refused one is left as typed.
            const std::string tekst = dialoog->GetTekst();
            EXPECT_NE(tekst.find(geval.na.empty() ? geval.getypt : geval.na), std::string::npos)
                << geval.getypt << " became " << tekst;
            // A refusal keeps the dialog open. The text is then replaced by one that passes, as
            // the modal call would not return otherwise.
            if (!dialoog->Sluit(1)) {
                EXPECT_TRUE(geval.na.empty()) << geval.getypt;
                dialoog->SetTekst("OD=3");
                EXPECT_TRUE(dialoog->Sluit(1));
            } else {
                EXPECT_FALSE(geval.na.empty()) << geval.getypt;
            }
        });
        // Only a refused date shows a message box, so only then is an answer queued.
        if (geval.na.empty()) {
            diensten.m_Meldingen.script(platform::AnswerOk);
        }
        venster->OnEditHeaderData();
        if (geval.na.empty()) {
            // The message has to quote the value as typed: for DAT=150326 the part after the
            // equals sign, 150326.
            EXPECT_NE(Meldingen().back().find(geval.getypt.substr(geval.getypt.find('=') + 1)),
                      std::string::npos)
                << Meldingen().back();
        }
    }
}

// A save that fails must leave the name, the changed mark and the list of open files as they were,
// and a second try must still work.
TEST_F(TypedValues, FailedSaveAsLeavesTheFileAsItWas) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "eerst.xml");
    Object(*venster, "b38e0001", "");
    // A folder with this name stands in the way, so no file can be written there.
    fs::create_directory(map.path() / "map.xml");
    const std::string goed = (map.path() / "daarna.xml").string();
    // A folder as the name: the file's message once, and the dialog again.
    diensten.m_Opslaan.push_back((map.path() / "map.xml").string());
    // The dialog comes back after the failure, and this empty answer ends the command.
    diensten.m_Opslaan.push_back(std::nullopt);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    EXPECT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    cBestand* bestand = venster->GetCurrentFile();
    ASSERT_NE(bestand, nullptr);
    EXPECT_EQ(bestand->GetBestandsNaam(), pad);
    // Still marked as changed, since nothing was saved under either name.
    EXPECT_TRUE(bestand->m_bGewijzigd);
    EXPECT_EQ(venster->GetInstellingen()->GetOpenFiles(), "\t" + pad + "\n");

    diensten.m_Opslaan.push_back((map.path() / "map.xml").string());
    // The same failure first, then a path that works, both within one command.
    diensten.m_Opslaan.push_back(goed);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    // The sink keeps counting through the test: one box from the first command and one from this.
    EXPECT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), goed);
    EXPECT_FALSE(venster->GetCurrentFile()->m_bGewijzigd);
    EXPECT_EQ(venster->GetInstellingen()->GetOpenFiles(), "\t" + goed + "\n");
    EXPECT_NE(testsupport::TemporaryFolder::read(goed).find("B38E0001"), std::string::npos);
    venster->OnFileSave();
    venster->OnFileClose();
    // Saving and closing after the successful save raise no further question or message.
    EXPECT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
}

// The same failure for a name ending in .dlv, where the program has to write its text format
// instead of XML.
TEST_F(TypedValues, FailedSaveAsInTheTextFormatSaysWhyOnce) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "naar_tekst.xml");
    Object(*venster, "b38e0001", "");
    const std::string doelMap = (map.path() / "map.dlv").string();
    fs::create_directory(doelMap);
    diensten.m_Opslaan.push_back(doelMap);
    diensten.m_Opslaan.push_back(std::nullopt);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Delvo 3.3");
    EXPECT_NE(diensten.m_Meldingen.boxes()[0].text.find(doelMap), std::string::npos);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), pad);
    // The object is still there to work on after the failed conversion.
    EXPECT_NE(venster->GetCurrentObject(), nullptr);
    // An ordinary save still goes to the XML file, so the failed attempt did not change the
    // format.
    venster->OnFileSave();
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find("B38E0001"), std::string::npos);
}

// A quote or comma in the key is refused both when an object is added and when its key is changed.
TEST_F(TypedValues, ObjectKeyWithAQuoteOrCommaIsRefused) {
    auto venster = Start();
    NieuwBestand(*venster, "sleutel.xml");
    ModalScript script;
    // Each refusal asks for the key again, so three bad keys come before the good one, and the
    // empty text then cancels the header data.
    script.act(Typ("b'1")).act(Typ("b,1")).act(Typ("B38E0001\"")).act(Typ("b38e0001")).act(Vul(""));
    // One answer for each of the three refusals.
    for (int keer = 0; keer < 3; ++keer) {
        diensten.m_Meldingen.script(platform::AnswerOk);
    }
    venster->OnAddObject();
    const std::string melding =
        "het boornummer mag geen aanhalingsteken (' of \") of komma bevatten.";
    EXPECT_EQ(Meldingen(), (std::vector<std::string>{melding, melding, melding}));
    // The refused keys left no objects behind, and the object stays although its header data was
    // cancelled.
    EXPECT_EQ(venster->GetCurrentFile()->m_Kinderen.GetCount(), 1);

    ModalScript nieuw;
    // Two refusals, then a good key; the messages go from three to five.
    nieuw.act(Typ("b38e'2")).act(Typ("b38e\"2")).act(Typ("b38e0002"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnChangeObjectKey();
    EXPECT_EQ(Meldingen().back(), melding);
    EXPECT_EQ(Meldingen().size(), 5U);
    EXPECT_NE(venster->GetCurrentFile()->FindBoring("'B38E0002'"), nullptr);
}

TEST_F(TypedValues, ModuleProgramPathMayHoldBlanks) {
    auto venster = Start();
    fs::create_directories(map.path() / "Mijn tools");
    const std::string programma = map.write("Mijn tools/x", "").string();
    cInstellingen& instellingen = *venster->GetInstellingen();
    // The same command written twice, bare and between quotes, with a blank in the folder's name.
    // The part after the semicolon is the name by which a module is chosen.
    instellingen.m_Modules = {programma + " /b;Kaal", "\"" + programma + "\" /b;Tussen quotes"};
    const std::string pad = NieuwBestand(*venster, "module.xml");
    for (const char* module : {"Kaal", "Tussen quotes"}) {
        // The choice is queued before the command runs; true asks for the parameters to be passed,
        // which makes /b into /b= followed by the path of the open file.
        diensten.m_Modules.push_back(ModuleKeuze{module, true});
        venster->RunCommand(ID_START_MODULE);
    }
    ASSERT_EQ(diensten.m_Gestart.size(), 2U);
    for (const platform::Command& gestart : diensten.m_Gestart) {
        EXPECT_EQ(gestart.program, programma);
        EXPECT_EQ(gestart.arguments, std::vector<std::string>{"/b=" + pad});
        // The working folder is the program's own and ends in a slash.
        EXPECT_EQ(gestart.workingFolder, (map.path() / "Mijn tools").string() + "/");
    }
}

// A borehole entered as a geologist would: every kind of column group, layers
// in every depth form, values with quotes, accents and dash dates; saved as
// XML and as .dlv, closed, opened again and found as typed.
TEST_F(TypedValues, SessionKeepsEverythingTypedInBothFormats) {
    auto venster = Start();
    const std::string xml = NieuwBestand(*venster, "sessie.xml");
    Object(*venster, "b38e0001",
           "XCO=155000 OD=12 DAT=14-12-2026 BM='Jan d''Hondt' "
           "OPM='zegt \"ja\" tegen Zee\xFCws' PRJ=[PNR=12 PNM='Noord-\xE9\xE9n']");
    // The layers below are typed from shallow to deep, so no warning about a higher layer needs an
    // answer.
    Kolom(*venster, "Lithologie", "veld", "BSR='An''s \"veld\"' BSD=3-4-2026");
    Laag(*venster, ".5", "GS=Z ZM=ZMF OPM='klei''ig, \xE9\xE9n \"laag\"'");
    Laag(*venster, "1,2", "GS=L");
    Laag(*venster, "2.50", "GS=K");
    Laag(*venster, "+3", "GS=V");
    Laag(*venster, "4.", "GS=G");
    Kolom(*venster, "Filters", "1", "");
    Laag(*venster, "2,5", "CMP=FLT");
    KiesKolom(*venster, "Lithostratigrafie");
    Laag(*venster, "1.5", "");
    Laag(*venster, "6", "FORM=BX");
    KiesKolom(*venster, "Monsters");
    Laag(*venster, "0,8", "MBD=0.5 MNR='M''1'");

    // Every record's texts, the depths as stored; reading puts two blanks
    // between the values, none of which holds two.
    const auto tekst = [](const std::string& kop) {
        std::string enkel;
        for (const char c : TrimStr(kop)) {
            // Leaves out a blank that would open the text or follow another blank, so "A=1  B=2"
            // becomes "A=1 B=2".
            if (c != ' ' || enkel.empty() || enkel.back() != ' ') {
                enkel += c;
            }
        }
        return enkel;
    };
    // Turns the first object, with its groups, columns and layers, into one line of text per
    // record. These lists count from 1.
    const auto inhoud = [&tekst](const cBestand& bestand) {
        std::vector<std::string> regels;
        const cBoring* object = bestand.m_Kinderen.GetAt(1);
        regels.push_back(object->GetSleutel() + "|" + tekst(object->GetKopGegevens()));
        for (int g = 1; g <= object->m_Kinderen.GetCount(); ++g) {
            const cKolomGroep* groep = object->m_Kinderen.GetAt(g);
            for (int k = 1; k <= groep->GetAantalKolommen(); ++k) {
                const cKolom* kolom = groep->GetKolom(k);
                regels.push_back(groep->GetSleutel() + "|" + kolom->GetSleutel() + "|" +
                                 tekst(kolom->GetKopGegevens()));
                for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                    regels.push_back(kolom->GetLaag(l)->GetSleutel() + "|" +
                                     tekst(kolom->GetLaag(l)->GetKopGegevens()));
                }
            }
        }
        // Sorted so that records read back in another order still compare equal; the comparison is
        // of the records and not of their sequence.
        std::sort(regels.begin(), regels.end());
        return regels;
    };
    // Copied as plain texts before the file is closed, so it stays usable when the objects are
    // gone.
    const std::vector<std::string> getypt = inhoud(*venster->GetCurrentFile());
    const std::string alles = Samen(getypt);
    // The line break before a depth ties it to the start of a record: "\n.5|" does not match the
    // record of 1.5.
    for (const char* verwacht :
         {"DAT=14/12/2026", "BM='Jan d''Hondt'", "OPM='zegt \"ja\" tegen Zee\xFCws'",
          "PNM='Noord-\xE9\xE9n'", "BSR='An''s \"veld\"'", "BSD=03/04/2026",
          "OPM='klei''ig, \xE9\xE9n \"laag\"'", "\n1.2|GS=L", "\n.5|", "\n2.50|", "\n+3|", "\n4.|",
          "\n2.5|", "\n1.5|", "\n6|FORM=BX", "\n0.8|", "MNR='M''1'"}) {
        EXPECT_NE(alles.find(verwacht), std::string::npos) << verwacht << " in\n" << alles;
    }

    Heropen(*venster, xml);
    EXPECT_EQ(inhoud(*venster->GetCurrentFile()), getypt);

    const std::string dlv = (map.path() / "sessie.dlv").string();
    // The extension .dlv makes this save write the text format.
    diensten.m_Opslaan.push_back(dlv);
    venster->OnFileSaveAs();
    ASSERT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), dlv);
    venster->OnFileClose();
    // Opening the text file makes its XML form beside it.
    fs::remove(xml);
    // The conversion reports in a message box, so its answer is queued before the file is opened.
    diensten.m_Meldingen.script(platform::AnswerOk);
    diensten.m_Openen.push_back({dlv});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // Compared with what was typed, not with what the XML gave, so both formats are held to the
    // same reference.
    EXPECT_EQ(inhoud(*venster->GetCurrentFile()), getypt);
    // Only the conversion's count of what it read.
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u) << Samen(Meldingen());
    EXPECT_NE(Meldingen()[0].find("1 boring gelezen"), std::string::npos) << Meldingen()[0];
}

} // namespace
} // namespace delvo3
