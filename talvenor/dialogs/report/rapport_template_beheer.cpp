/*
 * Manages report templates in the database table and in the document's registered templates side
 * by side. Vul loads the id and name rows that the other methods address by index, so it comes
 * first and an index is good only until the rows change. New and copied templates share
 * NieuweTemplate, which inserts a record and then opens it through Wijzig. Naming and editing are
 * left to callbacks, and messages go to the sink. In-memory changes wait until the commit has
 * succeeded.
 */
#include "talvenor/dialogs/report/rapport_template_beheer.h"

#include <algorithm>
#include <memory>

#include "framework/helpers/text_helpers.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/boorstaat_template_lezen.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/loader_query.h"
#include "velto/set_manager.h"
#include "velto/sql_text.h"

namespace {

constexpr char titel[] = "Talvenor";
// Name of the template whose contents a new one starts from.
constexpr char bronNieuw[] = "Standaard";
constexpr char naamLeeg[] = "Geef een naam voor de rapport template.";
constexpr char naamBestaat[] = "Er bestaat al een template met deze naam! Kies een nieuwe naam.";

std::string Id(long id) {
    return std::to_string(id);
}

} // namespace

RapportTemplateBeheer::RapportTemplateBeheer(kzlClass_SetManager& database,
                                             kzlClass_Definities& definities,
                                             platform::MessageSink& meldingen)
    : m_Database(database), m_Definities(definities), m_Meldingen(meldingen) {}

// Reads only ids and names; Wijzig fetches the XML of a single row when it is needed.
void RapportTemplateBeheer::Vul() {
    m_Rijen.clear();
    LoaderQuery rijen =
        LoaderQuery::Plain(m_Database, "SELECT boorstaattemplateID, naam FROM boorstaattemplate");
    for (; !rijen.AtEnd(); rijen.Next()) {
        const long id = rijen.Number();
        m_Rijen.push_back({id, rijen.Text()});
    }
    std::stable_sort(m_Rijen.begin(), m_Rijen.end(),
                     [](const Rij& a, const Rij& b) { return a.naam < b.naam; });
}

// Finds the first row whose name begins with the preset, ignoring case: "stand" finds "Standaard".
// An empty preset matches the first row; -1 means no match.
int RapportTemplateBeheer::ZoekRij(const std::string& preset) const {
    const std::string begin = ToUpper(preset);
    for (std::size_t i = 0; i < m_Rijen.size(); ++i)
        if (ToUpper(m_Rijen[i].naam).starts_with(begin))
            return static_cast<int>(i);
    return -1;
}

// Asks again until the name is usable or the callback returns nullopt, which means cancelled. A
// name counts as taken when it is in the rows or among the document's templates.
std::optional<std::string> RapportTemplateBeheer::VraagNieuweNaam(const NaamVraag& vraagNaam) {
    for (std::optional<std::string> naam = vraagNaam(); naam; naam = vraagNaam()) {
        const bool bestaat =
            std::any_of(m_Rijen.begin(), m_Rijen.end(),
                        [&](const Rij& rij) { return SameKeyText(rij.naam, *naam); }) ||
            m_Definities.ZoekBoorstaatTemplate(*naam);
        // Tested before bestaat, so a blank name gets its own message. An accepted name is
        // returned as entered, not trimmed.
        if (TrimStr(*naam).empty())
            m_Meldingen.show(naamLeeg, titel, platform::Buttons::Ok, platform::Icon::None);
        else if (bestaat)
            m_Meldingen.show(naamBestaat, titel, platform::Buttons::Ok, platform::Icon::None);
        else
            return naam;
    }
    return std::nullopt;
}

int RapportTemplateBeheer::Nieuw(const NaamVraag& vraagNaam, const Bewerk& bewerk) {
    return NieuweTemplate(bronNieuw, vraagNaam, bewerk);
}

int RapportTemplateBeheer::Kopieer(std::size_t rij, const NaamVraag& vraagNaam,
                                   const Bewerk& bewerk) {
    if (rij >= m_Rijen.size())
        return -1;
    return NieuweTemplate(m_Rijen[rij].naam, vraagNaam, bewerk);
}

