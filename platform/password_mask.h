#pragma once

#include <string>

namespace platform {

// Replaces the value of every PWD= and PASSWORD= item of a connection text
// (any case, blanks around the "=" allowed, braced, quoted or plain) by
// "****", so that no text a program writes or shows carries a password.
// Masking a masked text again changes nothing: a mask, like a braced value,
// keeps the closing marks and words a message puts after it.
std::string maskPasswords(const std::string& text);

} // namespace platform
