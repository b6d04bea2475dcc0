#include <gtest/gtest.h>

#include "tools/velto-server/server_config.h"

TEST(ServerConfig, TellsLoopbackAddressesFromNetworkOnes) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},  {"127.8.9.10", true},      {"::1", true}, {"localhost", true},
        {"LocalHost", true},  {"0.0.0.0", false},        {"::", false}, {"192.168.1.5", false},
        {"128.0.0.1", false}, {"server.example", false},
    };
    for (const auto& [address, loopback] : cases)
        EXPECT_EQ(loopback, IsLoopbackAddress(address)) << address;
}
