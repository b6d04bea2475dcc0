/*
 * Manages the names, locks and kept versions of work copies. A path is taken apart by NummerVan
 * and BestandVanWerkbestand and built by WerkbestandNaam, so both sides must agree on the endings.
 * Ownership rests on an flock on the lock file, not on that file being there: NeemSlot takes it,
 * IsGehouden only probes it, and a cWerkPlek keeps the descriptor open until it is destroyed. Neem
 * looks for an unused number for a new run, while NeemOver takes a copy that an ended run left, as
 * listed by VerlatenWerkbestanden.
 */
#include "delvo3/model/work_copy.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace delvo3 {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWerk = ".WERK";
constexpr std::string_view kWerkReserve = ".BAK";
constexpr std::string_view kWerkSlot = ".lock";
constexpr std::string_view kWerkVersie = ".versie";
// Far more runs than ever have one file open; the search ends somewhere.
constexpr int kMeesteWerkbestanden = 1000;

std::string SlotVan(const std::string& werk) {
    return werk + std::string(kWerkSlot);
}

// Looks at the path itself and not at what a link points to, so a dangling link also counts as
// present. A status that cannot be read counts as absent.
bool Bestaat(const std::string& pad) {
    std::error_code fout;
    return fs::exists(fs::symlink_status(platform::toNativePath(pad), fout));
}

