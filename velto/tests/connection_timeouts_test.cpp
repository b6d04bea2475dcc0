/*
 * Tests the reading of the login and query time-outs from a settings file, and the tidying of a
 * driver's message. Each settings case writes an ini file in a temporary folder of its own, so
 * that no case sees the values of another.
 */
#include "velto/connection_timeouts.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "tools/testsupport/temporary_folder.h"
#include "velto/odbc_error.h"

namespace {

using std::chrono::seconds;

// Each value falls back by itself: a missing, negative, unreadable or far too large one gives the
// default, 15 seconds for the login and 120 for a query. Zero is a value like others and is kept.
TEST(ConnectionTimeouts, ComeFromTheSettingsWithDefaultsForWhatTheyLackOrSpoil) {
    struct Case {
        std::string settings;
        seconds login;
        seconds query;
    };
    const Case cases[] = {
        {"", seconds(15), seconds(120)},
        {"[Connections]\nLoginTimeout=3\nQueryTimeout=30\n", seconds(3), seconds(30)},
        {"[Connections]\nLoginTimeout=0\n", seconds(0), seconds(120)},
        {"[Connections]\nLoginTimeout=-2\nQueryTimeout=vijf\n", seconds(15), seconds(120)},
        {"[Connections]\nQueryTimeout=999999999\n", seconds(15), seconds(120)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.settings);
        testsupport::TemporaryFolder folder;
        folder.write("Velto.ini", test.settings);
        const ConnectionTimeouts timeouts =
            ReadConnectionTimeouts(platform::IniSettingsStore(folder.file("Velto.ini")));
        EXPECT_EQ(timeouts.login, test.login);
        EXPECT_EQ(timeouts.query, test.query);
    }
}

// Blanks after a line break go and a tab inside a line becomes a space, while a \r\n between two
// lines stays as it is.
TEST(DriverMessage, LosesTheIndentOfItsContinuationLinesAndItsLastLineBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n"
         "\tIs the server running on that host and accepting TCP/IP connections?\n",
         "connection to server at \"127.0.0.1\", port 1 failed: Connection refused\n"
         "Is the server running on that host and accepting TCP/IP connections?"},
        {"a\ttab \r\n  indented", "a tab \r\nindented"},
        {"plain", "plain"},
    };
    for (const auto& [message, tidy] : cases)
        EXPECT_EQ(TidyDriverMessage(message), tidy);
}

} // namespace
