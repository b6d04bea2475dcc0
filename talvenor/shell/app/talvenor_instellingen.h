#pragma once

#include "talvenor/shell/program_database_settings.h"

// Talvenor's sections and values in the settings store (the application
// area "Talvenor"); the program databases' are in
// talvenor/shell/program_database_settings.h.
namespace talvenor_instellingen {
inline constexpr const char* applicatie = talvenorSettingsArea;

inline constexpr const char* helpBestand = "Settings\\Talvenor help file";
inline constexpr const char* helpBestandNaam = "FILENAME";

inline constexpr const char* openBestanden = "Settings\\Open files";

inline constexpr const char* venster = "Settings\\Window";
inline constexpr const char* vensterPlaats = "Placement";
inline constexpr const char* vensterBalken = "Bars";
} // namespace talvenor_instellingen
