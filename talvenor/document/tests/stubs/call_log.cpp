/*
 * Keeps the shared log and script as function-local statics, so they exist from first use.
 */
#include "talvenor/document/tests/stubs/call_log.h"

std::vector<std::string>& StubCallLog() {
    static std::vector<std::string> log;
    return log;
}

void LogStubCall(std::string call) {
    StubCallLog().push_back(std::move(call));
}

StubImportScript& StubTemplateScript() {
    static StubImportScript script;
    return script;
}
