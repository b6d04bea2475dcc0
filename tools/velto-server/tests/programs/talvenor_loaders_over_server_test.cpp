// Talvenor's start-up loaders on a program database served by velto-server:
// every query they send is carried out, and they register what they register
// from the same database read locally.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/recording_progress.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/tests/loader_test_support.h"
#include "talvenor/shell/tests/registry_dump.h"
#include "tools/velto-server/tests/programs/served_program_database.h"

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

} // namespace
