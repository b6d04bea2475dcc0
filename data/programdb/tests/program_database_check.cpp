/*
 * Supplies the checks that the SQLite and PostgreSQL tests run on newly made program databases.
 * One statement list feeds two routes: failingStatements sends plain SQL over an ODBC session,
 * with easy statements completed by easy_sql, and failingLibraryStatements lets the set manager
 * run and convert them. Both collect failures and go on, so one bad statement does not hide the
 * next.
 */
#include "data/programdb/tests/program_database_check.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "data/programdb/tests/easy_sql.h"
#include "tools/testsupport/run_program.h"
#include "velto/set_manager.h"

namespace program_database_check {

int runCreateCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{PROGRAMDB_CREATE_COMMAND};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram(words);
}

std::vector<ListedStatement> listedStatements() {
    std::ifstream in(SUITE_TEST_DATA_DIR "/statements.txt");
    // A missing list must throw, because an empty one would let both checks report no failures.
    if (!in)
        throw std::runtime_error("statement list missing");
    std::vector<ListedStatement> statements;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#')
            continue;
        // The first word tells the kind: "easy select a.x" gives easy and "select a.x". On a line
        // without a blank, find gives npos and npos + 1 wraps to 0, so the whole line becomes the
        // text.
        const auto blank = line.find(' ');
        statements.push_back({line.substr(0, blank) == "easy", line.substr(blank + 1)});
    }
    return statements;
}

std::vector<std::string> failingStatements(testsupport::OdbcSession& database) {
    std::vector<easy_sql::JoinRow> joins;
    for (const auto& row : database.query("SELECT tabel1, tabel2, conditie FROM s_join_condities"))
        joins.push_back({row[0], row[1], row[2]});
    std::vector<std::string> failures;
    for (const auto& statement : listedStatements()) {
        const std::string sql =
            statement.easy ? easy_sql::toSql(statement.text, joins) : statement.text;
        try {
            database.query(sql);
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    }
    return failures;
}

std::vector<std::string> failingLibraryStatements(const std::string& connectionString) {
    kzlClass_SetManager manager(connectionString, nullptr, 1,
                                kzlClass_SetManager::defaultMaximumOpenConnections, 0, "");
    if (!manager.IsDatabaseConnectionOpen())
        return {"no connection: " + manager.GetSessionLog()};
    manager.LoadJoinConditions("");
    std::vector<std::string> failures;
    for (const auto& statement : listedStatements()) {
        // Declared inside the loop so that each statement starts with no error text. A null
        // recordset or any text counts as a failure.
        std::string errors;
        kzlClass_StaticRecordset* rows =
            statement.easy ? manager.EasyQueryToStatic(statement.text, 0, &errors, 1)
                           : manager.QueryToStatic(statement.text, 0, &errors, 1);
        if (!rows || !errors.empty())
            failures.push_back(statement.text + ": " + errors);
        manager.CloseQuery(rows);
    }
    return failures;
}

void expectSynchronisedPair(testsupport::OdbcSession& central, testsupport::OdbcSession& local) {
    const std::string version =
        "SELECT waarde FROM s_database WHERE parameter = 'database_version'";
    const std::string identity = "SELECT waarde FROM s_database WHERE parameter = 'databaseID'";
    const std::string synchronised =
        "SELECT waarde FROM s_database WHERE parameter = 'sync_databaseID'";
    EXPECT_EQ(central.value(version), "1.80");
    EXPECT_EQ(local.value(version), "1.80");
    const std::string centralIdentity = central.value(identity);
    // If the central identity were empty, a local database with an empty sync value would pass the
    // equality check below.
    EXPECT_FALSE(centralIdentity.empty());
    EXPECT_NE(local.value(identity), centralIdentity);
    EXPECT_EQ(local.value(synchronised), centralIdentity);
    EXPECT_TRUE(central.query(synchronised).empty());
}

} // namespace program_database_check
