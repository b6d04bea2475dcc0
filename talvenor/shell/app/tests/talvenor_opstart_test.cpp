/*
 * Runs the program's start-up from end to end against real files in a temporary folder and checks
 * what it leaves behind. The fixture points the data folder and the settings at that folder, and
 * each test then prepares the settings, builds a start-up object and runs it through the fixture's
 * helper. Results are read from the settings store, the connected database, the recorded message
 * boxes and the recorded progress steps. The settings outlive a start-up object, so a second start
 * within one test sees what the first one recorded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"
#include "platform/recording_progress.h"
#include "platform/settings_store.h"
#include "talvenor/shell/app/talvenor_opstart.h"
#include "talvenor/shell/app/tests/odbc_voor_alle_tests.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// The progress texts in the order they must appear. The closing empty text counts as a step too,
// which makes 14; a synchronising run has one more, at index 1.
const std::vector<std::string> stappenZonderSync{"Aanmaken database-objecten",
                                                 "Inlezen parameters",
                                                 "Aanmaken grids",
                                                 "Aanmaken weergavepatronen",
                                                 "Aanmaken criteria",
                                                 "Aanmaken Data-types",
                                                 "Aanmaken datadefinities",
                                                 "Aanmaken data-representatie templates",
                                                 "Aanmaken data-interpretaties",
                                                 "Aanmaken legendas",
                                                 "Aanmaken templates",
                                                 "Aanmaken weergaven",
                                                 "Inlezen programma instellingen",
                                                 ""};

// Each test starts Talvenor in a data folder and settings file of its own.
class TalvenorOpstartTest : public ::testing::Test {
protected:
    // The environment variable belongs to the whole process and outlives a test, so it is set
    // again for each test, before any start can look up its data folder.
    void SetUp() override {
        OdbcVoorAlleTests();
        ::setenv("XDG_DATA_HOME", scratch("data").c_str(), 1);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        // Only a pointer is stored, so the sink is declared before the services and is destroyed
        // after them.
        diensten.messages = &boxes;
    }

    fs::path scratch(const std::string& naam) const { return folder.file(naam); }
    // The fixture only names this folder and does not make it, so its absence after a run shows
    // that no databases were made there.
    fs::path dataMap() const { return scratch("data") / "Varnholt"; }

    std::string Start(TalvenorOpstart& opstart, TalvenorOpstart::Keuzes keuzes = {}) {
        return opstart.Voer(keuzes, progress);
    }

    // Must stay the first member: the settings store's initialiser calls scratch(), which needs
    // the folder to be constructed already.
    testsupport::TemporaryFolder folder;
    platform::IniSettingsStore instellingen{scratch("Talvenor.ini")};
    EersteStart eersteStart{PROGRAMDB_CREATE_COMMAND};
    platform::RecordingMessageSink boxes;
    FrameworkServices diensten;
    platform::RecordingProgress progress;
};

TEST_F(TalvenorOpstartTest, FirstStartMakesTheProgramDatabaseAndStartsWithoutAsking) {
    TalvenorOpstart opstart(instellingen, eersteStart, boxes, diensten);
    const std::string fouten = Start(opstart);

    // Components that cannot be made are told in the summary, not one box each.
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(fouten.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(opstart.GetDatabaseFout(), "");
    ASSERT_TRUE(opstart.GetProgrammaDatabase());
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 1);
    EXPECT_EQ(instellingen.text(programDatabaseSection, primaryDsnKey),
              (dataMap() / "talvenor_main.db").string());
    EXPECT_EQ(instellingen.text(programDatabaseSection, secondaryDsnKey),
              (dataMap() / "talvenor_user.db").string());
    // The fallback is 0, so a key that was never written fails here instead of passing as switched
    // on.
    EXPECT_EQ(instellingen.integer(programDatabaseSection, autoSyncKey, 0), 1);
    // Data sources may hold a password: only their user reads the file.
    EXPECT_EQ(fs::status(instellingen.file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(opstart.GetDefinities().ZoekDocIni("standaard"));
    EXPECT_TRUE(opstart.GetDefinities().ZoekTemplate("Sondix.TalvenorTemplate.1"));
    EXPECT_EQ(opstart.GetDefinities().GetStandaardTemplate(), "standaard");

    EXPECT_EQ(progress.steps(), 14);
    EXPECT_EQ(progress.actions(), stappenZonderSync);
    EXPECT_EQ(progress.position(), 14);
}

TEST_F(TalvenorOpstartTest, ASecondStartUsesTheRecordedDatabases) {
    {
        // The inner scope destroys the first start-up object before the second is built; only the
        // settings and the files carry over.
        TalvenorOpstart eerste(instellingen, eersteStart, boxes, diensten);
        Start(eerste);
    }
    // Read after the first start has ended, so an unchanged time means the second start neither
    // remade nor wrote this file.
    const auto gemaakt = fs::last_write_time(dataMap() / "talvenor_user.db");
    TalvenorOpstart tweede(instellingen, eersteStart, boxes, diensten);
    Start(tweede);
    EXPECT_EQ(tweede.GetProgrammaDatabase()->IsConnected(), 1);
    EXPECT_EQ(fs::last_write_time(dataMap() / "talvenor_user.db"), gemaakt);
}

TEST_F(TalvenorOpstartTest, OneEmptyDataSourceCountsAsAFirstStartThatReusesTheFiles) {
    {
        TalvenorOpstart eerste(instellingen, eersteStart, boxes, diensten);
        Start(eerste);
    }
    // Only one of the two values is emptied; the other still names talvenor_user.db.
    instellingen.setText(programDatabaseSection, primaryDsnKey, "");
    TalvenorOpstart tweede(instellingen, eersteStart, boxes, diensten);
    Start(tweede);
    EXPECT_EQ(instellingen.text(programDatabaseSection, primaryDsnKey),
              (dataMap() / "talvenor_main.db").string());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(TalvenorOpstartTest, SynchronisationIsTheSecondStepUnlessSilentOrEditingOrSwitchedOff) {
    struct Geval {
        TalvenorOpstart::Keuzes keuzes;
        int autoSync;
        bool gesynchroniseerd;
    };
    // Each row gives silent, editing, the stored autosync value and whether synchronisation is
    // expected. The first row is also a first start, as no data source is recorded yet.
    for (const Geval& geval : {Geval{{false, false}, 1, true}, Geval{{true, false}, 1, false},
                               Geval{{false, true}, 1, false}, Geval{{false, false}, 0, false}}) {
        instellingen.setInteger(programDatabaseSection, autoSyncKey, geval.autoSync);
        TalvenorOpstart opstart(instellingen, eersteStart, boxes, diensten);
        int synchronisaties = 0;
        opstart.SetSynchronisatie([&](kzlClass_ProgrammaDatabase&) { ++synchronisaties; });
        // The recorder is shared by the rows, so it is emptied to compare the steps of this row
        // alone.
        progress = {};
        Start(opstart, geval.keuzes);
        EXPECT_EQ(synchronisaties, geval.gesynchroniseerd ? 1 : 0);
        std::vector<std::string> verwacht = stappenZonderSync;
        // Goes between making the database objects and reading the parameters, which turns 14
        // steps into 15.
        if (geval.gesynchroniseerd)
            verwacht.insert(verwacht.begin() + 1, "Synchroniseren met centrale database");
        EXPECT_EQ(progress.actions(), verwacht);
        EXPECT_EQ(progress.steps(), geval.gesynchroniseerd ? 15 : 14);
    }
}

TEST_F(TalvenorOpstartTest, EditMainDatabaseModeConnectsTheCentralDatabase) {
    {
        TalvenorOpstart eerste(instellingen, eersteStart, boxes, diensten);
        Start(eerste);
    }
    TalvenorOpstart opstart(instellingen, eersteStart, boxes, diensten);
    Start(opstart, {false, true});
    // The two names are swapped in the object: the secondary one, which is connected, now names
    // the main database.
    EXPECT_EQ(opstart.GetSecondaryDSN(), (dataMap() / "talvenor_main.db").string());
    EXPECT_EQ(opstart.GetPrimaryDSN(), (dataMap() / "talvenor_user.db").string());
    // Only the stored values: the next ordinary start connects the local one.
    EXPECT_EQ(instellingen.text(programDatabaseSection, secondaryDsnKey),
              (dataMap() / "talvenor_user.db").string());
}

TEST_F(TalvenorOpstartTest, AFailedConnectionIsReportedAndTheLoadersStillRun) {
    // With both values filled this is not a first start, so the missing file leads to a failed
    // connection and not to new databases.
    instellingen.setText(programDatabaseSection, primaryDsnKey, "talvenor_main");
    instellingen.setText(programDatabaseSection, secondaryDsnKey, scratch("weg.db").string());
    // The library tells each failed query too.
    for (int box = 0; box < 200; ++box)
        boxes.script(platform::AnswerOk);
    TalvenorOpstart opstart(instellingen, eersteStart, boxes, diensten);
    Start(opstart);
    EXPECT_EQ(opstart.GetProgrammaDatabase()->IsConnected(), 0);
    EXPECT_NE(opstart.GetDatabaseFout(), "");
    EXPECT_FALSE(fs::exists(dataMap()));
    EXPECT_EQ(progress.actions(), stappenZonderSync);
}

TEST_F(TalvenorOpstartTest, AFirstStartThatCannotMakeTheDatabaseSaysWhyAndRecordsNothing) {
    // Nothing exists at this path, so the command that should make the databases cannot run.
    EersteStart kapot(scratch("geen-create"));
    // The library tells each failed query too.
    for (int box = 0; box < 200; ++box)
        boxes.script(platform::AnswerOk);
    TalvenorOpstart opstart(instellingen, kapot, boxes, diensten);
    Start(opstart);
    // Stops the test here when there is no box, because front() on an empty list is undefined.
    ASSERT_GE(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes().front().text.find("kon niet gemaakt worden"), std::string::npos);
    // Still empty, so the next start counts as a first start again and can retry.
    EXPECT_EQ(instellingen.text(programDatabaseSection, secondaryDsnKey), "");
    EXPECT_NE(opstart.GetDatabaseFout(), "");
}

} // namespace
