#include "delvo3/app/shorten_error_text.h"

namespace delvo3 {

std::string ShortenErrorText(std::string tekst, int regelLimiet) {
    // Only well-formed hints go; an unmatched "{" ends the search, so a
    // stray brace can never make this loop.
    std::size_t vanaf = 0;
    for (auto open = tekst.find('{', vanaf); open != std::string::npos;
         open = tekst.find('{', vanaf)) {
        const auto sluit = tekst.find('}', open);
        if (sluit == std::string::npos) {
            break;
        }
        const std::size_t begin = open == 0 ? 0 : open - 1;
        tekst.erase(begin, sluit + 1 - begin);
        vanaf = begin;
    }
    int regels = 0;
    for (std::size_t plek = tekst.find('\n'); plek != std::string::npos;
         plek = tekst.find('\n', plek + 1)) {
        if (++regels == regelLimiet) {
            return tekst.substr(0, plek) + "\n(meer...)";
        }
    }
    return tekst;
}

} // namespace delvo3
