#pragma once

#include <string>

// The number's text with blanks in front so that values up to 9999 line up:
// three blanks below 10 (by absolute value), two below 100, one below 1000.
std::string Uitgelijnd(double waarde, const std::string& tekst);
