/*
 * Runs statements on the Tarvik database, explains why they fail, and hides the differences
 * between Oracle and the other databases. TarvikQuery holds one recordset from construction to
 * destruction; its readers go through Eind, so a failed statement behaves as an empty result.
 * After a failure TarvikVerbindingVerbroken sends a small statement of its own to tell a lost
 * connection from a bad statement. The date helpers bring both kinds of database to the same text.
 */
#include "plugins/templates/tarvik-common/tarvik_query.h"

#include "framework/helpers/conversion_helpers.h"
#include "platform/password_mask.h"
#include "velto/set_manager.h"

#include <cctype>

TarvikQuery::TarvikQuery(kzlClass_SetManager& verbinding, const std::string& statement, Soort soort)
    : m_Verbinding(verbinding),
      m_pRecordset(soort == Soort::easy ? verbinding.EasyQuery(statement, 1, nullptr, 0)
                                        : verbinding.Query(statement, 1, nullptr, 0)) {}

// The recordset is closed through the connection that made it, so that connection must outlive the
// query.
TarvikQuery::~TarvikQuery() {
    if (m_pRecordset)
        m_Verbinding.CloseQuery(m_pRecordset);
}

bool TarvikQuery::Eind() const {
    return !m_pRecordset || m_pRecordset->IsEOF();
}

void TarvikQuery::Volgende() {
    if (!Eind())
        m_pRecordset->MoveNext();
}

std::string TarvikQuery::Tekst(const std::string& kolom) const {
    // The end is tested first: without a recordset or a current row there is no column to look up.
    if (Eind() || m_pRecordset->GetMemberIndex(kolom) < 0)
        return {};
    return m_pRecordset->sGetMember(kolom);
}

std::string TarvikQuery::Tekst(long index) const {
    return Eind() ? std::string() : m_pRecordset->GetMember(index);
}

int TarvikQuery::Geheel(const std::string& kolom) const {
    return StrToInt(Tekst(kolom));
}

std::string TarvikLaatsteFout(kzlClass_SetManager& verbinding) {
    const kzlClass_Database* database = verbinding.GiveDatabaselink();
    return database ? platform::maskPasswords(database->GetLastError().message) : std::string();
}

std::optional<std::string> TarvikVerbindingVerbroken(kzlClass_SetManager& verbinding) {
    kzlClass_Database* database = verbinding.GiveDatabaselink();
    // A missing or closed database needs no trial statement and has no driver reason to add.
    if (!database || !database->IsOpen())
        return std::string("De verbinding met de Tarvik database is verbroken.");
    std::string fout;
    // Any recordset at all proves that the connection answers; it is closed again at once. Oracle
    // needs a table in the statement, hence dual.
    if (kzlClass_EmptyRecordset* antwoord = verbinding.Query(
            IsOracle(verbinding) ? "SELECT 1 FROM dual" : "SELECT 1", 0, &fout, 0)) {
        verbinding.CloseQuery(antwoord);
        return std::nullopt;
    }
    std::string host;
    long poort = 0;
    // For a connection through velto-server the message names the host and port instead of the
    // driver's reason.
    if (database->GetAPI()->GetRemoteExecute(&host, &poort, nullptr))
        return "De verbinding met velto-server op " + host + ":" + std::to_string(poort) +
               " is verbroken: de server antwoordt niet meer.";
    // The reason of the trial statement comes first, the connection's last error only when that is
    // empty. Both are masked before they reach the message.
    const std::string reden =
        fout.empty() ? TarvikLaatsteFout(verbinding) : platform::maskPasswords(fout);
    return "De verbinding met de Tarvik database is verbroken" +
           (reden.empty() ? std::string(".") : ": " + reden);
}

bool IsOracle(kzlClass_SetManager& verbinding) {
    kzlClass_Database* database = verbinding.GiveDatabaselink();
    return database && database->GiveDBType() == DBType_Oracle;
}

std::string DatumKolom(const std::string& kolom, const std::string& alias, bool oracle) {
    if (!oracle)
        return kolom + " AS " + alias;
    // Gives the text that TarvikDatum makes elsewhere. That function leaves this text alone, since
    // "03-05-2021" does not start with four digits.
    return "CASE WHEN (to_char(" + kolom + ",'HH24:MI:SS')) = '00:00:00' THEN to_char(" + kolom +
           ",'dd-MM-yyyy')  ELSE to_char(" + kolom + ",'dd-MM-yyyy HH24:MI:SS') END AS " + alias;
}

namespace {

bool Cijfers(const std::string& tekst, std::size_t van, std::size_t aantal) {
    // Keeps the loop within the text. Zero characters count as digits, which is why IsSleutel
    // tests for an empty text itself.
    if (tekst.size() < van + aantal)
        return false;
    for (std::size_t i = van; i < van + aantal; ++i)
        if (!std::isdigit(static_cast<unsigned char>(tekst[i])))
            return false;
    return true;
}

} // namespace

std::string TarvikDatum(const std::string& waarde) {
    // The length is tested before the dashes are looked at by their place. "2021-05-03
    // 14:30:00.000" becomes "03-05-2021 14:30:00", and with 00:00:00 as time just "03-05-2021".
    const bool datum = Cijfers(waarde, 0, 4) && waarde.size() >= 10 && waarde[4] == '-' &&
                       Cijfers(waarde, 5, 2) && waarde[7] == '-' && Cijfers(waarde, 8, 2);
    if (!datum)
        return waarde;
    std::string tekst = waarde.substr(8, 2) + "-" + waarde.substr(5, 2) + "-" + waarde.substr(0, 4);
    // A time needs 19 characters; what follows them, such as a fraction, is dropped. If this test
    // fails, the date alone is returned.
    const bool tijd = waarde.size() >= 19 && (waarde[10] == ' ' || waarde[10] == 'T') &&
                      Cijfers(waarde, 11, 2) && Cijfers(waarde, 14, 2) && Cijfers(waarde, 17, 2);
    if (tijd && waarde.compare(11, 8, "00:00:00") != 0)
        tekst += " " + waarde.substr(11, 8);
    return tekst;
}

bool IsSleutel(const std::string& tekst) {
    return !tekst.empty() && Cijfers(tekst, 0, tekst.size());
}

// The text "'t Zand" becomes "'''t Zand'": one quote opens the literal and the text's own quote is
// doubled.
std::string TarvikLiteral(const std::string& waarde) {
    std::string tekst = "'";
    for (char teken : waarde) {
        tekst += teken;
        if (teken == '\'')
            tekst += '\'';
    }
    return tekst + "'";
}
