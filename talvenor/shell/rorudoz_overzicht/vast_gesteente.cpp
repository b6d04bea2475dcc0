/*
 * Holds the fixed table of solid rocks with their codes, from which the overview of solid rock is
 * made.
 */
#include "talvenor/shell/rorudoz_overzicht/vast_gesteente.h"

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order of the rows in the overview.
const std::vector<VastGesteente>& VasteGesteenten() {
    static const std::vector<VastGesteente> gesteenten = {
        {"GES", "Vast gesteente"}, {"BRE", "Breccie"},        {"CON", "Conglomeraat"},
        {"DOL", "Dolomiet"},       {"GIP", "Gips"},           {"KAS", "Kalksteen"},
        {"KLS", "Kleisteen"},      {"KWA", "Kwarts"},         {"KWS", "Kwartsiet"},
        {"KZS", "Kalkzandsteen"},  {"LEI", "Leisteen"},       {"MER", "Mergel"},
        {"SHA", "Schalie"},        {"SIS", "Siltsteen"},      {"STK", "Steenkool"},
        {"STZ", "Steenzout"},      {"TRA", "Travertijn"},     {"VUS", "Vuursteen"},
        {"ZNS", "Zandsteen"},      {"SID", "Sideriet"},       {"OER", "IJzeroer"},
        {"MKA", "Moeraskalk"},     {"MFE", "Moerasijzererts"}};
    return gesteenten;
}
