#pragma once

#include "plugins/templates/gef/gef_context.h"

// Report releases as release * 10000 + version * 100 + update.
inline constexpr int kGefReport100 = 10000;
inline constexpr int kGefReport110 = 10100;
inline constexpr int kGefReport111 = 10101;

// The GEF-CPT-Report release the file follows (from PROCEDURECODE, else
// REPORTCODE); 0 when it is no report. A code whose release, version or update
// lies outside 0..99 names no report (diagnostic 1011, a warning).
int gef_report_version(gef_context& context);

// Brings a report from the source release to the destination release; false
// (diagnostic 58) for a pair it cannot convert.
bool gef_convert(gef_context& context, int source, int destination);

// Release 1.0.0 to 1.1.0: a penetration length (and corrected depth) counting
// downwards is turned positive; missing MEASUREMENTTEXT 9 and ZID get the
// release's defaults.
bool gef_convert_100_to_110(gef_context& context);
