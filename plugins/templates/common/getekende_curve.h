#pragma once

#include <string>

class kzlClass_Datadefinitie;

// Whether the curve of that name is left out of the drawing: the definition
// has interpretations and none of them gives the name a unit. Without
// interpretations the column decides what it draws, so nothing is left out.
bool NietGetekendeCurve(const kzlClass_Datadefinitie* definitie, const std::string& naam);
