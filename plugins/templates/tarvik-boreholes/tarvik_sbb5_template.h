#pragma once

#include <memory>

#include "plugins/templates/tarvik-common/tarvik_template_shell.h"

namespace tarvik_sbb5 {

inline constexpr const char* progId = "TarvikSbb5.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "TarvikSbb5.TalvenorTemplate";
inline constexpr const char* clsid = "{7456CD6C-8921-11D2-8EB4-00105A3B52EB}";

// The import context: the login, the chosen set and its name.
struct Context : ImportContext {
    TarvikLogin login;
    std::int32_t sectieSet = 0;
    std::int32_t selectieSet = 0;
    std::string setNaam;
};

// The TarvikSBB5 import template: the boreholes and soundings of a section
// or selection set of the Tarvik database. A silent start's input text
// "user,password,data source,set number" logs in and names the section set;
// otherwise the user logs in and picks the set.
class TalvenorTemplate : public TarvikTemplateShell {
public:
    static constexpr const char* naam = "Tarvik 1.2 (boringen en sonderingen)";

    explicit TalvenorTemplate(std::unique_ptr<TarvikUserInterface> ui);

private:
    std::unique_ptr<ImportContext> MaakContext() const override;
    void KiesInvoer(TemplateInitObj& record, ImportContext& context) override;
    void Lees(TemplateInitObj& record, ImportContext* context,
              kzlClass_LocatieKaart* kaart) override;
};

// The message with which the plug-in refuses to start when the database
// library has another interface version; nothing when it has the right one.
std::optional<std::string> VersieWeigering(const std::string& versie);

} // namespace tarvik_sbb5
