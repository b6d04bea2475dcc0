#pragma once

#include <string>

#include "platform/settings_store.h"

// Talvenor's area of the settings store, which legenda reads as well.
inline constexpr const char* talvenorSettingsArea = "Talvenor";

// Where Talvenor keeps its two program databases and the AutoSync flag: the
// section "Settings\Talvenor program database" of its settings store. A source
// is the path of a SQLite file or an ODBC data source, perhaps with a login.
inline constexpr const char* programDatabaseSection = "Settings\\Talvenor program database";
inline constexpr const char* primaryDsnKey = "Primary DSN";
inline constexpr const char* secondaryDsnKey = "Secondary DSN";
inline constexpr const char* autoSyncKey = "AutoSync";

struct ProgramDatabaseSettings {
    std::string primaryDsn;   // the central database
    std::string secondaryDsn; // the local one
    int autoSync = 1;
};

// What the first start offers.
inline const ProgramDatabaseSettings firstStartSettings{"talvenor_main", "talvenor_user", 1};

// The stored values, each missing one from `defaults`.
ProgramDatabaseSettings StoredProgramDatabaseSettings(const platform::SettingsStore& store,
                                                      const ProgramDatabaseSettings& defaults);

enum class SettingsWrite { Nothing, Written, Failed };

// Writes each value that differs from the stored one (sources compared
// trimmed and without regard to case, written as given), or every value when
// forceWrite is set. The file then is readable by its user only, since a
// source may hold a password.
SettingsWrite WriteProgramDatabaseSettings(platform::SettingsStore& store,
                                           const ProgramDatabaseSettings& settings, int forceWrite);
