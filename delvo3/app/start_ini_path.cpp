/*
 * Chooses the initialisation file by testing the candidates in order and returning at the first
 * one that fits.
 */
#include "delvo3/app/start_ini_path.h"

#include "delvo3/app/settings.h"

#include "platform/paths.h"

namespace delvo3 {

std::string StartIniPad(const std::optional<std::string>& argument,
                        const std::filesystem::path& huidigeMap,
                        const std::filesystem::path& programmaMap) {
    if (argument) {
        return *argument;
    }
    // With an error_code the lookup does not throw; a folder that cannot be read counts as having
    // no file.
    std::error_code fout;
    if (std::filesystem::exists(huidigeMap / kIniBestandsNaam, fout)) {
        return {};
    }
    const std::filesystem::path geinstalleerd =
        (programmaMap / ".." / "Delvo" / "bin" / kIniBestandsNaam).lexically_normal();
    if (std::filesystem::exists(geinstalleerd, fout)) {
        return platform::toPathText(geinstalleerd);
    }
    return {};
}

} // namespace delvo3
