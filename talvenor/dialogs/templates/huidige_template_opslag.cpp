/*
 * Turns the current profile settings into a new template under a name that is still free. The
 * steps run from write permission through name and copy to the definition dialog, and the first
 * that fails or is cancelled ends the whole with false. The registry changes only in the last
 * step.
 */
#include "talvenor/dialogs/templates/huidige_template_opslag.h"

#include <memory>

#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"

namespace {
const char* const naamBestaat = "Er bestaat al een template met deze naam! Kies een nieuwe naam.";
} // namespace

std::optional<std::string> VraagNieuweNaam(const kzlClass_Definities& definities,
                                           platform::MessageSink& meldingen,
                                           const TemplateNaamVraag& vraagNaam) {
    std::optional<std::string> naam = vraagNaam();
    while (naam && definities.ZoekDocIni(*naam)) {
        meldingen.show(naamBestaat, "Talvenor", platform::Buttons::Ok, platform::Icon::None);
        naam = vraagNaam();
    }
    return naam;
}

bool BewaarHuidigeTemplate(kzlClass_ProgrammaDatabase* database, kzlClass_Definities& definities,
                           const kzlClass_DocIni& huidig, platform::MessageSink& meldingen,
                           const TemplateNaamVraag& vraagNaam,
                           const NieuweTemplateDialoog& dialoog) {
    if (!ProfielTemplateOpslag(database, meldingen).MagWijzigen())
        return false;
    const std::optional<std::string> naam = VraagNieuweNaam(definities, meldingen, vraagNaam);
    if (!naam)
        return false;
    auto nieuw = std::make_unique<kzlClass_DocIni>(*naam);
    nieuw->Kopieer(huidig);
    // Set after Kopieer, so that a name copied from huidig cannot replace the chosen one.
    nieuw->SetTekstParameter(INI_NAME, *naam);
    if (!dialoog(*nieuw))
        return false;
    // Until here nieuw owns the template, so a dialog that is not confirmed frees it again.
    definities.GetDocInis().push_back(std::move(nieuw));
    return true;
}
