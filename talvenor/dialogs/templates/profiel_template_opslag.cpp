/*
 * Turns template settings into SQL statements and runs them against the program database. Each
 * writing method passes MagWijzigen first, then settles the template id, builds its full list of
 * statements in memory and hands that to Voer. An update does not compare old and new parameters:
 * it deletes the stored rows and inserts fresh ones in the same transaction. On adding, the
 * template row comes before the rows that carry its id; on deleting, it goes last.
 */
#include "talvenor/dialogs/templates/profiel_template_opslag.h"

#include <cstdlib>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/dialogs/templates/kolom_component_id.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

const char* const readOnly =
    "Kan geen wijzigingen aanbrengen in de\ndatabase omdat deze Read-Only is.";
const char* const foutInData = "Er zit een fout in de ingevoerde data";
const char* const foutBijwerken = "Er is een fout opgetreden tijdens het updaten";
const char* const onbekendeTemplate =
    "De template staat niet (meer) in de programma database; er is niets gewijzigd.";
const char* const opslagCaption = "Talvenor";

// Value types of template parameters (ref_parameter.typeID).
constexpr long geheelGetalType = 2;
constexpr long tekstType = 4;
constexpr long jaNeeType = 5;
constexpr long fontType = 6;
// What an empty value is written as.
const char* const leeg = " ";

// Empty text is stored as one space. The dialogs trim a description after reading it, so it shows
// as empty again.
std::string OfBlanco(const std::string& waarde) {
    return waarde.empty() ? leeg : waarde;
}

// A report template's id; local copies have negative ones. 0: none.
std::string RapportId(long id) {
    // NULL is written without quotes, so the column holds no value instead of a reference to id 0:
    // 0 gives NULL, 7 gives 7 and -3 gives -3.
    return id == 0 ? "NULL" : LongToStr(id);
}

std::string Insert(long templateId, long parameterId, const std::string& waarde1,
                   const std::string& waarde2, long volgnummer) {
    return "INSERT INTO parameter (templateID,parameterID,waarde1,waarde2,sequencenr) VALUES (" +
           LongToStr(templateId) + "," + LongToStr(parameterId) + "," + ToODBCStr(waarde1) + "," +
           ToODBCStr(waarde2) + "," + LongToStr(volgnummer) + ")";
}

// The value of a parameter as its type writes it.
std::string Waarde(const kzlClass_DocIni& instellingen, int code, long type) {
    switch (type) {
    case geheelGetalType:
    case jaNeeType: {
        // Starts at 0, so that is what gets written if GetParameter leaves the variable untouched.
        std::int32_t waarde = 0;
        instellingen.GetParameter(code, &waarde);
        // Any non-zero yes/no value counts as true, so 2 is written the same way as 1.
        return type == jaNeeType ? BoolToStr(waarde != 0) : LongToStr(waarde);
    }
    case tekstType: {
        std::string tekst;
        instellingen.GetTekstParameter(code, tekst);
        return tekst;
    }
    case fontType: {
        platform::LogicalFont font;
        instellingen.GetFontParameter(code, &font);
        return LogFontToStr(font);
    }
    default:
        // An unknown type gives an empty text, which ParameterRijen turns into a blank, so the
        // parameter still gets its row.
        return {};
    }
}

} // namespace

std::string MetEscapes(const std::string& waarde) {
    // The order of the four replacements does not matter, since no marker contains a control
    // character that a later step would replace. "a", tab, "b", line break becomes "a#T#b#N#".
    std::string tekst = ReplaceStr(waarde, "\f", "#F#");
    tekst = ReplaceStr(tekst, "\n", "#N#");
    tekst = ReplaceStr(tekst, "\t", "#T#");
    return ReplaceStr(tekst, "\r", "#R#");
}

ProfielTemplateOpslag::ProfielTemplateOpslag(kzlClass_ProgrammaDatabase* database,
                                             platform::MessageSink& meldingen)
    : m_pDatabase(database), m_Meldingen(meldingen) {}

void ProfielTemplateOpslag::Melding(const std::string& tekst, platform::Icon icoon) {
    m_Meldingen.show(tekst, opslagCaption, platform::Buttons::Ok, icoon);
}

// The null test comes first, and a true result is what lets Voer and the row builders use
// m_pDatabase without testing it again. A new writing method must therefore call this before
// anything else.
bool ProfielTemplateOpslag::MagWijzigen() {
    if (m_pDatabase && m_pDatabase->IsConnected() && !m_pDatabase->IsReadOnly())
        return true;
    Melding(readOnly, platform::Icon::Error);
    return false;
}

