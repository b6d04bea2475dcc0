#pragma once

#include <memory>

#include "plugins/templates/common/file_template.h"

namespace xml_template {

inline constexpr const char* progId = "XML.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "XML.TalvenorTemplate";
inline constexpr const char* clsid = "{8166E3BC-B719-67A1-5674-00105A3B52EB}";

// The XML import template: boreholes from XML data files, where every value
// sits as the XPaths of the data definitions' data objects say.
class TalvenorTemplate : public BestandenTemplate {
public:
    static constexpr const char* naam = "XML 1.2 (data uit XML bestanden)";
    static constexpr const char* bestandenTitel = "Kies in te lezen XML bestand(en)";
    static constexpr const char* bestandenFilter =
        "XML bestanden (*.XML)|*.XML|Alle bestanden (*.*)|*.*||";

    explicit TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui);

private:
    std::unique_ptr<ReadingSteps> MaakLezer(const std::vector<std::string>& bestanden) override;
};

} // namespace xml_template
