/*
 * Starts a database cluster by command, takes the process id from its postmaster.pid and freezes
 * that process. Callers check IsGestopt() first: a failed start, an unreadable id or a refused
 * signal leaves the id at 0.
 */
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>

#include <sys/types.h>

#include "tools/testsupport/postgres_cluster.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

// A PostgreSQL server of its own, stopped with SIGSTOP while it lives: it
// takes connections and never answers them.
class StillePostgresServer {
public:
    StillePostgresServer() {
        if (testsupport::runProgram({POSTGRES_CLUSTER_COMMAND, "start", info_.string()}) != 0)
            return;
        server = testsupport::PostgresCluster::fromInformationFile(info_.string());
        std::ifstream pidBestand(std::filesystem::path(server.folder) / "data" / "postmaster.pid");
        pidBestand >> postmaster_;
        if (postmaster_ > 0 && ::kill(postmaster_, SIGSTOP) != 0)
            postmaster_ = 0;
    }
    ~StillePostgresServer() {
        // A stopped process cannot act on a request to shut down, so it is resumed before the stop
        // command.
        if (postmaster_ > 0)
            ::kill(postmaster_, SIGCONT);
        testsupport::runProgram({POSTGRES_CLUSTER_COMMAND, "stop", info_.string()});
    }
    StillePostgresServer(const StillePostgresServer&) = delete;
    StillePostgresServer& operator=(const StillePostgresServer&) = delete;

    bool IsGestopt() const { return postmaster_ > 0; }

    testsupport::PostgresCluster server;

private:
    testsupport::TemporaryFolder map_;
    // Initialised from map_, so it has to stay declared after it.
    std::filesystem::path info_ = map_.file("cluster.info");
    pid_t postmaster_ = 0;
};
