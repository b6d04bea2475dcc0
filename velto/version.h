#pragma once

#include <string>

// The library's display version prefixes its messages; programs and plug-ins
// compare the interface version with the one they were built against.
std::string AfxGetVeltoVersion();
long AfxGetVeltoVersionMain();
long AfxGetVeltoVersionSub();
long AfxGetVeltoVersionSpecific();
std::string AfxGetVeltoBuild();
std::string AfxGetVeltoInterfaceVersion();
