/*
 * Sets the edit option when an argument equals either spelling exactly; place and repetition make
 * no difference, but "/M" does not count.
 */
#include "rorudoz/model/legenda_start_opties.h"

#include <algorithm>

LegendaStartOpties LegendaStartOpties::Lees(const std::vector<std::string>& argumenten) {
    LegendaStartOpties opties;
    opties.m_bEditMainDatabase =
        std::any_of(argumenten.begin(), argumenten.end(), [](const std::string& argument) {
            return argument == "/m" || argument == "\\m";
        });
    return opties;
}
