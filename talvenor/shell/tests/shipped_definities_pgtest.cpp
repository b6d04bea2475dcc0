/*
 * Loads the shipped definitions from a freshly created PostgreSQL database and compares a dump of
 * the resulting registry with the expected text. The plugin registry and the framework services
 * are set up before the loader runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/progress.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/loader_test_support.h"
#include "talvenor/shell/tests/registry_dump.h"
#include "talvenor/shell/tests/shipped_registry_dump.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

namespace {

using testsupport::PostgresCluster;

TEST(PostgresShippedDefinities, LoadWithoutErrorsAndListTheSameDefinitionsAsOnSqlite) {
    testsupport::OdbcEnvironment odbc;
    const PostgresCluster central = PostgresCluster::freshDatabase("shipped_main");
    const PostgresCluster local = PostgresCluster::freshDatabase("shipped_user");
    ASSERT_EQ(testsupport::runProgram(
                  {PROGRAMDB_CREATE_COMMAND, "--postgres", central.conninfo(), local.conninfo()}),
              0);
    // Only the local database gets a data source here; the central one is created because the
    // command takes a pair.
    odbc.addPostgresDataSource("talvenor_user", local);
    platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
    BoxLog boxes;
    FrameworkServices diensten;
    diensten.messages = &boxes;

    kzlClass_Definities definities;
    definities.SetFrameworkServices(&diensten);
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 1);
    platform::NullProgress progress;
    // LaadAlles returns its errors as text, so an empty string means that everything loaded.
    EXPECT_EQ(DefinitiesLader(definities, database).LaadAlles(progress), "");

    // The expected dump is a shared constant, so a difference in row order or number format
    // between database systems would show up here.
    EXPECT_EQ(RegistryDump(definities), shippedRegistryDump);
}

} // namespace
