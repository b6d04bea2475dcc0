#pragma once

#include "plugins/patterns/common/special_symbol.h"

#include <memory>
#include <string_view>

// How the quartz codes map to figures. The NEN 5104 plug-in has always drawn
// "KWA" as quartzite and "KWS" as quartz, the reverse of the SBB5 plug-in;
// stored legends rely on each plug-in's own pairing, so both are kept.
enum class QuartzPairing { sbb5, nen5104 };

// The special legend symbol of a code ("BLK" ... "NBE", compared exactly and
// in the order legends have always been matched); null for any other code.
std::unique_ptr<kzlClass_BijzonderRorudozSymbool> CreateSpecialSymbol(std::string_view code,
                                                                      QuartzPairing pairing);
