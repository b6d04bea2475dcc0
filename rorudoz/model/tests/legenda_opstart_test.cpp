/*
 * Tests how legenda starts: reading the command line, comparing the library version, then finding,
 * making or connecting the program databases. The start takes its settings, the first-start helper
 * and the message sink from outside, so a test can prepare files and scripted answers beforehand
 * and read the boxes afterwards. Normally the local database is the secondary source and the
 * central one the primary; the edit switch turns these roles around. Voer has to run before the
 * getters for the database and the tables give anything to work with.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/settings_store.h"
#include "rorudoz/model/legenda_opstart.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/odbc_environment.h"
#include "velto/version.h"

namespace {

namespace fs = std::filesystem;

struct OptionCase {
    std::vector<std::string> argumenten;
    bool editMainDatabase;
};

// The switch has to be a whole argument, in lower case, with a slash or a backslash, at any place
// in the list. Matching on the first letters would take the path /mnt/data/profiel.tlv for the
// switch.
TEST(LegendaStartOpties, OnlyAWholeSwitchEditsTheCentralDatabase) {
    const OptionCase cases[] = {
        {{}, false},
        {{"/m"}, true},
        {{"\\m"}, true},
        {{"profiel.tlv", "/m"}, true},
        {{"/M"}, false},
        {{"/mnt/data/profiel.tlv"}, false},
        {{"C:\\map\\x"}, false},
        {{"x/m"}, false},
    };
    // The arguments are joined only for the failure message, to show which row of the table
    // failed.
    for (const OptionCase& c : cases) {
        std::string shown;
        for (const std::string& argument : c.argumenten)
            shown += argument + " ";
        EXPECT_EQ(LegendaStartOpties::Lees(c.argumenten).m_bEditMainDatabase, c.editMainDatabase)
            << shown;
    }
}

// A version that differs gives one box and false, which ends the start; the library's own version
// gives true.
TEST(LegendaOpstartBibliotheek, AnotherLibraryVersionIsToldAndEndsTheStart) {
    platform::RecordingMessageSink boxes;
    boxes.script(platform::AnswerOk);
    EXPECT_FALSE(LegendaOpstart::ControleerBibliotheek("4.3.6", boxes));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // The text names 4.3.7 literally, so raising the interface version means changing it here too.
    EXPECT_EQ(boxes.boxes()[0].text, "Velto bibliotheek met interface versie '4.3.6' gevonden!\n"
                                     "Patrovia is gebouwd voor interface versie 4.3.7!");
    EXPECT_EQ(boxes.boxes()[0].caption, "rorudoz");
    EXPECT_TRUE(LegendaOpstart::ControleerBibliotheek(AfxGetVeltoInterfaceVersion(), boxes));
}

// Each test starts legenda with a data folder and Talvenor settings of its own.
class LegendaOpstartTest : public testsupport::OdbcTest {
protected:
    // The variable belongs to the whole process, so it is set again before each test; a test that
    // points it elsewhere does not affect the next one.
    void SetUp() override { ::setenv("XDG_DATA_HOME", scratch("data").c_str(), 1); }

    fs::path dataMap() const { return scratch("data") / "Varnholt"; }
    // A first start, so that the databases exist.
    void EersteStartGedaan() {
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // stop as well has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(eersteStart.Voer(instellingen, dataMap())) << eersteStart.Fout();
    }
    // A change in the central database gives it a new identity: the local
    // copy is then out of date.
    void WijzigCentraal() {
        // Opens the central file in the place of the local source, with no central source given,
        // so the change goes directly into it. The object is gone when the helper returns, before
        // the start under test opens the same file.
        kzlClass_ProgrammaDatabase centraal("", (dataMap() / "talvenor_main.db").string(), nullptr,
                                            0, 15, 0, "", 0, nullptr);
        ASSERT_EQ(centraal.IsConnected(), 1);
        ASSERT_NE(
            centraal.NewTransaction("UPDATE criterium SET versienr = 5 WHERE criteriumID = 1"), 0);
        // The update counts only once it is committed; without this step the central database
        // would keep its identity and no test would see an outdated local copy.
        ASSERT_NE(centraal.CommitTransaction(0, 0), 0);
    }

    // The settings file lies in the test's scratch folder, so no test reads or changes the
    // settings of the user who runs it.
    platform::IniSettingsStore instellingen{scratch("Talvenor.ini")};
    EersteStart eersteStart{PROGRAMDB_CREATE_COMMAND};
    platform::RecordingMessageSink boxes;
};

// Compares only the path: legenda reads the same settings file as Talvenor and so finds the
// databases set there.
TEST(LegendaOpstartInstellingen, AreTalvenors) {
    EXPECT_EQ(LegendaOpstart::TalvenorInstellingen().file(),
              platform::settingsFolder() / "Talvenor.ini");
}

// Starts with neither settings nor databases. Voer makes both without showing a box and records
// the local database in the settings, where the next start finds it.
TEST_F(LegendaOpstartTest, TheFirstStartMakesTheLocalDatabaseAsTalvenorDoes) {
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    ASSERT_TRUE(opstart.Voer({}));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(instellingen.text(programDatabaseSection, secondaryDsnKey),
              (dataMap() / "talvenor_user.db").string());
    EXPECT_EQ(opstart.GetSecondaryDSN(), (dataMap() / "talvenor_user.db").string());
    EXPECT_EQ(opstart.GetPrimaryDSN(), (dataMap() / "talvenor_main.db").string());
    ASSERT_TRUE(opstart.GetProgrammaDatabase());
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1);
    ASSERT_TRUE(opstart.GetTabellen());
    EXPECT_TRUE(opstart.GetTabellen()->GetTable(LT_RORUDOZ));
    EXPECT_FALSE(opstart.IsEditMainDatabase());
    // With no help file in the settings the name falls back to this default; the test that edits
    // the central database covers a configured one.
    EXPECT_EQ(opstart.GetHelpBestand(), "rorudoz.chm");
}

// A data folder and settings file in a folder whose name holds letters
// Windows-1252 lacks, a byte that is no UTF-8 or a backslash: the first start
// makes the databases, and this one and the next connect them.
TEST_F(LegendaOpstartTest, AFreshHomeInAnyLettersStartsAndStartsAgain) {
    // The names are raw bytes. A hex escape runs on as long as hex digits follow, so it ends here
    // only because the next letter, such as m or u, is none; a name going on with a to f would
    // need a split literal.
    for (const std::string naam : {"\xCE\xA9mega \xC5\x82ukasz", "back\\slash", "bad\xFF\xFE"}) {
        SCOPED_TRACE(naam);
        const fs::path thuis = scratch(naam);
        fs::create_directories(thuis);
        ::setenv("XDG_DATA_HOME", (thuis / "data").c_str(), 1);
        platform::IniSettingsStore opslag(thuis / "Talvenor.ini");
        // The first round makes the databases and settings, the second has to find them again
        // through the path as it was stored. Each round has its own start object, which is gone
        // before the next begins.
        for (int start = 1; start <= 2; ++start) {
            LegendaOpstart opstart(opslag, eersteStart, boxes);
            ASSERT_TRUE(opstart.Voer({}));
            // The streamed text is evaluated only when the check fails, and then there is at least
            // one box, so the index is valid.
            EXPECT_TRUE(boxes.boxes().empty()) << start << ": " << boxes.boxes()[0].text;
            ASSERT_TRUE(opstart.GetProgrammaDatabase());
            EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1) << start;
        }
    }
}

// The maker hands the icon over as a unique_ptr, so the program database owns it. The raw pointer
// is kept only for comparing and is valid no longer than that owner.
TEST_F(LegendaOpstartTest, TheProgramDatabaseShowsTheIconTheProgramHandsIn) {
    kzlClass_SetManager_TaskbarIcon* made = nullptr;
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    opstart.SetTaskbarIconMaker([&made] {
        auto icon = std::make_unique<kzlClass_SetManager_TaskbarIcon>();
        made = icon.get();
        return icon;
    });
    ASSERT_TRUE(opstart.Voer({}));
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, opstart.GetProgrammaDatabase()->GetTaskbarIcon());
    EXPECT_TRUE(made->IsShown());
    EXPECT_EQ(kzlClass_SetManager_TaskbarIcon::idleIcon, made->GetIcon());
    EXPECT_EQ(opstart.GetProgrammaDatabase(), made->GetSetManager());
}

TEST_F(LegendaOpstartTest, TheLocalDatabaseIsSynchronisedWhenTheCentralOneChanged) {
    EersteStartGedaan();
    WijzigCentraal();
    // The answer is No: the question must be asked once, and declining it must not stop the start.
    boxes.script(platform::AnswerNo);
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    ASSERT_TRUE(opstart.Voer({}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.find("synchroniseren?"), std::string::npos);
}

// The central database has changed here too, yet no box appears: in this mode it is the one being
// edited, so no question about synchronising is asked.
TEST_F(LegendaOpstartTest, EditingTheCentralDatabaseConnectsItAndNeverSynchronises) {
    EersteStartGedaan();
    WijzigCentraal();
    instellingen.setText(LegendaOpstart::helpBestandSectie, LegendaOpstart::helpBestandNaam,
                         "/opt/help/legenda.html");
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    ASSERT_TRUE(opstart.Voer(LegendaStartOpties::Lees({"/m"})));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_TRUE(opstart.IsEditMainDatabase());
    // The roles are swapped: talvenor_main.db is now the connected secondary source and
    // talvenor_user.db stands in the place of the central one.
    EXPECT_EQ(opstart.GetSecondaryDSN(), (dataMap() / "talvenor_main.db").string());
    EXPECT_EQ(opstart.GetProgrammaDatabase()->GetCentralSource(),
              (dataMap() / "talvenor_user.db").string());
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1);
    EXPECT_EQ(opstart.GetHelpBestand(), "/opt/help/legenda.html");
    // legenda writes no setting of its own.
    EXPECT_EQ(instellingen.text(programDatabaseSection, primaryDsnKey),
              (dataMap() / "talvenor_main.db").string());
}

// With the edit switch an unreachable central database ends the start: Voer returns false and
// neither database nor tables are left. Without the switch a failed connection is only reported.
TEST_F(LegendaOpstartTest, ACentralDatabaseThatCannotBeReachedIsNotOfferedForEditing) {
    WriteProgramDatabaseSettings(instellingen,
                                 {scratch("weg.db").string(), scratch("lokaal.db").string(), 0}, 1);
    boxes.script(platform::AnswerOk);
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    EXPECT_FALSE(opstart.Voer(LegendaStartOpties::Lees({"/m"})));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests how the text begins.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("De centrale programma database (", 0), 0u)
        << boxes.boxes()[0].text;
    EXPECT_NE(boxes.boxes()[0].text.find("kan nu niet bewerkt worden"), std::string::npos);
    // Although the central database would take the secondary place in this mode, the message must
    // not call it that.
    EXPECT_EQ(boxes.boxes()[0].text.find("secundaire"), std::string::npos);
    EXPECT_FALSE(opstart.GetProgrammaDatabase());
    EXPECT_FALSE(opstart.GetTabellen());
}

TEST_F(LegendaOpstartTest, ADatabaseThatCannotBeConnectedIsToldAndTheStartGoesOn) {
    WriteProgramDatabaseSettings(
        instellingen, {scratch("weg.db").string(), scratch("ook weg.db").string(), 1}, 1);
    boxes.script(platform::AnswerOk);
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    // The start succeeds although nothing is connected: the database object and the tables exist,
    // and IsConnected tells the difference.
    ASSERT_TRUE(opstart.Voer({}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text.rfind("Kan geen verbinding maken met de\nsecundaire "
                                          "programma database (",
                                          0),
              0u);
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 0);
    ASSERT_TRUE(opstart.GetTabellen());
    // The settings already name databases, so this is no first start and not even the data folder
    // is made.
    EXPECT_FALSE(fs::exists(dataMap()));
}

// SQLite opens any file as a database and finds out only when it reads: a
// program database of other bytes is named at start, with the driver's reason.
TEST_F(LegendaOpstartTest, AProgramDatabaseThatIsNoDatabaseIsToldAtStart) {
    ASSERT_NO_FATAL_FAILURE(EersteStartGedaan());
    // Both files are cut to zero and filled with 8192 equal bytes, which have no SQLite header.
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the start reads them.
    for (const char* naam : {"talvenor_main.db", "talvenor_user.db"})
        std::ofstream(dataMap() / naam, std::ios::binary | std::ios::trunc)
            << std::string(8192, '\x5A');
    boxes.script(platform::AnswerOk);
    LegendaOpstart opstart(instellingen, eersteStart, boxes);
    ASSERT_TRUE(opstart.Voer({}));
    // Only the first box matters here; it must name the local file and carry SQLite's own reason.
    ASSERT_FALSE(boxes.boxes().empty());
    const std::string& tekst = boxes.boxes()[0].text;
    EXPECT_NE(tekst.find((dataMap() / "talvenor_user.db").string()), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("not a database"), std::string::npos) << tekst;
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 0);
}

} // namespace
