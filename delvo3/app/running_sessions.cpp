/*
 * Lets runs sharing an initialisation file find each other by scanning its folder for lock files.
 * The constructor takes this run's lock, Bewaar rewrites its list, and the other methods look at
 * what other runs left there. The system drops an flock when the process holding it ends, so even
 * a crashed run is recognised. NeemAfgebrokenOver deletes the lists of ended runs, so a caller has
 * to fetch them with VanAnderen first.
 */
#include "delvo3/app/running_sessions.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace delvo3 {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSessieVoor = ".sessie-";
constexpr std::string_view kSessieSlot = ".lock";

// Two windows of one process are two runs as well.
std::atomic<int> volgendeSessieNummer{1};

std::string SessieTekst(const std::vector<std::string>& open) {
    std::string tekst;
    for (const std::string& pad : open) {
        tekst += pad + "\n";
    }
    return tekst;
}

// An entry counts only with its line end: "a\nb" gives "a" alone. Empty lines are left out.
std::vector<std::string> SessieRegels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::size_t begin = 0;
    for (auto einde = tekst.find('\n'); einde != std::string::npos;
         einde = tekst.find('\n', begin)) {
        if (einde > begin) {
            regels.push_back(tekst.substr(begin, einde - begin));
        }
        begin = einde + 1;
    }
    return regels;
}

// Whether a run holds the lock: it is still going.
bool IsSessieLopend(const fs::path& slot) {
    const int bestand = ::open(slot.c_str(), O_RDONLY | O_CLOEXEC);
    if (bestand < 0) {
        return false;
    }
    // The lock belongs to the open file, not the process, so a second window of this process is
    // seen as running too. Any failure other than EWOULDBLOCK counts as not running. If the lock
    // is won here, the close gives it back.
    const bool lopend = ::flock(bestand, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(bestand);
    return lopend;
}

} // namespace

std::vector<std::string> OpenBestandenVan(const std::string& tekst) {
    std::vector<std::string> paden;
    for (std::string regel : SessieRegels(tekst)) {
        if (!regel.empty() && regel.front() == '\t') {
            regel.erase(0, 1);
        }
        if (!regel.empty()) {
            paden.push_back(regel);
        }
    }
    return paden;
}

// The three members at the end are set only once the lock is held, so m_nSlot >= 0 means that both
// files are this run's; otherwise Bewaar and the destructor do nothing.
cSessies::cSessies(const std::string& iniPad) : m_sIniPad(iniPad) {
    if (iniPad.empty()) {
        return;
    }
    const std::string lijst = iniPad + std::string(kSessieVoor) + std::to_string(::getpid()) + "-" +
                              std::to_string(volgendeSessieNummer++);
    const fs::path slot = platform::toNativePath(lijst + std::string(kSessieSlot));
    // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise hold
    // the lock on after this run ended.
    const int bestand = ::open(slot.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (bestand < 0) {
        return;
    }
    if (::flock(bestand, LOCK_EX | LOCK_NB) != 0) {
        ::close(bestand);
        return;
    }
    m_nSlot = bestand;
    m_sLijst = lijst;
    m_sEigenNaam = platform::fileNameOf(lijst);
}

cSessies::~cSessies() {
    if (m_nSlot < 0) {
        return;
    }
    // A run that ends with files still listed has not closed them: its
    // list stays for the next start, as after a crash.
    if (m_bLeeg) {
        std::error_code fout;
        // Other runs find a list through its lock file, so the lock file goes last, and both go
        // before the lock is released.
        fs::remove(platform::toNativePath(m_sLijst), fout);
        fs::remove(platform::toNativePath(m_sLijst + std::string(kSessieSlot)), fout);
    }
    ::close(m_nSlot);
}

void cSessies::Bewaar(const std::vector<std::string>& open) {
    if (m_nSlot < 0) {
        return;
    }
    // Set even if the write below fails, because the destructor decides by it whether the files
    // go.
    m_bLeeg = open.empty();
    try {
        platform::replaceFile(platform::toNativePath(m_sLijst), SessieTekst(open));
    } catch (const platform::FileError&) {
        // The initialisation file still lists them; only another run's
        // clean exit could drop them from it then.
    }
}

std::vector<cSessies::Ander> cSessies::Anderen() const {
    std::vector<Ander> anderen;
    if (m_sIniPad.empty()) {
        return anderen;
    }
    const fs::path ini = platform::toNativePath(m_sIniPad);
    const std::string voor = platform::toPathText(ini.filename()) + std::string(kSessieVoor);
    std::error_code fout;
    const fs::path map = ini.has_parent_path() ? ini.parent_path() : fs::path(".");
    for (const auto& item : fs::directory_iterator(map, fout)) {
        const std::string naam = platform::toPathText(item.path().filename());
        if (!naam.starts_with(voor) || !naam.ends_with(kSessieSlot)) {
            continue;
        }
        const fs::path lijst =
            item.path().parent_path() / naam.substr(0, naam.size() - kSessieSlot.size());
        // Asked about itself, this run would seem to be another one still going. Without a lock
        // m_sEigenNaam is empty and matches nothing.
        if (naam.substr(0, naam.size() - kSessieSlot.size()) == m_sEigenNaam) {
            continue;
        }
        std::string tekst;
        try {
            tekst = platform::readFile(lijst);
        } catch (const platform::FileError&) {
            // A run that has opened nothing yet.
        }
        anderen.push_back({tekst, IsSessieLopend(item.path())});
    }
    return anderen;
}

// A path open in two runs comes back twice, and must: cInstellingen strikes one entry from the
// full list for each running one, so that what remains comes from ended runs.
std::vector<std::string> cSessies::VanAnderen(bool alleenLopende) const {
    std::vector<std::string> paden;
    for (const Ander& ander : Anderen()) {
        if (ander.lopend || !alleenLopende) {
            for (std::string& pad : SessieRegels(ander.lijst)) {
                paden.push_back(std::move(pad));
            }
        }
    }
    return paden;
}

void cSessies::NeemAfgebrokenOver() {
    if (m_sIniPad.empty()) {
        return;
    }
    const fs::path ini = platform::toNativePath(m_sIniPad);
    const std::string voor = platform::toPathText(ini.filename()) + std::string(kSessieVoor);
    std::error_code fout;
    const fs::path map = ini.has_parent_path() ? ini.parent_path() : fs::path(".");
    // Gathered first, because removing files while a directory_iterator runs leaves open what it
    // still shows.
    std::vector<fs::path> afgebroken;
    for (const auto& item : fs::directory_iterator(map, fout)) {
        const std::string naam = platform::toPathText(item.path().filename());
        if (naam.starts_with(voor) && naam.ends_with(kSessieSlot) && !IsSessieLopend(item.path())) {
            afgebroken.push_back(item.path());
        }
    }
    for (const fs::path& slot : afgebroken) {
        const std::string naam = platform::toPathText(slot);
        fs::remove(platform::toNativePath(naam.substr(0, naam.size() - kSessieSlot.size())), fout);
        fs::remove(slot, fout);
    }
}

} // namespace delvo3
