#pragma once

#include <string>
#include <vector>

// legenda's start options, read from the argument vector (without the
// program name): "/m" or "\m" as a whole argument edits the central program
// database. Any other argument is ignored, so a path that begins with "/m"
// switches nothing.
struct LegendaStartOpties {
    bool m_bEditMainDatabase = false;

    static LegendaStartOpties Lees(const std::vector<std::string>& argumenten);
};
