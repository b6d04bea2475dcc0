#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// System texts as they meet the world outside the program, where a byte is
// only itself: the carried form (text.h) must neither be read into bytes
// that merely spell it nor be cut in two.

// The system text of Windows-1252 bytes read from outside the program (a
// file, a peer): each 0x81 that six digits behind it would make a carried
// form is carried itself, so that every byte reads as the character it is.
std::string escapeCarrierMarks(std::string_view windows1252);
// The system text of a 0x81 read from outside with the given text behind it:
// carried itself where the digits there would make it a carried form, else
// as it stands.
std::string markReadBefore(std::string_view behind);

// The length of the text's longest start within the given bytes that cuts
// no carried character in two.
std::size_t wholeCharactersWithin(std::string_view text, std::size_t bytes);

} // namespace platform
