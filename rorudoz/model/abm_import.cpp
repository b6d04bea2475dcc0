/*
 * Walks the column groups of a description-method file and writes them to the program database.
 * Importeer adds the data definition of a group and then hands its attributes one by one to a
 * GroepImport, which finds or makes the value type before it adds the data object that refers to
 * it. New rows go through the CheckInsert and Insert of the logical tables, while existing IDs are
 * looked up by direct queries. Both classes append their problems to one report string, which
 * Importeer returns.
 */
#include "rorudoz/model/abm_import.h"

#include "delvo3/description/description_method.h"
#include "framework/helpers/text_helpers.h"
#include "rorudoz/model/code_list.h"
#include "rorudoz/model/data_object_tabel.h"
#include "rorudoz/model/datadefinitie_tabel.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/ref_type_tabel.h"
#include "rorudoz/model/waardenlijst_tabel.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

using delvo3::cKenmerk;
using delvo3::cWaardeType;

namespace {

// Takes the place of the error codes in a report line when the check passed but the insert did not
// succeed.
constexpr const char* geenOpslag = "opslaan mislukt";

// The base value type of a type code of the description method; empty for
// a list or an unsupported code.
std::string basisType(int typeCode) {
    // Finer distinctions are dropped: the positive variants share the type of the plain ones, and
    // date, date with time and duration all become "date/time".
    switch (typeCode) {
    case delvo3::kGeheel:
    case delvo3::kGeheelPositief:
        return "int";
    case delvo3::kDecimaal:
    case delvo3::kDecimaalPositief:
        return "float";
    case delvo3::kDatum:
    case delvo3::kDatumTijd:
    case delvo3::kTijdsduur:
        return "date/time";
    case delvo3::kVrijeTekst:
        return "string";
    default:
        return "";
    }
}

// One column group's import into its new data definition.
class GroepImport {
public:
    GroepImport(kzlClass_LogischeTabellen& tabellen, kzlClass_ProgrammaDatabase& database,
                long datadefinitieID, std::string& fouten)
        : m_Tabellen(tabellen), m_Database(database), m_DatadefinitieID(datadefinitieID),
          m_Fouten(fouten) {}

    void Kenmerk(const cKenmerk& kenmerk);

private:
    long Type(const cKenmerk& kenmerk);
    long NieuweLijst(const std::string& naam, const std::string& omschrijving,
                     const cWaardeType& type);
    // The callers take 0 to mean that no row was found.
    long FetchID(const std::string& query) {
        return m_Database.lFetchFirstMember(query, 0, m_Database.IsConnected(), nullptr, 0,
                                            nullptr);
    }
    // The cast is unchecked, so Table must be the class that belongs to `kind`.
    template <class Table> Table& Tabel(unsigned kind) {
        return *static_cast<Table*>(m_Tabellen.GetTable(kind));
    }

