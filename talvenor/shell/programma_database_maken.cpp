#include "talvenor/shell/programma_database_maken.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "framework/helpers/text_helpers.h"
#include "platform/guid.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "velto/connection_string.h"
#include "velto/database.h"
#include "velto/odbc_api_wrapper.h"

namespace fs = std::filesystem;

namespace {

// The shipped files below the program-database folder: the schema, then the
// rows in the order they run.
constexpr const char* schemaBestand = "schema.sql";
constexpr const char* rijBestanden[] = {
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
    std::size_t stuk = 0;
    char quote = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            huidig.append(script, stuk, i - stuk);
            i = std::min(script.find('\n', i), script.size()) - 1;
            stuk = i + 1;
        } else if (c == ';') {
            huidig.append(script, stuk, i - stuk);
            statements.push_back(std::move(huidig));
            huidig.clear();
            stuk = i + 1;
        }
    }
    huidig.append(script, stuk, script.size() - stuk);
    if (huidig.find_first_not_of(" \t\r\n") != std::string::npos)
        statements.push_back(std::move(huidig));
    return statements;
}

// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case, as the create command writes one.
std::string NieuweIdentiteit() {
    const std::string tekst = platform::Guid::create().text();
    return tekst.substr(1, tekst.size() - 2);
}

std::string IdentiteitRij(const char* database, const std::string& parameter,
                          const std::string& identiteit) {
    return std::string("INSERT INTO ") + database + ".s_database (parameter, waarde) VALUES ('" +
           parameter + "', '" + identiteit + "')";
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

// Words and single marks of a statement: "UPDATE t SET a = -a" gives
// UPDATE, t, SET, a, =, -, a.
std::vector<std::string> Woorden(const std::string& statement) {
    const auto isLetter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    std::vector<std::string> woorden;
    for (std::size_t i = 0; i < statement.size();) {
        if (std::isspace(static_cast<unsigned char>(statement[i]))) {
            ++i;
        } else if (isLetter(statement[i])) {
            std::size_t einde = i;
            while (einde < statement.size() && isLetter(statement[einde]))
                ++einde;
            woorden.push_back(statement.substr(i, einde - i));
            i = einde;
        } else {
            woorden.emplace_back(1, statement[i++]);
        }
    }
    return woorden;
}

bool IsWoord(const std::string& woord, const char* hoofdletters) {
    return ToUpper(woord) == hoofdletters;
}

// The columns of one table whose sign a local copy turns, for the rows whose
// key is positive; local.sql writes them as "UPDATE t SET a = -a, b = -b
// WHERE k > 0".
struct Omkering {
    std::string tabel;
    std::string sleutel;
    std::vector<std::string> kolommen;
};

std::optional<Omkering> LeesOmkering(const std::string& statement) {
    const std::vector<std::string> w = Woorden(statement);
    if (w.size() < 3 || !IsWoord(w[0], "UPDATE") || !IsWoord(w[2], "SET"))
        return std::nullopt;
    Omkering omkering{w[1], {}, {}};
    std::size_t i = 3;
    for (;;) {
        if (i + 4 > w.size() || w[i + 1] != "=" || w[i + 2] != "-" || w[i + 3] != w[i])
            return std::nullopt;
        omkering.kolommen.push_back(w[i]);
        i += 4;
        if (i == w.size() || w[i] != ",")
            break;
        ++i;
    }
    if (i + 4 != w.size() || !IsWoord(w[i], "WHERE") || w[i + 2] != ">" || w[i + 3] != "0")
        return std::nullopt;
    omkering.sleutel = w[i + 1];
    return omkering;
}

// The table a "CREATE TABLE" statement makes, or empty.
std::string TabelVan(const std::string& statement) {
    const std::vector<std::string> w = Woorden(statement);
    if (w.size() < 3 || !IsWoord(w[0], "CREATE") || !IsWoord(w[1], "TABLE"))
        return {};
    return w[2];
}

// A text in SQL quotes.
std::string Letterlijk(const std::string& tekst) {
    std::string uit = "'";
    for (char c : tekst) {
        uit += c;
        if (c == '\'')
            uit += c;
    }
    return uit + "'";
}

// A file being made is thrown away when its start stops, so its writes are
// neither journalled on disk nor synced one by one: BestandVastleggen syncs it once
// when it is whole.
std::vector<std::string> OnbewaakteSchrijfwijze(const std::string& database) {
    return {"PRAGMA " + database + ".journal_mode = MEMORY",
            "PRAGMA " + database + ".synchronous = OFF"};
}

// 0, or the system's reason why the file could not be synced to disk.
int BestandVastleggen(const fs::path& bestand) {
    const int descriptor = ::open(bestand.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int reden = ::fsync(descriptor) == 0 ? 0 : errno;
    if (::close(descriptor) != 0 && reden == 0)
        reden = errno;
    return reden;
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

    // The sign turns of local.sql, or false with Reden() for a statement of
    // another form.
    bool LeesOmkeringen(const std::vector<std::string>& statements) {
        for (const std::string& statement : statements) {
            std::optional<Omkering> omkering = LeesOmkering(statement);
            if (!omkering) {
                m_Reden = platform::toPathText(m_BronMap / lokaalBestand) +
                          ": geen omkering van de vorm \"UPDATE tabel SET kolom = -kolom WHERE "
                          "sleutel > 0\": " +
                          OpEenRegel(statement);
                return false;
            }
            m_Omkeringen.push_back(std::move(*omkering));
        }
        return true;
    }

    // Opens the file, which the connection makes; references are checked
    // once when the file is filled (ReferentiesKloppen), not row by row.
    bool Open(const fs::path& bestand) {
        m_Bestand = bestand;
        return m_Database.Open(SQLiteFileConnectionString(platform::toPathText(bestand)) +
                                   ";FKSupport=0",
                               &m_Meldingen, 0) ||
               Mislukt(bestand);
    }

    // Runs the statements in one transaction.
    bool Transactie(const std::vector<std::string>& statements) {
        bool gelukt = m_Database.BeginTrans(&m_Meldingen, 0);
        for (std::size_t i = 0; gelukt && i < statements.size(); ++i)
            gelukt = Uitvoeren(statements[i]);
        gelukt = gelukt && m_Database.CommitTrans(&m_Meldingen, 0);
        if (!gelukt && m_Database.IsInTransaction())
            m_Database.Rollback(nullptr, 0);
        return gelukt || Mislukt(m_Bestand);
    }

    // Runs statements outside a transaction, as SQLite wants an ATTACH and
    // a change of journal.
    bool BuitenTransactie(const std::vector<std::string>& statements, const fs::path& bestand) {
        kzlClass_ODBCAPIWrapper& api = *m_Database.GetAPI();
        const auto autocommit = [&](SQLULEN aan) {
            return api.AddODBCAPIError(
                api.APISetConnectAttr(m_Database.GetConnectionHandle(), SQL_ATTR_AUTOCOMMIT,
                                      reinterpret_cast<void*>(aan), 0),
                SQL_HANDLE_DBC, m_Database.GetConnectionHandle(), &m_Meldingen);
        };
        bool gelukt = autocommit(SQL_AUTOCOMMIT_ON);
        for (std::size_t i = 0; gelukt && i < statements.size(); ++i)
            gelukt = Uitvoeren(statements[i]);
        return (autocommit(SQL_AUTOCOMMIT_OFF) && gelukt) || Mislukt(bestand);
    }

    // The statements that copy every table of the schema into "lokaal", the
    // columns of local.sql with their sign turned.
    std::optional<std::vector<std::string>>
    KopieStatements(const std::vector<std::string>& schema) {
        std::vector<std::string> statements;
        std::vector<bool> gebruikt(m_Omkeringen.size(), false);
        for (const std::string& statement : schema) {
            const std::string tabel = TabelVan(statement);
            if (tabel.empty())
                continue;
            const auto omkering =
                std::find_if(m_Omkeringen.begin(), m_Omkeringen.end(),
                             [&](const Omkering& o) { return ToUpper(o.tabel) == ToUpper(tabel); });
            std::string kolommen = "*";
            if (omkering != m_Omkeringen.end()) {
                const std::optional<std::vector<std::string>> namen = Kolommen(tabel);
                if (!namen)
                    return std::nullopt;
                kolommen.clear();
                std::size_t gevonden = 0;
                for (const std::string& naam : *namen) {
                    const bool omgekeerd = std::any_of(
                        omkering->kolommen.begin(), omkering->kolommen.end(),
                        [&](const std::string& k) { return ToUpper(k) == ToUpper(naam); });
                    gevonden += omgekeerd ? 1 : 0;
                    kolommen += (kolommen.empty() ? "" : ", ") +
                                (omgekeerd ? "CASE WHEN " + omkering->sleutel + " > 0 THEN -" +
                                                 naam + " ELSE " + naam + " END"
                                           : naam);
                }
                if (gevonden != omkering->kolommen.size())
                    return OnbekendeOmkering(*omkering);
                gebruikt[static_cast<std::size_t>(omkering - m_Omkeringen.begin())] = true;
            }
            statements.push_back("INSERT INTO lokaal." + tabel + " SELECT " + kolommen +
                                 " FROM main." + tabel);
        }
        for (std::size_t i = 0; i < gebruikt.size(); ++i)
            if (!gebruikt[i])
                return OnbekendeOmkering(m_Omkeringen[i]);
        return statements;
    }

    // Whether every reference of the central file points at a row: the check
    // that a connection makes row by row, once for the whole file. The local
    // copies turn the sign at both ends of each reference.
    bool ReferentiesKloppen() {
        const std::optional<bool> rijen = GeeftRijen("PRAGMA main.foreign_key_check");
        if (rijen && !*rijen)
            return true;
        if (rijen)
            m_Meldingen = "een verwijzing wijst naar een rij die er niet is";
        return Mislukt(m_Bestand);
    }

    // The local file starts as a copy of the central one with its tables
    // still empty; both are filled in one transaction, the local copies with
    // their identities as they end.
    bool Maak(const fs::path& centraal, const fs::path& lokaal,
              const std::vector<std::string>& schema, std::vector<std::string> rijen) {
        if (!Open(centraal) || !BuitenTransactie(OnbewaakteSchrijfwijze("main"), centraal) ||
            !Transactie(schema))
            return false;
        std::error_code fout;
        if (!fs::copy_file(centraal, lokaal, fout)) {
            m_Reden = MetBestandsLimiet(platform::toPathText(lokaal) + ": " + fout.message());
            return false;
        }
        std::vector<std::string> koppeling = {
            "ATTACH DATABASE " + Letterlijk(platform::toPathText(lokaal)) + " AS lokaal"};
        for (std::string& statement : OnbewaakteSchrijfwijze("lokaal"))
            koppeling.push_back(std::move(statement));
        if (!BuitenTransactie(koppeling, lokaal))
            return false;
        const std::optional<std::vector<std::string>> kopie = KopieStatements(schema);
        if (!kopie)
            return false;
        // The identity rows come last, after the rows the local file copies.
        rijen.insert(rijen.end(), kopie->begin(), kopie->end());
        const std::string centraleIdentiteit = NieuweIdentiteit();
        rijen.push_back(IdentiteitRij("main", "databaseID", centraleIdentiteit));
        rijen.push_back(IdentiteitRij("lokaal", "databaseID", NieuweIdentiteit()));
        rijen.push_back(IdentiteitRij("lokaal", "sync_databaseID", centraleIdentiteit));
        return Transactie(rijen) && ReferentiesKloppen();
    }

    void Sluit() { m_Database.Close(nullptr); }

    const std::string& Reden() const { return m_Reden; }

private:
    bool Mislukt(const fs::path& bestand) {
        m_Reden = MetBestandsLimiet(platform::toPathText(bestand) + ": " + OpEenRegel(m_Meldingen));
        return false;
    }

    // A sign turn of local.sql names a table or column that the schema lacks
    // (or a table twice).
    std::nullopt_t OnbekendeOmkering(const Omkering& omkering) {
        std::string kolommen;
        for (const std::string& kolom : omkering.kolommen)
            kolommen += (kolommen.empty() ? "" : ", ") + kolom;
        m_Reden = platform::toPathText(m_BronMap / lokaalBestand) +
                  ": het schema kent niet elke omkering (" + omkering.tabel + ": " + kolommen + ")";
        return std::nullopt;
    }

    // The names of a table's columns in their order.
    std::optional<std::vector<std::string>> Kolommen(const std::string& tabel) {
        std::vector<std::string> namen;
        const bool gelukt = MetStatement("SELECT * FROM main." + tabel, [&](SQLHANDLE handle) {
            kzlClass_ODBCAPIWrapper& api = *m_Database.GetAPI();
            SQLSMALLINT aantal = 0;
            if (!api.AddODBCAPIError(api.APINumResultCols(handle, &aantal), SQL_HANDLE_STMT, handle,
                                     &m_Meldingen))
                return false;
            for (SQLSMALLINT kolom = 1; kolom <= aantal; ++kolom) {
                std::string naam;
                SQLSMALLINT type = 0, decimalen = 0, leeg = 0;
                SQLULEN grootte = 0;
                if (!api.AddODBCAPIError(api.APIDescribeCol(handle, kolom, &naam, &type, &grootte,
                                                            &decimalen, &leeg),
                                         SQL_HANDLE_STMT, handle, &m_Meldingen))
                    return false;
                namen.push_back(naam);
            }
            return true;
        });
        if (!gelukt) {
            Mislukt(m_Bestand);
            return std::nullopt;
        }
        return namen;
    }

    // Whether a query gives a row; nothing when it fails.
    std::optional<bool> GeeftRijen(const std::string& query) {
        bool rij = false;
        const bool gelukt = MetStatement(query, [&](SQLHANDLE handle) {
            kzlClass_ODBCAPIWrapper& api = *m_Database.GetAPI();
            const SQLRETURN uitkomst = api.APIFetch(handle);
            rij = uitkomst != SQL_NO_DATA;
            return !rij || api.AddODBCAPIError(uitkomst, SQL_HANDLE_STMT, handle, &m_Meldingen);
        });
        if (!gelukt)
            return std::nullopt;
        return rij;
    }

    // Runs a statement as it is written: the library's own call puts it on
    // one line, which would change the line ends inside its texts.
    bool Uitvoeren(const std::string& statement) {
        return MetStatement(statement, [](SQLHANDLE) { return true; });
    }

    // Runs a statement and hands it to `lees`; one that touches no row
    // succeeds.
    template <typename Lezer> bool MetStatement(const std::string& query, Lezer lees) {
        kzlClass_ODBCAPIWrapper& api = *m_Database.GetAPI();
        SQLHANDLE handle = SQL_NULL_HANDLE;
        if (!api.AddODBCAPIError(
                api.APIAllocHandle(SQL_HANDLE_STMT, m_Database.GetConnectionHandle(), &handle),
                SQL_HANDLE_DBC, m_Database.GetConnectionHandle(), &m_Meldingen))
            return false;
        const SQLRETURN uitkomst = api.APIExecDirect(handle, query);
        const bool gelukt =
            (uitkomst == SQL_NO_DATA ||
             api.AddODBCAPIError(uitkomst, SQL_HANDLE_STMT, handle, &m_Meldingen)) &&
            lees(handle);
        api.APIFreeHandle(SQL_HANDLE_STMT, handle);
        return gelukt;
    }

    fs::path m_BronMap;
    fs::path m_Bestand;
    kzlClass_Database m_Database;
    std::string m_Meldingen;
    std::string m_Reden;
    std::vector<Omkering> m_Omkeringen;
};

} // namespace

std::string MaakProgrammaDatabases(const fs::path& bronMap, const fs::path& centraal,
                                   const fs::path& lokaal) {
    Maker maker(bronMap);
    std::vector<std::string> schema;
    std::vector<std::string> rijen;
    std::vector<std::string> omkeringen;
    if (!maker.Lees(schemaBestand, schema))
        return maker.Reden();
    for (const char* bestand : rijBestanden)
        if (!maker.Lees(bestand, rijen))
            return maker.Reden();
    if (!maker.Lees(lokaalBestand, omkeringen) || !maker.LeesOmkeringen(omkeringen))
        return maker.Reden();

    const bool gelukt = maker.Maak(centraal, lokaal, schema, std::move(rijen));
    maker.Sluit();
    if (!gelukt)
        return maker.Reden();
    for (const fs::path& bestand : {centraal, lokaal})
        if (const int reden = BestandVastleggen(bestand); reden != 0)
            return MetBestandsLimiet(platform::toPathText(bestand) + ": " + std::strerror(reden));
    return {};
}
