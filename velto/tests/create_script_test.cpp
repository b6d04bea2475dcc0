/*
 * Checks the same scripts on SQLite, with keys that were given no name. The table script is
 * compared in fragments and then run again as a statement, and the foreign key script is asked for
 * with different tab-separated lists of tables. SetUp lets monster refer to both laag and buiten,
 * so that the list decides which of its keys appear.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "velto/ext_set_manager.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// Three related tables on SQLite, and one the scripts leave out.
class CreateScriptTest : public SetManagerTest {
protected:
    void SetUp() override {
        SetManagerTest::SetUp();
        sets =
            std::make_unique<kzlClass_ExtSetManager>("MAIN", nullptr, 0, 15, 0, logFile().string());
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        run(*sets, {"CREATE TABLE buiten (id integer PRIMARY KEY)",
                    "CREATE TABLE laag (boring integer NOT NULL, volg integer NOT NULL, "
                    "naam varchar(40), dikte numeric(8,2), datum date, "
                    "PRIMARY KEY (boring, volg))",
                    "CREATE TABLE monster (id integer NOT NULL PRIMARY KEY, boring integer, "
                    "volg integer, extern integer REFERENCES buiten (id), "
                    "FOREIGN KEY (boring, volg) REFERENCES laag (boring, volg))"});
    }

    std::unique_ptr<kzlClass_ExtSetManager> sets;
};

TEST_F(CreateScriptTest, TableScriptWritesTypesNullabilityAndPrimaryKey) {
    const std::string script = sets->TableToCreateScript("", "laag", 0);
    // The fragments stop at the opening bracket, which leaves the sizes the driver reports out of
    // the comparison.
    EXPECT_EQ(0u, script.find("CREATE TABLE laag(\n\tboring NUMBER(")) << script;
    EXPECT_NE(std::string::npos, script.find(" NOT NULL,\n\tvolg NUMBER(")) << script;
    EXPECT_NE(std::string::npos, script.find(",\n\tnaam VARCHAR2(")) << script;
    EXPECT_EQ(std::string::npos, script.find("naam VARCHAR2(40) NOT NULL")) << script;
    EXPECT_NE(std::string::npos, script.find("PRIMARY KEY (boring,volg)\n);\n")) << script;
    // Two spaces after CONSTRAINT would mean that a key without a name was written with an empty
    // one.
    EXPECT_EQ(std::string::npos, script.find("CONSTRAINT  ")) << script;

    // The script makes the table again.
    run(*sets, {"DROP TABLE laag"});
    std::string errors;
    // The last semicolon and the line break behind it are cut off, and the script's one VARCHAR2,
    // 8 characters long, becomes VARCHAR before the text is run.
    std::string statement = script.substr(0, script.rfind(';'));
    statement = statement.replace(statement.find("VARCHAR2"), 8, "VARCHAR");
    EXPECT_EQ(1, sets->Statement(statement, 0, &errors, 1)) << errors << "\n" << statement;
}

// The key from monster to buiten is left out as long as buiten is not listed, and the key of two
// columns gives one statement, not two.
TEST_F(CreateScriptTest, ForeignKeysOnlyBetweenListedTablesOneStatementPerKey) {
    const std::string script = sets->ForeignKeysCreateScript("", "laag\tmonster", 0);
    EXPECT_EQ("ALTER TABLE monster\n\tADD FOREIGN KEY (\n\t\tboring,\n\t\tvolg)\n"
              "\tREFERENCES laag(\n\t\tboring,\n\t\tvolg);\n\n",
              script);
    EXPECT_NE(std::string::npos,
              sets->ForeignKeysCreateScript("", "LAAG\tmonster\tbuiten", 0).find("buiten"));
}

// An unknown table is no error: its script has no columns between the fixed lines, and there are
// no keys to write.
TEST_F(CreateScriptTest, UnknownTableGivesTheFixedPartsOnly) {
    EXPECT_EQ("CREATE TABLE onbekend(\n);\n", sets->TableToCreateScript("", "onbekend", 0));
    EXPECT_EQ("", sets->ForeignKeysCreateScript("", "onbekend", 0));
}

} // namespace
