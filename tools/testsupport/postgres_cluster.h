#pragma once

#include <string>

namespace testsupport {

// Where the throwaway cluster of the "postgres" CTest fixture listens.
struct PostgresCluster {
    std::string host;
    int port = 0;
    std::string user;
    std::string database;
    // The cluster's folder (its data in data/).
    std::string folder;

    // Reads the information file that tools/postgres-cluster wrote for this
    // CTest run; fails the calling test (and returns an empty record) when the
    // cluster is not running.
    static PostgresCluster running();

    // Reads an information file that tools/postgres-cluster start wrote; an
    // empty record when there is none.
    static PostgresCluster fromInformationFile(const std::string& file);

    // A fresh, empty database on the running cluster, its name made unique to
    // this process from the given prefix.
    static PostgresCluster freshDatabase(const std::string& prefix);

    // The cluster and database as libpq connection keywords ("host=… port=…").
    std::string conninfo() const;
};

} // namespace testsupport
