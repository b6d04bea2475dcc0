#pragma once

#include <string>
#include <vector>

// The curve codes the analog column knows by default, with their built-in
// settings lines and the default rows of its per-curve settings list.
namespace analoge_curves {

// "CONUS\t1\tLINKS\t0\tMIDDEN" and so on, one per code.
std::vector<std::string> StandaardRegels();

// The settings-table text of the analog column.
std::string InstellingenTabel();

} // namespace analoge_curves
