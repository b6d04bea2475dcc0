/*
 * Brings the program from its settings to a database object and the table collection built on it.
 * Voer runs the steps in a fixed order: library check, database names, connection,
 * synchronisation, tables. While it waits for a connection its boxes pass through m_NaWachten,
 * which hides the wait text first; at the end the database gets the borrowed sink instead. The
 * accessors are meant for use after Voer.
 */
#include "rorudoz/model/legenda_opstart.h"

#include <utility>

#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "talvenor/shell/programma_database_source.h"
#include "velto/connection_timeouts.h"
#include "velto/version.h"

LegendaOpstart::LegendaOpstart(platform::SettingsStore& instellingen, EersteStart& eersteStart,
                               platform::MessageSink& meldingen)
    : m_Instellingen(instellingen), m_EersteStart(eersteStart), m_Meldingen(meldingen) {}

LegendaOpstart::~LegendaOpstart() {
    // The record objects in the collection hold the raw database pointer, so they go while the
    // database still exists.
    m_pTabellen.reset();
    m_pProgrammaDatabase.reset();
}

platform::IniSettingsStore LegendaOpstart::TalvenorInstellingen() {
    return platform::IniSettingsStore::forApplication(talvenorSettingsArea);
}

bool LegendaOpstart::ControleerBibliotheek(const std::string& versie,
                                           platform::MessageSink& meldingen) {
    // The whole text must match: "4.3" or "4.3.70" is refused just like an entirely different
    // version.
    if (versie == veltoVersie)
        return true;
    meldingen.show("Velto bibliotheek met interface versie '" + versie + "' gevonden!\n" +
                       "Patrovia is gebouwd voor interface versie " + veltoVersie + "!",
                   applicatie, platform::Buttons::Ok, platform::Icon::None);
    return false;
}

std::string LegendaOpstart::VerbindingsTekst(const std::string& database, const std::string& bron,
                                             std::chrono::seconds loginTijd) {
    const std::string tekst = "Verbinden met de " + database + " (" + bron + ")...";
    // Zero or less means no limit, so no number is named; a login time of 15 gives "ten hoogste 15
    // s".
    if (loginTijd.count() <= 0)
        return tekst + "\nEr wordt gewacht tot de database antwoordt.";
    return tekst + "\nEr wordt ten hoogste " + std::to_string(loginTijd.count()) +
           " s op een antwoord gewacht.";
}

int LegendaOpstart::Meldingen::show(const std::string& text, const std::string& caption,
                                    platform::Buttons buttons, platform::Icon icon) {
    m_Opstart.VerbergWacht();
    // This m_Meldingen is the borrowed sink of the start-up, not this wrapper, so the call does
    // not come back here.
    return m_Opstart.m_Meldingen.show(text, caption, buttons, icon);
}

// Does nothing without a wait message. The time-out is read at each call, and a wait hidden by a
// box stays hidden until the next call.
void LegendaOpstart::ToonWacht(const std::string& database, const std::string& bron) {
    if (m_pWachtMelding)
        m_pWachtMelding->Toon(VerbindingsTekst(database, ProgramDatabaseSource(bron).Shown(),
                                               ReadConnectionTimeouts().login));
}

void LegendaOpstart::VerbergWacht() {
    if (m_pWachtMelding)
        m_pWachtMelding->Verberg();
}

// Overwrites both names and m_bAutoSync, so Voer calls it before the exchange of the names; a
// later call would undo that exchange.
void LegendaOpstart::LeesDatabronnen() {
    const ProgramDatabaseSettings opgeslagen =
        StoredProgramDatabaseSettings(m_Instellingen, {"", "", 1});
    m_strPrimaryDSN = opgeslagen.primaryDsn;
    m_strSecondaryDSN = opgeslagen.secondaryDsn;
    m_bAutoSync = opgeslagen.autoSync;
}

