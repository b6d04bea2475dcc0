// No value is lost or changed without the user being told first: letters
// beyond Windows-1252, what a text file cannot hold, files that end early,
// names with a backslash and the restart after a crash.
#include "delvo3/ui/tests/typed_session.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace delvo3 {
namespace {

using namespace delvo3::test;

// Fixture whose helpers work on bare file names inside map, the temporary folder. What the user
// would choose or answer is queued in diensten before the action that asks for it, so the order of
// the push_back and script calls is the order of the questions. The boxes shown pile up over a
// whole test, which is why later counts include earlier boxes.
class NothingLost : public TypedValues {
protected:
    std::string Pad(const std::string& naam) const { return (map.path() / naam).string(); }
    // Reads the file from disk, so a check on it sees what was really written and not what the
    // window still holds.
    std::string Lees(const std::string& naam) const {
        return testsupport::TemporaryFolder::read(Pad(naam));
    }

    // Comparing two of these sets shows files added, removed or renamed, whatever order the folder
    // lists them in. A file overwritten under its own name goes unseen, so tests also compare
    // contents with Lees.
    std::set<std::string> Namen() const {
        std::set<std::string> namen;
        for (const auto& item : fs::directory_iterator(map.path())) {
            namen.insert(item.path().filename().string());
        }
        return namen;
    }

    // Does not check that the file opened: a refused file is a valid outcome, so callers look at
    // GetOpenFileCount themselves.
    void Open(CDelvoDlg& venster, const std::string& pad) {
        diensten.m_Openen.push_back({pad});
        venster.OnFileOpen();
    }
};

// The boreholes are pasted in as they are, without escaping, so the caller passes ready XML.
std::string XmlBestand(const std::string& boringen) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--Delvo VDT: " + kMethodeNaam +
           "-->\n<set>\n" + boringen + "</set>\n";
}

// The d is written as \x64 because a plain d after \xB3 would be read as one more digit of that
// escape. The arrow, Ł and ź lie outside Windows-1252 while ó lies inside it, so both kinds are
// tested in one value.
const std::string kLodz = "regel twee \xE2\x86\x92 \xC5\x81\xC3\xB3\x64\xC5\xBA"; // → Łódź

TEST_F(NothingLost, LettersBeyondWindows1252AreKeptAsRead) {
    const std::string boring = "<pointSurvey><borehole><identification>B1</identification>"
                               "</borehole><remark>" +
                               kLodz + "</remark></pointSurvey>\n";
    const std::string pad = map.write("lodz.xml", XmlBestand(boring)).string();
    auto venster = Start();
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // The window shows the letters as the file holds them.
    EXPECT_NE(Kopteksten(*venster)[0].find(kLodz), std::string::npos) << Kopteksten(*venster)[0];
    saveScreenshot(*venster, "delvo3_letters_beyond_windows1252");

    // An unrelated borehole added, saved, saved as another XML file.
    Object(*venster, "B2", "MA=1.5");
    venster->OnFileSave();
    EXPECT_NE(Lees("lodz.xml").find(kLodz), std::string::npos) << Lees("lodz.xml");
    diensten.m_Opslaan.push_back(Pad("kopie.xml"));
    venster->OnFileSaveAs();
    EXPECT_NE(Lees("kopie.xml").find(kLodz), std::string::npos) << Lees("kopie.xml");
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());

    // The borehole's header data edited and left with OK keeps them too.
    venster->OnFileClose();
    Open(*venster, Pad("kopie.xml"));
    ModalScript script;
    // Runs while OnEditHeaderData has its dialog open, so it has to be scripted before that call.
    // A failing ASSERT in here leaves the lambda only, not the test.
    script.act([](QWidget* modal) {
        auto* dialoog = qobject_cast<cEditKopGegevensDlg*>(modal);
        ASSERT_NE(dialoog, nullptr);
        // Appends to the text the dialog gives, so the remark's letters make the trip out of the
        // dialog and back in.
        dialoog->SetTekst(dialoog->GetTekst() + " MA=2");
        EXPECT_TRUE(dialoog->Sluit(1));
    });
    venster->OnEditHeaderData();
    venster->OnFileSave();
    EXPECT_NE(Lees("kopie.xml").find(kLodz), std::string::npos) << Lees("kopie.xml");
    // The MA=2 typed in the dialog, proof that the edited text and not the old one was saved.
    EXPECT_NE(Lees("kopie.xml").find("<surfaceLevel>2</surfaceLevel>"), std::string::npos);
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
}

