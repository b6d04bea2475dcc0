#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/message_sink.h"
#include "platform/progress.h"
#include "platform/settings_store.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"

class EersteStart;
class FrameworkServices;

// The main frame's start-up without its windows: the data sources from the
// settings store (made on the first start), the connection of the local
// program database, the synchronisation from the central one, and every
// loader in its order behind the progress steps. Boxes go to the message
// sink; the loaders' problems are collected and returned, never shown here.
class TalvenorOpstart {
public:
    struct Keuzes {
        bool stil = false;
        bool editMainDatabase = false;
    };
    // Brings the local database up to date from the central one.
    using Synchronisatie = std::function<void(kzlClass_ProgrammaDatabase&)>;

    // Everything is borrowed for the start-up's life. The framework's
    // services become the registry's; while the loaders run their boxes that
    // only tell are collected.
    TalvenorOpstart(platform::SettingsStore& instellingen, EersteStart& eersteStart,
                    platform::MessageSink& meldingen, FrameworkServices& diensten);
    ~TalvenorOpstart();

    // Without one nothing is synchronised and the bar has no step for it.
    void SetSynchronisatie(Synchronisatie synchronisatie) {
        m_Synchronisatie = std::move(synchronisatie);
    }

    // The whole start-up; the loaders' error texts joined by CR LF (empty
    // when all went well). A silent start shows no progress and never
    // synchronises; in edit-main-database mode the central database is the
    // one connected and nothing is synchronised.
    std::string Voer(const Keuzes& keuzes, platform::Progress& voortgang);

    // What went wrong with the program database itself (the first start or
    // the connection); empty when it is connected.
    const std::string& GetDatabaseFout() const { return m_DatabaseFout; }

    kzlClass_Definities& GetDefinities() { return m_Definities; }
    // Null until Voer ran.
    kzlClass_ProgrammaDatabase* GetProgrammaDatabase() const { return m_pProgrammaDatabase.get(); }
    const std::string& GetPrimaryDSN() const { return m_strPrimaryDSN; }
    const std::string& GetSecondaryDSN() const { return m_strSecondaryDSN; }
    int GetAutoSync() const { return m_bAutoSync; }
    // The settings dialog's answers; the open connection stays as it is.
    void ZetDatabronnen(const std::string& primary, const std::string& secondary, int autoSync);

    static constexpr const char* standaardTemplate = "standaard";

private:
    void LeesDatabronnen();

    platform::SettingsStore& m_Instellingen;
    EersteStart& m_EersteStart;
    platform::MessageSink& m_Meldingen;
    FrameworkServices& m_Diensten;
    Synchronisatie m_Synchronisatie;

    kzlClass_Definities m_Definities;
    std::unique_ptr<kzlClass_ProgrammaDatabase> m_pProgrammaDatabase;
    std::string m_strPrimaryDSN;
    std::string m_strSecondaryDSN;
    int m_bAutoSync = 1;
    std::string m_DatabaseFout;
};
