// The Tarvik soundings template reading the made-up Tarvik database (SQLite)
// through velto-server, its data source named with the server's address as
// a user names it in the start text or the login.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"
#include "plugins/templates/tarvik-common/tarvik_login.h"
#include "plugins/templates/tarvik-soundings/tests/tarvik_sondering_fixture.h"
#include "tools/testsupport/temporary_folder.h"
#include "tools/velto-server/tests/programs/served_program_database.h"

namespace {

using velto_server_test::ProgramsOdbc;

// The base that TarvikSonderingFixture is built on. It supplies the database and the names to log
// in with; the component, ui, record and map the tests use come from the fixture around it.
class ServedTarvikDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramsOdbc();
        ASSERT_EQ(tarviktest::createTarvikDatabase({folder.path().string()}), 0);
        // The order is fixed: the file is made, then registered under a new name, then served
        // under that name, and only the started server is asked for the remote name.
        localDataSource = velto_server_test::NewDataSourceName("tarvik");
        ProgramsOdbc().addSqliteDataSource(localDataSource, folder.file("tarvik.db"));
        ASSERT_NO_FATAL_FAILURE(server.start(folder.path(), "", {localDataSource}));
        dataSource = server.remoteName(localDataSource);
    }

    std::string user = "jan";
    std::string dataSource;
    std::string localDataSource;
    // Declared before the server and so destroyed after it: the folder with the database is still
    // there while the server is taken down.
    testsupport::TemporaryFolder folder;
    velto_server_test::VeltoServerProcess server;
};

using TarvikSoundingsOverServerTest = tarviktest::TarvikSonderingFixture<ServedTarvikDatabase>;

TEST_F(TarvikSoundingsOverServerTest, ReadsASoundingOfTheNormalEnvironment) {
    ExpectNormalSounding();
}

TEST_F(TarvikSoundingsOverServerTest, ReadsANumberHoldingAQuote) {
    ExpectQuotedSounding();
}

TEST_F(TarvikSoundingsOverServerTest, ReadsASoundingOfTheImportEnvironment) {
    ExpectImportSounding();
}

TEST_F(TarvikSoundingsOverServerTest, TheSoundingChoiceListsWhatItListsLocally) {
    // Both logins have the same user and password and end at the same file; only the route
    // differs, so a difference in the lists comes from the server.
    auto local = MaakTarvikVerbinding(TarvikLogin{localDataSource, user, "geheim"});
    const std::vector<std::string> expected = TarvikSonderingRegels(*local);
    ASSERT_FALSE(expected.empty());
    auto remote = MaakTarvikVerbinding(TarvikLogin{dataSource, user, "geheim"});
    EXPECT_EQ(TarvikSonderingRegels(*remote), expected);
}

TEST_F(TarvikSoundingsOverServerTest, ChoosesTheSoundingAfterTheLogin) {
    component->init(&record);
    // Both answers are laid ready before setProfileLineDefinition, which asks for them. Its status
    // must be 0 before the sounding is read.
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    ui->soundingAnswer = TarvikSonderingKeuze{"S31H0201", "201"};
    component->setProfileLineDefinition(&record);
    ASSERT_EQ(record.status, 0);
    Read();
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 1u);
}

} // namespace
