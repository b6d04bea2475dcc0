#pragma once

#include <string>

// Replaces the value of every PWD= and PASSWORD= item of a connection text
// (blanks around the "=" allowed) by "****", so that no text the library writes or shows carries a
// password.
std::string MaskPasswords(const std::string& text);
