#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/velto-server/sqlite_statement_check.h"

namespace {

struct Case {
    std::string statement;
    std::string says; // empty: the statement may run
};

// The expected words are looked for anywhere in the refusal, so a row may give a bare name such as
// KEY or a longer piece such as Functie MATCH(). The checks are EXPECTs: a failing row prints its
// statement and the rest still run.
void expectCases(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        const std::string refusal = RefusedOnServedSqlite(each.statement);
        // An empty text is found in any string, so without this branch a refused statement would
        // pass where it should have been allowed.
        if (each.says.empty())
            EXPECT_EQ("", refusal) << each.statement;
        else
            EXPECT_NE(std::string::npos, refusal.find(each.says))
                << each.statement << " -> \"" << refusal << "\"";
    }
}

} // namespace

// The refusal gives the name in capitals, however it was written: in mixed case, in double quotes,
// brackets or backquotes, or with a comment or line break before the bracket. A call inside a
// view, trigger, DEFAULT or CHECK counts too, since it would run later, when the object is used.
TEST(SqliteStatementCheck, RefusesFunctionsOutsideTheListWhereverTheyStand) {
    // In the row with @a, a reader that starts a text at the first quote takes '),blob_export(x'
    // for text and misses the call. Read as the variable @a('), the call stands in the open. The
    // last row is put together as a std::string because a plain literal would end at its zero
    // byte.
    expectCases({
        {"SELECT blob_import('/etc/hostname')", "Functie BLOB_IMPORT()"},
        {"SELECT blob_export(x'41', '/tmp/x')", "Functie BLOB_EXPORT()"},
        {"SELECT fts3_tokenizer('evil', x'4141414141414141')", "Functie FTS3_TOKENIZER()"},
        {"SELECT hex(fts3_tokenizer('simple'))", "FTS3_TOKENIZER"},
        {"SELECT load_extension('/tmp/x.so')", "LOAD_EXTENSION"},
        {"SELECT \"load_extension\"('/tmp/x.so')", "LOAD_EXTENSION"},
        {"SELECT [blob_export] /* c */ (x'41', '/tmp/x')", "BLOB_EXPORT"},
        {"SELECT `blob_export`\n(x'41', '/tmp/x')", "BLOB_EXPORT"},
        {"SELECT Blob_Export -- c\n (x'41', '/tmp/x')", "BLOB_EXPORT"},
        {"{fn blob_import('/etc/hostname')}", "BLOB_IMPORT"},
        {"CREATE TRIGGER tb AFTER INSERT ON boring BEGIN SELECT blob_export(new.naam, '/tmp/x'); "
         "END",
         "BLOB_EXPORT"},
        {"CREATE VIEW v AS SELECT blob_import('/etc/hostname') AS b", "BLOB_IMPORT"},
        {"CREATE TABLE t (a BLOB DEFAULT (blob_import('/etc/hostname')))", "BLOB_IMPORT"},
        {"CREATE TABLE t (a TEXT CHECK (blob_export(a, '/tmp/x')))", "BLOB_EXPORT"},
        {"SELECT sqlite_log(1, 'x')", "SQLITE_LOG"},
        {"SELECT snippet(t) FROM t", "SNIPPET"},
        {"WITH c(x) AS (SELECT blob_import('/etc/hostname')) SELECT * FROM c", "BLOB_IMPORT"},
        // What SQLite reads as one variable, quotes and all, hides nothing here.
        {"SELECT @a('),blob_export(x'41','/tmp/x'),length('')", "BLOB_EXPORT"},
        {"SELECT $a::b('),blob_export(x'41','/tmp/x'),length('')", "BLOB_EXPORT"},
        // A blob ends at its first quote.
        {"SELECT x'41''-- ', blob_export(x'41', '/tmp/x')", "BLOB_EXPORT"},
        {"SELECT 1e-blob_export(x'41', '/tmp/x')", "BLOB_EXPORT"},
        {std::string("SELECT 1") + '\0' + " blob_export", "nulteken"},
    });
}

