#pragma once

#include <string>
#include <string_view>

// Separates the main part of a header-data code text from its sub-layer part.
inline constexpr std::string_view kSubLayerMarker = "\nSUBLAAG:\n";

// Appends the item code=value to the main part of a header-data code text, or
// with subLayer set to its sub-layer part. Items are separated by single
// blanks; the value is quoted as QuoteCodeValue says; an empty value adds
// nothing.
void AppendCode(std::string_view code, std::string_view value, std::string& target, bool subLayer);
