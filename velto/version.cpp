/*
 * Answers version queries from fixed constants; the display text is joined from three numbers,
 * here giving "Velto 4.3.7".
 */
#include "velto/version.h"

namespace {

// Editing these changes the display text and the numeric getters together, but interfaceVersion is
// a literal that has to be edited separately.
constexpr long versionMain = 4;
constexpr long versionSub = 3;
constexpr long versionSpecific = 7;
// Kept apart from the display numbers: a display change must not break clients.
constexpr const char* interfaceVersion = "4.3.7";
constexpr const char* build = "Release";

} // namespace

std::string AfxGetVeltoVersion() {
    return "Velto " + std::to_string(versionMain) + "." + std::to_string(versionSub) + "." +
           std::to_string(versionSpecific);
}

long AfxGetVeltoVersionMain() {
    return versionMain;
}
long AfxGetVeltoVersionSub() {
    return versionSub;
}
long AfxGetVeltoVersionSpecific() {
    return versionSpecific;
}
std::string AfxGetVeltoBuild() {
    return build;
}
std::string AfxGetVeltoInterfaceVersion() {
    return interfaceVersion;
}
