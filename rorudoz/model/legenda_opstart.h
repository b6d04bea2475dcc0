#pragma once

#include <memory>
#include <string>

#include "platform/message_sink.h"
#include "platform/settings_store.h"
#include "rorudoz/model/legenda_start_opties.h"
#include "rorudoz/model/logische_tabellen.h"
#include "talvenor/shell/programma_database.h"

class EersteStart;

// legenda's start-up without its window: the library check, the program
// databases that Talvenor's settings name (made on the first start as
// Talvenor makes them), the connection, the synchronisation from the central
// database and the table collection. It owns the connection and the
// collection for the program's life and destroys the collection first; the
// main window borrows both.
class LegendaOpstart {
public:
    static constexpr const char* veltoVersie = "4.3.7";
    // The caption of every box of the program.
    static constexpr const char* applicatie = "rorudoz";
    // Where the settings keep the help file, and the file without a setting.
    static constexpr const char* helpBestandSectie = "Settings\\Patrovia help file";
    static constexpr const char* helpBestandNaam = "FILENAME";
    static constexpr const char* standaardHelpBestand = "rorudoz.chm";

    // Everything is borrowed for the start-up's life; the settings are
    // Talvenor's, which legenda reads and never writes (the first start
    // records the databases it makes).
    LegendaOpstart(platform::SettingsStore& instellingen, EersteStart& eersteStart,
                   platform::MessageSink& meldingen);
    ~LegendaOpstart();
    LegendaOpstart(const LegendaOpstart&) = delete;
    LegendaOpstart& operator=(const LegendaOpstart&) = delete;

    // Talvenor's settings store of the user.
    static platform::IniSettingsStore TalvenorInstellingen();

    // True when the library is the one legenda was built for; otherwise
    // says so in a box.
    static bool ControleerBibliotheek(const std::string& versie, platform::MessageSink& meldingen);

    // The start-up; false when the library is another (nothing else is
    // done then). A database that cannot be connected has been told by the
    // connection; the start-up goes on, with an unconnected database.
    bool Voer(const LegendaStartOpties& opties);

    // The progress bar of the synchronisation; set before Voer.
    void SetProgressMaker(kzlClass_ProgrammaDatabase::ProgressMaker maker) {
        m_ProgressMaker = std::move(maker);
    }

    // The program database's notification-area icon; set before Voer.
    void SetTaskbarIconMaker(TaskbarIconMaker maker) { m_TaskbarIconMaker = std::move(maker); }

    bool IsEditMainDatabase() const { return m_bEditMainDatabase; }
    // Null until Voer ran.
    kzlClass_ProgrammaDatabase* GetProgrammaDatabase() const { return m_pProgrammaDatabase.get(); }
    kzlClass_LogischeTabellen* GetTabellen() const { return m_pTabellen.get(); }
    // After the exchange of edit-main-database mode: the secondary one is
    // the database connected.
    const std::string& GetPrimaryDSN() const { return m_strPrimaryDSN; }
    const std::string& GetSecondaryDSN() const { return m_strSecondaryDSN; }
    int GetAutoSync() const { return m_bAutoSync; }
    const std::string& GetHelpBestand() const { return m_strHelpBestand; }

private:
    void LeesDatabronnen();

    platform::SettingsStore& m_Instellingen;
    EersteStart& m_EersteStart;
    platform::MessageSink& m_Meldingen;
    kzlClass_ProgrammaDatabase::ProgressMaker m_ProgressMaker;
    TaskbarIconMaker m_TaskbarIconMaker;

    bool m_bEditMainDatabase = false;
    std::string m_strPrimaryDSN;
    std::string m_strSecondaryDSN;
    int m_bAutoSync = 1;
    std::string m_strHelpBestand;
    std::unique_ptr<kzlClass_ProgrammaDatabase> m_pProgrammaDatabase;
    std::unique_ptr<kzlClass_LogischeTabellen> m_pTabellen;
};
