/*
 * Turns a template's input into a list of files and reads them. KiesInvoer fills the list in the
 * import context, from the record's input text or else from the file dialog; Lees then builds the
 * reader from that list and runs the reading frame through the user interface.
 */
#include "plugins/templates/common/file_template.h"

#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace {

bool BestaatOpSchijf(const std::string& pad) {
    // With the error code the query does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code fout;
    return std::filesystem::exists(platform::toNativePath(pad), fout);
}

} // namespace

BestandenTemplate::BestandenTemplate(TemplateKenmerken kenmerken, BestandenKeuze keuze,
                                     std::unique_ptr<TemplateUserInterface> ui)
    : TalvenorTemplateShell(std::move(kenmerken), std::move(ui)), m_Keuze(std::move(keuze)) {}

std::unique_ptr<ImportContext> BestandenTemplate::MaakContext() const {
    return std::make_unique<BestandenContext>();
}

void BestandenTemplate::KiesInvoer(TemplateInitObj& record, ImportContext& context) {
    auto& bestanden = static_cast<BestandenContext&>(context).bestanden;
    // A silent start names the one file before the first comma.
    const std::string& invoer = record.inputText;
    const std::size_t komma = invoer.find(',');
    // With bestandVoorKomma set, "a.xml,b" gives "a.xml" and "a.xml" alone gives nothing; with it
    // cleared "a.xml" is taken whole, since substr up to npos runs to the end.
    if (!invoer.empty() && (komma != std::string::npos || !m_Keuze.bestandVoorKomma))
        bestanden.push_back(invoer.substr(0, komma));
    // A named file that is not there falls through to the dialog.
    if (!bestanden.empty() && !BestaatOpSchijf(bestanden.front()))
        bestanden.clear();
    if (!bestanden.empty())
        return;
    const auto gekozen = Ui().chooseFiles(m_Keuze.titel, m_Keuze.filter);
    if (!gekozen) {
        record.status = template_status::cancelled;
        return;
    }
    bestanden.insert(bestanden.end(), gekozen->begin(), gekozen->end());
}

void BestandenTemplate::Lees(TemplateInitObj& record, ImportContext* context,
                             kzlClass_LocatieKaart* kaart) {
    const std::vector<std::string> bestanden =
        context ? static_cast<BestandenContext*>(context)->bestanden : std::vector<std::string>();
    // Declared before the frame, which keeps a reference to the reader.
    const std::unique_ptr<ReadingSteps> lezer = MaakLezer(bestanden);
    ReadingFrame kader(kaart, Datadefinities(), *lezer);
    record.status = Ui().runReading(kader);
    if (!bestanden.empty())
        record.profileName = platform::stemOf(bestanden.front());
}
