#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/settings_store.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/sync_test_support.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"
#include "velto/connection_timeouts.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using testsupport::PostgresCluster;

// A central program database on the server (the data source "talvenor_main")
// and a local SQLite one, made from the same definitions.
class PostgresSyncTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        central_ = PostgresCluster::freshDatabase("programdb_sync_main");
        const PostgresCluster unused = PostgresCluster::freshDatabase("programdb_sync_user");
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--postgres",
                                           central_.conninfo(), unused.conninfo()}),
                  0);
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
        odbc().addPostgresDataSource("talvenor_main", central_);
    }

    void synchronise() {
        kzlClass_ProgrammaDatabase("talvenor_main", scratch("talvenor_user.db").string(), nullptr,
                                   0, 15, errorsInBoxes_, "", 0, &messages)
            .SyncWithCentralDatabase();
    }

    OdbcSession central() {
        return OdbcSession(OdbcEnvironment::postgresConnectionString(central_));
    }
    OdbcSession local() {
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")));
    }

    platform::RecordingMessageSink messages;
    int backend_ = 0;

    // Stops the first backend of this database that waits for a lock, once
    // there is one; backend_ names it.
    std::thread StopTheBackendThatWaitsForALock(OdbcSession& watcher) {
        return std::thread([this, &watcher] {
            for (int tries = 0; tries < 500; ++tries) {
                const std::string pid = watcher.value(
                    "SELECT COALESCE(MIN(pid), 0) FROM pg_stat_activity WHERE wait_event_type = "
                    "'Lock' AND datname = current_database()");
                if (pid != "0") {
                    backend_ = std::stoi(pid);
                    ::kill(backend_, SIGSTOP);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    // As Talvenor's windowed start has it: errors in boxes.
    int errorsInBoxes_ = 0;

private:
    PostgresCluster central_;
};

TEST_F(PostgresSyncTest, CopiesTheCentralRowsIntoTheLocalFile) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    synctest::changeLocal(user);
    main.execute("UPDATE data_object SET omschrijving = 'Met ''aanhalingsteken''', xpath = NULL "
                 "WHERE data_objectID = (SELECT MIN(data_objectID) FROM data_object)");
    messages.script(platform::AnswerYes);
    synchronise();

    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(user.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = -900"),
              "SCHUIN");
    EXPECT_EQ(user.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = -2"),
              "LOODRECHT");
    EXPECT_EQ(user.value("SELECT COUNT(*) FROM ref_type WHERE typeID = -950"), "0");
    EXPECT_EQ(user.value("SELECT omschrijving || '|' || COALESCE(xpath, 'NULL') FROM data_object "
                         "WHERE data_objectID = (SELECT MAX(data_objectID) FROM data_object "
                         "WHERE data_objectID < 0)"),
              "Met 'aanhalingsteken'|NULL");
    EXPECT_TRUE(synctest::ownRowsKept(user));
    for (const synctest::SyncedTable& table : synctest::syncedTables())
        EXPECT_EQ(synctest::copies(user, table), synctest::rows(main, table)) << table.table;
    EXPECT_EQ(user.value(synctest::syncedQuery), synctest::newCentralIdentity);
}

TEST_F(PostgresSyncTest, AFailedTableIsNamedAndTheDatabaseStaysUnmarked) {
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    main.execute("ALTER TABLE ref_orientatie ADD COLUMN extra integer");
    const std::string synced = user.value(synctest::syncedQuery);
    messages.script(platform::AnswerYes);
    messages.script(platform::AnswerOk);
    synchronise();

    EXPECT_EQ(user.value("SELECT COUNT(*) FROM ref_orientatie WHERE orientatieID = -900"), "0");
    EXPECT_EQ(user.value(synctest::syncedQuery), synced);
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_NE(messages.boxes()[1].text.find("ref_orientatie"), std::string::npos);
}

// The central server's backend stops answering in the middle of the sync,
// after the first tables were read: the sync ends after the query time-out,
// with one box, and every local table stays as it was, so the local
// database is not marked as synchronised either.
TEST_F(PostgresSyncTest, ACentralServerThatStopsAnsweringEndsTheSyncWithOneBox) {
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection, {{queryTimeoutKey, "1"}}));
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    main.execute("UPDATE datadefinitie SET omschrijving = 'nieuw'");
    const synctest::Snapshot before = synctest::snapshot(user);
    errorsInBoxes_ = 1;
    // The sync's read of a later table waits for this lock; its backend is
    // stopped there.
    OdbcSession holder = central();
    holder.execute("BEGIN");
    holder.execute("LOCK TABLE datadefinitie IN ACCESS EXCLUSIVE MODE");
    OdbcSession watcher = central();
    std::thread stopper = StopTheBackendThatWaitsForALock(watcher);
    messages.script(platform::AnswerYes);
    for (int box = 0; box < 40; ++box)
        messages.script(platform::AnswerOk);
    synchronise();
    stopper.join();
    if (backend_ > 0)
        ::kill(backend_, SIGCONT);
    holder.execute("ROLLBACK");
    std::filesystem::remove(settings.file());
    ASSERT_GT(backend_, 0);
    EXPECT_EQ(synctest::changedTables(before, synctest::snapshot(user)),
              std::vector<std::string>{});
    // The question, then one box naming where it stopped, and why.
    ASSERT_EQ(messages.boxes().size(), 2u);
    EXPECT_NE(messages.boxes()[1].text.find("datadefinitie"), std::string::npos);
    EXPECT_NE(messages.boxes()[1].text.find("08S01"), std::string::npos);
}

// The central server's backend stops answering while the start reads the
// central database's version: one box says so, with the reason, and neither
// an upgrade nor a synchronisation is offered.
TEST_F(PostgresSyncTest, AVersionReadThatGetsNoAnswerGivesOneBoxAndNoUpgrade) {
    platform::IniSettingsStore settings =
        platform::IniSettingsStore::forApplication(connectionSettingsArea);
    ASSERT_TRUE(settings.writeAll(connectionSettingsSection, {{queryTimeoutKey, "1"}}));
    OdbcSession main = central();
    OdbcSession user = local();
    synctest::changeCentral(main);
    const synctest::Snapshot before = synctest::snapshot(user);
    errorsInBoxes_ = 1;
    // The version read waits for this lock; its backend is stopped there.
    OdbcSession holder = central();
    holder.execute("BEGIN");
    holder.execute("LOCK TABLE s_database IN ACCESS EXCLUSIVE MODE");
    OdbcSession watcher = central();
    std::thread stopper = StopTheBackendThatWaitsForALock(watcher);
    messages.script(platform::AnswerOk);
    try {
        synchronise();
    } catch (const platform::UnscriptedMessage& error) {
        ADD_FAILURE() << error.what();
    }
    stopper.join();
    if (backend_ > 0)
        ::kill(backend_, SIGCONT);
    holder.execute("ROLLBACK");
    std::filesystem::remove(settings.file());
    ASSERT_GT(backend_, 0);
    EXPECT_EQ(synctest::changedTables(before, synctest::snapshot(user)),
              std::vector<std::string>{});
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_NE(messages.boxes()[0].text.find("geen antwoord"), std::string::npos)
        << messages.boxes()[0].text;
    EXPECT_NE(messages.boxes()[0].text.find("08S01"), std::string::npos)
        << messages.boxes()[0].text;
    EXPECT_EQ(main.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"),
              user.value("SELECT waarde FROM s_database WHERE parameter = 'database_version'"));
}

} // namespace
