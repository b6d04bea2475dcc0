#pragma once

// Talvenor's sections and values in the settings store (the application
// area "Talvenor").
namespace talvenor_instellingen {
inline constexpr const char* applicatie = "Talvenor";

inline constexpr const char* programmaDatabase = "Settings\\Talvenor program database";
inline constexpr const char* primaryDsn = "Primary DSN";
inline constexpr const char* secondaryDsn = "Secondary DSN";
inline constexpr const char* autoSync = "AutoSync";

inline constexpr const char* helpBestand = "Settings\\Talvenor help file";
inline constexpr const char* helpBestandNaam = "FILENAME";

inline constexpr const char* openBestanden = "Settings\\Open files";

inline constexpr const char* venster = "Settings\\Window";
inline constexpr const char* vensterPlaats = "Placement";
inline constexpr const char* vensterBalken = "Bars";
} // namespace talvenor_instellingen
