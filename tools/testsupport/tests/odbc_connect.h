#pragma once

#include <string>

namespace testsupport {

// Connects with the driver manager directly, runs "SELECT 1" and returns the
// value read, or the driver's diagnostic text on failure.
std::string selectOneThrough(const std::string& connectionString);

} // namespace testsupport