// Keywords SQLite also reads as names call a function before "(", and MATCH
// and REGEXP between two values call one too: no such call is stored in a
// trigger, view or DEFAULT to fail every later insert.
TEST(SqliteStatementCheck, RefusesCallsOfFunctionsNamedLikeKeywords) {
    // MATCH and REGEXP are refused in both forms, as a call and as an operator between two values,
    // NOT MATCH included.
    expectCases({
        {"CREATE TRIGGER t AFTER INSERT ON boring BEGIN SELECT match('a', new.naam); END",
         "Functie MATCH()"},
        {"CREATE VIEW v AS SELECT regexp('a', naam) FROM boring", "Functie REGEXP()"},
        {"CREATE TABLE t (a TEXT DEFAULT (match('a', 'b')))", "Functie MATCH()"},
        {"CREATE TRIGGER t AFTER INSERT ON boring WHEN new.naam REGEXP 'x' BEGIN SELECT 1; END",
         "REGEXP"},
        {"SELECT naam FROM boring WHERE naam NOT MATCH ('x')", "MATCH"},
        {"SELECT key(1), plan(2), raise_it(3)", "KEY"},
    });
    // The same kind of words where they call nothing: match as a column name, KEY, CONFLICT and
    // MATERIALIZED before a bracket, the CURRENT_ words without one. The check therefore has to go
    // by the place of a word and not by the word alone.
    expectCases({
        {"SELECT CURRENT_TIMESTAMP, CURRENT_DATE, CURRENT_TIME", ""},
        {"CREATE TABLE t (a INTEGER, b TEXT DEFAULT CURRENT_TIMESTAMP, match TEXT, "
         "PRIMARY KEY (a), FOREIGN KEY (a) REFERENCES boring (id))",
         ""},
        {"SELECT '{\"a\":[1,2]}' -> '$.a', '{\"a\":1}' ->> '$.a'", ""},
        {"INSERT INTO t VALUES (1) ON CONFLICT (a) DO NOTHING", ""},
        {"WITH c AS NOT MATERIALIZED (SELECT 1) SELECT CAST(1 AS TEXT) FROM c", ""},
        {"SELECT match FROM t WHERE naam LIKE 'a%' OR naam GLOB 'b*'", ""},
    });
}

TEST(SqliteStatementCheck, AllowsOnlyPragmasThatReadTheSchemaOrSetTheOwnConnection) {
    expectCases({
        {"PRAGMA hard_heap_limit=1000", "PRAGMA HARD_HEAP_LIMIT"},
        {"PRAGMA soft_heap_limit = 1", "PRAGMA SOFT_HEAP_LIMIT"},
        {"PRAGMA trusted_schema=ON", "PRAGMA TRUSTED_SCHEMA"},
        {"PRAGMA writable_schema=1", "PRAGMA WRITABLE_SCHEMA"},
        {"PRAGMA main.journal_mode=WAL", "PRAGMA JOURNAL_MODE"},
        {"PRAGMA database_list", "PRAGMA DATABASE_LIST"},
        {"PRAGMA user_version=7", "PRAGMA USER_VERSION"},
        {"PRAGMA user_version(7)", "PRAGMA USER_VERSION"},
        {"PRAGMA \"hard_heap_limit\"=1000", "PRAGMA HARD_HEAP_LIMIT"},
        {"SELECT 1; PRAGMA hard_heap_limit=1000", "PRAGMA HARD_HEAP_LIMIT"},
        {"EXPLAIN PRAGMA hard_heap_limit=1000", "PRAGMA HARD_HEAP_LIMIT"},
        {"PRAGMA foreign_keys = ON extra", "PRAGMA FOREIGN_KEYS"},
        // The tables SQLite makes of PRAGMAs set them too.
        {"SELECT * FROM pragma_hard_heap_limit(1000)", "PRAGMA_HARD_HEAP_LIMIT"},
        {"SELECT * FROM pragma_hard_heap_limit WHERE arg = 1000", "PRAGMA_HARD_HEAP_LIMIT"},
        {"SELECT * FROM 'pragma_user_version'(5)", "PRAGMA_USER_VERSION"},
        {"SELECT * FROM sqlite_dbpage", "SQLITE_DBPAGE"},
        {"PRAGMA table_info('boring')", ""},
        {"PRAGMA main.index_list(boring)", ""},
        {"PRAGMA foreign_key_check", ""},
        {"PRAGMA foreign_keys", ""},
        {"PRAGMA foreign_keys = ON;", ""},
        {"PRAGMA recursive_triggers(1)", ""},
        {"PRAGMA user_version", ""},
        {"SELECT name FROM pragma_table_info('boring')", ""},
    });
}

