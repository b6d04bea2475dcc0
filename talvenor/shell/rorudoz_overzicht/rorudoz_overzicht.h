#pragma once

#include <filesystem>
#include <string>
#include <vector>

class kzlClass_Rorudoz;
class kzlClass_WeergavePatroon;

// One row of a legend overview: the unit's pattern, drawn with the unit's
// key as a swatch beside its code and name.
struct OverzichtRegel {
    std::string code;
    std::string naam;
    kzlClass_WeergavePatroon* patroon = nullptr;
    std::string sleutel;
};

// The rows of every unit of the legend that has a pattern of its own, in
// legend order.
std::vector<OverzichtRegel> OverzichtRegels(const kzlClass_Rorudoz& rorudoz);

// Rows on an A4 page below the title.
inline constexpr std::size_t regelsPerPagina = 9;

// Writes the rows onto A4 pages with the title, the subtitle below it and
// "page / count" on each (at least one page); false when the file could not
// be written.
bool SchrijfOverzichtPdf(const std::filesystem::path& bestand, const std::string& titel,
                         const std::string& ondertitel, const std::vector<OverzichtRegel>& regels);