long ProfielTemplateOpslag::ZoekTemplateId(const std::string& naam, long databaseIndex) {
    if (!m_pDatabase)
        return 0;
    // Both sides go through lower() in the database, so "Standaard" finds "standaard".
    return m_pDatabase->lFetchFirstMember(
        "SELECT templateID FROM template WHERE lower(naam) = lower(" + ToODBCStr(naam) + ")", 0, 1,
        nullptr, databaseIndex, nullptr);
}

std::string ProfielTemplateOpslag::GetOmschrijving(long templateId, long databaseIndex) {
    if (!m_pDatabase)
        return {};
    return m_pDatabase->sFetchFirstMember("SELECT omschrijving FROM template WHERE templateID = " +
                                              LongToStr(templateId),
                                          0, 1, nullptr, databaseIndex, nullptr);
}

std::string ProfielTemplateOpslag::GetBoorstaatTemplateNaam(long templateId, long databaseIndex) {
    if (!m_pDatabase)
        return {};
    // The join drops a template whose boorstaattemplateID is NULL, so such a template yields no
    // row and no name.
    return m_pDatabase->sFetchFirstMember(
        "SELECT boorstaattemplate.naam FROM template, boorstaattemplate WHERE "
        "template.boorstaattemplateID = boorstaattemplate.boorstaattemplateID AND "
        "template.templateID = " +
            LongToStr(templateId),
        0, 1, nullptr, databaseIndex, nullptr);
}

std::vector<std::string>
ProfielTemplateOpslag::ParameterRijen(long templateId, const kzlClass_DocIni& instellingen) {
    std::vector<std::string> rijen;
    // ref_parameter decides which rows are written, not the settings: each ordinary parameter gets
    // exactly one row, even without a value. The two link lists get one row per line, so none when
    // empty.
    kzlClass_EmptyRecordset* parameters = m_pDatabase->Query(
        "SELECT parameterID, typeID FROM ref_parameter ORDER BY parameterID", 1, nullptr, 1);
    if (!parameters)
        return rijen;
    for (; !parameters->IsEOF(); parameters->MoveNext()) {
        const long parameterId = parameters->lGetNextMember();
        const long type = std::labs(parameters->lGetNextMember());
        // Code and type are compared without their sign, but the row keeps the parameterID as
        // read: -1000 is handled as list 1000 and stored as -1000.
        const int code = static_cast<int>(std::labs(parameterId));
        if (code == DEF_INTERPRET_KOPPELING || code == INTERPRET_RORUDOZ_KOPPELING) {
            kzlClass_DocIni::Regels regels;
            instellingen.GetLijst(code, regels);
            long volgnummer = 0;
            for (const std::string& regel : regels) {
                // The line is split at its first tab only: "A", tab, "B" gives waarde1 "A" and
                // waarde2 "B", and further tabs stay in waarde2. Without a tab, npos makes substr
                // take the whole line and waarde2 is empty. The sequence number starts at 1 and
                // keeps the order of the lines.
                const std::size_t tab = regel.find('\t');
                rijen.push_back(Insert(templateId, parameterId, regel.substr(0, tab),
                                       tab == std::string::npos ? "" : regel.substr(tab + 1),
                                       ++volgnummer));
            }
            continue;
        }
        rijen.push_back(
            Insert(templateId, parameterId, OfBlanco(Waarde(instellingen, code, type)), leeg, 1));
    }
    m_pDatabase->CloseQuery(parameters);
    return rijen;
}

std::vector<std::string>
ProfielTemplateOpslag::ComponentRijen(long templateId, const kzlClass_DocIni& instellingen) {
    std::vector<std::string> rijen;
    for (const ComponentParameterRegels& lijst : instellingen.GetComponentParameterLijsten()) {
        if (lijst.empty())
            continue;
        // The first field of the first line names the component for the whole list. Cutting it
        // from a copy keeps the line whole for the loop below.
        std::string eerste = lijst.front();
        const std::string component = TrimStr(sGetNextPart(eerste, "\t"));
        const long componentId = KolomComponentId(*m_pDatabase, component, m_Meldingen);
        // A component without an id loses only its own list; the remaining lists are still
        // written.
        if (componentId == 0)
            continue;
        for (const std::string& regel : lijst) {
            // Fields count from 0: the parameter code is field 1 and the value field 3. The
            // component name in the other lines is not consulted.
            const auto velden = ComponentParameterVelden(regel);
            const long code = StrToLong(velden[1]);
            const std::string& waarde = velden[3];
            rijen.push_back(
                "INSERT INTO parameter_activex (templateID, activexID, parametercode, waarde) "
                "VALUES (" +
                LongToStr(templateId) + "," + LongToStr(componentId) + "," + LongToStr(code) + "," +
                ToODBCStr(MetEscapes(waarde)) + ")");
        }
    }
    return rijen;
}

