#include "talvenor/shell/programma_database_maken.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <sys/resource.h>

#include "platform/guid.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "velto/connection_string.h"
#include "velto/database.h"
#include "velto/odbc_api_wrapper.h"

namespace fs = std::filesystem;

namespace {

// The shipped files in the order they run, below the program-database folder.
constexpr const char* centraleBestanden[] = {
    "schema.sql",
    "system.sql",
    "definitions/criteria.sql",
    "definitions/legends.sql",
    "definitions/data_definitions.sql",
    "definitions/interpretations.sql",
    "definitions/templates.sql",
};
constexpr const char* lokaalBestand = "local.sql";

// The statements of a SQL file, without comments: each ends at a ";"
// outside quotes.
std::vector<std::string> StatementsOfScript(const std::string& script) {
    std::vector<std::string> statements;
    std::string huidig;
    char quote = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (quote) {
            huidig += c;
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
            huidig += c;
        } else if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            i = std::min(script.find('\n', i), script.size()) - 1;
        } else if (c == ';') {
            statements.push_back(std::move(huidig));
            huidig.clear();
        } else {
            huidig += c;
        }
    }
    if (huidig.find_first_not_of(" \t\r\n") != std::string::npos)
        statements.push_back(std::move(huidig));
    return statements;
}

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case, as the create command writes one.
std::string NieuweIdentiteit() {
    const std::string tekst = platform::Guid::create().text();
    return tekst.substr(1, tekst.size() - 2);
}

std::string IdentiteitRij(const std::string& parameter, const std::string& identiteit) {
    return "INSERT INTO s_database (parameter, waarde) VALUES ('" + parameter + "', '" +
           identiteit + "')";
}

// The driver's lines on one line.
std::string OpEenRegel(std::string tekst) {
    for (char& c : tekst)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.pop_back();
    return tekst;
}

// A write the file-size limit refused reads as a driver's I/O error: the
// limit is named beside it.
std::string MetBestandsLimiet(const std::string& reden) {
    rlimit limiet{};
    if (::getrlimit(RLIMIT_FSIZE, &limiet) != 0 || limiet.rlim_cur == RLIM_INFINITY)
        return reden;
    return reden + " (een bestand mag niet groter worden dan " + std::to_string(limiet.rlim_cur) +
           " bytes: de bestandsgrootte-limiet van het proces, ulimit -f)";
}

// Runs a statement as it is written: the library's own call puts it on one
// line, which would change the line ends inside its texts. An UPDATE that
// finds no row succeeds.
bool Uitvoeren(kzlClass_Database& database, const std::string& statement, std::string& meldingen) {
    kzlClass_ODBCAPIWrapper& api = *database.GetAPI();
    SQLHANDLE handle = SQL_NULL_HANDLE;
    const SQLRETURN gemaakt =
        api.APIAllocHandle(SQL_HANDLE_STMT, database.GetConnectionHandle(), &handle);
    if (!api.AddODBCAPIError(gemaakt, SQL_HANDLE_DBC, database.GetConnectionHandle(), &meldingen))
        return false;
    const SQLRETURN uitkomst = api.APIExecDirect(handle, statement);
    const bool gelukt = uitkomst == SQL_NO_DATA ||
                        api.AddODBCAPIError(uitkomst, SQL_HANDLE_STMT, handle, &meldingen);
    api.APIFreeHandle(SQL_HANDLE_STMT, handle);
    return gelukt;
}

class Maker {
public:
    explicit Maker(fs::path bronMap) : m_BronMap(std::move(bronMap)) {}

    // The statements of the files, or none with Reden() when one is unreadable.
    bool Lees(const char* bestand, std::vector<std::string>& statements) {
        std::ifstream invoer(m_BronMap / bestand, std::ios::binary);
        std::ostringstream tekst;
        tekst << invoer.rdbuf();
        if (!invoer) {
            m_Reden = platform::toPathText(m_BronMap / bestand) +
                      " kon niet gelezen worden: " + std::strerror(errno);
            return false;
        }
        for (std::string& statement : StatementsOfScript(tekst.str()))
            statements.push_back(std::move(statement));
        return true;
    }

    // Runs the statements in one transaction on the file; the SQLite options
    // are the library's unless the options give their own.
    bool Voer(const fs::path& bestand, const std::string& opties,
              const std::vector<std::string>& statements) {
        kzlClass_Database database;
        std::string meldingen;
        const std::string verbinding =
            SQLiteFileConnectionString(platform::toPathText(bestand)) + opties;
        bool gelukt =
            database.Open(verbinding, &meldingen, 0) && database.BeginTrans(&meldingen, 0);
        for (std::size_t i = 0; gelukt && i < statements.size(); ++i)
            gelukt = Uitvoeren(database, statements[i], meldingen);
        gelukt = gelukt && database.CommitTrans(&meldingen, 0);
        if (!gelukt) {
            if (database.IsInTransaction())
                database.Rollback(nullptr, 0);
            m_Reden =
                MetBestandsLimiet(platform::toPathText(bestand) + ": " + OpEenRegel(meldingen));
        }
        database.Close(nullptr);
        return gelukt;
    }

    const std::string& Reden() const { return m_Reden; }

private:
    fs::path m_BronMap;
    std::string m_Reden;
};

} // namespace

std::string MaakProgrammaDatabases(const fs::path& bronMap, const fs::path& centraal,
                                   const fs::path& lokaal) {
    Maker maker(bronMap);
    std::vector<std::string> centraleStatements;
    std::vector<std::string> lokaleStatements;
    for (const char* bestand : centraleBestanden)
        if (!maker.Lees(bestand, centraleStatements))
            return maker.Reden();
    if (!maker.Lees(lokaalBestand, lokaleStatements))
        return maker.Reden();
    const std::string centraleIdentiteit = NieuweIdentiteit();
    centraleStatements.push_back(IdentiteitRij("databaseID", centraleIdentiteit));
    if (!maker.Voer(centraal, "", centraleStatements))
        return maker.Reden();

    // The local copy starts as the central one, whose references were
    // checked as it was written; its copies only change sign at both ends of
    // each reference, so they are not checked row by row again.
    std::error_code fout;
    if (!fs::copy_file(centraal, lokaal, fout))
        return MetBestandsLimiet(platform::toPathText(lokaal) + ": " + fout.message());
    lokaleStatements.push_back("UPDATE s_database SET waarde = '" + NieuweIdentiteit() +
                               "' WHERE parameter = 'databaseID'");
    lokaleStatements.push_back(IdentiteitRij("sync_databaseID", centraleIdentiteit));
    if (!maker.Voer(lokaal, ";FKSupport=0", lokaleStatements))
        return maker.Reden();
    return {};
}
