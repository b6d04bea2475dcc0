/*
 * Gives window tests an open connection to a Tarvik database that is created anew in each SetUp.
 * The connection goes straight to the SQLite file by connection string, so no data source has to
 * be registered.
 */
#pragma once

#include "platform/ui/testing/widget_test.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"
#include "velto/ext_set_manager.h"

#include <memory>
#include <string>

namespace tarviktest {

// Window tests on the made-up Tarvik database, made afresh and connected.
class WindowsOnTarvikDatabase : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        ASSERT_EQ(createTarvikDatabase({odbc.folder().string() + "/db"}), 0);
        connection = std::make_unique<kzlClass_ExtSetManager>(
            testsupport::OdbcEnvironment::sqliteConnectionString(odbc.folder() / "db" /
                                                                 "tarvik.db"),
            nullptr, 1, 15, 0, std::string(), 0);
        ASSERT_TRUE(connection->IsDatabaseConnectionOpen());
    }

    // Declared before connection and therefore destroyed after it, so the environment outlives the
    // connection that uses its folder.
    testsupport::OdbcEnvironment odbc;
    std::unique_ptr<kzlClass_ExtSetManager> connection;
};

} // namespace tarviktest
