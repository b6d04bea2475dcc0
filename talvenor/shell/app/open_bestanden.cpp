/*
 * Saves and restores a list of document paths as numbered values of one settings section. Writing
 * and reading build the value names with the same helper and both count up from zero, so the
 * numbers must run without a gap.
 */
#include "talvenor/shell/app/open_bestanden.h"

#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/text.h"
#include "talvenor/shell/app/talvenor_instellingen.h"

namespace open_bestanden {

namespace {

std::string Sleutel(std::size_t nummer) {
    return "file" + std::to_string(nummer);
}

} // namespace

bool Schrijf(platform::SettingsStore& instellingen, const std::vector<std::string>& bestanden) {
    platform::SettingsStore::Values waarden;
    // The number is the count of values gathered so far, not the place in the list: {"a", "", "b"}
    // gives file0=a, file1=b and file2=marker. A gap would end the reading early.
    for (const std::string& bestand : bestanden)
        if (!bestand.empty())
            waarden.emplace_back(Sleutel(waarden.size()), bestand);
    waarden.emplace_back(Sleutel(waarden.size()), eindeLijst);
    return instellingen.writeAll(talvenor_instellingen::openBestanden, waarden);
}

std::vector<std::string> Lees(const platform::SettingsStore& instellingen, std::ostream& log) {
    std::vector<std::string> bestanden;
    for (std::size_t nummer = 0;; ++nummer) {
        const std::optional<std::string> bestand =
            instellingen.findPath(talvenor_instellingen::openBestanden, Sleutel(nummer));
        if (!bestand || *bestand == eindeLijst)
            break;
        // With the error code a path that cannot be examined does not throw; it counts as gone and
        // is logged.
        std::error_code fout;
        if (std::filesystem::is_regular_file(platform::toNativePath(*bestand), fout))
            bestanden.push_back(*bestand);
        else
            log << "talvenor: " << platform::windows1252ToUtf8(*bestand)
                << " bestaat niet meer en wordt niet geopend\n";
    }
    return bestanden;
}

} // namespace open_bestanden
