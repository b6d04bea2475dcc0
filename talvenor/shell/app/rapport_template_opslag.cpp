/*
 * Stores a report layout under a name the user picks, first in the database and then among the
 * definitions in memory. Bewaar runs in a fixed order: check the database, settle the name,
 * insert, register. A failure at one step returns false before the next begins. The registered
 * template is a fresh object built from the layout's XML, so the layout passed in stays as it was.
 */
#include "talvenor/shell/app/rapport_template_opslag.h"

#include <memory>

#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

namespace {

const char* const readOnlyMelding =
    "Kan geen wijzigingen aanbrengen in de\ndatabase omdat deze Read-Only is.";
const char* const naamBestaat = "Er bestaat al een template met deze naam! Kies een nieuwe naam.";
const char* const opslagMislukt =
    "De rapport template kon niet bewaard worden in de programma database.";

} // namespace

RapportTemplateOpslag::RapportTemplateOpslag(kzlClass_ProgrammaDatabase* database,
                                             kzlClass_Definities& definities,
                                             platform::MessageSink& meldingen)
    : m_pDatabase(database), m_Definities(definities), m_Meldingen(meldingen) {}

bool RapportTemplateOpslag::Bewaar(const kzlClass_BoorstaatTemplate& huidig,
                                   const NaamVraag& vraagNaam) {
    // Without a database this returns false with no message, unlike the case below.
    if (!m_pDatabase)
        return false;
    if (!m_pDatabase->IsConnected() || m_pDatabase->IsReadOnly()) {
        m_Meldingen.show(readOnlyMelding, "Talvenor", platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    std::optional<std::string> naam = vraagNaam();
    // Asks again until the name is free or the user cancels. The test of naam comes first, since
    // an empty optional must not be dereferenced.
    while (naam && m_Definities.ZoekBoorstaatTemplate(*naam)) {
        m_Meldingen.show(naamBestaat, "Talvenor", platform::Buttons::Ok, platform::Icon::None);
        naam = vraagNaam();
    }
    if (!naam)
        return false;

    // One XML text serves both the insert and the new object, so the two cannot differ.
    const std::string xml = huidig.ToXML();
    long id =
        m_pDatabase->lFetchFirstMember("SELECT MAX(boorstaattemplateID) FROM boorstaattemplate", 0,
                                       1, nullptr, 0, nullptr) +
        1;
    // A highest identity of 41 gives 42; a fetched -1 or lower would give 0 or less, and 1 is used
    // instead.
    if (id <= 0)
        id = 1;
    m_pDatabase->NewTransaction("INSERT INTO boorstaattemplate  (boorstaattemplateID, naam, "
                                "templateXML)  VALUES (" +
                                ToODBCStr(id) + "," + ToODBCStr(*naam) + "," + ToODBCStr(xml) +
                                ")");
    if (!m_pDatabase->CommitTransaction(0, 1)) {
        m_Meldingen.show(opslagMislukt, "Talvenor", platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    auto nieuw = std::make_unique<kzlClass_BoorstaatTemplate>();
    nieuw->FromXML(xml, m_Definities.GetFrameworkServices());
    // The XML was made before the new name was given to any template, so the name is set after
    // loading it.
    nieuw->SetNaam(*naam);
    m_Definities.GetBoorstaatTemplates().Add(std::move(nieuw));
    return true;
}
