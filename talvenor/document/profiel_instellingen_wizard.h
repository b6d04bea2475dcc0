#pragma once

class kzlClass_Profiel;

// The caption of the profile's settings sheet.
inline constexpr const char* profielInstellingenTitel = "Profielinstellingen";

// The settings of the profile as a sheet through the host's setup wizard
// (see SetupWizard), unless its template forbids changing the look; after OK
// the profile applies them without re-reading its contents. Nothing opens
// without a host or when the wizard has no pages. True when the settings
// were changed.
bool OpenProfielInstellingen(kzlClass_Profiel& profiel);