    kzlClass_LogischeTabellen& m_Tabellen;
    kzlClass_ProgrammaDatabase& m_Database;
    long m_DatadefinitieID;
    // Refers to the report string in Importeer, so the lines of all groups end up in one text in
    // the order they arise.
    std::string& m_Fouten;
};

// The type is settled first because the data object row stores its typeID. An attribute that drops
// out here does not stop the others.
void GroepImport::Kenmerk(const cKenmerk& kenmerk) {
    const std::string code = kenmerk.GetCode();
    // The layer and sub-layer keys "0" and "1" hold no data.
    if (code == "0" || code == "1")
        return;
    if (code.empty()) {
        m_Fouten += "* Kenmerk '" + kenmerk.GetNaam() + "' heeft geen code en is overgeslagen.\n";
        return;
    }
    const long typeID = Type(kenmerk);
    // Only a negative result stops here. The 0 of a list that could not be added goes on to
    // CheckInsert.
    if (typeID < 0)
        return;
    auto& objecten = Tabel<kzlClass_DataObjectTabel>(LT_DATA_OBJECT);
    const std::string naam = kenmerk.GetNaam();
    std::string codes = objecten.CheckInsert(m_DatadefinitieID, code, typeID, naam, "");
    // The insert runs only after a valid check, and a result below 1 counts as a failed write.
    if (codes == validCodeList && objecten.Insert(m_DatadefinitieID, code, typeID, naam, "") < 1)
        codes = geenOpslag;
    if (codes != validCodeList)
        m_Fouten += "* Kon kenmerk '" + code + "' niet toevoegen (" + codes + ")!\n";
}

// The value type of the attribute's data object; -1 when the attribute is not
// imported (its line is in the report then).
long GroepImport::Type(const cKenmerk& kenmerk) {
    const cWaardeType* type = kenmerk.GetWaardeType();
    // An attribute without a value type is treated as kGeenToekenning, which has no base type and
    // is not handled as a list. It therefore leaves through the unsupported branch, before `type`
    // is dereferenced at the end.
    const int typeCode = type ? type->m_nType : delvo3::kGeenToekenning;
    const std::string code = kenmerk.GetCode();
    const std::string naam = kenmerk.GetNaam();
    if (const std::string basis = basisType(typeCode); !basis.empty()) {
        const long typeID = FetchID("SELECT typeID FROM ref_type WHERE type = " + ToODBCStr(basis));
        if (typeID == 0)
            m_Fouten += "* Kenmerk '" + code + "' is overgeslagen: het type '" + basis +
                        "' ontbreekt in de programma database.\n";
        return typeID == 0 ? -1 : typeID;
    }
    const std::string& domein = kenmerk.GetWaarden();
    // A list is shared when its type code says so, or when an ordinary list has a domain that
    // starts with '>'.
    const bool gedeeld = typeCode == delvo3::kGedeeld ||
                         (typeCode == delvo3::kWaardelijst && domein.starts_with('>'));
    if (!gedeeld && typeCode != delvo3::kWaardelijst) {
        m_Fouten += "* Kenmerk type (" + std::to_string(typeCode) +
                    ") wordt niet ondersteund! Kon kenmerk'" + code + "' dus niet toevoegen.\n";
        return -1;
    }
    if (gedeeld) {
        // Takes the name between the first character and the first ';': for ">Kleur; x" the ';' is
        // at 6, so five characters from position 1 give "Kleur". Without a ';' the length becomes
        // huge and substr stops at the end of the text.
        const std::string bron = TrimStr(domein.substr(1, domein.find(';') - 1));
        // Looks among the data objects already stored for this definition, so the attribute that
        // brought the list must come earlier in the group. The two attributes then share one
        // typeID.
        const long typeID =
            FetchID("SELECT typeID FROM data_object WHERE naam = " + ToODBCStr(bron) +
                    " AND datadefinitieID = " + std::to_string(m_DatadefinitieID));
        if (typeID != 0)
            return typeID;
        m_Fouten +=
            "* (WAARSCHUWING) Kon 'bekende' waardenlijst '" + bron +
            "' niet terugvinden! Waardenlijst is daarom opnieuw aangemaakt onder de naam '" + naam +
            "'.\n";
    }
    // Reached by ordinary lists and by shared ones whose source was not found; the latter get a
    // list of their own, made from the items in their own value type.
    return NieuweLijst(naam, kenmerk.GetOmschrijving(), *type);
}

// A new value type named after the attribute, with the entries of its list; 0
// when it could not be added.
long GroepImport::NieuweLijst(const std::string& naam, const std::string& omschrijving,
                              const cWaardeType& type) {
    auto& typen = Tabel<kzlClass_RefTypeTabel>(LT_REF_TYPE);
    std::string codes = typen.CheckInsert(naam, omschrijving);
    // Stays 0 when the check fails, so no insert is tried.
    const long typeID = codes == validCodeList ? typen.Insert(naam, omschrijving) : 0;
    if (codes == validCodeList && typeID < 1)
        codes = geenOpslag;
    if (codes != validCodeList) {
        // A hex escape takes in all hex digits that follow it, so these work only because the next
        // letters, 'n' and 'm', are not hex digits.
        m_Fouten += "* Kon waardenlijst '" + naam + "' niet toevoegen (" + codes +
                    ")! Daardoor zijn \xE9\xE9n of meer kenmerken niet ge\xEFmporteerd!\n";
        return 0;
    }
    auto& waarden = Tabel<kzlClass_WaardenlijstTabel>(LT_WAARDENLIJST);
    // The reader's collections count from 1, so the last index is GetCount() itself.
    for (int index = 1; index <= type.m_Items.GetCount(); ++index) {
        const delvo3::cWaardeItem& item = *type.m_Items.GetAt(index);
        std::string itemCodes = waarden.CheckInsert(typeID, item.m_sCode, item.m_sOmschrijving);
        // Success here is exactly 1, unlike the inserts above that give back a new key.
        if (itemCodes == validCodeList &&
            waarden.Insert(typeID, item.m_sCode, item.m_sOmschrijving) != 1)
            itemCodes = geenOpslag;
        // A value that fails costs only itself: the type stays, with the values that did go in,
        // and its ID is still returned.
        if (itemCodes != validCodeList)
            m_Fouten += "* Kon waarde '" + item.m_sCode + "' niet toevoegen aan de waardenlijst '" +
                        naam + "' (" + itemCodes + ")!\n";
    }
    return typeID;
}

delvo3::cLaagKenmerken* laagKenmerken(const delvo3::cKolomGroepKenmerken& groep) {
    const delvo3::cKolomKenmerken* kolom = groep.GetKolomKenmerken();
    return kolom ? kolom->GetLaagKenmerken() : nullptr;
}

// Gives 0 when the group has no column or no layer, so a loop up to this count never touches a
// null layer.
int aantalKenmerken(const delvo3::cKolomGroepKenmerken& groep) {
    const delvo3::cLaagKenmerken* laag = laagKenmerken(groep);
    return laag ? laag->m_Kinderen.GetCount() : 0;
}

} // namespace