// Gives false in two cases: the library check fails, or edit-main-database mode finds no
// connection. In the second case the database object has been dropped again and
// GetProgrammaDatabase gives null. In ordinary mode an unconnected database still gives true, so a
// caller that needs the connection has to ask IsConnected.
bool LegendaOpstart::Voer(const LegendaStartOpties& opties) {
    if (!ControleerBibliotheek(AfxGetVeltoInterfaceVersion(), m_Meldingen))
        return false;
    m_bEditMainDatabase = opties.m_bEditMainDatabase;

    LeesDatabronnen();
    // One empty name is enough to run the first start. When that fails, its error is shown and the
    // start-up goes on with the names as first read.
    if (m_strPrimaryDSN.empty() || m_strSecondaryDSN.empty()) {
        if (m_EersteStart.Voer(m_Instellingen, EersteStart::DataMap()))
            LeesDatabronnen();
        else
            m_Meldingen.show(m_EersteStart.Fout(), applicatie, platform::Buttons::Ok,
                             platform::Icon::Error);
    }
    // The connection is made to the secondary name: with primary A and secondary B, edit mode
    // continues with primary B and secondary A, and so opens A.
    if (m_bEditMainDatabase)
        std::swap(m_strPrimaryDSN, m_strSecondaryDSN);
    m_strHelpBestand =
        m_Instellingen.text(helpBestandSectie, helpBestandNaam, standaardHelpBestand);

    // Editing the central database says itself why it cannot connect.
    ToonWacht(m_bEditMainDatabase ? "centrale programma database" : "programma database",
              m_strSecondaryDSN);
    m_pProgrammaDatabase = std::make_unique<kzlClass_ProgrammaDatabase>(
        m_strPrimaryDSN, m_strSecondaryDSN, nullptr, 0, 15, 1, std::string(), 1,
        m_bEditMainDatabase ? nullptr : &m_NaWachten);
    if (m_bEditMainDatabase) {
        // The constructor got a null sink in this mode. The sink follows after the connection
        // attempt, and a failure is told by the box below, with the reason the database gives.
        m_pProgrammaDatabase->SetMessages(&m_NaWachten);
        if (!m_pProgrammaDatabase->IsConnected()) {
            const std::string reden = m_pProgrammaDatabase->GetConnectionError();
            m_NaWachten.show("De centrale programma database (" +
                                 ProgramDatabaseSource(m_strSecondaryDSN).Shown() +
                                 ") is nu niet bereikbaar en kan nu niet bewerkt worden." +
                                 (reden.empty() ? "" : "\n\n" + reden),
                             applicatie, platform::Buttons::Ok, platform::Icon::Error);
            m_pProgrammaDatabase.reset();
            // The box above has already hidden the wait through m_NaWachten, so just the borrowed
            // pointer is left to drop.
            m_pWachtMelding = nullptr;
            return false;
        }
    }
    // The wrapper hides the wait text at the moment a progress bar is made. It captures this,
    // which holds because the start-up owns the database that keeps it.
    if (m_ProgressMaker)
        m_pProgrammaDatabase->SetProgressMaker([this] {
            VerbergWacht();
            return m_ProgressMaker();
        });
    if (m_TaskbarIconMaker)
        m_pProgrammaDatabase->SetTaskbarIcon(m_TaskbarIconMaker());
    // Synchronising begins with the connection to the central database.
    if (m_bAutoSync && !m_bEditMainDatabase && m_pProgrammaDatabase->IsConnected()) {
        // m_strPrimaryDSN still names the central database here, since the names are exchanged in
        // edit mode alone and that mode skips this branch.
        ToonWacht("centrale database", m_strPrimaryDSN);
        m_pProgrammaDatabase->SyncWithCentralDatabase();
    }
    VerbergWacht();
    // The windows borrow the connection from now on; its boxes wait for nothing.
    m_pWachtMelding = nullptr;
    m_pProgrammaDatabase->SetMessages(&m_Meldingen);
    m_pTabellen = std::make_unique<kzlClass_LogischeTabellen>(m_pProgrammaDatabase.get());
    return true;
}
