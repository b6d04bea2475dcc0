/*
 * Maps command ids to the help page that explains them and finds the folder those pages are
 * installed in. The lookups return bare file names, which the main window joins to its help
 * folder. An id without a page falls back on the index, so a new command works before it gets a
 * row.
 */
#include "talvenor/shell/app/help_context.h"

#include <array>
#include <system_error>
#include <utility>

#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"

namespace help_context {

namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;

// The size is written out and has to match the rows: one row too many does not compile, and one
// too few leaves a null page, from which Pagina cannot build a string.
constexpr std::array<std::pair<int, const char*>, 30> tabel{{
    {c::nieuw, "bestand.html"},
    {c::openen, "bestand.html"},
    {c::sluiten, "bestand.html"},
    {c::opslaan, "bestand.html"},
    {c::opslaanAls, "bestand.html"},
    {c::printerInstellingen, "bestand.html"},
    {c::afdrukken, "bestand.html"},
    {c::afdrukvoorbeeld, "bestand.html"},
    {c::afsluiten, "bestand.html"},
    {c::rorudozInstellingen, "bestand.html"},
    {d::paginaInstelling, "profiel.html"},
    {d::profielInstellingen, "profiel.html"},
    {d::locatiekaart, "profiel.html"},
    {d::profiellijnSamenstellen, "profiel.html"},
    {d::locatiesToevoegen, "profiel.html"},
    {d::kolomInstellingen, "profiel.html"},
    {d::allesHerberekenen, "profiel.html"},
    {d::instellingenBewaren, "profiel.html"},
    {d::rapportInstellingen, "rapport.html"},
    {d::rapportBewaren, "rapport.html"},
    {d::rapportMeerdereLocaties, "rapport.html"},
    {c::programmaDatabases, "systeem.html"},
    {c::tabProfiel, "venster.html"},
    {c::tab3D, "venster.html"},
    {c::tabLocatiekaart, "venster.html"},
    {c::tabRapport, "venster.html"},
    {c::tabEnkeleLocatie, "venster.html"},
    {c::trapsgewijs, "venster.html"},
    {c::naastElkaar, "venster.html"},
    {c::helpOnderwerpen, "index.html"},
}};

} // namespace

std::string Pagina(int commando) {
    for (const auto& [id, pagina] : tabel)
        if (id == commando)
            return pagina;
    return "index.html";
}

std::string VensterPagina(int tabCommando) {
    if (tabCommando == 0)
        return "index.html";
    return tabCommando == c::tabRapport ? "rapport.html" : "profiel.html";
}

// Two steps up from the program: /opt/x/bin/talvenor gives /opt/x/share/varnholt/help. If the link
// cannot be read, no exception follows and the result is the relative share/varnholt/help.
std::filesystem::path GeinstalleerdeMap() {
    std::error_code fout;
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", fout);
    return programma.parent_path().parent_path() / "share" / "varnholt" / "help";
}

} // namespace help_context
