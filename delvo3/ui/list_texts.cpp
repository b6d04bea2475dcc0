#include "delvo3/ui/list_texts.h"

namespace delvo3 {

std::string ZonderQuotes(const std::string& sleutel, bool gequote) {
    return gequote && sleutel.size() >= 2 ? sleutel.substr(1, sleutel.size() - 2) : sleutel;
}

std::string LaagRegel(const std::string& sleutel, const std::string& kopGegevens, bool subLaag) {
    return std::string(sleutel.size() < 7 ? 7 - sleutel.size() : 0, ' ') + sleutel +
           (subLaag ? " - * " : " - ") + kopGegevens;
}

} // namespace delvo3
