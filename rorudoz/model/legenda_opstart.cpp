#include "rorudoz/model/legenda_opstart.h"

#include <utility>

#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "talvenor/shell/programma_database_source.h"
#include "velto/version.h"

LegendaOpstart::LegendaOpstart(platform::SettingsStore& instellingen, EersteStart& eersteStart,
                               platform::MessageSink& meldingen)
    : m_Instellingen(instellingen), m_EersteStart(eersteStart), m_Meldingen(meldingen) {}

LegendaOpstart::~LegendaOpstart() {
    m_pTabellen.reset();
    m_pProgrammaDatabase.reset();
}

platform::IniSettingsStore LegendaOpstart::TalvenorInstellingen() {
    return platform::IniSettingsStore::forApplication(talvenorSettingsArea);
}

bool LegendaOpstart::ControleerBibliotheek(const std::string& versie,
                                           platform::MessageSink& meldingen) {
    if (versie == veltoVersie)
        return true;
    meldingen.show("Velto bibliotheek met interface versie '" + versie + "' gevonden!\n" +
                       "Patrovia is gebouwd voor interface versie " + veltoVersie + "!",
                   applicatie, platform::Buttons::Ok, platform::Icon::None);
    return false;
}

void LegendaOpstart::LeesDatabronnen() {
    const ProgramDatabaseSettings opgeslagen =
        StoredProgramDatabaseSettings(m_Instellingen, {"", "", 1});
    m_strPrimaryDSN = opgeslagen.primaryDsn;
    m_strSecondaryDSN = opgeslagen.secondaryDsn;
    m_bAutoSync = opgeslagen.autoSync;
}

bool LegendaOpstart::Voer(const LegendaStartOpties& opties) {
    if (!ControleerBibliotheek(AfxGetVeltoInterfaceVersion(), m_Meldingen))
        return false;
    m_bEditMainDatabase = opties.m_bEditMainDatabase;

    LeesDatabronnen();
    if (m_strPrimaryDSN.empty() || m_strSecondaryDSN.empty()) {
        if (m_EersteStart.Voer(m_Instellingen, EersteStart::DataMap()))
            LeesDatabronnen();
        else
            m_Meldingen.show(m_EersteStart.Fout(), applicatie, platform::Buttons::Ok,
                             platform::Icon::Error);
    }
    if (m_bEditMainDatabase)
        std::swap(m_strPrimaryDSN, m_strSecondaryDSN);
    m_strHelpBestand =
        m_Instellingen.text(helpBestandSectie, helpBestandNaam, standaardHelpBestand);

    // Editing the central database says itself why it cannot connect.
    m_pProgrammaDatabase = std::make_unique<kzlClass_ProgrammaDatabase>(
        m_strPrimaryDSN, m_strSecondaryDSN, nullptr, 0, 15, 1, std::string(), 1,
        m_bEditMainDatabase ? nullptr : &m_Meldingen);
    if (m_bEditMainDatabase) {
        m_pProgrammaDatabase->SetMessages(&m_Meldingen);
        if (!m_pProgrammaDatabase->IsConnected()) {
            const std::string reden = m_pProgrammaDatabase->GetConnectionError();
            m_Meldingen.show("De centrale programma database (" +
                                 ProgramDatabaseSource(m_strSecondaryDSN).Shown() +
                                 ") is nu niet bereikbaar en kan nu niet bewerkt worden." +
                                 (reden.empty() ? "" : "\n\n" + reden),
                             applicatie, platform::Buttons::Ok, platform::Icon::Error);
            m_pProgrammaDatabase.reset();
            return false;
        }
    }
    if (m_ProgressMaker)
        m_pProgrammaDatabase->SetProgressMaker(m_ProgressMaker);
    if (m_TaskbarIconMaker)
        m_pProgrammaDatabase->SetTaskbarIcon(m_TaskbarIconMaker());
    if (m_bAutoSync && !m_bEditMainDatabase)
        m_pProgrammaDatabase->SyncWithCentralDatabase();
    m_pTabellen = std::make_unique<kzlClass_LogischeTabellen>(m_pProgrammaDatabase.get());
    return true;
}
