/*
 * Turns stored settings into a connected program database and a filled definitions registry. Voer
 * takes the two data source names through members: they are read, completed by the first start
 * when one is missing, possibly swapped, and only then used to connect. Synchronising and
 * upgrading template rows come before loading, so the loaders read the final rows. Failures take
 * two paths: trouble with the database itself stays in m_DatabaseFout, while loader problems go
 * back as the return value.
 */
#include "talvenor/shell/app/talvenor_opstart.h"

#include <utility>

#include "framework/framework_services.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/program_database_settings.h"
#include "talvenor/shell/programma_database_source.h"

namespace {

// While the loaders run, the boxes that only tell (a component that could
// not be made) join the error summary; questions still go to the user.
class VerzamelendeMeldingen : public platform::MessageSink {
public:
    VerzamelendeMeldingen(FrameworkServices& diensten, platform::MessageSink& vragen)
        : m_Diensten(diensten), m_Vorige(diensten.messages), m_Vragen(vragen) {
        m_Diensten.messages = this;
    }
    // Puts back the sink found at construction, so collectors must end in the reverse order of
    // their making.
    ~VerzamelendeMeldingen() override { m_Diensten.messages = m_Vorige; }
    VerzamelendeMeldingen(const VerzamelendeMeldingen&) = delete;
    VerzamelendeMeldingen& operator=(const VerzamelendeMeldingen&) = delete;

    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        // A box with a choice needs a real answer. One with only OK is answered here at once, and
        // just its text is kept.
        if (buttons != platform::Buttons::Ok)
            return m_Vragen.show(text, caption, buttons, icon);
        if (!m_Tekst.empty())
            m_Tekst += "\r\n";
        m_Tekst += text;
        return platform::AnswerOk;
    }
    const std::string& Tekst() const { return m_Tekst; }

private:
    FrameworkServices& m_Diensten;
    platform::MessageSink* m_Vorige;
    platform::MessageSink& m_Vragen;
    std::string m_Tekst;
};

void VoegToe(std::string& fouten, const std::string& tekst) {
    if (tekst.empty())
        return;
    if (!fouten.empty())
        fouten += "\r\n";
    fouten += tekst;
}

// The driver's reason, in one line, after the not-connected text: its line
// ends, tabs and runs of blanks become one blank.
std::string LeesFout(const std::string& fout) {
    std::string regel;
    // For example, " [x]\r\n\tnot found " gives " ([x] not found)": leading blanks are dropped,
    // the run CR LF tab adds one blank, and the last blank is cut off below.
    for (char c : fout) {
        const bool wit = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (!wit)
            regel += c;
        else if (!regel.empty() && regel.back() != ' ')
            regel += ' ';
    }
    while (!regel.empty() && regel.back() == ' ')
        regel.pop_back();
    return regel.empty() ? "" : " (" + regel + ")";
}

} // namespace

TalvenorOpstart::TalvenorOpstart(platform::SettingsStore& instellingen, EersteStart& eersteStart,
                                 platform::MessageSink& meldingen, FrameworkServices& diensten)
    : m_Instellingen(instellingen), m_EersteStart(eersteStart), m_Meldingen(meldingen),
      m_Diensten(diensten) {
    m_Definities.SetFrameworkServices(&m_Diensten);
}

TalvenorOpstart::~TalvenorOpstart() = default;

void TalvenorOpstart::LeesDatabronnen() {
    // Voer takes an empty name as "not set up yet", hence the empty defaults.
    const ProgramDatabaseSettings opgeslagen =
        StoredProgramDatabaseSettings(m_Instellingen, {"", "", 1});
    m_strPrimaryDSN = opgeslagen.primaryDsn;
    m_strSecondaryDSN = opgeslagen.secondaryDsn;
    m_bAutoSync = opgeslagen.autoSync;
}

void TalvenorOpstart::ZetDatabronnen(const std::string& primary, const std::string& secondary,
                                     int autoSync) {
    m_strPrimaryDSN = primary;
    m_strSecondaryDSN = secondary;
    m_bAutoSync = autoSync;
}

std::string TalvenorOpstart::Voer(const Keuzes& keuzes, platform::Progress& voortgang) {
    m_Definities.SetStandaardTemplate(standaardTemplate);
    LeesDatabronnen();
    // One missing name is enough for a first start. After it succeeds the names must be read
    // again, since the members still hold the old ones.
    if (m_strPrimaryDSN.empty() || m_strSecondaryDSN.empty()) {
        if (m_EersteStart.Voer(m_Instellingen, EersteStart::DataMap()))
            LeesDatabronnen();
        else
            m_DatabaseFout = m_EersteStart.Fout();
    }
    // Only the members change places, not the stored settings; the DSN getters return the swapped
    // names from here on.
    if (keuzes.editMainDatabase)
        std::swap(m_strPrimaryDSN, m_strSecondaryDSN);

    const bool synchroniseren =
        m_bAutoSync && m_Synchronisatie && !keuzes.stil && !keuzes.editMainDatabase;
    // Voer itself steps twice, or three times when synchronising, which leaves twelve steps for
    // the loaders.
    voortgang.setSteps(synchroniseren ? 15 : 14);
    voortgang.setAction("Aanmaken database-objecten");
    voortgang.step();

    if (!m_DatabaseFout.empty())
        m_Meldingen.show(m_DatabaseFout, "Talvenor", platform::Buttons::Ok, platform::Icon::Error);
    // Made even after a failed first start, so the code below can use the pointer without a null
    // check.
    m_pProgrammaDatabase = std::make_unique<kzlClass_ProgrammaDatabase>(
        m_strPrimaryDSN, m_strSecondaryDSN, nullptr, 0, 15, 1, std::string(), 0, &m_Meldingen);
    // An earlier first start failure is kept, as it is the cause of the missing connection.
    if (!m_pProgrammaDatabase->IsConnected() && m_DatabaseFout.empty())
        m_DatabaseFout = "De programma database " +
                         ProgramDatabaseSource(m_strSecondaryDSN).Shown() + " is niet verbonden" +
                         LeesFout(m_pProgrammaDatabase->GetConnectionError()) + ".";

    if (synchroniseren) {
        voortgang.setAction("Synchroniseren met centrale database");
        // Steps even without a connection, because the total already counts this step.
        voortgang.step();
        if (m_pProgrammaDatabase->IsConnected())
            m_Synchronisatie(*m_pProgrammaDatabase);
    }
    // Template rows synchronised or kept from before the template editor's
    // form are brought to it before they are read.
    if (m_pProgrammaDatabase->IsConnected())
        m_pProgrammaDatabase->UpgradeTemplateRows();
    std::string fouten;
    // A silent start without its database ends with that failure; the loaders
    // would only add follow-on errors to its log.
    if (m_pProgrammaDatabase->IsConnected() || !keuzes.stil) {
        // Declared before the loader, so it still collects while the loader is destroyed.
        VerzamelendeMeldingen meldingen(m_Diensten, m_Meldingen);
        DefinitiesLader lader(m_Definities, *m_pProgrammaDatabase);
        fouten = lader.LaadAlles(voortgang);
        VoegToe(fouten, meldingen.Tekst());
    }
    voortgang.setAction(std::string());
    voortgang.step();
    return fouten;
}
