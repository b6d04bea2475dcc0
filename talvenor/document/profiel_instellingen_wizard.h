#pragma once

#include <string>

class kzlClass_Definities;
class kzlClass_DocIni;
class kzlClass_Profiel;

// The setup wizard that changes the settings of an existing profile. The
// dialogs install one; without it the settings cannot be opened.
class ProfielInstellingenWizard {
public:
    static constexpr const char* titel = "Profielinstellingen";

    virtual ~ProfielInstellingenWizard();
    // Shows the pages for the profile (not as a new profile) under the main
    // window; on OK stores the settings into the given ones and answers true.
    // False when cancelled or when there are no pages to show.
    virtual bool Toon(const std::string& titel, kzlClass_DocIni& instellingen,
                      kzlClass_Definities* definities, kzlClass_Profiel& profiel) = 0;
};

void SetProfielInstellingenWizard(ProfielInstellingenWizard* wizard);
ProfielInstellingenWizard* GetProfielInstellingenWizard();

// The settings of the profile through the installed wizard, unless its
// template forbids changing the look; after OK the profile applies them
// without re-reading its contents.
void OpenProfielInstellingen(kzlClass_Profiel& profiel);
