#include "talvenor/shell/eerste_start.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include <fcntl.h>

#include "platform/process.h"
#include "platform/text.h"
#include "talvenor/shell/program_database_settings.h"

namespace fs = std::filesystem;

namespace {

std::string Tekst(const fs::path& pad) {
    return platform::utf8ToWindows1252(pad.string());
}

// A fresh folder inside another one, removed with its contents when the
// object goes; inside it so that its files move out by a rename.
class WerkMap {
public:
    explicit WerkMap(const fs::path& in) {
        std::string patroon = (in / ".eerste-start-XXXXXX").string();
        if (::mkdtemp(patroon.data()))
            m_Pad = patroon;
    }
    ~WerkMap() {
        std::error_code fout;
        if (!m_Pad.empty())
            fs::remove_all(m_Pad, fout);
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

} // namespace

EersteStart::EersteStart(fs::path createCommand) : m_CreateCommand(std::move(createCommand)) {}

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
    std::vector<std::string> ontbrekend;
    std::error_code fout;
    for (const char* naam : {centraalBestand, lokaalBestand})
        if (!fs::exists(map / naam, fout))
            ontbrekend.emplace_back(naam);
    if (ontbrekend.empty())
        return true;

    const std::string nietGemaakt = "De programma database kon niet gemaakt worden in " +
                                    Tekst(map) + " (" + Tekst(m_CreateCommand) + ").";
    fs::create_directories(map, fout);
    const WerkMap werk(map);
    if (werk.Pad().empty()) {
        m_Fout = nietGemaakt;
        return false;
    }
    int code = -1;
    try {
        code = platform::run({"bash", {m_CreateCommand.string(), werk.Pad().string()}, {}});
    } catch (const platform::ProcessError& startFout) {
        m_Fout =
            "De programma database kon niet gemaakt worden: " + std::string(startFout.what()) + ".";
        return false;
    }
    if (code != 0) {
        m_Fout = nietGemaakt;
        return false;
    }
    for (const std::string& naam : ontbrekend) {
        // Left by a create that was interrupted in this folder.
        fs::remove(map / (naam + ".partial"), fout);
        // EEXIST: another start made it meanwhile, and that one is used.
        if (const int reden = VerplaatsZonderVervangen(werk.Pad() / naam, map / naam);
            reden != 0 && reden != EEXIST) {
            m_Fout = "De programma database " + Tekst(map / naam) +
                     " kon niet gemaakt worden: " + std::strerror(reden) + ".";
            return false;
        }
    }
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
