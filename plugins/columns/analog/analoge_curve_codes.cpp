/*
 * Keeps one table of curve codes with their factors and makes two texts from it: the settings
 * lines a column starts with, and the settings table whose last entry holds a row per code. The
 * other cells are the same fixed words for each code, written out in both functions, so a default
 * changed in one has to be changed in the other to keep them in step.
 */
#include "plugins/columns/analog/analoge_curve_codes.h"

#include "plugins/columns/common/settings_table.h"

namespace analoge_curves {

namespace {

struct CurveCode {
    const char* code;
    const char* factor;
};

// The factor stays text because it is pasted into lines and cells unchanged. The order here is the
// order of the lines and of the rows.
constexpr CurveCode codes[] = {
    {"CONUS", "1"},    {"CORCON", "1"},   {"NETCON", "1"},   {"PLKL", "0.01"}, {"WRGT", "0.01"},
    {"WTR0", "1"},     {"WTR1", "1"},     {"WTR2", "1"},     {"WTR3", "1"},    {"BQ", "1"},
    {"CWG", "1"},      {"IWTR", "1"},     {"TVG", "1"},      {"EVG", "1"},     {"VG", "1"},
    {"HELLING0", "1"}, {"HELLING1", "1"}, {"HELLING2", "1"},
};

} // namespace

// Joins code, factor, orientation, begin value and point connection with tabs, so PLKL starts with
// 0.01 as its second part. The column finds a line by its first part.
std::vector<std::string> StandaardRegels() {
    std::vector<std::string> regels;
    for (const CurveCode& c : codes)
        regels.push_back(std::string(c.code) + "\t" + c.factor + "\tLINKS\t0\tMIDDEN");
    return regels;
}

std::string InstellingenTabel() {
    std::vector<std::vector<std::string>> rijen;
    // Ten cells, in the order of the ten types and ten titles of entry 2007 below; a cell added
    // here needs a type and a title at the same place.
    for (const CurveCode& c : codes)
        rijen.push_back(
            {c.code, c.factor, "LINKS", "0", "MIDDEN", "ONDER", "10", "", "FALSE", "FALSE"});
    const std::string waarOnwaar = "TRUE of FALSE";
    return MaakInstellingenTabel(
        {
            {2001, "LONG", "0", "Ori\xEBntatie",
             "Ori\xEBntatie van onbekende curves (0 = Links, 1 = Rechts)"},
            {2002, "LONG", "100", "Schaal",
             "Schaal in procenten (geldt alleen als gebruik absolute schaling uitstaat)"},
            {2003, "LONG", "0", "Puntverbinding",
             "0 = Meetwaarde op overgang, 1 = Meetwaarde op de helft v.d. laag, 2 = Blokvorm"},
            {2005, "BOOL", "FALSE", "Doortekenen buiten kolom", waarOnwaar},
            {2006, "BOOL", "TRUE", "Gebruik absolute schaling", waarOnwaar},
            {2007,
             LijstType({"STRING", "DOUBLE", "STRING", "DOUBLE", "STRING", "STRING", "DOUBLE",
                        "LOGFONT", "BOOL", "BOOL"}),
             LijstRijen(rijen),
             LijstNaam("Instellingen per curve",
                       {"Curve", "1 mm = ...", "Ori\xEBntatie", "Beginwaarde", "Puntverbinding",
                        "Schaalweergave", "Stapgrootte", "Schaal-font", "Hulplijnen", "Verbergen"}),
             "Per curve instellen van absolute schaling, ori\xEBntatie (LINKS of RECHTS), de "
             "beginwaarde van de curve en de manier van puntverbinding (BLOKVORM, ONDERKANT, "
             "MIDDEN), Schalingweergave (BOVEN, ONDER, VERBERGEN), Stapgrootte van de schaling "
             "en het lettertype van de schaling, Hulplijnen weergeven (TRUE, FALSE). Curve "
             "verbergen (TRUE, FALSE)."},
        },
        true);
}

} // namespace analoge_curves
