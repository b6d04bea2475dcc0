#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "rorudoz/model/logische_tabellen.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

// The program database with every statement of its transactions, every
// existence test and every easy-SQL query written down, the new identity of
// each commit left out.
class RecordingDatabase : public kzlClass_ProgrammaDatabase {
public:
    using kzlClass_ProgrammaDatabase::kzlClass_ProgrammaDatabase;

    int NewTransaction(const std::string& statement) override {
        writes.push_back(statement);
        return kzlClass_ProgrammaDatabase::NewTransaction(statement);
    }
    void AddToTransaction(const std::string& statement) override {
        if (statement.rfind("UPDATE s_database ", 0) != 0)
            writes.push_back(statement);
        kzlClass_ProgrammaDatabase::AddToTransaction(statement);
    }
    int InTable(const std::string& query, int easy, int showErrors, std::string* errorText,
                long databaseIndex) override {
        lookups.push_back(query);
        return kzlClass_ProgrammaDatabase::InTable(query, easy, showErrors, errorText,
                                                   databaseIndex);
    }
    kzlClass_EmptyRecordset* EasyQuery(const std::string& query, int showErrors,
                                       std::string* errorText, long databaseIndex) override {
        queries.push_back(query);
        return kzlClass_ProgrammaDatabase::EasyQuery(query, showErrors, errorText, databaseIndex);
    }

    std::vector<std::string> writes;
    std::vector<std::string> lookups;
    std::vector<std::string> queries;
};

// A new central program database with the shipped legends (a local one
// keeps its copies under negated ids), and the table collection on it.
class LegendDatabaseTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
        database = std::make_unique<RecordingDatabase>("talvenor_main",
                                                       scratch("talvenor_main.db").string(),
                                                       nullptr, 0, 15, 0, "", 0, &messages);
        ASSERT_EQ(database->IsConnected(), 1);
        tables = std::make_unique<kzlClass_LogischeTabellen>(database.get());
    }
    void TearDown() override {
        tables.reset();
        database.reset();
    }

    template <class Table> Table& table(unsigned kind) {
        auto* found = dynamic_cast<Table*>(tables->GetTable(kind));
        EXPECT_TRUE(found);
        return *found;
    }
    // The first column of the first row of a plain query, as text.
    std::string value(const std::string& query) {
        return database->sFetchFirstMember(query, 0, 0, nullptr, 0, nullptr);
    }
    long count(const std::string& query) {
        return database->NumberInTable(query, 0, 0, nullptr, 0);
    }
    long number(const std::string& query) { return std::stol(value(query)); }
    static bool contains(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    platform::RecordingMessageSink messages;
    std::unique_ptr<RecordingDatabase> database;
    std::unique_ptr<kzlClass_LogischeTabellen> tables;
};
