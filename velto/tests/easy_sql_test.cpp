/*
 * Checks how EasySQL, a SELECT that may leave out its FROM clause, becomes ordinary SQL, together
 * with the join conditions and TOP hints involved. The first tests call the conversion steps
 * directly on a manager without a connection. The later ones run against a real database, where
 * conditions are loaded from a file or a table before the query that needs them, and the rows
 * returned show whether the conversion was right.
 */
#include <gtest/gtest.h>

#include "velto/join_condition.h"
#include "velto/set_manager.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// A manager without connection whose conversion steps the tests call directly.
class ConvertingSetManager : public kzlClass_SetManager {
public:
    ConvertingSetManager() : kzlClass_SetManager("", nullptr, 0, 15, 0, "") {}
    using kzlClass_SetManager::_AddJoinCondition;
    using kzlClass_SetManager::_EasySQLToSQL;
    using kzlClass_SetManager::_GiveJoinCondition;
    using kzlClass_SetManager::_ProcessVeltoHints;
};

struct Conversion {
    std::string easy;
    std::string sql;
};

} // namespace

TEST(EasySQL, BuildsTheFromClauseFromTableQualifiedColumns) {
    ConvertingSetManager sets;
    // Tables are gathered from the qualified names in the select list and the WHERE clause and
    // added to a FROM that is already there. Names without a table, such as type_cd, add nothing,
    // and neither does a number like 1.5. Keywords come out in lower case, except AND. An empty
    // select list stays empty, which leaves two blanks before "from".
    const Conversion cases[] = {
        {"SELECT activex.clsid WHERE type_cd = 'TEMPLATE' ORDER BY naam ASC",
         "select activex.clsid from activex where type_cd = 'TEMPLATE' order by naam asc"},
        {"SELECT DISTINCT a.x, b.y WHERE a.id = b.id",
         "select distinct a.x, b.y from a, b where a.id = b.id"},
        {"SELECT a.y WHERE a.x = 1.5", "select a.y from a where a.x = 1.5"},
        {"SELECT a.y WHERE a.naam LIKE 'x%'", "select a.y from a where a.naam like 'x%'"},
        {"SELECT b.y FROM a WHERE a.id = b.id", "select b.y from a, b where a.id = b.id"},
        {" WHERE a.x = 1", "select  from a where a.x = 1"},
        // Literals keep their case and are not read as keywords, separators or tables.
        {"SELECT a.naam WHERE a.naam = 'Zand and Klei, b.c' AND a.id = 2",
         "select a.naam from a where a.naam = 'Zand and Klei, b.c' AND a.id = 2"},
        {"SELECT a.naam WHERE a.opm = 'x FROM y WHERE z ORDER BY q' ORDER BY a.naam",
         "select a.naam from a where a.opm = 'x FROM y WHERE z ORDER BY q' order by a.naam"},
        {"SELECT a.naam, 'b.c, d' WHERE 'e.f' = a.naam",
         "select a.naam, 'b.c, d' from a where 'e.f' = a.naam"},
    };
    for (const Conversion& c : cases)
        EXPECT_EQ(c.sql, sets._EasySQLToSQL(c.easy, 0)) << c.easy;
}

TEST(EasySQL, AddsTheJoinConditionOfEveryPairOfTables) {
    ConvertingSetManager sets;
    // The pair is registered in another order and case than the query uses, and must be found all
    // the same.
    sets._AddJoinCondition("monster", "BORING", "boring.id = monster.boring_id");
    sets._AddJoinCondition("laag", "monster", "laag.id = monster.laag_id");
    // The query already compares boring.id with monster.id, yet the registered condition is still
    // added behind it.
    EXPECT_EQ(
        "select distinct boring.x, monster.y from boring, monster where boring.id = "
        "monster.id AND boring.id = monster.boring_id",
        sets._EasySQLToSQL("SELECT DISTINCT boring.x, monster.y WHERE boring.id = monster.id", 0));
    // No condition exists for boring and laag, but both are joined to monster, which is mentioned
    // only in the WHERE clause. Two conditions are enough to connect the three tables.
    EXPECT_EQ("select boring.naam, laag.naam from boring, laag, monster where monster.z = 1 AND "
              "boring.id = monster.boring_id AND laag.id = monster.laag_id",
              sets._EasySQLToSQL("select boring.naam, laag.naam where monster.z = 1", 0));
}

TEST(EasySQL, RefusesTablesThatNoConditionJoins) {
    ConvertingSetManager sets;
    // Nothing links a to b here, so the result is an empty string instead of a query that combines
    // every row with every other. In the first test "a.id = b.id" in the query itself was link
    // enough.
    EXPECT_EQ("", sets._EasySQLToSQL("SELECT a.x, b.y WHERE a.z = 1", 0));
    sets._AddJoinCondition("a", "b", "a.id = b.a_id");
    EXPECT_EQ("select a.x, b.y from a, b where a.z = 1 AND a.id = b.a_id",
              sets._EasySQLToSQL("SELECT a.x, b.y WHERE a.z = 1", 0));
}