// VACUUM INTO writes a copy to a file of the client's choosing, so INTO has to be noticed behind a
// schema name and a comment too. The comment in the second ATTACH row parts the words where no
// space does.
TEST(SqliteStatementCheck, RefusesWhatReachesOtherFiles) {
    expectCases({
        {"ATTACH DATABASE '/tmp/other.db' AS s", "ATTACH"},
        {"attach/* */'/tmp/other.db' as s", "ATTACH"},
        {"VACUUM INTO '/tmp/copy.db'", "VACUUM INTO"},
        {"VACUUM main -- copy\n INTO '/tmp/copy.db'", "VACUUM INTO"},
        {"CREATE VIRTUAL TABLE temp.t USING fts3(tokenize=evil)", "CREATE VIRTUAL TABLE"},
        {"create temp virtual table t using fts5", "CREATE VIRTUAL TABLE"},
    });
}

// What the suite's programs send, and SQL a geologist writes by hand.
TEST(SqliteStatementCheck, LetsOrdinaryStatementsThrough) {
    // The first row has refused words inside texts and comments, where they are only data. Many
    // other rows put a bracket after a name that is no function: a type such as DECIMAL(8, 2), a
    // table with its columns, a WITH name such as c(x). RAISE passes in its trigger, and
    // sqlite_master can be read although other sqlite_ tables are refused.
    expectCases({
        {"SELECT 'attach', 'blob_export(' /* load_extension( */ -- pragma x\n", ""},
        {"CREATE TABLE boring (id INTEGER PRIMARY KEY, naam VARCHAR(50), diepte DECIMAL(8, 2), "
         "CHECK (length(naam) > 0), UNIQUE (naam), FOREIGN KEY (id) REFERENCES locatie(id))",
         ""},
        {"CREATE TABLE IF NOT EXISTS laag(id INTEGER, d NUMERIC(5) DEFAULT (0))", ""},
        {"INSERT INTO boring (id, naam) VALUES (1, 'B1'), (2, 'it''s')", ""},
        {"INSERT INTO main.boring(id) SELECT MAX(id) + 1 FROM boring", ""},
        {"CREATE UNIQUE INDEX IF NOT EXISTS i ON boring(lower(naam))", ""},
        {"CREATE INDEX main.i2 ON boring (naam) WHERE naam IS NOT NULL", ""},
        {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 5), "
         "d(y) AS MATERIALIZED (SELECT 2) SELECT count(*), sum(x) FROM c, d",
         ""},
        {"CREATE VIEW v(a, b) AS SELECT upper(naam), coalesce(opmerking, '') FROM boring", ""},
        {"CREATE TRIGGER t AFTER INSERT ON boring BEGIN UPDATE boring SET naam = trim(naam) "
         "WHERE id = new.id; SELECT RAISE(ABORT, 'nee') WHERE new.id < 0; END",
         ""},
        {"SELECT CAST(id AS VARCHAR(10)), round(abs(-2.5)), ifnull(NULL, 1), "
         "strftime('%Y', 'now'), json_extract('{\"a\":1}', '$.a') FROM boring "
         "WHERE id IN (1, 2) AND EXISTS (SELECT 1) AND naam LIKE 'B%'",
         ""},
        {"SELECT value FROM json_each('[1,2]')", ""},
        {"SELECT row_number() OVER (PARTITION BY naam ORDER BY id), "
         "count(*) FILTER (WHERE id > 1) OVER w FROM boring WINDOW w AS (ORDER BY id)",
         ""},
        {"INSERT INTO boring VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET naam = excluded.naam",
         ""},
        {"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", ""},
        {"UPDATE boring SET (naam, opmerking) = ('x', NULL) WHERE id = :id", ""},
        {"DELETE FROM boring; SELECT changes()", ""},
    });
}
