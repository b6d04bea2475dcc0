#pragma once

#include <string>

// The kit's interface version, which Talvenor checks at start-up.
std::string AfxGetQuorvinInterfaceVersion();