// The project's sample borehole, with a remark holding a tab, one holding
// letters beyond Windows-1252 and one holding U+0081 and a tab.
std::string Monsterboring() {
    std::string tekst = testsupport::TemporaryFolder::read(
        std::string(SUITE_DELVO3_DATA_DIR) + "/../../talvenor/shell/app/tests/data/boring.xml");
    const std::string opmerking = "<remark>nat</remark>";
    // One remark becomes three. Should the sample no longer hold it, find gives npos and replace
    // throws, so the test cannot pass on an unchanged sample.
    tekst.replace(tekst.find(opmerking), opmerking.size(),
                  "<remark>nat\tdrassig</remark>\n    <remark>" + kLodz +
                      "</remark>\n    <remark>a\xC2\x81\tb</remark>");
    return tekst;
}

TEST_F(NothingLost, SavingAsTextNamesEveryValueItCannotHold) {
    const std::string pad = map.write("boring.xml", Monsterboring()).string();
    auto venster = Start();
    Open(*venster, pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // Taken after opening, so the comparison below covers just the save that is cancelled.
    const std::set<std::string> voor = Namen();

    diensten.m_Opslaan.push_back(Pad("boring.dlv"));
    diensten.m_Meldingen.script(platform::AnswerCancel);
    // Cancelling the question brings the name dialog back; the empty answer cancels that one too
    // and ends the save.
    diensten.m_Opslaan.push_back(std::nullopt);
    venster->OnFileSaveAs();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    const std::string vraag = diensten.m_Meldingen.boxes()[0].text;
    // A lost value is named by its path and content, a changed one by its old and new form. The
    // box carries its text in a converted encoding, so kLodz is converted before it is looked for.
    for (const std::string& deel :
         {std::string("borehole/lithoDescr/lithoInterval/lamination = \"DIK\""),
          std::string("subInterval/interpretation = \"alleen bij de laag\""),
          std::string("borehole/drillMethod/drillMethodInterval/@method = \"EDEL\""),
          std::string("borehole/drillMethod/drillMethodInterval/@method = \"PULS\""),
          std::string("borehole/drillMethod/drillMethodInterval/baseDepth = \"1.2\""),
          std::string("remark = \"nat<tab>drassig\" wordt \"nat drassig\""),
          // U+0081, which shows as nothing, is named.
          std::string("remark = \"a<81><tab>b\" wordt \"a<81> b\""),
          std::string("@method = \"EDEL\" gaat verloren"),
          std::string("remark = \"") + platform::utf8ToCarriedWindows1252(kLodz) + "\"",
          std::string("'B38E0123': STRT=01/01/2003-07:00")}) {
        EXPECT_NE(vraag.find(deel), std::string::npos) << deel << " in\n" << vraag;
    }
    // What the text file keeps is not named.
    for (const char* gehouden : {"soilType", "sample", "piezometer", "\"dekzand\""}) {
        EXPECT_EQ(vraag.find(gehouden), std::string::npos) << gehouden << " in\n" << vraag;
    }
    EXPECT_EQ(Namen(), voor);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), pad);
    // Lamination is one of the values the text file would have lost; after the cancel it is still
    // in the XML file.
    EXPECT_NE(Lees("boring.xml").find("<lamination>DIK</lamination>"), std::string::npos);

    // Accepted, the text file holds what was shown, "?" for what it lacks.
    diensten.m_Opslaan.push_back(Pad("boring.dlv"));
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    ASSERT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad("boring.dlv"));
    const std::string tekst = Lees("boring.dlv");
    // The arrow, Ł and ź each become "?", while ó becomes the single byte F3. The literal is split
    // there because the d would otherwise be taken as part of the escape.
    EXPECT_NE(tekst.find("OPM='regel twee ? ?\xF3"
                         "d?'"),
              std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("OPM='nat drassig'"), std::string::npos) << tekst;
}

