/*
 * Finds the PostgreSQL cluster the tests use and makes databases on it. The way runs from the
 * information file's name through its key=value lines to a record, which freshDatabase() uses to
 * connect and then returns with the new database's name in it.
 */
#include "tools/testsupport/postgres_cluster.h"

#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// The CTest run's cluster (postgres-cluster start-run); outside a run, the
// cluster started by hand with postgres-cluster start FOLDER/cluster.info.
std::string InformationFile() {
    // With SUITE_TEST_RUN set to 7 the name ends in "/run-7.info".
    const char* run = std::getenv("SUITE_TEST_RUN");
    return std::string(SUITE_POSTGRES_FOLDER) +
           (run ? "/run-" + std::string(run) + ".info" : "/cluster.info");
}

} // namespace

PostgresCluster PostgresCluster::fromInformationFile(const std::string& file) {
    PostgresCluster cluster;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // Splits at the first '=', so a value may hold others. Lines without one and unknown keys
        // are skipped; a port that is no number makes std::stoi throw.
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "cluster")
            cluster.folder = value;
        else if (key == "host")
            cluster.host = value;
        else if (key == "port")
            cluster.port = std::stoi(value);
        else if (key == "user")
            cluster.user = value;
        else if (key == "database")
            cluster.database = value;
    }
    return cluster;
}

PostgresCluster PostgresCluster::running() {
    const std::string file = InformationFile();
    if (!std::ifstream(file)) {
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with
        // the empty record.
        ADD_FAILURE() << "no PostgreSQL cluster (" << file
                      << "): run the test through ctest (fixture 'postgres') or start "
                         "tools/postgres-cluster";
        return {};
    }
    return fromInformationFile(file);
}

PostgresCluster PostgresCluster::freshDatabase(const std::string& prefix) {
    PostgresCluster cluster = running();
    OdbcSession server(OdbcEnvironment::postgresConnectionString(cluster));
    // Prefix "import" in process 4321 gives import_4321. The name goes unquoted into the SQL,
    // where PostgreSQL folds it to lower case, so the prefix must be a plain lower-case
    // identifier.
    cluster.database = prefix + "_" + std::to_string(getpid());
    // Removes what an earlier call with the same prefix, or an earlier process with the same
    // number, left behind.
    server.execute("DROP DATABASE IF EXISTS " + cluster.database);
    server.execute("CREATE DATABASE " + cluster.database);
    return cluster;
}

std::string PostgresCluster::conninfo() const {
    return "host=" + host + " port=" + std::to_string(port) + " user=" + user +
           " dbname=" + database;
}

} // namespace testsupport
