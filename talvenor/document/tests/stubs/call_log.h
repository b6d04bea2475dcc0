#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class kzlClass_LocatieKaart;

// The calls the stub plug-ins received, in order, one line each
// ("setObj 7 ;pen"); a shared library, so the tests and the stubs see one log.
std::vector<std::string>& StubCallLog();
void LogStubCall(std::string call);

// What the stub import template does in its import calls: the status each
// call leaves in the import record, by the call's log line ("init",
// "setProfileLineDefinition", "setObj 16"; calls not named leave the status
// as it was), the profile name it writes after the user's choice and what
// its reading does with the location map, before the status is set.
// The calls of the import template alone are logged in calls as well.
struct StubImportScript {
    std::map<std::string, std::int32_t> status;
    std::string profileName;
    std::function<void(kzlClass_LocatieKaart&)> lezen;
    std::vector<std::string> calls;
};
StubImportScript& StubTemplateScript();
// What the import template was asked, in order.
inline std::vector<std::string>& TemplateCalls() {
    return StubTemplateScript().calls;
}
