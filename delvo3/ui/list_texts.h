#pragma once

#include <string>

namespace delvo3 {

// A key as the lists show it: without its quotes when it is stored quoted.
std::string ZonderQuotes(const std::string& sleutel, bool gequote);

// A layer as the layer lists show it: the key right-aligned in seven places,
// " - " (" - * " with sub-layer data) and the header data.
std::string LaagRegel(const std::string& sleutel, const std::string& kopGegevens,
                      bool subLaag = false);

} // namespace delvo3
