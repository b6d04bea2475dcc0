#pragma once

#include "platform/process.h"

#include <string>

namespace delvo3 {

// What a module's command line is filled in with when parameters are passed.
struct ModuleGegevens {
    std::string bestand; // path of the current file; empty when none
    std::string object;  // key of the current object; empty when none
    std::string profiel; // borehole-log layout or profile; empty when none
};

// The program to start for a module's command line: the text up to the first
// blank is the program, the rest are its arguments, split at blanks. With
// parameters the first "/b", "#FILE#", "/s" and "/p" of the arguments become
// "/b=" + file, the file, "/s=" + object and "/p=" + profile, each removed
// when its value is empty, and the program starts in its own folder; without,
// the markers "/b", "/s" and "/p" are removed and "#FILE#" stays. Markers are
// only looked for in the arguments (a program path holds "/b" or "/p" often
// enough), and text filled in is not searched again.
platform::Command ModuleOpdracht(const std::string& opdracht, bool parameters,
                                 const ModuleGegevens& gegevens);

// The message for a module that could not be started (an errno value), or
// empty when there is none to show.
std::string StartFoutTekst(int fout);

} // namespace delvo3
