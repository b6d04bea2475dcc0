#pragma once

#include <string>

namespace testsupport {

// Where the throwaway cluster of the "postgres" CTest fixture listens.
struct PostgresCluster {
    std::string host;
    int port = 0;
    std::string user;
    std::string database;

    // Reads the information file that tools/postgres-cluster wrote; fails the
    // calling test (and returns an empty record) when the cluster is not running.
    static PostgresCluster running();
};

} // namespace testsupport
