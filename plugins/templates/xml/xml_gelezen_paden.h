#pragma once

#include <string>
#include <vector>

// The location paths an XPath expression reads, in the order they stand:
// "../../surfaceLevel" of "round(../../surfaceLevel * 1000)". Function names,
// operators, numbers and literals are left out; a plain path gives itself.
std::vector<std::string> GelezenPaden(const std::string& expressie);
