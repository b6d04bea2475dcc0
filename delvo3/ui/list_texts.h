#pragma once

#include <string>
#include <utility>
#include <vector>

namespace delvo3 {

// A key as the lists show it: without its quotes when it is stored quoted.
std::string ZonderQuotes(const std::string& sleutel, bool gequote);

// A message's opening word with a capital (a-z).
std::string MetHoofdletter(std::string tekst);

// A layer as the layer lists show it: the key right-aligned in seven places,
// " - " (" - * " with sub-layer data) and the header data.
std::string LaagRegel(const std::string& sleutel, const std::string& kopGegevens,
                      bool subLaag = false);

// Values of a header-data text, each " CODE=value" of a pair's first form
// that stands as a whole token; from the second form to the first when
// going back.
using WaardeVormen = std::vector<std::pair<std::string, std::string>>;
std::string VervangWaarden(const std::string& tekst, const WaardeVormen& vormen, bool terug);

} // namespace delvo3