int RapportTemplateBeheer::NieuweTemplate(const std::string& bron, const NaamVraag& vraagNaam,
                                          const Bewerk& bewerk) {
    const std::optional<std::string> naam = VraagNieuweNaam(vraagNaam);
    if (!naam)
        return -1;
    const kzlClass_BoorstaatTemplate* origineel = m_Definities.ZoekBoorstaatTemplate(bron);
    // The contents come from the document's template, not from the database; without a source of
    // that name a default-constructed template supplies them.
    const std::string xml = origineel ? origineel->ToXML() : kzlClass_BoorstaatTemplate().ToXML();

    // The new id is one above the highest: 7 gives 8. A result of 0 or less is raised to 1.
    long id = m_Database.lFetchFirstMember("SELECT MAX(boorstaattemplateID) FROM boorstaattemplate",
                                           0, 1, nullptr, 0, nullptr) +
              1;
    if (id <= 0)
        id = 1;
    m_Database.NewTransaction("INSERT INTO boorstaattemplate  (boorstaattemplateID, naam, "
                              "templateXML)  VALUES (" +
                              Id(id) + "," + ToODBCStr(*naam) + "," + ToODBCStr(xml) + ")");
    // A failed insert returns before the document or the rows are touched.
    if (!m_Database.CommitTransaction(0, 1))
        return -1;

    auto nieuw = std::make_unique<kzlClass_BoorstaatTemplate>();
    nieuw->FromXML(xml, m_Definities.GetFrameworkServices());
    // Set after FromXML, because the XML was taken from the source template.
    nieuw->SetNaam(*naam);
    m_Definities.GetBoorstaatTemplates().Add(std::move(nieuw));
    m_Rijen.push_back({id, *naam});
    std::stable_sort(m_Rijen.begin(), m_Rijen.end(),
                     [](const Rij& a, const Rij& b) { return a.naam < b.naam; });
    // Sorting may have moved the new row, so it is found again by id: "B" added to "A" and "C"
    // ends at index 1.
    const int rij = static_cast<int>(
        std::find_if(m_Rijen.begin(), m_Rijen.end(), [id](const Rij& r) { return r.id == id; }) -
        m_Rijen.begin());
    // The result is not used: cancelling the edit still leaves the new template in place with the
    // source's contents.
    Wijzig(static_cast<std::size_t>(rij), bewerk);
    return rij;
}

// Edits a local copy read from the database, so cancelling leaves both the record and the
// document's template unchanged.
bool RapportTemplateBeheer::Wijzig(std::size_t rij, const Bewerk& bewerk) {
    if (rij >= m_Rijen.size())
        return false;
    const Rij& gekozen = m_Rijen[rij];
    const std::string xml =
        m_Database.sFetchFirstMember("SELECT templateXML FROM boorstaattemplate  WHERE "
                                     "boorstaattemplateID = " +
                                         Id(gekozen.id),
                                     0, 1, nullptr, 0, nullptr);
    kzlClass_BoorstaatTemplate kopie;
    const std::string fout =
        LeesBoorstaatTemplate(kopie, gekozen.naam, xml, m_Definities.GetFrameworkServices());
    // A read error is reported, but the edit goes on with what the copy holds.
    if (!fout.empty())
        m_Meldingen.show(fout, titel, platform::Buttons::Ok, platform::Icon::Warning);
    // A missing callback counts as cancelled.
    if (!bewerk || !bewerk(kopie))
        return false;

    const std::string nieuw = kopie.ToXML();
    m_Database.NewTransaction("UPDATE boorstaattemplate  SET templateXML = " + ToODBCStr(nieuw) +
                              " WHERE boorstaattemplateID = " + Id(gekozen.id));
    if (!m_Database.CommitTransaction(0, 1))
        return false;
    // Reloads the registered template in place, so pointers to that object stay valid.
    if (kzlClass_BoorstaatTemplate* geregistreerd =
            m_Definities.ZoekBoorstaatTemplate(gekozen.naam))
        geregistreerd->FromXML(nieuw, m_Definities.GetFrameworkServices());
    return true;
}

bool RapportTemplateBeheer::Verwijder(std::size_t rij) {
    if (rij >= m_Rijen.size())
        return false;
    const Rij gekozen = m_Rijen[rij];
    if (m_Meldingen.show(
            "Weet u zeker dat u de rapport template '" + gekozen.naam + "' wilt verwijderen?",
            titel, platform::Buttons::YesNo, platform::Icon::Question) != platform::AnswerYes)
        return false;
    m_Database.NewTransaction("DELETE FROM boorstaattemplate  WHERE boorstaattemplateID = " +
                              Id(gekozen.id));
    // When the delete is refused, the row stays in the list and the user is told a profile
    // template may still use it.
    if (!m_Database.CommitTransaction(0, 1)) {
        m_Meldingen.show("Kon rapport template '" + gekozen.naam +
                             "' niet verwijderen!\nControleer of er misschien nog profiel "
                             "templates zijn die deze rapport template gebruiken.",
                         titel, platform::Buttons::Ok, platform::Icon::None);
        return false;
    }
    m_Rijen.erase(m_Rijen.begin() + static_cast<std::ptrdiff_t>(rij));
    return true;
}
