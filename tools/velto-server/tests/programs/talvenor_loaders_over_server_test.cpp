// Talvenor's start-up loaders on a program database served by velto-server:
// every query they send is carried out, and they register what they register
// from the same database read locally.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sqlext.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/recording_progress.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/schema_upgrade.h"
#include "talvenor/shell/tests/loader_test_support.h"
#include "talvenor/shell/tests/registry_dump.h"
#include "tools/velto-server/tests/programs/served_program_database.h"
#include "velto/database.h"
#include "velto/db_type.h"

namespace {

using velto_server_test::ServedProgramDatabase;

// A registry filled by the loaders, its boxes answered OK.
struct LoadedDefinitions {
    explicit LoadedDefinitions(kzlClass_ProgrammaDatabase& database) {
        services.messages = &boxes;
        definities.SetFrameworkServices(&services);
        platform::RecordingProgress progress;
        errors = DefinitiesLader(definities, database).LaadAlles(progress);
    }
    FrameworkServices services;
    BoxLog boxes;
    kzlClass_Definities definities;
    std::string errors;
};

TEST(TalvenorLoadersOverServer, LoadTheShippedDefinitionsAsTheyLoadLocally) {
    platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
    ServedProgramDatabase served;
    ASSERT_NO_FATAL_FAILURE(served.Start("talvenor_user"));

    auto local = served.ConnectLocal(nullptr);
    LoadedDefinitions expected(*local);
    ASSERT_EQ(expected.errors, "");
    ASSERT_EQ(expected.definities.GetDocInis().size(), 2u);

    auto remote = served.ConnectRemote(nullptr);
    LoadedDefinitions loaded(*remote);
    EXPECT_EQ(loaded.errors, "");
    EXPECT_EQ(loaded.boxes.texts, expected.boxes.texts);
    EXPECT_EQ(RegistryDump(loaded.definities), RegistryDump(expected.definities));
    EXPECT_EQ(served.Log().find("Error\t"), std::string::npos) << served.Log();
}

// What the module asks of a database it connects: its access mode, that its
// schema can be read, its system table and schema version.
TEST(TalvenorLoadersOverServer, TheChecksOfAConnectingProgramDatabaseAreAnswered) {
    ServedProgramDatabase served;
    ASSERT_NO_FATAL_FAILURE(served.Start("talvenor_user"));
    auto remote = served.ConnectRemote(nullptr);
    kzlClass_Database* database = remote->GiveDatabaselink();
    ASSERT_TRUE(database);
    EXPECT_EQ(database->GiveDBType(), DBType_SQLite);
    EXPECT_EQ(database->GetConnectionSetting(SQL_ATTR_ACCESS_MODE, nullptr, 0), "Read/Write");
    std::string errors;
    EXPECT_EQ(database->ExecuteSQL("SELECT count(*) FROM sqlite_master", &errors, 0), 1) << errors;
    EXPECT_EQ(remote->TableExists("s_database"), 1);
    EXPECT_EQ(remote->sFetchFirstMember(schemaVersionQuery, 0, 0, nullptr, 1, nullptr), "1.80");
    EXPECT_EQ(served.Log().find("Error\t"), std::string::npos) << served.Log();
}

} // namespace
