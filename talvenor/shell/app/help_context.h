#pragma once

#include <filesystem>
#include <string>

// Talvenor's help: HTML pages in the help folder, one per group of commands,
// opened with the desktop's opener.
namespace help_context {

// The page of a command; the index page for one the table does not hold.
std::string Pagina(int commando);
// The page of the window a view tab shows, by the tab's Venster command; the
// index page without one (0).
std::string VensterPagina(int tabCommando);

// The help folder beside an installed program (share/varnholt/help/).
std::filesystem::path GeinstalleerdeMap();

} // namespace help_context
