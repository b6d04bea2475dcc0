#include "komvell/komvell_arguments.h"

#include "framework/helpers/text_helpers.h"

namespace komvell {
namespace {

// Moves the text on past KEY=" and takes the value up to the next quote.
std::string nextValue(std::string& rest, const char* key) {
    sGetNextPart(rest, std::string(key) + "=\"");
    return sGetPartBefore(rest, "\"");
}

} // namespace

KomvellArguments readKomvellArguments(std::string commandLine) {
    KomvellArguments arguments;
    arguments.path = nextValue(commandLine, "PATH");
    arguments.delvo = nextValue(commandLine, "DELVO");
    arguments.talvenor = nextValue(commandLine, "TALVENOR");
    arguments.databases = nextValue(commandLine, "DATABASES");
    return arguments;
}

} // namespace komvell