AbmImport::AbmImport(kzlClass_LogischeTabellen& tabellen, kzlClass_ProgrammaDatabase& database)
    : m_Tabellen(tabellen), m_Database(database) {}

std::string AbmImport::Importeer(const std::string& pad, platform::Progress& voortgang,
                                 platform::MessageSink& meldingen) {
    // The constructor reads the file, so the outcome can be tested right away.
    const delvo3::cBeschrijvingsMethode methode(pad, meldingen);
    const auto& groepen = methode.m_KolomGroepen;
    if (!methode.m_bOk)
        return "* Kon het ABM-bestand '" + pad + "' niet lezen (fout " +
               std::to_string(methode.m_nStatus) +
               (methode.m_sFoutContext.empty() ? "" : " bij " + methode.m_sFoutContext) + ")!\n";
    if (groepen.GetCount() == 0)
        return "* Het ABM-bestand '" + pad + "' bevat geen kolomgroepen!\n";

    // The total is needed before the work starts. Two groups with 3 and 0 attributes give (1 + 3)
    // + (1 + 0) = 5 steps.
    int stappen = 0;
    for (int index = 1; index <= groepen.GetCount(); ++index)
        stappen += 1 + aantalKenmerken(*groepen.GetAt(index));
    voortgang.setSteps(stappen);
    voortgang.setAction("Importeren van ABM-bestand '" + pad + "'");

    auto& definities =
        *static_cast<kzlClass_DatadefinitieTabel*>(m_Tabellen.GetTable(LT_DATADEFINITIE));
    std::string fouten;
    for (int index = 1; index <= groepen.GetCount(); ++index) {
        const delvo3::cKolomGroepKenmerken& groep = *groepen.GetAt(index);
        const std::string groepNaam = groep.GetNaam();
        voortgang.setAction("KolomGroep '" + groepNaam + "' importeren...");
        voortgang.step();

        const std::string definitieNaam = groepNaam + " (Imported)";
        // Every imported definition gets the horizontal orientation, whose ID is looked up by
        // name.
        const long orientatieID = m_Database.lFetchFirstMember(
            "SELECT orientatieID FROM ref_orientatie WHERE orientatie = 'HORIZONTAAL'", 0,
            m_Database.IsConnected(), nullptr, 0, nullptr);
        std::string codes = definities.CheckInsert(orientatieID, definitieNaam, "");
        const long datadefinitieID =
            codes == validCodeList ? definities.Insert(orientatieID, definitieNaam, "") : 0;
        if (codes == validCodeList && datadefinitieID < 1)
            codes = geenOpslag;
        if (codes != validCodeList) {
            fouten +=
                "* Kon datadefinitie '" + definitieNaam + "' niet toevoegen (" + codes + ")\n";
            // Without a definition there is nothing to hang the attributes on, so they are skipped
            // together with their progress steps.
            continue;
        }

        // Made anew for each group, because it is bound to that group's definition ID.
        GroepImport import(m_Tabellen, m_Database, datadefinitieID, fouten);
        const delvo3::cLaagKenmerken* laag = laagKenmerken(groep);
        for (int k = 1; k <= aantalKenmerken(groep); ++k) {
            const cKenmerk& kenmerk = *laag->m_Kinderen.GetAt(k);
            voortgang.setAction("KolomGroep '" + groepNaam + "' importeren... - Kenmerk '" +
                                kenmerk.GetCode() + "' (" + kenmerk.GetNaam() + ")");
            voortgang.step();
            import.Kenmerk(kenmerk);
        }
    }
    return fouten;
}