// A file of only what the text format holds converts without a question,
// and comes back from it with every value.
TEST_F(NothingLost, SavingAsTextAsksNothingWhenNothingIsLost) {
    const std::string tekst = Pad("gemaakt.dlv");
    const std::string xml = Pad("gemaakt.xml");
    ASSERT_EQ(platform::run({std::string(SUITE_DELVO3_DATA_DIR) + "/../../tools/bench/make-delvo3",
                             {"40", "6", tekst, xml},
                             {}}),
              0);
    // With the text file gone, the text version can come only from the window's own save of the
    // XML file.
    fs::remove(tekst);
    auto venster = Start();
    Open(*venster, xml);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // The values as read from XML, the baseline for the contents after a save as text and one back
    // to XML.
    const std::vector<std::string> gelezen = Inhoud(*venster->GetCurrentFile());
    diensten.m_Opslaan.push_back(Pad("terug.dlv"));
    venster->OnFileSaveAs();
    ASSERT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad("terug.dlv"));
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    diensten.m_Opslaan.push_back(Pad("terug.xml"));
    venster->OnFileSaveAs();
    EXPECT_EQ(Inhoud(*venster->GetCurrentFile()), gelezen);
    // More than 240 entries, so the equality above cannot hold merely because both lists are
    // empty.
    EXPECT_GT(gelezen.size(), 40U * 6);
}

TEST_F(NothingLost, TextFileThatEndsEarlyIsRefusedBeforeAnythingIsWritten) {
    std::string tekst = testsupport::TemporaryFolder::read(std::string(SUITE_DELVO3_DATA_DIR) +
                                                           "/../../delvo3/app/tests/data/b1.dlv");
    const std::string laag = "[EINDE LAAG] 0.8";
    // Keeps the 16 characters of the marker and two more, so the file stops after the end of a
    // layer while its column group and borehole are still open.
    tekst.resize(tekst.find(laag) + laag.size() + 2);
    const std::string pad = map.write("b1.dlv", tekst).string();
    // Opening a text file writes an XML file of the same name beside it. This one stands in that
    // place, so a conversion begun before the refusal would show as changed content, which Namen
    // alone would miss.
    map.write("b1.xml", "al hier");
    const std::set<std::string> voor = Namen();
    auto venster = Start();
    diensten.m_Meldingen.script(platform::AnswerOk);
    Open(*venster, pad);
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U) << Samen(Meldingen());
    const std::string melding = diensten.m_Meldingen.boxes()[0].text;
    for (const std::string& deel : {std::string("voortijdig"),
                                    std::string("boring 'B38E0001', kolomgroep Lithologie"), pad}) {
        EXPECT_NE(melding.find(deel), std::string::npos) << deel << " in\n" << melding;
    }
    EXPECT_EQ(Lees("b1.xml"), "al hier");
    EXPECT_EQ(Namen(), voor);
}

TEST_F(NothingLost, NameWithABackslashIsOneLikeAnyOther) {
    // A backslash is a letter of a name here: the file dialogs give it so.
    const auto naam = [this](const std::string& bestand) {
        return platform::pathTextKeepingBackslashes(Pad(bestand));
    };
    auto venster = Start();
    diensten.m_Methoden.push_back(kMethodeNaam);
    diensten.m_Opslaan.push_back(naam("a\\b.xml"));
    venster->OnFileNew();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    VulBestand(*venster->GetCurrentFile());
    venster->OnFileSave();
    EXPECT_NE(Lees("a\\b.xml").find("B1"), std::string::npos);
    venster->OnFileClose();
    EXPECT_EQ(venster->GetOpenFileCount(), 0);

    map.write("c\\d.xml", XmlBestand("<pointSurvey><borehole><identification>C1</identification>"
                                     "</borehole></pointSurvey>\n"));
    Open(*venster, naam("c\\d.xml"));
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    // The key of a borehole includes the quotes: identification C1 is found as 'C1'.
    EXPECT_NE(venster->GetCurrentFile()->FindBoring("'C1'"), nullptr);
    Object(*venster, "C2", "MA=1");
    venster->OnFileSave();
    EXPECT_NE(Lees("c\\d.xml").find("C2"), std::string::npos);
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    venster->OnFileClose();
    EXPECT_EQ(venster->GetOpenFileCount(), 0);

    // The initialisation file names them as they are written, and no longer as open.
    const std::string ini = testsupport::TemporaryFolder::read(iniPad);
    // The file opened last comes first. The line end is part of the match, so nothing may follow
    // the name.
    EXPECT_NE(ini.find("[MRU 1] " + Pad("c\\d.xml") + "\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("[MRU 2] " + Pad("a\\b.xml") + "\r\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("[OPEN BESTANDEN]"), std::string::npos) << ini;
    EXPECT_EQ(ini.find('\xED'), std::string::npos) << ini;

    // The next start is a clean one, and the recent files open again.
    venster.reset();
    venster = Start();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());
    // Counts from 1, so 2 is the [MRU 2] line checked above.
    venster->OpenRecentFile(2);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), naam("a\\b.xml"));
    EXPECT_NE(venster->GetCurrentFile()->FindBoring("'B1'"), nullptr);
}

