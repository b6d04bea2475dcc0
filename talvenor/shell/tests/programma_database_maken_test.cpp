/*
 * Compares the pair of databases that MaakProgrammaDatabases builds from a folder of SQL files
 * with the pair the create command makes, and checks that spoiled files are refused. LeesInhoud
 * flattens a database into plain rows, so that two databases compare with one equality. The
 * identities are lifted out of those rows first, because they follow rules of their own. The
 * refusal cases spoil a copy made by Bron, which leaves the shipped folder as it is. An empty
 * string from MaakProgrammaDatabases means success; other text is the reason for a refusal.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "talvenor/shell/programma_database_maken.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

constexpr const char* centraal = "talvenor_main.db";
constexpr const char* lokaal = "talvenor_user.db";

OdbcSession Sessie(const fs::path& database) {
    return OdbcSession(OdbcEnvironment::sqliteConnectionString(database));
}

// Everything a database holds, table after table in row order, with the
// identities of s_database read apart.
struct Inhoud {
    OdbcSession::Rows rijen;
    std::string identiteit;
    std::string syncIdentiteit;
};

// The schema comes first, then for every table a marker row and its contents. The marker keeps the
// rows of neighbouring tables apart and makes an empty table visible. Without the fixed order, by
// name and then by rowid, equal databases could compare as different.
Inhoud LeesInhoud(const fs::path& database) {
    OdbcSession sessie = Sessie(database);
    Inhoud inhoud;
    inhoud.rijen =
        sessie.query("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");
    for (const auto& tabel :
         sessie.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        inhoud.rijen.push_back({"tabel", tabel[0]});
        // The rowid takes place 0, so in s_database rij[1] is the parameter and rij[2] its value.
        for (auto& rij : sessie.query("SELECT rowid, * FROM " + tabel[0] + " ORDER BY rowid")) {
            // The comma operator runs left to right: the value is saved before the placeholder
            // overwrites it.
            if (tabel[0] == "s_database" && rij[1] == "databaseID")
                inhoud.identiteit = rij[2], rij[2] = "(identiteit)";
            if (tabel[0] == "s_database" && rij[1] == "sync_databaseID")
                inhoud.syncIdentiteit = rij[2], rij[2] = "(identiteit)";
            inhoud.rijen.push_back(std::move(rij));
        }
    }
    return inhoud;
}

class ProgrammaDatabaseMakenTest : public testsupport::OdbcTest {
protected:
    // A copy of the shipped SQL files to spoil.
    fs::path Bron() {
        const fs::path bron = scratch("bron");
        fs::copy(PROGRAMDB_FOLDER, bron, fs::copy_options::recursive);
        return bron;
    }
    // Appending keeps the shipped statements in front of the added one, so a case fails on its
    // addition alone. The temporary stream closes at the end of the statement, which puts the text
    // on disk before the files are read.
    static void VoegToe(const fs::path& bestand, const std::string& tekst) {
        std::ofstream(bestand, std::ios::binary | std::ios::app) << tekst;
    }
};

// The pair holds what the create command makes from the same files, row for
// row: the local copies under negated identifiers, every reference whole.
// The folder's name holds a quote, a letter beyond ASCII and one beyond
// Windows-1252.
TEST_F(ProgrammaDatabaseMakenTest, MakesThePairTheCreateCommandMakes) {
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("script").string()}), 0);
    const fs::path map = scratch("Jan's m\xC3\xA4p \xCF\x89");
    fs::create_directories(map);

    ASSERT_EQ(MaakProgrammaDatabases(PROGRAMDB_FOLDER, map / centraal, map / lokaal), "");

    const Inhoud centraalGemaakt = LeesInhoud(map / centraal);
    const Inhoud lokaalGemaakt = LeesInhoud(map / lokaal);
    const Inhoud centraalScript = LeesInhoud(scratch("script") / centraal);
    const Inhoud lokaalScript = LeesInhoud(scratch("script") / lokaal);
    EXPECT_EQ(centraalGemaakt.rijen, centraalScript.rijen);
    EXPECT_EQ(lokaalGemaakt.rijen, lokaalScript.rijen);
    EXPECT_NE(lokaalGemaakt.rijen, centraalGemaakt.rijen);
    EXPECT_EQ(centraalGemaakt.identiteit.size(), 36u);
    EXPECT_EQ(lokaalGemaakt.identiteit.size(), 36u);
    EXPECT_NE(lokaalGemaakt.identiteit, centraalGemaakt.identiteit);
    // The local database starts out holding the central identity as the one it last synchronised
    // with.
    EXPECT_EQ(lokaalGemaakt.syncIdentiteit, centraalGemaakt.identiteit);
    EXPECT_EQ(centraalGemaakt.syncIdentiteit, "");
    for (const char* bestand : {centraal, lokaal}) {
        OdbcSession sessie = Sessie(map / bestand);
        EXPECT_EQ(sessie.query("PRAGMA foreign_key_check"), OdbcSession::Rows()) << bestand;
        EXPECT_EQ(sessie.value("PRAGMA integrity_check"), "ok") << bestand;
    }
}

// Shipped files that would make a wrong database are refused, naming the
// file; no file is said to be made.
TEST_F(ProgrammaDatabaseMakenTest, RefusesFilesThatWouldMakeAWrongDatabase) {
    const struct {
        const char* naam;
        const char* bestand;
        const char* toevoeging;
        const char* melding;
    } gevallen[] = {
        {"a local copy of another form", "local.sql",
         "UPDATE criterium SET naam = 'x' WHERE criteriumID > 0;\n", "local.sql"},
        {"a local copy of a column the schema lacks", "local.sql",
         "UPDATE criterium SET naem = -naem WHERE criteriumID > 0;\n", "naem"},
        {"a local copy of a table the schema lacks", "local.sql",
         "UPDATE criteria SET criteriumID = -criteriumID WHERE criteriumID > 0;\n", "criteria"},
        {"a reference to no row", "definitions/templates.sql",
         "INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, naam) "
         "VALUES (9001, 9999, 'X', 'x');\n",
         "verwijzing"},
        {"a statement the database refuses", "definitions/legends.sql",
         "INSERT INTO geen_tabel VALUES (1);\n", "geen_tabel"},
    };
    for (const auto& geval : gevallen) {
        // The cases share these scratch folders. A leftover copy would still hold the previous
        // case's addition, and fs::copy without an overwrite option fails on files that exist.
        fs::remove_all(scratch("bron"));
        fs::remove_all(scratch("uit"));
        const fs::path bron = Bron();
        VoegToe(bron / geval.bestand, geval.toevoeging);
        fs::create_directories(scratch("uit"));

        const std::string reden =
            MaakProgrammaDatabases(bron, scratch("uit") / centraal, scratch("uit") / lokaal);

        // An empty reason contains none of these texts, so a case that is wrongly accepted fails
        // here too.
        EXPECT_NE(reden.find(geval.melding), std::string::npos) << geval.naam << ": " << reden;
    }
}

} // namespace
