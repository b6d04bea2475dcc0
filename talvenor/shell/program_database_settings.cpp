#include "talvenor/shell/program_database_settings.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/helpers/text_helpers.h"

namespace {

bool sameSource(const std::string& entered, const std::string& stored) {
    return ToUpper(TrimStr(entered)) == ToUpper(TrimStr(stored));
}

// The store's file, when it has one, for its user's eyes only, made so before
// anything is written: a replaced file keeps the mode of the one it replaces.
bool restrictToUser(platform::SettingsStore& store) {
    auto* file = dynamic_cast<platform::IniSettingsStore*>(&store);
    if (!file)
        return true;
    std::error_code error;
    if (!std::filesystem::exists(file->file(), error)) {
        std::filesystem::create_directories(file->file().parent_path(), error);
        std::ofstream(file->file(), std::ios::app);
    }
    std::filesystem::permissions(
        file->file(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        error);
    return !error;
}

} // namespace

ProgramDatabaseSettings StoredProgramDatabaseSettings(const platform::SettingsStore& store,
                                                      const ProgramDatabaseSettings& defaults) {
    // A source that names a file holds the system's bytes of its path.
    return {store.path(programDatabaseSection, primaryDsnKey, defaults.primaryDsn),
            store.path(programDatabaseSection, secondaryDsnKey, defaults.secondaryDsn),
            store.integer(programDatabaseSection, autoSyncKey, defaults.autoSync)};
}

SettingsWrite WriteProgramDatabaseSettings(platform::SettingsStore& store,
                                           const ProgramDatabaseSettings& settings,
                                           int forceWrite) {
    const ProgramDatabaseSettings stored = StoredProgramDatabaseSettings(store, firstStartSettings);
    const bool primary = forceWrite || !sameSource(settings.primaryDsn, stored.primaryDsn);
    const bool secondary = forceWrite || !sameSource(settings.secondaryDsn, stored.secondaryDsn);
    const bool autoSync = forceWrite || settings.autoSync != stored.autoSync;
    if (!primary && !secondary && !autoSync)
        return SettingsWrite::Nothing;
    // In one write: all of them or none.
    platform::SettingsStore::Values values;
    if (primary)
        values.emplace_back(primaryDsnKey, settings.primaryDsn);
    if (secondary)
        values.emplace_back(secondaryDsnKey, settings.secondaryDsn);
    if (autoSync)
        values.emplace_back(autoSyncKey, std::to_string(settings.autoSync));
    const bool ok = restrictToUser(store) && store.writeAll(programDatabaseSection, values);
    return ok ? SettingsWrite::Written : SettingsWrite::Failed;
}
