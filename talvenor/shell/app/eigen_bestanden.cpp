#include "talvenor/shell/app/eigen_bestanden.h"

#include <charconv>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace eigen_bestanden {
namespace {

namespace fs = std::filesystem;

// Where the system lists the descriptors this process holds open.
const fs::path openDescriptors = "/proc/self/fd";
// Standard input, output and error: the caller's, not the program's own.
constexpr int eersteEigenDescriptor = 3;

bool IsZelfde(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

std::optional<fs::path> Zoek(const fs::path& uitvoer, const std::vector<fs::path>& genoemde) {
    struct stat doel {};
    if (::stat(uitvoer.c_str(), &doel) != 0)
        return std::nullopt;
    for (const fs::path& bestand : genoemde) {
        struct stat eigen {};
        if (!bestand.empty() && ::stat(bestand.c_str(), &eigen) == 0 && IsZelfde(eigen, doel))
            return bestand;
    }
    std::error_code fout;
    for (fs::directory_iterator item(openDescriptors, fout), einde; !fout && item != einde;
         item.increment(fout)) {
        const std::string naam = item->path().filename().string();
        int descriptor = -1;
        const std::errc leesFout =
            std::from_chars(naam.data(), naam.data() + naam.size(), descriptor).ec;
        struct stat geopend {};
        if (leesFout != std::errc() || descriptor < eersteEigenDescriptor ||
            ::fstat(descriptor, &geopend) != 0 || !S_ISREG(geopend.st_mode) ||
            !IsZelfde(geopend, doel))
            continue;
        std::error_code geenNaam;
        const fs::path bestand = fs::read_symlink(item->path(), geenNaam);
        return geenNaam ? uitvoer : bestand;
    }
    return std::nullopt;
}

} // namespace eigen_bestanden
