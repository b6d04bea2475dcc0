#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/legenda_context.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

// One ODBC configuration for the whole test program: the driver manager
// keeps the first configuration folder it was shown.
inline testsupport::OdbcEnvironment& OdbcForAllTests() {
    static testsupport::OdbcEnvironment odbc;
    return odbc;
}

// legenda's windows on a new central program database with the shipped
// legends, without pauses after the writes. A test that sets
// `databaseName` to "talvenor_user" works on the local database a first
// start makes, which keeps the shipped rows under negative ids.
class LegendaTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        OdbcForAllTests();
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, folder.path().string()}), 0);
        database = std::make_unique<kzlClass_ProgrammaDatabase>(
            databaseName, folder.file(databaseName + ".db").string(), nullptr, 0, 15, 0, "", 0,
            &messages);
        ASSERT_EQ(database->IsConnected(), 1);
        tables = std::make_unique<kzlClass_LogischeTabellen>(database.get());
        context = std::make_unique<LegendaContext>(
            LegendaContext{*database, *tables, messages, false, std::chrono::milliseconds(0)});
    }
    void TearDown() override {
        context.reset();
        tables.reset();
        database.reset();
        EXPECT_EQ(messages.unusedAnswers(), 0u);
    }

    std::string value(const std::string& query) {
        return database->sFetchFirstMember(query, 0, 0, nullptr, 0, nullptr);
    }
    long number(const std::string& query) {
        return database->lFetchFirstMember(query, 0, 0, nullptr, 0, nullptr);
    }
    void run(const std::string& statement) {
        ASSERT_NE(database->Statement(statement, 0, nullptr, 1), 0) << statement;
    }

    std::string databaseName = "talvenor_main";
    testsupport::TemporaryFolder folder;
    platform::RecordingMessageSink messages;
    std::unique_ptr<kzlClass_ProgrammaDatabase> database;
    std::unique_ptr<kzlClass_LogischeTabellen> tables;
    std::unique_ptr<LegendaContext> context;
};
