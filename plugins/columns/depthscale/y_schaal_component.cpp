/*
 * Builds the descriptive texts of the Y-scale column (name, description, settings table and kind)
 * and passes them to the KolomComponent base when a component is constructed. It keeps no state:
 * the table is made anew at each construction.
 */
#include "plugins/columns/depthscale/y_schaal_component.h"

#include "plugins/columns/common/settings_table.h"

namespace {

// The default of setting 2006, 200000 in 1/1000 cm, is 200 cm; taken as a true step it puts the
// ticks 2000 mm apart.
KolomComponentTeksten YSchaalTeksten() {
    const std::string waarOnwaar = "TRUE of FALSE";
    return {
        "Yschaal kolom",
        "Y-schaal kolom\n------------------\n"
        "Dit component draagt zorg voor het weergeven van een y schaal.",
        MaakInstellingenTabel(
            {
                {2001, "BOOL", "TRUE", "Y-schaal Weergeven", waarOnwaar},
                {2002, "LONG", "1", "Hoogte of diepte",
                 "0 = Diepte weergeven, 1 = Hoogte weergeven"},
                {2003, "STRING", "cm", "Eenheid", "mm, cm, dm, of m"},
                {2004, "BOOL", "TRUE", "Eenheid weergeven", waarOnwaar},
                {2005, "LONG", "0", "Stapgrootte Instelling",
                 "0 = Ware stapgrootte, 1 = Papieren stapgrootte"},
                {2006, "LONG", "200000", "Stapgrootte", "Stapgrootte in 1/1000 centimeters"},
                {2007, "BOOL", "TRUE", "Zowel links als rechts schaal weergeven", waarOnwaar},
                {2008, "BOOL", "TRUE", "Dwarslijnen weergeven", waarOnwaar},
            },
            false),
        kolom_weergave::kind::yScale,
        std::nullopt,
    };
}

} // namespace

YSchaalKolomInterface::YSchaalKolomInterface() : KolomComponent(YSchaalTeksten()) {}
