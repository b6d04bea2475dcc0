#pragma once

#include <string>

#include "plugins/templates/tarvik-boreholes/tarvik_object.h"

class kzlClass_SetManager;
class ReadingFrame;

// The column "sonderingcurves" of a sounding of a set: one layer per
// measuring point keyed by the depth trace ("DIEPTE", else "SONDEERLENGTE"),
// holding the other traces' values under their channel codes, and the
// units of every trace as its header. Then the header's END_DEPTH item, the
// deepest point read. A sounding without depth trace keeps an empty column
// and is named in the report. A failed statement throws TarvikLeesFout.
void LeesSonderingCurves(kzlClass_SetManager& verbinding, TarvikObject& object, ReadingFrame& kader,
                         std::string& verslag);

// The channel code of a trace code: "2" CONUS to "20" EVG, any other code itself.
std::string TarvikKanaal(const std::string& traceCode);
