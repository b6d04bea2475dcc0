#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Writes the input to a file of the given name in a folder of this process's
// own (under TMPDIR) and returns its path, for readers that take a path. The
// same name is overwritten on every call.
std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// The input as text, cut at the first byte equal to the separator; the rest
// (after the separator) goes to tail.
std::string SplitInput(const std::uint8_t* data, std::size_t size, char separator,
                       std::string& tail);

} // namespace fuzz
