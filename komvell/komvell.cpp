/*
 * Carries an installation step from the program's words to its exit status. komvellMain joins the
 * words, has checkKomvellArguments judge them and passes a usable line to runKomvell, which parses
 * it and turns file system exceptions into a reported failure. runSteps then checks the folder
 * before it starts the rewriting and the registration asked for. One StopSignals object travels
 * down the calls, and each step announces itself to it just before writing.
 */
#include "komvell/komvell.h"

#include <filesystem>

#include "komvell/argument_check.h"
#include "komvell/komvell_arguments.h"
#include "komvell/regular_file.h"
#include "komvell/root_path.h"
#include "komvell/stop_signals.h"
#include "platform/control_characters.h"
#include "platform/file_error.h"
#include "platform/file_rewrite.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace komvell {
namespace {

// Any other value, an empty one included, leaves the step out.
const char* const requested = "1";
const int usageStatus = 2;

// One line on stderr, a name's control characters written out so that it
// stays one line.
void report(std::ostream& errors, const std::string& message) {
    errors << "komvell: " << platform::escapeControlCharacters(message) << "\n";
}

// The installation folder as an absolute path text ending in "/"; the
// command line is the system's bytes, UTF-8 as a rule, in which a backslash
// is a letter of a name.
std::string installationFolder(const std::string& path) {
    const auto native = platform::toNativePath(platform::pathTextKeepingBackslashes(path));
    // lexically_normal works on the text alone and follows no links: "../opt" run from /home/a
    // becomes /home/opt, to which the "/" is then added.
    std::string folder = platform::pathTextKeepingBackslashes(
        std::filesystem::absolute(native).lexically_normal().string());
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Joins by plain concatenation, so folder must end in "/"; "/opt/x" would otherwise give
// "/opt/xDelvo/bin/DELVO3.INI".
std::filesystem::path below(const std::string& folder, const char* file) {
    return platform::toNativePath(folder + file);
}

// Both data sources go into the odbc.ini's text, which replaces the file once
// both are in: a failure or a stop leaves the file as it was.
bool registerDatabases(const std::string& folder, DataSourceScope scope, StopSignals& stops,
                       std::ostream& errors) {
    const std::pair<const char*, const char*> databases[] = {
        {centralDataSource, centralDatabaseFile},
        {localDataSource, localDatabaseFile},
    };
    // The loop goes on after a problem, so that one run names both databases when both are
    // unusable.
    bool complete = true;
    for (const auto& [name, file] : databases)
        if (const std::string problem = regularFileProblem(below(folder, file)); !problem.empty()) {
            report(errors, below(folder, file).string() + " " + problem);
            complete = false;
        }
    if (!complete)
        return false;
    std::string error;
    // This check comes before the rewrite because it can name the system's reason, such as a lack
    // of permission.
    if (!checkOdbcIni(scope, error)) {
        report(errors, error);
        return false;
    }
    const std::filesystem::path odbcIni = odbcIniOf(scope);
    if (const std::string problem = platform::replacementProblem(odbcIni); !problem.empty()) {
        report(errors, odbcIni.string() + " " + problem + "; nothing was registered");
        return false;
    }
    stops.step("registering the data sources in " + odbcIni.string());
    try {
        // Declared outside the callback, since rewriteFile reports only that the edit was declined
        // and not why.
        std::string unreadable;
        // What another program writes meanwhile is read again and kept.
        const platform::Rewrite rewrite = platform::rewriteFile(
            odbcIni, [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
                // A missing odbc.ini arrives without bytes and counts as empty. Each call parses
                // the bytes it is given, so a repeated call builds on the file's new content and
                // not on an earlier result.
                OdbcIniText sources(bytes.value_or(std::string()));
                unreadable = sources.unreadable();
                // Returning no text declines the rewrite. It must happen before the sections are
                // added, as unixODBC would not reach them behind such a beginning.
                if (!unreadable.empty())
                    return std::nullopt;
                // Sections are replaced, not appended, so running the program again with the same
                // folder does not pile up data sources.
                for (const auto& [name, file] : databases)
                    AddDataSource(name, "", below(folder, file), sources);
                return sources.text();
            });
        if (rewrite == platform::Rewrite::declined)
            report(errors, odbcIni.string() + " cannot be read by unixODBC: " + unreadable +
                               "; nothing was registered");
        else if (rewrite == platform::Rewrite::keptChanging)
            report(errors, platform::keptChangingProblem(odbcIni) + "; nothing was registered");
        // Only a completed write counts; both other outcomes have been reported above.
        return rewrite == platform::Rewrite::written;
    } catch (const platform::FileError& failure) {
        report(errors, failure.what());
        return false;
    }
}

int runSteps(const KomvellArguments& arguments, DataSourceScope scope, StopSignals& stops,
             std::ostream& errors) {
    const bool delvo = arguments.delvo == requested;
    const bool databases = arguments.databases == requested;
    if (!delvo && !databases)
        return 0;
    // From here on the steps use this absolute text and not arguments.path, which appears only in
    // messages.
    const std::string folder = installationFolder(arguments.path);
    std::error_code unreadable;
    if (arguments.path.empty() ||
        !std::filesystem::is_directory(platform::toNativePath(folder), unreadable)) {
        report(errors, "the installation folder \"" + arguments.path + "\" " +
                           (unreadable ? "cannot be read (" + unreadable.message() + ")"
                                       : "does not exist") +
                           "; nothing was changed");
        return 1;
    }
    // A relative PATH takes the name of the folder it is run from.
    if (holdsControlCharacter(platform::toNativePath(folder).string())) {
        // The argument check sees only the value: PATH="." passes it even when the current folder
        // has a line break in its name. Testing the finished folder here, ahead of both steps,
        // keeps such a name out of either file.
        report(errors, "PATH \"" + arguments.path + "\" names the folder \"" +
                           platform::toNativePath(folder).string() +
                           "\", which holds a control character that would split the lines it "
                           "is written on; nothing was changed");
        return usageStatus;
    }
    // Set to 1 by a failing step and never set back, so a later success cannot hide an earlier
    // failure.
    int status = 0;
    std::string error;
    if (delvo) {
        const std::filesystem::path file = below(folder, delvoInitialisationFile);
        stops.step("rewriting " + file.string());
        // The result is only noted, without a return, so that the databases are still registered
        // when this file cannot be rewritten.
        if (!ReplaceRootPath(file, platform::toSystemBytes(folder), error)) {
            report(errors, error);
            status = 1;
        }
    }
    if (databases && !registerDatabases(folder, scope, stops, errors))
        status = 1;
    return status;
}

} // namespace

// For callers without a StopSignals of their own; this one lasts as long as the call.
int runKomvell(const std::string& commandLine, DataSourceScope scope, std::ostream& errors) {
    StopSignals stops;
    return runKomvell(commandLine, scope, errors, stops);
}

int runKomvell(const std::string& commandLine, DataSourceScope scope, std::ostream& errors,
               StopSignals& stops) {
    // A path too long for the system or below a folder the user cannot enter.
    try {
        // The text is not checked here. A caller that does not come through komvellMain gets no
        // message about misplaced keys: they read as empty, and their steps are left out.
        return runSteps(readKomvellArguments(commandLine), scope, stops, errors);
    } catch (const std::filesystem::filesystem_error& error) {
        report(errors, error.what() + std::string("; nothing was changed"));
        return 1;
    }
}

int komvellMain(const std::vector<std::string>& arguments, DataSourceScope scope,
                std::ostream& errors) {
    StopSignals stops;
    return komvellMain(arguments, scope, errors, stops);
}

int komvellMain(const std::vector<std::string>& arguments, DataSourceScope scope,
                std::ostream& errors, StopSignals& stops) {
    std::string commandLine;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Help is recognised at any position and returns before the command line is checked or
        // run.
        if (arguments[index] == "--help" || arguments[index] == "-h") {
            errors << komvellUsage << "\n";
            return usageStatus;
        }
        // Puts back one blank for each split: the words PATH="/a and b/" become PATH="/a b/". A
        // run of several blanks that the shell split comes back as one.
        commandLine += (index > 0 ? " " : "") + arguments[index];
    }
    const std::vector<std::string> problems = checkKomvellArguments(commandLine);
    if (problems.empty())
        return runKomvell(commandLine, scope, errors, stops);
    for (const std::string& problem : problems)
        report(errors, problem);
    errors << komvellUsage << "\n";
    return usageStatus;
}

} // namespace komvell
