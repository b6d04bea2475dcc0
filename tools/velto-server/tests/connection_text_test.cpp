#include "tools/velto-server/connection_text.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct LockWaitCase {
    const char* client;
    const char* driver;
};

TEST(ClientConnectionText, ALockWaitIsCutToTheLongestTheServerAllowsAndNeverLengthened) {
    const std::vector<LockWaitCase> cases = {
        {"DSN=MAIN;Timeout=600000", "DSN=MAIN;Timeout=1000"},
        {"DSN=MAIN;Timeout=1000", "DSN=MAIN;Timeout=1000"},
        {"DSN=MAIN;Timeout=500", "DSN=MAIN;Timeout=500"},
        {"DSN=MAIN", "DSN=MAIN"},
    };
    for (const LockWaitCase& c : cases) {
        const ClientConnectionText read =
            ReadClientConnectionText(c.client, std::chrono::milliseconds(1000));
        EXPECT_EQ(read.refusal, "") << c.client;
        EXPECT_EQ(read.text, c.driver) << c.client;
    }
}

} // namespace
