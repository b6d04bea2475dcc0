/*
 * Pads a number's text by the size of the number, not by the text's length.
 */
#include "talvenor/views/profiel/uitlijning.h"

#include <cmath>

std::string Uitgelijnd(double waarde, const std::string& tekst) {
    const double grootte = std::fabs(waarde);
    const std::size_t blanks = grootte < 10 ? 3 : grootte < 100 ? 2 : grootte < 1000 ? 1 : 0;
    return std::string(blanks, ' ') + tekst;
}
