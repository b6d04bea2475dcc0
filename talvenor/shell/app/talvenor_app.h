#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "platform/settings_store.h"
#include "platform/stop_signals.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/shell/app/start_opties.h"
#include "talvenor/views/profiel/profiel_menus.h"

class CMainFrame;
class DocumentRepair;
class EersteStart;
class StilleTijdslimiet;
class TalvenorOpstart;

// Talvenor's application: checks the libraries' versions, makes its
// services, runs the start-up of the program databases, makes the main
// window and opens the start documents. A silent start shows no window at
// all: its boxes go to the log, and it ends with the exit status of the
// profile it was asked to write.
class CTalvenorApp {
public:
    // Where the program finds what it needs besides its options.
    struct Omgeving {
        platform::IniSettingsStore* instellingen = nullptr;
        // The create command of the shipped program database.
        std::filesystem::path createCommando;
        std::filesystem::path helpMap;
        std::filesystem::path programmaMap;
        // The log of a silent start's boxes.
        std::filesystem::path logBestand;
        // Shows the loaders' error summary; empty: the large text prompt.
        std::function<void(const std::string&)> toonFouten;
    };

    // Exit statuses of a silent start.
    static constexpr int stilGelukt = 0;
    static constexpr int stilDatabaseFout = 1;
    static constexpr int stilProfielFout = 2;
    static constexpr int stilExportFout = 3;
    // An incomplete start option.
    static constexpr int gebruiksfout = 2;

    // A silent start's watches: the limit on its whole run and the stop
    // signals, which end it with a line that names the step.
    struct StilleBewaking {
        std::unique_ptr<StilleTijdslimiet> tijdslimiet;
        std::unique_ptr<platform::StopSignalWatch> stopSignalen;
        StilleBewaking();
        StilleBewaking(StilleBewaking&&) noexcept;
        ~StilleBewaking();
    };
    // Made first thing, so that a stop in the first moments of a silent start
    // is said as any other; nothing for a start with windows.
    static StilleBewaking BewaakStilleStart(const TalvenorStartOpties& opties,
                                            const std::filesystem::path& log);
    // Where an installed program logs a silent start.
    static std::filesystem::path GeinstalleerdLogBestand();
    // Before the Qt application exists: a silent start without a display
    // runs on the offscreen platform.
    static void BereidPlatformVoor(const TalvenorStartOpties& opties);
    // The installed program's surroundings, with the user's settings.
    static Omgeving GeinstalleerdeOmgeving(platform::IniSettingsStore& instellingen);

    CTalvenorApp(TalvenorStartOpties opties, const Omgeving& omgeving);
    ~CTalvenorApp();
    CTalvenorApp(const CTalvenorApp&) = delete;
    CTalvenorApp& operator=(const CTalvenorApp&) = delete;

    // The watches made before the application, which it keeps from now on.
    void NeemBewakingOver(StilleBewaking bewaking);
    // The start-up; false ends the program (with Afsluitcode()).
    bool InitInstance();
    // Runs the program after InitInstance: the event loop, or a silent
    // start's work; the exit status.
    int Voer();

    const TalvenorStartOpties& GetOpties() const { return m_Opties; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    TalvenorOpstart& GetOpstart() const { return *m_pOpstart; }

private:
    void ToonFouten(const std::string& fouten);
    int VoerStil();
    // A silent start's failure: its one line on stderr and in the log.
    int StilFout(int code, const std::string& tekst);
    // One line of a silent start on stderr and in the log, password masked.
    void StilleRegel(const std::string& tekst);
    // What stderr adds to a line: where the log is.
    std::string LogVerwijzing() const;
    // The files the program names as its own: log, settings, program databases.
    std::vector<std::filesystem::path> EigenBestanden() const;

    TalvenorStartOpties m_Opties;
    Omgeving m_Omgeving;
    std::ofstream m_Log;
    // Why a silent start's import read nothing: its first warning since the
    // previous call, else its last box; empty otherwise.
    std::function<std::string()> m_NeemInvoerReden = [] { return std::string(); };
    // The errors shown since the previous call (an import's closing line).
    std::function<std::vector<std::string>()> m_NeemFouten = [] {
        return std::vector<std::string>();
    };
    // Before everything that holds parts of it, so it goes last.
    TalvenorServices m_Services;
    std::unique_ptr<platform::MessageSink> m_pMeldingen;
    std::unique_ptr<DocumentRepair> m_pRepair;
    std::unique_ptr<EersteStart> m_pEersteStart;
    std::unique_ptr<TalvenorOpstart> m_pOpstart;
    ProfielMenus m_ProfielMenus;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    // A silent start's limit on its whole run.
    std::unique_ptr<StilleTijdslimiet> m_pTijdslimiet;
    // Until its outcome is known, a stop signal ends a silent start as the
    // limit does; after the limit, so that it goes first.
    std::unique_ptr<platform::StopSignalWatch> m_pStopSignalen;
};
