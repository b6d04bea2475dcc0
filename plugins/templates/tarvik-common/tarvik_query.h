#pragma once

#include <optional>
#include <string>

class kzlClass_EmptyRecordset;
class kzlClass_SetManager;

// One query on the Tarvik database, closed when it goes. A failed statement
// (no recordset) reads as no rows; Mislukt tells it from an empty result.
// Column names are looked up without regard to case: Oracle answers in
// upper case, the others in lower case.
class TarvikQuery {
public:
    enum class Soort { gewoon, easy };

    TarvikQuery(kzlClass_SetManager& verbinding, const std::string& statement,
                Soort soort = Soort::gewoon);
    ~TarvikQuery();
    TarvikQuery(const TarvikQuery&) = delete;
    TarvikQuery& operator=(const TarvikQuery&) = delete;

    bool Mislukt() const { return m_pRecordset == nullptr; }
    bool Eind() const;
    void Volgende();
    // The column's text; empty for NULL or an unknown column.
    std::string Tekst(const std::string& kolom) const;
    // The column's text by its place, from 0.
    std::string Tekst(long index) const;
    // As the run-time library reads a whole number: leading digits, 0 without.
    int Geheel(const std::string& kolom) const;

private:
    kzlClass_SetManager& m_Verbinding;
    kzlClass_EmptyRecordset* m_pRecordset;
};

// Why the connection no longer answers (velto-server or the database went
// away, the connection was broken), after a statement failed; nothing when
// it still answers and the statement failed for a reason of its own.
std::optional<std::string> TarvikVerbindingVerbroken(kzlClass_SetManager& verbinding);

// The driver's reason of the connection's last failed call, passwords
// masked; empty when it gave none.
std::string TarvikLaatsteFout(kzlClass_SetManager& verbinding);

// Whether the statements must be written for Oracle (the Tarvik database's
// own kind); otherwise they are standard SQL for SQLite and PostgreSQL.
bool IsOracle(kzlClass_SetManager& verbinding);

// A date column in the select list as the reading wants it: Oracle formats
// it itself ("dd-MM-yyyy", with " HH24:MI:SS" when not midnight); elsewhere
// the raw value is selected and TarvikDatum formats it.
std::string DatumKolom(const std::string& kolom, const std::string& alias, bool oracle);

// "yyyy-MM-dd[ HH:mm:ss[.fff]]" as "dd-MM-yyyy", with " HH:mm:ss" when the
// time is not midnight; any other text unchanged.
std::string TarvikDatum(const std::string& waarde);

// Whether the text is a whole number without sign: a key of the Tarvik
// database. A text that is not cannot name a row by its key.
bool IsSleutel(const std::string& tekst);

// A text as an SQL literal, its quotes doubled.
std::string TarvikLiteral(const std::string& waarde);
