#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/message_sink.h"
#include "platform/settings_store.h"
#include "rorudoz/model/legenda_start_opties.h"
#include "rorudoz/model/logische_tabellen.h"
#include "talvenor/shell/programma_database.h"

class EersteStart;

// What the start-up waits for, shown to the user while it waits: a
// connection that may take up to its login time-out. Toon comes before each
// wait (a new text while shown), Verberg before a box or a progress bar of
// the start-up and when the start-up is done.
class LegendaWachtMelding {
public:
    virtual ~LegendaWachtMelding() = default;
    virtual void Toon(const std::string& tekst) = 0;
    virtual void Verberg() = 0;
};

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

    // Where the waits for connections are shown (borrowed for Voer); set
    // before Voer. Without one nothing is shown.
    void SetWachtMelding(LegendaWachtMelding* melding) { m_pWachtMelding = melding; }

    // The text of a wait for the connection to a database: "Verbinden met
    // de centrale database (talvenor_main)..." and how long an answer is
    // waited for (the login time-out; 0 has none).
    static std::string VerbindingsTekst(const std::string& database, const std::string& bron,
                                        std::chrono::seconds loginTijd);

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
    // The start-up's boxes, each after the wait shown has gone.
    class Meldingen : public platform::MessageSink {
    public:
        explicit Meldingen(LegendaOpstart& opstart) : m_Opstart(opstart) {}
        int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
                 platform::Icon icon) override;
        void note(const std::string& line) override { m_Opstart.m_Meldingen.note(line); }

    private:
        LegendaOpstart& m_Opstart;
    };

    void LeesDatabronnen();
    void ToonWacht(const std::string& database, const std::string& bron);
    void VerbergWacht();

    platform::SettingsStore& m_Instellingen;
    EersteStart& m_EersteStart;
    platform::MessageSink& m_Meldingen;
    Meldingen m_NaWachten{*this};
    LegendaWachtMelding* m_pWachtMelding = nullptr;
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
