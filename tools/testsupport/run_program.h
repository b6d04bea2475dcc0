#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Runs a program with an argument list (no shell) in this process's
// environment and waits for it; returns its exit status, or -1 when it did not
// exit normally. The first word is the program's path.
int runProgram(const std::vector<std::string>& words);

} // namespace testsupport
