#include <iostream>
#include <string>
#include <vector>

#include "komvell/komvell.h"
#include "platform/program_start.h"

// The command line is one text, as the installer writes it:
//   komvell 'PATH="/opt/varnholt/" DELVO="1" TALVENOR="1" DATABASES="1"'
// Arguments the shell split apart are joined again with blanks.
int main(int argc, char** argv) {
    platform::startProgram();
    komvell::StopSignals stops;
    const int status = komvell::komvellMain(std::vector<std::string>(argv + 1, argv + argc),
                                            komvell::scopeOfThisProcess(), std::cerr, stops);
    stops.settle();
    return status;
}
