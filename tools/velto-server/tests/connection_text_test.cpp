/*
 * Checks how a client's connection text is read: which lock wait results, what text is then built
 * for the driver, and which settings lead to a refusal.
 */
#include "tools/velto-server/connection_text.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// driver holds only the part that differs between cases; the settings common to all of them are
// appended in the comparison.
struct LockWaitCase {
    const char* client;
    long long lockWait;
    const char* driver;
};

TEST(ClientConnectionText, ALockWaitIsCutToTheLongestTheServerAllowsAndTheDriversToItsOwn) {
    const std::vector<LockWaitCase> cases = {
        {"DSN=MAIN;Timeout=600000", 1000, "DSN=MAIN;Timeout=200"},
        {"DSN=MAIN;Timeout=1000", 1000, "DSN=MAIN;Timeout=200"},
        {"DSN=MAIN;Timeout=50;FKSupport=1", 50, "DSN=MAIN;FKSupport=1;Timeout=50"},
        {"DSN=MAIN", 1000, "DSN=MAIN;Timeout=200"},
        // No wait: the driver, which would try again without end at 0, gets a moment.
        {"DSN=MAIN;Timeout=0", 0, "DSN=MAIN;Timeout=1"},
    };
    for (const LockWaitCase& c : cases) {
        const ClientConnectionText read =
            ReadClientConnectionText(c.client, std::chrono::milliseconds(1000));
        EXPECT_EQ(read.refusal, "") << c.client;
        EXPECT_EQ(read.lockWait.count(), c.lockWait) << c.client;
        // The two limits apply separately: 600000 becomes 1000 in lockWait but 200 in the driver's
        // text, while 50 is under both and stays 50.
        EXPECT_EQ(read.DriverText(std::chrono::milliseconds(200)),
                  std::string(c.driver) + ";UseDeclareFetch=1;Fetch=100;StepAPI=1")
            << c.client;
    }
}

TEST(ClientConnectionText, AClientCannotHaveItsResultHeldWhole) {
    // The last text has the setting inside a braced UID value, and that too must be refused.
    for (const char* client :
         {"DSN=MAIN;UseDeclareFetch=0", "DSN=MAIN;Fetch=1000000000", "DSN=MAIN;StepAPI=0",
          "DSN=MAIN;B6=0", "DSN=MAIN;UID={u;UseDeclareFetch=0}"}) {
        EXPECT_NE(ReadClientConnectionText(client, std::chrono::milliseconds(1000)).refusal, "")
            << client;
    }
}

} // namespace
