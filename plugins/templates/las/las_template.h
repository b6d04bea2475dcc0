#pragma once

#include <memory>

#include "plugins/templates/common/file_template.h"

namespace las {

inline constexpr const char* progId = "LAS.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "LAS.TalvenorTemplate";
inline constexpr const char* clsid = "{9F8B16AA-2DEB-4A48-A77E-7574AD75CDAC}";

// The LAS import template: well logs from LAS files, each file one column of
// measurements at the borehole location of its well.
class TalvenorTemplate : public BestandenTemplate {
public:
    static constexpr const char* naam = "LAS 2.0 (boorgatmetingen)";
    static constexpr const char* bestandenTitel = "Kies in te lezen LAS bestand(en)";
    static constexpr const char* bestandenFilter =
        "LAS bestanden (*.LAS)|*.LAS|Alle bestanden (*.*)|*.*||";

    explicit TalvenorTemplate(std::unique_ptr<TemplateUserInterface> ui);

private:
    std::unique_ptr<ReadingSteps> MaakLezer(const std::vector<std::string>& bestanden) override;
};

} // namespace las