std::vector<std::string> ProfielTemplateOpslag::Rijen(long templateId,
                                                      const kzlClass_DocIni& instellingen) {
    std::vector<std::string> rijen = ParameterRijen(templateId, instellingen);
    for (std::string& rij : ComponentRijen(templateId, instellingen))
        rijen.push_back(std::move(rij));
    return rijen;
}

bool ProfielTemplateOpslag::Voer(const std::vector<std::string>& statements,
                                 const char* foutmelding) {
    // The list must hold at least one statement, because front() on an empty vector is undefined.
    // The first statement opens the transaction, the others are queued, and the commit decides the
    // result for all of them. A null foutmelding makes a failure silent.
    m_pDatabase->NewTransaction(statements.front());
    for (std::size_t i = 1; i < statements.size(); ++i)
        m_pDatabase->AddToTransaction(statements[i]);
    if (m_pDatabase->CommitTransaction(0, 1))
        return true;
    if (foutmelding)
        Melding(foutmelding, platform::Icon::Warning);
    return false;
}

long ProfielTemplateOpslag::Toevoegen(const kzlClass_DocIni& instellingen,
                                      const std::string& omschrijving, long boorstaatTemplateId) {
    if (!MagWijzigen())
        return 0;
    // The id is needed before any statement can be built, since every row carries it. Zero or less
    // means no usable id, and nothing has been written at that point.
    const long templateId = m_pDatabase->GenerateID("template", "templateID", "", 1, nullptr, 0);
    if (templateId <= 0) {
        Melding(foutInData, platform::Icon::Warning);
        return 0;
    }
    std::vector<std::string> statements = {
        "INSERT INTO template (templateID,boorstaattemplateID,naam,omschrijving) VALUES (" +
        LongToStr(templateId) + "," + RapportId(boorstaatTemplateId) + "," +
        ToODBCStr(instellingen.GetNaam()) + "," + ToODBCStr(OfBlanco(omschrijving)) + ")"};
    for (std::string& rij : Rijen(templateId, instellingen))
        statements.push_back(std::move(rij));
    return Voer(statements, foutInData) ? templateId : 0;
}

bool ProfielTemplateOpslag::Bijwerken(long templateId, const kzlClass_DocIni& instellingen,
                                      const std::string& omschrijving, long boorstaatTemplateId) {
    if (!MagWijzigen())
        return false;
    const std::string filter = "templateID = " + LongToStr(templateId);
    // An UPDATE that matches no row is not an error in SQL, so without this count the inserts
    // below would create parameter rows for a template that does not exist. Ids of 0 or less are
    // refused without a query.
    if (templateId <= 0 ||
        m_pDatabase->lFetchFirstMember("SELECT COUNT(*) FROM template WHERE " + filter, 0, 1,
                                       nullptr, 1, nullptr) == 0) {
        Melding(onbekendeTemplate, platform::Icon::Warning);
        return false;
    }
    std::vector<std::string> statements = {
        "UPDATE template SET naam = " + ToODBCStr(instellingen.GetNaam()) +
            ", omschrijving = " + ToODBCStr(OfBlanco(omschrijving)) +
            ", boorstaattemplateID = " + RapportId(boorstaatTemplateId) + " WHERE " + filter,
        "DELETE FROM parameter WHERE " + filter};
    // Stored component rows are removed only when the settings hold component lists. Otherwise
    // nothing would replace them, so they are left as they are.
    if (!instellingen.GetComponentParameterLijsten().empty())
        statements.push_back("DELETE FROM parameter_activex WHERE " + filter);
    for (std::string& rij : Rijen(templateId, instellingen))
        statements.push_back(std::move(rij));
    return Voer(statements, foutBijwerken);
}

bool ProfielTemplateOpslag::Verwijderen(long templateId) {
    if (!MagWijzigen())
        return false;
    const std::string filter = "templateID = " + LongToStr(templateId);
    if (templateId <= 0 ||
        m_pDatabase->lFetchFirstMember("SELECT COUNT(*) FROM template WHERE " + filter, 0, 1,
                                       nullptr, 1, nullptr) == 0) {
        Melding(onbekendeTemplate, platform::Icon::Warning);
        return false;
    }
    // The dependent rows go before the template row itself. No message is passed, so a failed
    // delete shows only in the return value.
    return Voer({"DELETE FROM parameter WHERE " + filter,
                 "DELETE FROM parameter_activex WHERE " + filter,
                 "DELETE FROM template WHERE " + filter},
                nullptr);
}
