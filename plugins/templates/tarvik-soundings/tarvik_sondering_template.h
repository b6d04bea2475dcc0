#pragma once

#include <memory>
#include <optional>
#include <string>

#include "plugins/templates/tarvik-common/tarvik_template_shell.h"

namespace tarvik_sondering {

inline constexpr const char* progId = "TarvikSondering.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "TarvikSondering.TalvenorTemplate";
inline constexpr const char* clsid = "{F9C574E0-A707-11D3-A8DE-00104BC1B4CB}";

// The import context: the login and the sounding's identifier.
struct Context : ImportContext {
    TarvikLogin login;
    std::string id;
};

// The TarvikSondering import template: one sounding of the Tarvik database
// into a new profile. A silent start's input text "user,password,data
// source,sounding" names the sounding by its number (normal environment) or
// its import identifier; otherwise the user logs in and picks it.
class TalvenorTemplate : public TarvikTemplateShell {
public:
    static constexpr const char* naam = "Tarvik 1.1 (sonderingen)";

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

} // namespace tarvik_sondering
