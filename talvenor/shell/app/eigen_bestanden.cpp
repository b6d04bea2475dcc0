#include "talvenor/shell/app/eigen_bestanden.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "platform/file_status.h"

namespace eigen_bestanden {
namespace {

namespace fs = std::filesystem;

// Where the system lists the descriptors this process holds open.
const fs::path openDescriptors = "/proc/self/fd";
// Where it lists the files mapped into this process: the program, its
// libraries and plug-ins.
const fs::path gemapteBestanden = "/proc/self/maps";
// Standard input, output and error: the caller's, not the program's own.
constexpr int eersteEigenDescriptor = 3;

bool IsZelfde(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path with every link followed, a dangling one too; empty when it
// cannot be followed (a loop).
fs::path Gevolgd(const fs::path& pad) {
    return platform::followedLinks(pad).value_or(fs::path());
}

std::optional<fs::path> ZoekGeopend(const fs::path& uitvoer, const struct stat& doel) {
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

// A line of the map ends in the file's path, which begins with "/".
std::optional<fs::path> ZoekGemapt(const struct stat& doel) {
    std::ifstream kaart(gemapteBestanden);
    for (std::string regel; std::getline(kaart, regel);) {
        const std::size_t begin = regel.find('/');
        if (begin == std::string::npos)
            continue;
        const fs::path bestand = regel.substr(begin);
        struct stat gemapt {};
        if (::stat(bestand.c_str(), &gemapt) == 0 && IsZelfde(gemapt, doel))
            return bestand;
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> Zoek(const fs::path& uitvoer, const std::vector<fs::path>& genoemde) {
    struct stat doel {};
    const bool bestaat = ::stat(uitvoer.c_str(), &doel) == 0;
    const fs::path doelPad = Gevolgd(uitvoer);
    for (const fs::path& bestand : genoemde) {
        if (bestand.empty())
            continue;
        struct stat eigen {};
        if (bestaat && ::stat(bestand.c_str(), &eigen) == 0 && IsZelfde(eigen, doel))
            return bestand;
        if (!doelPad.empty() && Gevolgd(bestand) == doelPad)
            return bestand;
    }
    if (!bestaat)
        return std::nullopt;
    if (auto geopend = ZoekGeopend(uitvoer, doel))
        return geopend;
    return ZoekGemapt(doel);
}

} // namespace eigen_bestanden
