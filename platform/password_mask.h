#pragma once

#include <string>

namespace platform {

// Replaces the value of every PWD= and PASSWORD= item of a connection text
// (any case, blanks around the "=" allowed, braced or not) by "****", so that
// no text a program writes or shows carries a password.
std::string maskPasswords(const std::string& text);

} // namespace platform
