#include "talvenor/shell/eerste_start.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/paths.h"
#include "platform/unfinished_saves.h"
#include "talvenor/shell/program_database_settings.h"
#include "talvenor/shell/programma_database_maken.h"

namespace fs = std::filesystem;

namespace {

std::string Tekst(const fs::path& pad) {
    return platform::toPathText(pad);
}

constexpr const char* werkMapBegin = ".eerste-start-";

// A fresh folder inside another one, removed with its contents when the
// object goes; inside it so that its files move out by a rename.
class WerkMap {
public:
    explicit WerkMap(const fs::path& in) {
        std::string patroon = (in / (std::string(werkMapBegin) + "XXXXXX")).string();
        if (::mkdtemp(patroon.data())) {
            m_Pad = patroon;
            // A stop of the program removes it too.
            platform::recordUnfinishedFolder(m_Pad);
        }
    }
    ~WerkMap() {
        std::error_code fout;
        if (m_Pad.empty())
            return;
        fs::remove_all(m_Pad, fout);
        platform::forgetUnfinishedFolder(m_Pad);
    }
    WerkMap(const WerkMap&) = delete;
    WerkMap& operator=(const WerkMap&) = delete;

    // Empty when the folder could not be made.
    const fs::path& Pad() const { return m_Pad; }

private:
    fs::path m_Pad;
};

// 0, or the system's reason why the file did not move; a file already at
// `naar` is never replaced (EEXIST).
int VerplaatsZonderVervangen(const fs::path& van, const fs::path& naar) {
    if (::renameat2(AT_FDCWD, van.c_str(), AT_FDCWD, naar.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno;
}

// How long a start waits for another one making the databases.
constexpr auto slotWachttijd = std::chrono::seconds(60);

// The data folder held for one start at a time; other starts wait.
class MapSlot {
public:
    explicit MapSlot(const fs::path& map)
        : m_Descriptor(::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        const auto einde = std::chrono::steady_clock::now() + slotWachttijd;
        while (m_Descriptor >= 0 && !m_bVast) {
            m_bVast = ::flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0;
            if (m_bVast || (errno != EWOULDBLOCK && errno != EINTR) ||
                std::chrono::steady_clock::now() >= einde)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~MapSlot() {
        if (m_Descriptor >= 0)
            ::close(m_Descriptor);
    }
    MapSlot(const MapSlot&) = delete;
    MapSlot& operator=(const MapSlot&) = delete;

    bool IsVast() const { return m_bVast; }

    // Syncs the folder, so that what moved in stays after a crash.
    void Vastleggen() const {
        if (m_Descriptor >= 0)
            ::fsync(m_Descriptor);
    }

private:
    int m_Descriptor;
    bool m_bVast = false;
};

// Names the databases while they move into the data folder. A start broken
// off then leaves it, with the databases it names made by that start only.
constexpr const char* verplaatsLijst = ".eerste-start-verplaatst";

// 0, or the system's reason why the list was not written.
int SchrijfLijst(const fs::path& bestand, const std::vector<std::string>& namen) {
    std::string tekst;
    for (const std::string& naam : namen)
        tekst += naam + "\n";
    const int descriptor = ::open(bestand.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    const ssize_t geschreven = ::write(descriptor, tekst.data(), tekst.size());
    int reden = geschreven < 0 ? errno : 0;
    if (reden == 0 && geschreven != static_cast<ssize_t>(tekst.size()))
        reden = ENOSPC;
    if (reden == 0 && ::fsync(descriptor) != 0)
        reden = errno;
    if (::close(descriptor) != 0 && reden == 0)
        reden = errno;
    return reden;
}

// What an earlier start broke off leaves: its working folders, the half
// files of an older start's create run in the data folder itself, and the databases it was
// moving in (the user's own are never named there).
void RuimOnderbrokenStartOp(const fs::path& map, const std::vector<std::string>& namen) {
    std::error_code fout;
    std::vector<fs::path> werkMappen;
    for (fs::directory_iterator item(map, fout), einde; !fout && item != einde;
         item.increment(fout)) {
        std::error_code genegeerd;
        if (item->path().filename().string().rfind(werkMapBegin, 0) == 0 &&
            item->is_directory(genegeerd))
            werkMappen.push_back(item->path());
    }
    for (const fs::path& werk : werkMappen)
        fs::remove_all(werk, fout);
    for (const std::string& naam : namen)
        for (const char* rest : {".partial", ".partial-journal"})
            fs::remove(map / (naam + rest), fout);
    std::ifstream lijst(map / verplaatsLijst);
    for (std::string naam; std::getline(lijst, naam);)
        if (std::find(namen.begin(), namen.end(), naam) != namen.end())
            fs::remove(map / naam, fout);
    lijst.close();
    fs::remove(map / verplaatsLijst, fout);
}

} // namespace

EersteStart::EersteStart(const fs::path& createCommand)
    : m_ProgrammaDatabaseMap(createCommand.parent_path()) {}

fs::path EersteStart::DataMap() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "Varnholt";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".local" / "share" / "Varnholt";
}

fs::path EersteStart::GeinstalleerdCreateCommando() {
    std::error_code fout;
    const fs::path programma = fs::read_symlink("/proc/self/exe", fout);
    return programma.parent_path().parent_path() / "share" / "varnholt" / "programdb" / "create";
}

// A local database made without its central one names another central
// identity as synchronised, so the next synchronisation brings its copies in
// line with the central database that is there.
bool EersteStart::MaakOntbrekende(const fs::path& map) {
    const std::vector<std::string> namen = {centraalBestand, lokaalBestand};
    std::error_code fout;
    fs::create_directories(map, fout);
    const MapSlot slot(map);
    if (!slot.IsVast()) {
        m_Fout = "De programma database kon niet gemaakt worden: de map " + Tekst(map) +
                 " is bezet door een andere start.";
        return false;
    }
    RuimOnderbrokenStartOp(map, namen);
    std::vector<std::string> ontbrekend;
    for (const std::string& naam : namen)
        if (!fs::exists(map / naam, fout))
            ontbrekend.push_back(naam);
    if (ontbrekend.empty())
        return true;

    const std::string nietGemaakt =
        "De programma database kon niet gemaakt worden in " + Tekst(map) + ": ";
    const WerkMap werk(map);
    if (werk.Pad().empty()) {
        m_Fout = nietGemaakt + std::strerror(errno) + ".";
        return false;
    }
    if (const std::string reden = MaakProgrammaDatabases(
            m_ProgrammaDatabaseMap, werk.Pad() / centraalBestand, werk.Pad() / lokaalBestand);
        !reden.empty()) {
        m_Fout = nietGemaakt + reden + ".";
        return false;
    }
    if (const int reden = SchrijfLijst(map / verplaatsLijst, ontbrekend); reden != 0) {
        m_Fout = nietGemaakt + std::strerror(reden) + ".";
        return false;
    }
    slot.Vastleggen();
    for (const std::string& naam : ontbrekend)
        if (const int reden = VerplaatsZonderVervangen(werk.Pad() / naam, map / naam); reden != 0) {
            m_Fout = "De programma database " + Tekst(map / naam) +
                     " kon niet gemaakt worden: " + std::strerror(reden) + ".";
            RuimOnderbrokenStartOp(map, namen);
            return false;
        }
    slot.Vastleggen();
    fs::remove(map / verplaatsLijst, fout);
    slot.Vastleggen();
    return true;
}

bool EersteStart::Voer(platform::SettingsStore& instellingen, const fs::path& map) {
    m_Fout.clear();
    if (!MaakOntbrekende(map))
        return false;
    if (WriteProgramDatabaseSettings(instellingen,
                                     {Tekst(map / centraalBestand), Tekst(map / lokaalBestand), 1},
                                     1) == SettingsWrite::Failed) {
        m_Fout = "De database-instellingen konden niet bewaard worden.";
        return false;
    }
    return true;
}
