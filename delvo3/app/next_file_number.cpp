/*
 * Finds the next number by scanning the base's folder and comparing names in upper case, so the
 * case of a file name makes no difference.
 */
#include "delvo3/app/next_file_number.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <filesystem>

namespace delvo3 {

namespace {

constexpr int kHoogsteNummer = 99;

} // namespace

int NextFileNumber(const std::string& basis) {
    const std::string naam = platform::toUpper(platform::fileNameOf(basis));
    const std::string map = platform::folderOf(basis);
    const std::filesystem::path folder =
        map.empty() ? std::filesystem::path(".") : platform::toNativePath(map);
    int hoogste = 0;
    std::error_code fout;
    // With the error code, a folder that cannot be opened yields no entries, and the result is 1.
    for (const auto& entry : std::filesystem::directory_iterator(folder, fout)) {
        std::string item = platform::toUpper(platform::toPathText(entry.path().filename()));
        if (!item.starts_with(naam)) {
            continue;
        }
        // Cuts at the first dot, so "BOOR07.XML" with base "BOOR" leaves "07" to be read.
        item = item.substr(0, item.find('.'));
        if (item.size() > naam.size()) {
            hoogste = std::max(hoogste, platform::readInteger(item.substr(naam.size())).value);
        }
    }
    const int volgende = hoogste + 1;
    return volgende > kHoogsteNummer ? 1 : volgende;
}

} // namespace delvo3