TEST_F(NothingLost, RestartAfterACrashWritesNothingAndKnowsWhatWasSaved) {
    auto venster = Start();
    // A file saved after its last change; the autosave ticks on.
    const std::string bewaard = NieuwBestand(*venster, "bewaard.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->OnAutosave();
    diensten.m_Klok.advance(kUitstelWerkbestand);
    venster->OnFileSave();
    // A second autosave with nothing changed since the save: it must not make the file count as
    // changed after the restart.
    venster->OnAutosave();
    diensten.m_Klok.advance(kUitstelWerkbestand);
    // A text file changed after its last save.
    NieuwBestand(*venster, "tekst.xml");
    VulBestand(*venster->GetCurrentFile());
    diensten.m_Opslaan.push_back(Pad("tekst.dlv"));
    venster->OnFileSaveAs();
    ASSERT_EQ(venster->GetCurrentFile()->GetBestandsNaam(), Pad("tekst.dlv"));
    // This reference is good until the crash below; afterwards the file is looked up again in the
    // new window.
    cBestand& tekst = *venster->GetCurrentFile();
    tekst.FindBoring("'B1'")->SetKopGegevens("  MA=2.5");
    // The header is set directly on the object, without the dialog, so the changed mark and the
    // deferred save are set by hand. Moving the clock on then lets the work copy take in MA=2.5.
    tekst.m_bGewijzigd = true;
    tekst.StartDeferredSave();
    diensten.m_Klok.advance(kUitstelWerkbestand);
    // No box so far, so the one counted after the restart comes from the restart itself.
    ASSERT_TRUE(diensten.m_Meldingen.boxes().empty()) << Samen(Meldingen());

    Crash(venster);
    // Taken between crash and restart, so the files the crash leaves belong to the expected state.
    const std::set<std::string> voor = Namen();
    const std::string tekstVoor = Lees("tekst.dlv");
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster = Start();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U) << Samen(Meldingen());
    EXPECT_NE(Meldingen()[0].find("niet correct afgesloten"), std::string::npos);
    ASSERT_EQ(venster->GetOpenFileCount(), 2);
    EXPECT_EQ(Namen(), voor);
    // The recovered change lives in the window and is not yet in the user's file.
    EXPECT_EQ(Lees("tekst.dlv"), tekstVoor);

    cInstellingen& instellingen = *venster->GetInstellingen();
    ASSERT_NE(instellingen.GetFile(bewaard), nullptr);
    EXPECT_FALSE(instellingen.GetFile(bewaard)->m_bGewijzigd);
    cBestand* hersteld = instellingen.GetFile(Pad("tekst.dlv"));
    ASSERT_NE(hersteld, nullptr);
    EXPECT_TRUE(hersteld->m_bGewijzigd);
    EXPECT_NE(hersteld->FindBoring("'B1'")->GetKopGegevens().find("MA=2.5"), std::string::npos);

    // Closing all asks about the changed file only; saved, it is a text file still.
    diensten.m_Meldingen.script(platform::AnswerYes);
    venster->OnFileCloseAll();
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 2U) << Samen(Meldingen());
    EXPECT_NE(Meldingen()[1].find("tekst.dlv"), std::string::npos) << Meldingen()[1];
    EXPECT_NE(Lees("tekst.dlv").find("MA=2.5"), std::string::npos);
    EXPECT_TRUE(Lees("tekst.dlv").starts_with("DELVO 3.3 bestand"));
}

} // namespace
} // namespace delvo3
