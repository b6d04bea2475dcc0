#include <iostream>
#include <string>

#include "komvell/komvell.h"

// The command line is one text, as the installer writes it:
//   komvell 'PATH="/opt/varnholt/" DELVO="1" TALVENOR="1" DATABASES="1"'
// Arguments the shell split apart are joined again with blanks.
int main(int argc, char** argv) {
    std::string commandLine;
    for (int argument = 1; argument < argc; ++argument)
        commandLine += (argument > 1 ? " " : "") + std::string(argv[argument]);
    return komvell::runKomvell(commandLine, komvell::scopeOfThisProcess(), std::cerr);
}
