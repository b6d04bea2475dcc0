#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/framework_services.h"
#include "platform/recording_message_sink.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

// One ODBC configuration for the whole test program: the driver manager
// keeps the first configuration folder it was shown.
inline testsupport::OdbcEnvironment& OdbcVoorAlleTests() {
    static testsupport::OdbcEnvironment odbc;
    return odbc;
}

// A local SQLite program database with the shipped definitions, and a
// registry with its profile templates "standaard" and "standaard lite" and
// the report template "Standaard".
class ProgrammaDatabaseTest {
protected:
    void MaakDatabase() {
        OdbcVoorAlleTests();
        diensten.messages = &meldingen;
        definities.SetFrameworkServices(&diensten);
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, folder.path().string()}), 0);
        database = std::make_unique<kzlClass_ProgrammaDatabase>(
            "talvenor_main", folder.file("talvenor_user.db").string(), nullptr, 0, 15, 1, "", 0,
            &meldingen);
        ASSERT_TRUE(database->IsConnected());
        for (const char* naam : {"standaard", "standaard lite"})
            definities.GetDocInis().push_back(std::make_unique<kzlClass_DocIni>(naam));
        auto rapport = std::make_unique<kzlClass_BoorstaatTemplate>();
        rapport->SetNaam("Standaard");
        definities.GetBoorstaatTemplates().Add(std::move(rapport));
    }

    long Tel(const std::string& sql) {
        return database->lFetchFirstMember(sql, 0, 1, nullptr, 1, nullptr);
    }
    std::string Tekst(const std::string& sql) {
        return database->sFetchFirstMember(sql, 0, 1, nullptr, 1, nullptr);
    }

    testsupport::TemporaryFolder folder;
    platform::RecordingMessageSink meldingen;
    FrameworkServices diensten;
    kzlClass_Definities definities;
    std::unique_ptr<kzlClass_ProgrammaDatabase> database;
};
