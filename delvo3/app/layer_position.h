#pragma once

#include <string>

namespace delvo3 {

class cKolom;
class cLaag;

// Where a layer with this key goes in the column: the 1-based position of the
// first layer that does not lie before it, or the number of layers + 1. A
// layer with a quoted key lies before it when its key is less as text,
// another when its depth is less.
int DieptePositie(const cKolom& kolom, const std::string& sleutel);

// Puts the layer into the column at the position of its key.
void VoegInOpDiepte(cKolom& kolom, cLaag* laag);

// True when no layer of the column but the given one has this depth: the
// same number ("1.0", "1,0" and "1" are one depth); quoted and empty keys
// compare as text.
bool IsVrijeDiepte(const cKolom& kolom, const std::string& sleutel, const cLaag* behalve = nullptr);

// The greatest depth among the column's layer keys, at least 0.
double DiepsteDiepte(const cKolom* kolom);

} // namespace delvo3
