#include "talvenor/document/profiel_instellingen_wizard.h"

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"

namespace {
ProfielInstellingenWizard* installedWizard = nullptr;
}

ProfielInstellingenWizard::~ProfielInstellingenWizard() = default;

void SetProfielInstellingenWizard(ProfielInstellingenWizard* wizard) {
    installedWizard = wizard;
}

ProfielInstellingenWizard* GetProfielInstellingenWizard() {
    return installedWizard;
}

void OpenProfielInstellingen(kzlClass_Profiel& profiel) {
    std::int32_t magWijzigen = 0;
    profiel.GetDocIni().GetParameter(INI_PV_MAY_CHANGE_LOOK, &magWijzigen);
    if (magWijzigen == 0 || !installedWizard) {
        return;
    }
    if (installedWizard->Toon(ProfielInstellingenWizard::titel, profiel.GetDocIni(),
                              profiel.GetDefinities(), profiel)) {
        profiel.InstellingenToepassen(false);
    }
}
