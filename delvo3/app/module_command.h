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

// The program to start for a module's command line: the program is a path in
// double quotes, or the longest text up to a blank that names an existing
// file, or else the text up to the first blank; the rest are its arguments,
// split at blanks. With
// parameters the first argument that is exactly "/b", "/s" or "/p" becomes
// "/b=" + file, "/s=" + object or "/p=" + profile (removed when the value is
// empty), the first "#FILE#" inside an argument becomes the file, and the
// program starts in its own folder; without, the first "/b", "/s" and "/p"
// are removed and "#FILE#" stays. A value filled in is one argument, blanks,
// quotes and ";" included, and is never searched for markers.
platform::Command ModuleOpdracht(const std::string& opdracht, bool parameters,
                                 const ModuleGegevens& gegevens);

// The message for a module that could not be started (an errno value);
// empty only for 0.
std::string StartFoutTekst(int fout);

} // namespace delvo3
