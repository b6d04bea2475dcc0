/*
 * Makes the texts that lists and messages show and converts header-data values between two forms,
 * in functions that share no state.
 */
#include "delvo3/ui/list_texts.h"

namespace delvo3 {

// The characters removed are not checked, only the flag counts. A key under two characters cannot
// hold both quotes and comes back unchanged.
std::string ZonderQuotes(const std::string& sleutel, bool gequote) {
    return gequote && sleutel.size() >= 2 ? sleutel.substr(1, sleutel.size() - 2) : sleutel;
}

std::string MetHoofdletter(std::string tekst) {
    // a-z only: a byte above them may be part of a letter carried whole.
    if (!tekst.empty() && tekst.front() >= 'a' && tekst.front() <= 'z') {
        tekst.front() = static_cast<char>(tekst.front() - 'a' + 'A');
    }
    return tekst;
}

std::string LaagRegel(const std::string& sleutel, const std::string& kopGegevens, bool subLaag) {
    // The key "12" gets five spaces in front; one of seven or more gets none and is not cut. The
    // comparison keeps the unsigned subtraction from wrapping round.
    return std::string(sleutel.size() < 7 ? 7 - sleutel.size() : 0, ' ') + sleutel +
           (subLaag ? " - * " : " - ") + kopGegevens;
}

std::string VervangWaarden(const std::string& tekst, const WaardeVormen& vormen, bool terug) {
    // The added spaces let a value at the very start or end match as a whole token; the last line
    // takes them off again.
    std::string omringd = " " + tekst + " ";
    for (const auto& [eerste, tweede] : vormen) {
        const std::string& van = terug ? tweede : eerste;
        const std::string& naar = terug ? eerste : tweede;
        // An empty form would match at every position, so it is skipped.
        auto plek = van.empty() ? std::string::npos : omringd.find(van);
        while (plek != std::string::npos) {
            const std::size_t na = plek + van.size();
            // The next character must end the token: " K=1" is replaced in " K=1 " but not in "
            // K=12 ".
            if (na < omringd.size() && (omringd[na] == ' ' || omringd[na] == ']')) {
                omringd.replace(plek, van.size(), naar);
                // Continuing behind the inserted text prevents endless replacing when the new form
                // contains the old one.
                plek = omringd.find(van, plek + naar.size());
            } else {
                plek = omringd.find(van, plek + 1);
            }
        }
    }
    return omringd.substr(1, omringd.size() - 2);
}

} // namespace delvo3