// The lock of a work copy, taken when no run holds it; -1 when one does or
// it cannot be made. A lock file removed by its holder between opening and
// locking is not the one at the path any more: then it is tried again.
int NeemSlot(const std::string& werk) {
    const fs::path slot = platform::toNativePath(SlotVan(werk));
    for (int poging = 0; poging < 10; ++poging) {
        // O_CLOEXEC keeps the descriptor out of programs started with exec, which would otherwise
        // hold the lock after this run has let go.
        const int bestand = ::open(slot.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (bestand < 0) {
            return -1;
        }
        if (::flock(bestand, LOCK_EX | LOCK_NB) != 0) {
            ::close(bestand);
            return -1;
        }
        struct stat geopend {};
        struct stat daar {};
        // Device and inode together identify a file; when they are equal, the locked file is still
        // the one that others will open at this path.
        if (::fstat(bestand, &geopend) == 0 && ::stat(slot.c_str(), &daar) == 0 &&
            geopend.st_dev == daar.st_dev && geopend.st_ino == daar.st_ino) {
            return bestand;
        }
        ::close(bestand);
    }
    return -1;
}

// Whether a running program holds the work copy's lock.
bool IsGehouden(const std::string& werk) {
    // Opened without O_CREAT, so that asking leaves no lock file behind. When there is none,
    // nobody holds the copy.
    const int bestand = ::open(platform::toNativePath(SlotVan(werk)).c_str(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0) {
        return false;
    }
    // A shared lock is refused only while another holds the exclusive one, and two runs may ask at
    // once. errno is read before close can change it.
    const bool gehouden = ::flock(bestand, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(bestand);
    return gehouden;
}

// The number of the work copy the upper-case ending names (".WERK", ".WERK7"
// and their ".BAK"); 0 when it names none.
int NummerVan(std::string_view einde) {
    if (!einde.starts_with(kWerk)) {
        return 0;
    }
    einde.remove_prefix(kWerk.size());
    if (einde.ends_with(kWerkReserve)) {
        einde.remove_suffix(kWerkReserve.size());
    }
    if (einde.empty()) {
        return 1;
    }
    // At most four digits keeps std::stoi within range. It also turns away ".LOCK" and ".VERSIE",
    // which are no digits.
    if (einde.size() > 4 || einde.front() == '0' ||
        !std::all_of(einde.begin(), einde.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    const int nummer = std::stoi(std::string(einde));
    // The first copy carries no number, so ".WERK1" names none: ".WERK" gives 1, ".WERK7.BAK"
    // gives 7, ".WERK07" gives 0.
    return nummer >= 2 ? nummer : 0;
}

// The work copy itself of a path naming it or its backup.
std::string ZonderReserve(std::string pad) {
    if (platform::toUpper(pad).ends_with(kWerkReserve)) {
        pad.resize(pad.size() - kWerkReserve.size());
    }
    return pad;
}

} // namespace

std::string WerkVersiePad(const std::string& werk) {
    return werk + std::string(kWerkVersie);
}

bool BewaarWerkVersie(const std::string& werk, const platform::FileVersion& versie) {
    try {
        platform::replaceFile(platform::toNativePath(WerkVersiePad(werk)),
                              platform::fileVersionText(versie));
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

std::optional<platform::FileVersion> WerkVersie(const std::string& kopie) {
    if (!BestandVanWerkbestand(kopie)) {
        return std::nullopt;
    }
    try {
        // Copy and backup share one version file: for "x.WERK2.BAK" it is "x.WERK2.versie".
        return platform::fileVersionFromText(
            platform::readFile(platform::toNativePath(WerkVersiePad(ZonderReserve(kopie)))));
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

std::string WerkbestandNaam(const std::string& bestand, int nummer) {
    return bestand + std::string(kWerk) + (nummer > 1 ? std::to_string(nummer) : std::string());
}

std::optional<std::string> BestandVanWerkbestand(const std::string& pad) {
    const std::string groot = platform::toUpper(pad);
    // The last ".WERK" counts, so "a.WERK.WERK2" is a work copy of "a.WERK". At position 0 no file
    // name would be left.
    const auto plek = groot.rfind(kWerk);
    if (plek == std::string::npos || plek == 0 || NummerVan(groot.substr(plek)) == 0) {
        return std::nullopt;
    }
    return pad.substr(0, plek);
}

std::vector<std::string> VerlatenWerkbestanden(const std::string& bestand) {
    struct Verlaten {
        std::string pad;
        fs::file_time_type tijd;
    };
    std::vector<Verlaten> verlaten;
    const std::string map = platform::folderOf(bestand);
    const std::string naam = platform::fileNameOf(bestand);
    std::error_code fout;
    std::vector<int> nummers;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& item :
         fs::directory_iterator(map.empty() ? fs::path(".") : platform::toNativePath(map), fout)) {
        const std::string ander = platform::toPathText(item.path().filename());
        if (ander.size() > naam.size() && ander.starts_with(naam)) {
            const int nummer = NummerVan(platform::toUpper(ander.substr(naam.size())));
            // A copy and its backup give the same number, which must be listed once.
            if (nummer > 0 && std::find(nummers.begin(), nummers.end(), nummer) == nummers.end()) {
                nummers.push_back(nummer);
            }
        }
    }
    for (const int nummer : nummers) {
        const std::string werk = WerkbestandNaam(bestand, nummer);
        if (IsGehouden(werk)) {
            continue;
        }
        // The copy goes before its backup, and the break keeps the backup out when the copy is
        // there.
        for (const std::string& kopie : {werk, werk + std::string(kWerkReserve)}) {
            std::error_code geen;
            const fs::path pad = platform::toNativePath(kopie);
            if (fs::is_regular_file(pad, geen)) {
                // If the time cannot be read the result is the earliest possible one, which sorts
                // last.
                verlaten.push_back({kopie, fs::last_write_time(pad, geen)});
                break;
            }
        }
    }
    std::sort(verlaten.begin(), verlaten.end(),
              [](const Verlaten& a, const Verlaten& b) { return a.tijd > b.tijd; });
    std::vector<std::string> paden;
    for (Verlaten& item : verlaten) {
        paden.push_back(std::move(item.pad));
    }
    return paden;
}

cWerkPlek::cWerkPlek(std::string bestand, std::string pad, int slot)
    : m_sBestand(std::move(bestand)), m_sPad(std::move(pad)), m_nSlot(slot) {}

cWerkPlek::~cWerkPlek() {
    // Removed while still held: a run that opened the old file finds it gone
    // when it has the lock, and tries again.
    ::unlink(platform::toNativePath(SlotVan(m_sPad)).c_str());
    ::close(m_nSlot);
}

std::unique_ptr<cWerkPlek> cWerkPlek::Neem(const std::string& bestand) {
    // With ".WERK" left by an ended run and ".WERK2" locked by a running one, the search ends at
    // ".WERK3".
    for (int nummer = 1; nummer <= kMeesteWerkbestanden; ++nummer) {
        const std::string werk = WerkbestandNaam(bestand, nummer);
        // A work copy there is another run's, running or ended.
        if (Bestaat(werk) || Bestaat(werk + std::string(kWerkReserve))) {
            continue;
        }
        const int slot = NeemSlot(werk);
        if (slot < 0) {
            // No lock file at the path means that it could not be made, and other numbers in the
            // same folder would fare no better. If there is one, another run has it and the next
            // number is tried.
            if (!Bestaat(SlotVan(werk))) {
                return nullptr;
            }
            continue;
        }
        // Looked at again under the lock: between the first look and the lock another run may have
        // written a copy here and ended.
        if (Bestaat(werk) || Bestaat(werk + std::string(kWerkReserve))) {
            ::close(slot);
            continue;
        }
        // The constructor is private, which std::make_unique cannot reach.
        return std::unique_ptr<cWerkPlek>(new cWerkPlek(bestand, werk, slot));
    }
    return nullptr;
}

std::unique_ptr<cWerkPlek> cWerkPlek::NeemOver(const std::string& pad) {
    const auto bestand = BestandVanWerkbestand(pad);
    if (!bestand) {
        return nullptr;
    }
    // A backup path leads to the lock of its copy, so taking over "x.WERK.BAK" also keeps others
    // from "x.WERK".
    const std::string werk = ZonderReserve(pad);
    const int slot = NeemSlot(werk);
    if (slot < 0) {
        return nullptr;
    }
    return std::unique_ptr<cWerkPlek>(new cWerkPlek(*bestand, werk, slot));
}

} // namespace delvo3
