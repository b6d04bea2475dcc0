/*
 * Changes a profile's settings through the host's setup wizard: permission is checked first, then
 * the pages are prepared and run, and only an accepted run is stored and applied to the profile.
 */
#include "talvenor/document/profiel_instellingen_wizard.h"

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"

bool OpenProfielInstellingen(kzlClass_Profiel& profiel) {
    std::int32_t magWijzigen = 0;
    profiel.GetDocIni().GetParameter(INI_PV_MAY_CHANGE_LOOK, &magWijzigen);
    if (magWijzigen == 0) {
        return false;
    }
    TalvenorDocHost& host = profiel.GetServices().Host();
    SetupWizardOpdracht opdracht;
    opdracht.instellingen = &profiel.GetDocIni();
    opdracht.definities = profiel.GetDefinities();
    opdracht.profiel = &profiel;
    opdracht.titel = profielInstellingenTitel;
    const std::unique_ptr<SetupWizard> wizard = host.MaakSetupWizard(opdracht);
    // The checks run from left to right: a null wizard is not called, and pages are prepared
    // before they run.
    if (!wizard || !wizard->PreparePages() || !wizard->Voer(false)) {
        return false;
    }
    const WachtCursor wachten(host);
    wizard->StoreSettings();
    profiel.InstellingenToepassen(false);
    return true;
}
