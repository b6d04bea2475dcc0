#pragma once

#include <string>

#include "plugins/templates/tarvik-boreholes/tarvik_object.h"

class kzlClass_SetManager;
class ReadingFrame;

// The four columns of a borehole, in this order: "lithologie" (the
// preferred description's layers with their sub-layers, remarks and
// repeating values), "lithostratigrafie 1975", "lithostratigrafie" (the
// preferred interpretations of the two models) and "boormethode" (the
// drilled intervals). A failed statement throws TarvikLeesFout.
void LeesBoringKolommen(kzlClass_SetManager& verbinding, TarvikObject& object, ReadingFrame& kader);
