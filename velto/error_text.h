#pragma once

#include <string>

// The library's way of handing error texts back: each text becomes one more
// line of the caller's text; a null pointer means the caller does not want them.
void AppendErrorText(std::string* texts, const std::string& text);
