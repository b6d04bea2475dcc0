#include "komvell/komvell.h"

#include <filesystem>

#include "komvell/komvell_arguments.h"
#include "komvell/root_path.h"
#include "platform/text.h"

namespace komvell {
namespace {

const char* const requested = "1";

// The installer passes the folder with a trailing separator; one is added
// when it is missing so that the files still land inside the folder.
std::filesystem::path below(const std::string& folder, const char* file) {
    const bool separated = folder.empty() || folder.back() == '/';
    return std::filesystem::path(folder + (separated ? "" : "/") + file);
}

} // namespace

int runKomvell(const std::string& commandLine, DataSourceScope scope, std::ostream& errors) {
    const KomvellArguments arguments = readKomvellArguments(commandLine);
    int status = 0;
    std::string error;
    if (arguments.delvo == requested) {
        // The initialisation file is Windows-1252 text; the command line is UTF-8.
        const auto file = below(arguments.path, delvoInitialisationFile);
        if (!ReplaceRootPath(file, platform::utf8ToWindows1252(arguments.path), error)) {
            errors << "komvell: " << error << "\n";
            status = 1;
        }
    }
    if (arguments.databases == requested) {
        const std::pair<const char*, const char*> databases[] = {
            {centralDataSource, centralDatabaseFile},
            {localDataSource, localDatabaseFile},
        };
        for (const auto& [name, file] : databases)
            if (!AddDataSource(name, "", std::filesystem::absolute(below(arguments.path, file)),
                               scope, error)) {
                errors << "komvell: " << error << "\n";
                status = 1;
            }
    }
    return status;
}

} // namespace komvell
