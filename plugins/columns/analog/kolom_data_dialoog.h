#pragma once

#include "plugins/columns/analog/analoge_reeks.h"

#include <string>
#include <vector>

// What the analog column's property dialog shows of one curve and how its
// controls are applied to the curve, without a window.
namespace kolom_data_dialoog {

// The items of the scale-percentage list.
inline constexpr const char* schaalItems[] = {"750%", "500%", "200%", "150%", "100%",
                                              "75%",  "50%",  "25%",  "10%",  "5%"};
// What the list shows for a percentage that matches no item.
inline constexpr const char* geenSchaalItem = "fout in CScaleDialog::InitDialog()";

struct CurveStaat {
    std::int32_t orientatie = 1;
    std::int32_t puntverbinding = kzlClass_AnalogeReeks::opOvergang;
    bool minimumForceren = false;
    std::string beginWaarde;
    bool absoluut = false;
    std::string schaal; // the list's text
    std::string factor;
    bool buitenTekenen = false;
    std::int32_t schaalWeergave = kzlClass_AnalogeReeks::onder;
    std::string stapgrootte;
    platform::LogicalFont font;
    bool hulplijnen = false;
    bool verbergen = false;
};

// The controls for a curve.
CurveStaat Lees(const kzlClass_AnalogeReeks& curve);
// Applies the controls; numbers that are not numbers read as 0, and a
// percentage, factor or step of 0 or less leaves the curve's value.
void Pas(const CurveStaat& staat, kzlClass_AnalogeReeks& curve);
// One line per row: depth in metres (3 decimals), " m - ", value, unit.
std::vector<std::string> WaardeRegels(const kzlClass_AnalogeReeks& curve);
// A number with 5 decimals, as the edits show them.
std::string Getal(double waarde);

} // namespace kolom_data_dialoog
