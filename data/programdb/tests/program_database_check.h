#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/testsupport/odbc_session.h"

// What the program-database tests share: running the create command, the
// statement list, and the checks that hold for every new pair of databases.
namespace program_database_check {

struct ListedStatement {
    bool easy = false;
    std::string text;
};

// Runs the create command with these arguments; returns its exit status.
int runCreateCommand(const std::vector<std::string>& arguments);

std::vector<ListedStatement> listedStatements();

// Runs every listed statement (easy SQL completed from the database's own join
// rows); returns one line per statement that failed.
std::vector<std::string> failingStatements(testsupport::OdbcSession& database);

// Runs every listed statement through the library's set manager on the
// database of the connection string, easy SQL through the library's own
// conversion; returns one line per statement that failed.
std::vector<std::string> failingLibraryStatements(const std::string& connectionString);

// Checks the identity and version rows of a central and a local database made
// together: the local one counts as synchronised with the central one.
void expectSynchronisedPair(testsupport::OdbcSession& central, testsupport::OdbcSession& local);

} // namespace program_database_check
