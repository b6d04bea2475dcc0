#pragma once

#include <filesystem>
#include <string>

// Talvenor's help: HTML pages in the help folder, one per group of commands,
// opened with the desktop's opener.
namespace help_context {

// The page of a command; the index page for one the table does not hold.
std::string Pagina(int commando);

// The help folder beside an installed program (share/varnholt/help/).
std::filesystem::path GeinstalleerdeMap();

} // namespace help_context
