/*
 * Exercises the synchronisation of a local SQLite program database with its central one, from the
 * question to the user up to the final mark. SetUp makes a pair that counts as synchronised; a
 * test then changes either side through its own sessions, scripts the answers to the boxes it
 * expects, and calls synchronise. That order matters, because the answers must be waiting when the
 * boxes appear. Afterwards the tests read the recorded boxes, the progress bar, the log and the
 * local rows. The identity under sync_databaseID tells whether the local database was marked as
 * synchronised.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/recording_progress.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/sync_test_support.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

// Only the start of the box: the driver's reason may follow it, so one test appends that reason
// and another compares the prefix alone.
constexpr const char* noCentralConnection =
    "Kan geen verbinding maken met de centrale database!\r\n\r\nDe lokale database kan nu "
    "niet gesynchroniseerd worden.";

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

constexpr const char* question =
    "De gegevens in de centrale database zijn verniewd!\nWilt u uw lokale database "
    "synchroniseren?";

// The bar the synchronisation makes and destroys, recorded beyond its life.
class ForwardingProgress : public platform::Progress {
public:
    // Keeps a reference only, so the target must outlive this object. Here the target is the
    // fixture's progress member, which can still be read once the synchronisation has destroyed
    // its bar.
    explicit ForwardingProgress(platform::Progress& to) : to_(to) {}
    void setSteps(int steps) override { to_.setSteps(steps); }
    void setAction(const std::string& text) override { to_.setAction(text); }
    void step() override { to_.step(); }

private:
    platform::Progress& to_;
};

// A central and a local SQLite program database that count as synchronised,
// the central one also known as the data source "talvenor_main".
class SyncTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
        odbc().addSqliteDataSource("talvenor_main", scratch("talvenor_main.db"));
    }

    std::unique_ptr<kzlClass_ProgrammaDatabase> module(const std::string& centralSource) {
        auto database = std::make_unique<kzlClass_ProgrammaDatabase>(
            centralSource, scratch("talvenor_user.db").string(), nullptr, 0, 15, 0,
            logFile().string(), 0, &messages);
        // The maker captures the fixture, so the module must not outlive the test. Counting here
        // lets a test tell that no bar was made at all, which an untouched recording would not
        // show.
        database->SetProgressMaker([this]() -> std::unique_ptr<platform::Progress> {
            barsMade += 1;
            return std::make_unique<ForwardingProgress>(progress);
        });
        return database;
    }
    // The local database is read after the module has gone.
    void synchronise(const std::string& centralSource = "talvenor_main") {
        // The module is a temporary and is destroyed at the end of this statement, so its
        // connections and bar are gone before a test looks at the results.
        module(centralSource)->SyncWithCentralDatabase();
    }

    OdbcSession central() {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_main.db")));
    }
    OdbcSession local() {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")));
    }
    // Warned about, and nothing copied.
    void expectRefused() {
        // Counted before the attempt, since a test may have changed the databases already. The
        // single scripted OK answers the warning; the question whether to synchronise is not
        // expected.
        const std::string before = local().value("SELECT COUNT(*) FROM ref_orientatie");
        messages.script(platform::AnswerOk);
        synchronise();
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_EQ(messages.boxes()[0].text,
                  "De centrale database kan niet gesynchroniseerd worden!");
        EXPECT_EQ(barsMade, 0);
        EXPECT_EQ(local().value("SELECT COUNT(*) FROM ref_orientatie"), before);
    }
    std::filesystem::path logFile() const { return scratch("talvenor.log"); }
    std::string log() const { return testsupport::TemporaryFolder::read(logFile()); }

    platform::RecordingMessageSink messages;
    platform::RecordingProgress progress;
    int barsMade = 0;
};

TEST_F(SyncTest, EqualIdentitiesAskNothingAndChangeNothing) {
    // The local changes make the two databases differ while their identities stay equal, so the
    // test shows that the identities decide, not the contents.
    OdbcSession user = local();
    synctest::changeLocal(user);
    const std::string synced = user.value(synctest::syncedQuery);
    synchronise();
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(barsMade, 0);
    // A synchronisation that did run would have removed this row, as the next test shows.
    EXPECT_EQ(user.value("SELECT COUNT(*) FROM ref_type WHERE typeID = -950"), "1");
    EXPECT_EQ(user.value(synctest::syncedQuery), synced);
}

TEST_F(SyncTest, CopiesTheCentralRowsAndKeepsTheUsersOwn) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    synctest::changeLocal(user);
    messages.script(platform::AnswerYes);
    synchronise();

    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, question);
    EXPECT_EQ(user.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = -900"),
              "SCHUIN");
    EXPECT_EQ(user.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = -2"),
              "LOODRECHT");
    // A local copy whose central row is gone disappears, together with the waardenlijst rows that
    // refer to it.
    EXPECT_EQ(user.value("SELECT COUNT(*) FROM ref_type WHERE typeID = -950"), "0");
    EXPECT_EQ(user.value("SELECT COUNT(*) FROM waardenlijst WHERE typeID = -950"), "0");
    EXPECT_TRUE(synctest::ownRowsKept(user));
    // Compares whole tables, so a row that was missed, left over or altered shows up even if the
    // single checks above pass.
    for (const synctest::SyncedTable& table : synctest::syncedTables())
        EXPECT_EQ(synctest::copies(user, table), synctest::rows(main, table)) << table.table;
    EXPECT_EQ(user.value(synctest::syncedQuery), synctest::newCentralIdentity);

    EXPECT_EQ(barsMade, 1);
    EXPECT_EQ(progress.steps(), 24);
    // The bar is not expected to run full: it ends at 17 of its 24 steps.
    EXPECT_EQ(progress.position(), 17);
    EXPECT_EQ(progress.actions().front(), "Synchroniseren van Referentiedata...");
    EXPECT_EQ(progress.actions().back(), "Afronden van synchroniseren...");
}

TEST_F(SyncTest, TellsWhichOfTheUsersOwnRowsWentWithAGoneCopy) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    synctest::changeLocal(user);
    // An own row, with a positive identifier, that refers to the copy -950. The synchronisation
    // removes that copy, and this row has to go with it. MIN picks one existing datadefinitie, so
    // exactly one row is inserted, which is the 1 in the expected text.
    user.execute("INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID) "
                 "SELECT 7000, MIN(datadefinitieID), 'eigen object', -950 FROM datadefinitie");
    messages.script(platform::AnswerYes);
    // The second answer is for the box that reports the lost row; the first is for the question.
    messages.script(platform::AnswerOk);
    synchronise();

    EXPECT_EQ(user.value(synctest::syncedQuery), synctest::newCentralIdentity);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_EQ(messages.boxes()[1].icon, platform::Icon::Information);
    EXPECT_NE(messages.boxes()[1].text.find("\"DELETE FROM data_object WHERE typeID = -950\" "
                                            "verwijdert ook 1 eigen rij(en)"),
              std::string::npos)
        << messages.boxes()[1].text;
}

TEST_F(SyncTest, AnsweringNoChangesNothing) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    const std::string synced = user.value(synctest::syncedQuery);
    messages.script(platform::AnswerNo);
    synchronise();
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(barsMade, 0);
    EXPECT_EQ(user.value("SELECT COUNT(*) FROM ref_orientatie WHERE orientatieID = -900"), "0");
    EXPECT_EQ(user.value(synctest::syncedQuery), synced);
}

// A table that fails part-way through, early or late, and how it is made to fail.
struct FailingTable {
    const char* table;
    const char* breaking;
};

// GoogleTest finds this function through the namespace of its argument and uses it to print the
// parameter. Without it a failure would show the bytes of the struct, two pointers.
void PrintTo(const FailingTable& failing, std::ostream* out) {
    *out << failing.table;
}

// SyncTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SyncFailureTest : public SyncTest, public ::testing::WithParamInterface<FailingTable> {};

// Every local table stays as it was, the identities included, and the
// database stays unmarked.
TEST_P(SyncFailureTest, LeavesEveryLocalTableAsItWas) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    synctest::changeLocal(user);
    // Gives the central data_object rows a text that the local copies lack. If that table were
    // copied and not undone after the failure, the snapshots would differ.
    main.execute("UPDATE data_object SET omschrijving = 'nieuw'");
    main.execute(GetParam().breaking);
    // Taken after changeLocal, whose changes must survive, and before the synchronisation.
    const synctest::Snapshot before = synctest::snapshot(user);
    messages.script(platform::AnswerYes);
    messages.script(platform::AnswerOk);
    synchronise();

    EXPECT_EQ(synctest::changedTables(before, synctest::snapshot(user)),
              std::vector<std::string>{});
    ASSERT_EQ(messages.boxes().size(), 2u);
    const std::string& told = messages.boxes()[1].text;
    EXPECT_NE(told.find("De lokale database is niet gesynchroniseerd en is gebleven zoals hij "
                        "was: de tabel " +
                        std::string(GetParam().table) + " kon niet gesynchroniseerd worden."),
              std::string::npos)
        << told;
    EXPECT_EQ(messages.boxes()[1].icon, platform::Icon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SyncFailureTest,
    ::testing::Values(
        FailingTable{"ref_orientatie", "ALTER TABLE ref_orientatie ADD COLUMN extra integer"},
        FailingTable{"data_object", "ALTER TABLE data_object ADD COLUMN extra integer"},
        FailingTable{"activex_setting", "DROP TABLE activex_setting"}),
    [](const ::testing::TestParamInfo<FailingTable>& info) {
        // The result becomes part of the test's name, for example
        // ".../LeavesEveryLocalTableAsItWas/ref_orientatie". GoogleTest accepts only letters,
        // digits and underscores there and wants each name once, so a new case needs a table not
        // listed yet.
        return std::string(info.param.table);
    });

TEST_F(SyncTest, ALocalDatabaseNeverSynchronisedIsRefused) {
    OdbcSession main = central();
    synctest::changeCentral(main);
    // The central identity has changed as well, so without the refusal the user would be asked to
    // synchronise.
    local().execute("DELETE FROM s_database WHERE parameter = 'sync_databaseID'");
    expectRefused();
}

TEST_F(SyncTest, ACentralDatabaseWithoutIdentityIsRefused) {
    central().execute("DELETE FROM s_database WHERE parameter = 'databaseID'");
    expectRefused();
}

TEST_F(SyncTest, NeverShowsOrLogsTheCentralPassword) {
    OdbcSession main = central();
    synctest::changeCentral(main);
    messages.script(platform::AnswerOk);
    synchronise("jan/geheim@no_such_source");
    ASSERT_EQ(messages.boxes().size(), 1u);
    // One box, with the driver's reason after the sentence.
    EXPECT_EQ(messages.boxes()[0].text,
              std::string(noCentralConnection) +
                  "\r\n\r\n[unixODBC][Driver Manager]Data source name not found and no default "
                  "driver specified");
    // The same credentials, now with a source that exists, so that the successful path is checked
    // too. The boxes of both attempts stay recorded, and the loop below covers them together.
    messages.script(platform::AnswerYes);
    synchronise("jan/geheim@talvenor_main");
    EXPECT_EQ(local().value(synctest::syncedQuery), synctest::newCentralIdentity);
    for (const platform::MessageBox& box : messages.boxes())
        EXPECT_EQ(box.text.find("geheim"), std::string::npos) << box.text;
    // Finding the masked password first shows that a connection string was really logged;
    // otherwise the check after it would also pass on an empty log.
    EXPECT_NE(log().find("PWD=****"), std::string::npos) << log();
    EXPECT_EQ(log().find("geheim"), std::string::npos) << log();
}

// Another program holds the central database locked for longer than the wait.
// Waited for once: a wait asked two seconds longer takes about two seconds
// longer, not four (the work around the wait is the same in both).
TEST_F(SyncTest, ALockedCentralDatabaseIsWaitedForOnceAndLeftAlone) {
    OdbcSession main = central();
    synctest::changeCentral(main);
    OdbcSession holder = central();
    holder.execute("BEGIN EXCLUSIVE");
    // Sets the value to itself: the transaction writes, yet the identity stays what it was.
    holder.execute("UPDATE s_database SET waarde = waarde WHERE parameter = 'databaseID'");
    const char* previousWait = std::getenv("VARNHOLT_DATABASE_WAIT");
    // Copied at once, because a later setenv may invalidate the text getenv points to. From then
    // on previousWait only tells whether the variable was set.
    const std::string previous = previousWait ? previousWait : "";
    // Sets the wait in seconds, scripts the OK for the one box this attempt shows, and returns how
    // long the attempt took on a clock that cannot be set back.
    const auto timedSynchronise = [&](std::chrono::seconds wait) {
        setenv("VARNHOLT_DATABASE_WAIT", std::to_string(wait.count()).c_str(), 1);
        messages.script(platform::AnswerOk);
        const auto begin = std::chrono::steady_clock::now();
        synchronise();
        return std::chrono::steady_clock::now() - begin;
    };
    constexpr std::chrono::seconds shortWait{1};
    constexpr std::chrono::seconds longWait{3};
    const auto shortDuration = timedSynchronise(shortWait);
    const auto longDuration = timedSynchronise(longWait);
    // Restored before the first ASSERT, which could end the test and leave the changed wait to
    // later tests in this process.
    if (previousWait)
        setenv("VARNHOLT_DATABASE_WAIT", previous.c_str(), 1);
    else
        unsetenv("VARNHOLT_DATABASE_WAIT");
    ASSERT_EQ(messages.boxes().size(), 2u);
    for (const platform::MessageBox& box : messages.boxes())
        EXPECT_EQ(box.text.rfind(noCentralConnection, 0), 0u) << box.text;
    EXPECT_GE(shortDuration, shortWait);
    EXPECT_GE(longDuration, longWait);
    // The waits differ by 2 seconds, and 2 * 3 / 2 gives a limit of 3. Waiting once adds about 2
    // seconds and passes; waiting twice adds about 4 and fails. Subtracting the two durations
    // cancels the work they share.
    EXPECT_LT(longDuration - shortDuration, (longWait - shortWait) * 3 / 2);
    EXPECT_EQ(barsMade, 0);
}

TEST_F(SyncTest, WithoutAnyoneToAskNothingChanges) {
    OdbcSession main = central();
    synctest::changeCentral(main);
    const std::string synced = local().value(synctest::syncedQuery);
    // Built directly instead of through module(), since that would pass the recording message
    // sink. Without a sink the question gets no answer, and that must not count as a yes.
    kzlClass_ProgrammaDatabase silent("talvenor_main", scratch("talvenor_user.db").string(),
                                      nullptr, 0, 15, 0, "", 0);
    silent.SyncWithCentralDatabase();
    EXPECT_EQ(local().value(synctest::syncedQuery), synced);
}

} // namespace
