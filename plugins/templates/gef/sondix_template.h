/*
 * Gives a COM component its names and class id, and derives from BestandenTemplate a template that
 * turns a list of file paths into reading steps, which the caller of MaakLezer owns.
 */
#pragma once

#include <memory>

#include "plugins/templates/common/file_template.h"

namespace sondix {

inline constexpr const char* progId = "Sondix.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "Sondix.TalvenorTemplate";
inline constexpr const char* clsid = "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}";

// The Sondix import template: cone-penetration tests from GEF files, each
// file one sounding location.
class TalvenorTemplate : public BestandenTemplate {
public:
    static constexpr const char* naam = "GEF CPT 1.0 (sonderingen)";
    static constexpr const char* tweedeNaam = "GEF CPT 1.1 (sonderingen)";
    static constexpr const char* bestandenTitel = "Kies in te lezen GEF bestand(en)";
    // Descriptions and patterns alternate between single bars and the double bar ends the list, so
    // a new file type goes before it.
    static constexpr const char* bestandenFilter =
        "GEF bestanden (*.GEF)|*.GEF|Alle bestanden (*.*)|*.*||";

    explicit TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui);

private:
    std::unique_ptr<ReadingSteps> MaakLezer(const std::vector<std::string>& bestanden) override;
};

} // namespace sondix
