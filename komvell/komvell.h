#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "komvell/data_source.h"
#include "komvell/stop_signals.h"

namespace komvell {

// Files and data sources below the installation folder.
inline constexpr const char* delvoInitialisationFile = "Delvo/bin/DELVO3.INI";
inline constexpr const char* centralDataSource = "talvenor_main";
inline constexpr const char* centralDatabaseFile = "Talvenor/db/talvenor_main.db";
inline constexpr const char* localDataSource = "talvenor_user";
inline constexpr const char* localDatabaseFile = "Talvenor/db/talvenor_user.db";

// The installation post-step for one command-line text: rewrites Delvo3's
// initialisation file when DELVO is "1" and registers the two program
// databases when DATABASES is "1". PATH is the installation folder, with or
// without a separator at its end; a relative one is taken from the current
// folder. Nothing is written unless that folder exists, and no data source is
// registered unless both databases are in it. Every step runs even when an
// earlier one failed; failures are written to errors, one line each. Returns
// the exit status: 0 when every step asked for succeeded, 1 otherwise.
// A stop signal meanwhile ends it as `stops` says.
int runKomvell(const std::string& commandLine, DataSourceScope scope, std::ostream& errors);
int runKomvell(const std::string& commandLine, DataSourceScope scope, std::ostream& errors,
               StopSignals& stops);

// The program: the arguments after the program name are joined with blanks
// into the command line, which runs only when checkKomvellArguments finds
// nothing wrong with it. Otherwise (and for --help) the problems and the usage
// go to errors and the exit status is 2.
int komvellMain(const std::vector<std::string>& arguments, DataSourceScope scope,
                std::ostream& errors);
int komvellMain(const std::vector<std::string>& arguments, DataSourceScope scope,
                std::ostream& errors, StopSignals& stops);

} // namespace komvell
