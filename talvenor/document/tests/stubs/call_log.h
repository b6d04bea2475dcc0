#pragma once

#include <string>
#include <vector>

// The calls the stub plug-ins received, in order, one line each
// ("setObj 7 ;pen"); a shared library, so the tests and the stubs see one log.
std::vector<std::string>& StubCallLog();
void LogStubCall(std::string call);
