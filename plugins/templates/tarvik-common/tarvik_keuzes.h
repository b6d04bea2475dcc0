#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/templates/tarvik-common/tarvik_user_interface.h"

class kzlClass_SetManager;

// What the login, set and sounding dialogs show and take, without a window.

// An ODBC data source: its name and description.
struct TarvikBron {
    std::string naam;
    std::string omschrijving;
};

// The data sources the driver manager knows, sorted by name without regard
// to case, as the login dialog's sorted list shows them.
std::vector<TarvikBron> TarvikBronnen();

// The data sources with the one a login names through velto-server
// ("NAME@host:port", no data source of this machine) added in its place,
// described as read through the server, so that the login dialog keeps it.
std::vector<TarvikBron> TarvikBronnenMetServer(std::vector<TarvikBron> bronnen,
                                               const std::string& bron);

// The line the login dialog selects for a data-source text: the one equal
// to it without regard to case, else the first that starts with it; the
// first line for an empty text. Nothing when no line fits.
std::optional<std::size_t> TarvikBronRegel(const std::vector<TarvikBron>& bronnen,
                                           const std::string& tekst);

// Where the login dialog puts the focus on opening.
enum class TarvikInlogFocus { gebruiker, wachtwoord, bron, knop };
TarvikInlogFocus TarvikInlogBeginFocus(const TarvikLogin& login, bool bronGekozen);

// The set choice: owners, their projects, the sets of an owner and project.
// An empty owner or project is listed as "IS NULL" and read back as empty.
inline constexpr const char* tarvikLeeg = "IS NULL";

struct TarvikSetRegel {
    std::string naam;
    std::string inhoud;
    // "1" and the key for a section set, "2" and the key for a selection set.
    std::string id;
    bool IsSectieSet() const { return !id.empty() && id.front() == '1'; }
};

std::vector<std::string> TarvikEigenaren(kzlClass_SetManager& verbinding);
std::vector<std::string> TarvikProjecten(kzlClass_SetManager& verbinding,
                                         const std::string& eigenaar);
std::vector<TarvikSetRegel> TarvikSets(kzlClass_SetManager& verbinding, const std::string& eigenaar,
                                       const std::string& project);
// The choice that a selected set's line makes; both identifiers 0 for none.
TarvikSetKeuze TarvikSetKeuzeVan(const TarvikSetRegel* regel);

// The sounding choice: lines "number<TAB>key" of the normal environment,
// each once, sorted by number.
std::vector<std::string> TarvikSonderingRegels(kzlClass_SetManager& verbinding);
// The number and key of a line; both empty for a line without tab.
TarvikSonderingKeuze TarvikSonderingKeuzeVan(const std::string& regel);
