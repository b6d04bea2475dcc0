/*
 * Checks the log lines that kzlClass_DebugSetManager writes around queries, and the security
 * levels that kzlClass_SecureSetManager reads from the table gebruikersgroep. Log text is compared
 * literally, after its times have been replaced by a fixed mark.
 */
#include <regex>

#include <gtest/gtest.h>

#include "velto/debug_set_manager.h"
#include "velto/secure_set_manager.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

class DebugSetManagerTest : public SetManagerTest {
protected:
    // The log's debug lines with every time replaced by "<t>".
    std::string debugLines() const {
        static const std::regex time(R"(\d+:\d+:\d+)");
        const std::string log = std::regex_replace(readFile(logFile()), time, "<t>");
        // Skips what was logged before the debug part. Without that heading the whole log is
        // returned, so that a failing test shows it.
        size_t start = log.find("Debug Log Start");
        return start == std::string::npos ? log : log.substr(start);
    }
};

TEST_F(DebugSetManagerTest, LogsNestedQueriesWithTheirIndentAndRecordNumbers) {
    kzlClass_DebugSetManager sets(connectionString("MAIN"), nullptr, 1, 15, logFile().string());
    sets.SetErrorsInMessageboxes(0);
    kzlClass_EmptyRecordset* outer = sets.Query("SELECT 1 UNION SELECT 2", 0);
    // The tab in this query must come out as a backslash and a t, because real tabs separate the
    // fields of a log line.
    kzlClass_EmptyRecordset* inner = sets.Query("SELECT\t3", 0);
    outer->MoveNext();
    // Queries are closed in reverse order, the inner one first, so that the nesting in the log
    // stays readable.
    sets.CloseQuery(inner);
    sets.CloseQuery(outer);
    sets.CloseQuery(sets.Query("SELECT 4", 0));
    EXPECT_EQ(0, sets.GetOpenQueryDepth());
    const std::string lines = debugLines();
    EXPECT_NE(std::string::npos, lines.find("\tMax. Conn.=15\r\n")) << lines;
    // A query opened while another is open is indented by one tab, and so is its CloseQuery line.
    EXPECT_NE(std::string::npos,
              lines.find("Query\tQuery=SELECT 1 UNION SELECT 2\tStarttime=<t>\tEndtime=<t>\r\n"
                         "\tQuery\tQuery=SELECT\\t3\tStarttime=<t>\tEndtime=<t>\r\n"
                         "\tCloseQuery\tClosetime=<t>\tRecordnumber="))
        << lines;
    // With both queries closed the indent is back to nothing: "Query" follows directly on the line
    // break.
    EXPECT_NE(std::string::npos, lines.find("\r\nQuery\tQuery=SELECT 4\t")) << lines;
}

TEST_F(SetManagerTest, SecureManagerReadsTheGroupLevelsThroughEasySql) {
    {
        // The inner scope closes this manager before the secure one opens the same database.
        auto sets = manager();
        run(*sets, {"CREATE TABLE gebruikersgroep (naam VARCHAR(20), beveiligingsniveau INTEGER)",
                    "INSERT INTO gebruikersgroep VALUES ('projectlid', 2)",
                    "INSERT INTO gebruikersgroep VALUES ('projectleider', 5)"});
    }
    kzlClass_SecureSetManager sets(connectionString("MAIN"), nullptr, 1, 15, logFile().string());
    EXPECT_EQ(2, sets.GetProjectlidLevel());
    EXPECT_EQ(5, sets.GetProjectleiderLevel());
    EXPECT_EQ(kzlClass_SecureSetManager::lowestSecurityLevel, sets.GetSecurityLevel());
    EXPECT_EQ(sets.GetUserNameA(), sets.GetUserNameA());
}

TEST_F(SetManagerTest, SecureManagerWithoutGroupsHasTheLowestLevels) {
    // No groups are stored in CLONE1 here, and both levels then fall back to 0 instead of failing.
    kzlClass_SecureSetManager sets(connectionString("CLONE1"), nullptr, 1, 15, logFile().string());
    EXPECT_EQ(0, sets.GetProjectlidLevel());
    EXPECT_EQ(0, sets.GetProjectleiderLevel());
    EXPECT_EQ(kzlClass_SecureSetManager::lowestSecurityLevel, sets.GetSecurityLevel());
}

} // namespace
