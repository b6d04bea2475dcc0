#pragma once

#include <cstdint>

#include "talvenor/document/doc_ini.h"

// The settings hold lengths on paper in hundredths of a millimetre.
inline constexpr int honderdsteMm = 100;
// Depths are held in thousandths of a metre.
inline constexpr double duizendsteM = 1000.0;

// The integer parameter of the settings, 0 for a code they do not hold.
inline std::int32_t TemplateWaarde(const kzlClass_DocIni& instellingen, int code) {
    std::int32_t waarde = 0;
    instellingen.GetParameter(code, &waarde);
    return waarde;
}
