#include "talvenor/shell/eerste_start.h"

#include <cstdlib>
#include <system_error>

#include "platform/process.h"
#include "platform/text.h"
#include "talvenor/shell/program_database_settings.h"

namespace fs = std::filesystem;

namespace {

std::string Tekst(const fs::path& pad) {
    return platform::utf8ToWindows1252(pad.string());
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

bool EersteStart::Voer(platform::SettingsStore& instellingen, const fs::path& map) {
    m_Fout.clear();
    const fs::path centraal = map / centraalBestand;
    const fs::path lokaal = map / lokaalBestand;
    std::error_code fout;
    const bool centraalBestaat = fs::exists(centraal, fout);
    const bool lokaalBestaat = fs::exists(lokaal, fout);
    if (centraalBestaat != lokaalBestaat) {
        m_Fout = "De programma database " + Tekst(centraalBestaat ? lokaal : centraal) +
                 " ontbreekt naast " + Tekst(centraalBestaat ? centraal : lokaal) + ".";
        return false;
    }
    if (!centraalBestaat) {
        fs::create_directories(map, fout);
        int code = -1;
        try {
            code = platform::run({"bash", {m_CreateCommand.string(), map.string()}, {}});
        } catch (const platform::ProcessError& startFout) {
            m_Fout =
                "De programma database kon niet gemaakt worden: " + std::string(startFout.what()) +
                ".";
            return false;
        }
        if (code != 0 || !fs::exists(lokaal, fout)) {
            m_Fout = "De programma database kon niet gemaakt worden in " + Tekst(map) + " (" +
                     Tekst(m_CreateCommand) + ").";
            return false;
        }
    }
    if (WriteProgramDatabaseSettings(instellingen, {Tekst(centraal), Tekst(lokaal), 1}, 1) ==
        SettingsWrite::Failed) {
        m_Fout = "De database-instellingen konden niet bewaard worden.";
        return false;
    }
    return true;
}