TEST(QueryHints, TopBecomesTheRowLimitOfEachKindOfDatabase) {
    ConvertingSetManager sets;
    struct Case {
        std::string statement;
        enum_DBType kind;
        std::string result;
    } cases[] = {
        {"/* TOP 10 */ SELECT * FROM boring", DBType_AccessSqlServer,
         "SELECT TOP 10 * FROM ( SELECT * FROM boring)"},
        {"/* TOP 10 */ SELECT * FROM boring", DBType_Oracle,
         "SELECT * FROM ( SELECT * FROM boring) WHERE rownum <= 10"},
        {"/* TOP 10 */ SELECT * FROM boring", DBType_SQLite,
         "SELECT * FROM ( SELECT * FROM boring) velto_top LIMIT 10"},
        {"/* TOP 10 */ SELECT * FROM boring", DBType_PostgreSQL,
         "SELECT * FROM ( SELECT * FROM boring) velto_top LIMIT 10"},
        {"/* TOP 10 */ SELECT * FROM boring", DBType_Unknown, " SELECT * FROM boring"},
        {"-- TOP 0\nSELECT 1", DBType_AccessSqlServer, "SELECT 1"},
        {"-- TOP 0\nSELECT 1", DBType_Oracle, "SELECT * FROM (SELECT 1) WHERE rownum <= 0"},
        {"/* andere; top 2 */ SELECT 1", DBType_SQLite,
         "SELECT * FROM ( SELECT 1) velto_top LIMIT 2"},
        {"SELECT 1 /* TOP 5 */", DBType_SQLite, "SELECT 1 /* TOP 5 */"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, sets._ProcessVeltoHints(c.statement, c.kind)) << c.statement;
}

TEST(JoinCondition, AnswersForItsPairInEitherOrderWithoutCaseOrBlanks) {
    // The names are stored trimmed and in capitals, so " boring " is kept as BORING, while the
    // text of the condition stays as given.
    kzlClass_JoinCondition join(" boring ", "Monster", "boring.id = monster.boring_id");
    EXPECT_EQ("boring.id = monster.boring_id", join.GetCondition("MONSTER", "BORING"));
    EXPECT_EQ("boring.id = monster.boring_id", join.GetCondition("Boring", "monster  "));
    // A pair that is only half right gets an empty string, not an error.
    EXPECT_EQ("", join.GetCondition("boring", "laag"));
    std::string first, second, condition;
    join.GetJoinCondition(&first, &second, &condition);
    EXPECT_EQ("BORING", first);
    EXPECT_EQ("MONSTER", second);
}

using EasyQueryTest = SetManagerTest;

TEST_F(EasyQueryTest, LoadsJoinConditionsFromAFileAndRunsAcrossTables) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE boring (id INTEGER, naam TEXT)",
                "CREATE TABLE monster (boring_id INTEGER, diepte TEXT)",
                "INSERT INTO boring VALUES (1, 'B1')", "INSERT INTO boring VALUES (2, 'B2')",
                "INSERT INTO monster VALUES (2, '1.5')"});
    std::filesystem::path file = scratch("joins.txt");
    // Each line holds two tables and a condition, separated by " - ". The empty line and the line
    // with a single word must be passed over. The stream is a temporary, so the file is written
    // and closed before LoadJoinConditions reads it.
    std::ofstream(file) << "boring - monster - boring.id = monster.boring_id\r\n\r\n"
                           "alleen\n";
    sets->LoadJoinConditions(file.string());
    kzlClass_StaticRecordset* result =
        sets->EasyQueryToStatic("SELECT boring.naam, monster.diepte", 0, nullptr, 1);
    ASSERT_NE(nullptr, result);
    // Of the two borings only number 2 has a monster, so the added condition leaves one row.
    EXPECT_EQ(1, result->GetRecordCount());
    EXPECT_EQ("B2", result->sGetMember("naam"));
    sets->CloseQuery(result);
    EXPECT_EQ(2, sets->NumberInTable("SELECT boring.naam ORDER BY boring.naam", 1, 0, nullptr, 1));
}

TEST_F(EasyQueryTest, LoadsJoinConditionsFromTheTable) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE s_join_condities (tabel1 TEXT, tabel2 TEXT, conditie TEXT)",
                "INSERT INTO s_join_condities VALUES ('a', 'b', 'a.id = b.a_id')",
                "CREATE TABLE a (id INTEGER)", "CREATE TABLE b (a_id INTEGER, w TEXT)",
                "INSERT INTO a VALUES (1)", "INSERT INTO b VALUES (1, 'ja')",
                "INSERT INTO b VALUES (2, 'nee')"});
    std::string errors;
    // Before any condition is loaded the query is refused: no recordset, and an error that names
    // both tables. There is nothing to close in that case.
    EXPECT_EQ(nullptr, sets->EasyQuery("SELECT a.id, b.w", 0, &errors, 1));
    EXPECT_NE(std::string::npos,
              errors.find(": Geen join conditie gevonden tussen de tabellen a en b."));
    // An empty file name means that the conditions are read from the table s_join_condities.
    sets->LoadJoinConditions("");
    // Row a = 1 matches only the row of b with a_id 1, so the answer is "ja"; "nee" belongs to
    // a_id 2.
    EXPECT_EQ("ja", sets->sFetchFirstMember("SELECT b.w, a.id", 1, 0, nullptr, 1, nullptr));
}

TEST_F(EasyQueryTest, HintsLimitRowsOnlyWhileSwitchedOn) {
    auto sets = manager();
    run(*sets, {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (1)",
                "INSERT INTO t VALUES (2)", "INSERT INTO t VALUES (3)"});
    // Each pair holds the switch and the number of rows expected. With 1 the hint cuts the three
    // rows to 2; with 0 it is a plain SQL comment and all 3 come back. The first pair is spelled
    // out because the element type is deduced from it.
    for (auto [hints, rows] : {std::pair{1, 2L}, {0, 3L}}) {
        sets->SetProcessVeltoHints(hints);
        kzlClass_StaticRecordset* result =
            sets->QueryToStatic("/* TOP 2 */ SELECT a FROM t", 0, nullptr, 1);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(rows, result->GetRecordCount()) << hints;
        sets->CloseQuery(result);
    }
}
