#pragma once

#include <filesystem>
#include <string>

#include "platform/settings_store.h"

// The first start of Talvenor on a computer: without data sources in the
// settings store, a central and a local program database are made from the
// shipped definitions (the SQL files of the program-database folder) in the
// user's data folder, by the program itself, and recorded as the two data sources with
// AutoSync on. Databases made before are used again, never overwritten; of a
// pair that an interrupted start was moving in, what it moved is removed and
// made again; when only one database is there otherwise (a user's own), only
// the other one is made. One start at a time works in the folder.
class EersteStart {
public:
    // The create command of the shipped definitions: the databases are made
    // from the SQL files beside it.
    explicit EersteStart(const std::filesystem::path& createCommand);

    // Where the databases go: $XDG_DATA_HOME/Varnholt (an absolute one), else
    // ~/.local/share/Varnholt.
    static std::filesystem::path DataMap();
    // The create command beside an installed program (share/varnholt/programdb/).
    static std::filesystem::path GeinstalleerdCreateCommando();

    // Makes the missing databases in `map` and writes the data sources into
    // the store, whose file only its user may then read (a data source may
    // hold a password); false with Fout() when that failed, and then nothing
    // is recorded.
    bool Voer(platform::SettingsStore& instellingen, const std::filesystem::path& map);
    const std::string& Fout() const { return m_Fout; }

    static constexpr const char* centraalBestand = "talvenor_main.db";
    static constexpr const char* lokaalBestand = "talvenor_user.db";

private:
    // A pair is made in a folder of its own inside `map`;
    // of that pair only the missing files move into `map`, named in a list
    // there until both have moved.
    bool MaakOntbrekende(const std::filesystem::path& map);

    std::filesystem::path m_ProgrammaDatabaseMap;
    std::string m_Fout;
};
