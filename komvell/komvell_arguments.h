#pragma once

#include <string>

namespace komvell {

// The four keys of Komvell's command line, each written as KEY="value". They
// are read in this order, each from where the previous one ended, so a key
// that is missing or stands too early leaves itself and every later key empty.
struct KomvellArguments {
    std::string path;      // installation folder, a plain prefix of the file names
    std::string delvo;     // "1": rewrite Delvo3's initialisation file
    std::string talvenor;  // read and not used
    std::string databases; // "1": register the two program databases
};

KomvellArguments readKomvellArguments(std::string commandLine);

} // namespace komvell
