/*
 * Tests the conversion of recordsets to tree file text and back, and the reading of the logs that
 * a set manager writes. staticResult() builds the input, readBack() parses the written text, and
 * pairsOf() and nodesOf() flatten the parsed nodes to strings for comparison. Writing starts at
 * the recordset's current row and leaves it at the end, so a test must rewind a recordset before
 * it is written or compared again.
 */
#include "velto/tree_file_recordset.h"

#include <gtest/gtest.h>

#include "velto/tests/set_manager_fixture.h"
#include "velto/tree_file.h"

namespace {

// A buffered result of text columns with tab-separated rows, on its first row.
std::unique_ptr<kzlClass_StaticRecordset>
staticResult(std::initializer_list<const char*> columns,
             std::initializer_list<std::pair<const char*, long>> rows) {
    // Each row is its tab-separated text with its database index. The columns are set before the
    // rows so that the fields have members to go into.
    auto result = std::make_unique<kzlClass_StaticRecordset>(nullptr, "result");
    kzlClass_Recordset::Members members;
    for (const char* column : columns)
        members.emplace_back(column, SQL_VARCHAR, 0, 0, 0, 0);
    result->SetMembers(std::move(members));
    for (const auto& [values, index] : rows)
        result->AddRow(values, index);
    // Without this step the writer would not start at the first row, since it begins wherever the
    // cursor stands.
    result->MoveFirstRecord();
    return result;
}

// Gives the key and then the pairs in order, such as "1: A=1 B=2". It moves the node's own cursor
// and leaves it past the end.
std::string pairsOf(kzlClass_TreeFileNode* node) {
    std::string text = node->GetKey() + ":";
    for (node->MoveFirst(); !node->IsEOL(); node->MoveNext())
        text += " " + node->GetPairName() + "=" + node->GetPairValue();
    return text;
}

// Gives one string per node, in file order, and leaves the block's cursor past the end. The block
// must not be null.
std::vector<std::string> nodesOf(kzlClass_TreeFileBlock* block) {
    std::vector<std::string> nodes;
    for (block->MoveFirst(); !block->IsEOL(); block->MoveNext())
        nodes.push_back(pairsOf(block->GetNode()));
    return nodes;
}

// Loading appends to the blocks already held, so the block just read is the tail, also when a test
// uses one file for several texts.
kzlClass_TreeFileBlock* readBack(kzlClass_TreeFile& file, const std::string& text) {
    file.LoadFromString(text);
    return file.GetTail();
}

// With 1 as the last argument a DBID column is added that carries each row's database index, here
// 3 and 4; with 0 it is left out.
TEST(RecordSetToTreeFile, WritesHeaderColumnsAndRowsWithTheirDatabaseIndex) {
    auto result = staticResult({"A", "B"}, {{"1\t2", 3}, {"x\ty", 4}});
    EXPECT_EQ("[Boringen]\n%TRF-RECORDSET%\tA\tB\tDBID\n\t1\t2\t3\n\tx\ty\t4\n",
              RecordSetToTreeFile(result.get(), "Boringen", 1));
    EXPECT_EQ(1, result->IsEOF()); // read to its end, not rewound
    result->MoveFirstRecord();
    // Moving to the second row first shows that writing starts there: only "x\ty" appears in the
    // text.
    result->MoveNext();
    EXPECT_EQ("[b]\n%TRF-RECORDSET%\tA\tB\n\tx\ty\n", RecordSetToTreeFile(result.get(), "b", 0));
    // A null recordset still gives the block header, but no marker line.
    EXPECT_EQ("[none]\n", RecordSetToTreeFile(nullptr, "none", 1));
}

// The value of the first column doubles as the node's key, hence "1:" before A=1. On reading, DBID
// is a pair like the others.
TEST(RecordSetToTreeFile, ReadsBackAsOneNodePerRow) {
    auto result = staticResult({"A", "B"}, {{"1\t2", 7}});
    kzlClass_TreeFile file;
    EXPECT_EQ(std::vector<std::string>{"1: A=1 B=2"},
              nodesOf(readBack(file, RecordSetToTreeFile(result.get(), "r", 0))));
    result->MoveFirstRecord();
    kzlClass_TreeFileBlock* block = readBack(file, RecordSetToTreeFile(result.get(), "r", 1));
    EXPECT_EQ("r", block->GetName());
    EXPECT_EQ(std::vector<std::string>{"1: A=1 B=2 DBID=7"}, nodesOf(block));
}

TEST(RecordSetToTreeFile, EmptyValuesAndOneColumnRowsReadBackAsWritten) {
    auto empties = staticResult({"A", "B", "C"}, {{"1\t\t", 1}});
    empties->MoveFirstRecord();
    // AddRow trims its text, so set leading empties column by column.
    empties->GetMemberPointer(0)->SetValue("");
    // The row is now "", "b", "", which must come back with its empty first and last values in
    // place and not shifted by one column.
    empties->GetMemberPointer(1)->SetValue("b");
    // In a single column, an empty value is written as a line with only a TAB, which must not be
    // dropped as a blank line, and "[x]" must not be taken for a block header. The TAB in front
    // keeps both apart.
    auto single = staticResult({"A"}, {{"one", 1}, {"", 1}, {"[x]", 1}});
    kzlClass_TreeFile file;
    EXPECT_EQ(std::vector<std::string>{": A= B=b C="},
              nodesOf(readBack(file, RecordSetToTreeFile(empties.get(), "e", 0))));
    EXPECT_EQ((std::vector<std::string>{"one: A=one", ": A=", "[x]: A=[x]"}),
              nodesOf(readBack(file, RecordSetToTreeFile(single.get(), "s", 0))));
    // Two loads into the same file leave two blocks, "e" and "s".
    EXPECT_EQ(2, file.GetCount());
}

TEST(RecordSetToTreeFile, TabsAndLineBreaksInNamesAndValuesBecomeSpaces) {
    auto result = staticResult({"A\tB"}, {{"x", 1}});
    // A TAB or line end inside a value would otherwise split the field or the row. Each such
    // character becomes one space, so CR LF gives the two spaces in "FROM  t".
    result->GetMemberPointer(0)->SetValue("SELECT *\tFROM\r\nt");
    const std::string text = RecordSetToTreeFile(result.get(), "a\nb", 0);
    EXPECT_EQ("[a b]\n%TRF-RECORDSET%\tA B\n\tSELECT * FROM  t\n", text);
    kzlClass_TreeFile file;
    EXPECT_EQ(std::vector<std::string>{"SELECT * FROM  t: A B=SELECT * FROM  t"},
              nodesOf(readBack(file, text)));
}

TEST(TreeFileBlockToStaticRecordset, DatabaseIndexPairsBecomeRowIndexesNotColumns) {
    kzlClass_TreeFile file;
    // The index is read as a leading number: " 12abc" gives 12 and "geen" gives 0. Row B3 stops
    // after its first field, so it has index 0 and an empty X. Without DBID as a column, X moves
    // up to position 1.
    file.LoadFromString("[Punten]\n%TRF-RECORDSET%\tNAAM\tDBID\tX\n"
                        "\tB1\t 12abc\t5\n\tB2\tgeen\t\n\tB3\n");
    auto result = TreeFileBlockToStaticRecordset(file.GetHead(), 0, "/tmp/none.trf");
    EXPECT_EQ("Punten", result->GetName());
    ASSERT_EQ(2, result->GetAantalMembers());
    EXPECT_EQ("NAAM", result->GetMemberName(0));
    EXPECT_EQ("X", result->GetMemberName(1));
    EXPECT_EQ(ColumnType_Text, result->GetMemberPointer(0)->GetColumnType());
    ASSERT_EQ(3, result->GetRecordCount());
    const std::vector<std::tuple<std::string, std::string, long>> expected = {
        {"B1", "5", 12}, {"B2", "", 0}, {"B3", "", 0}};
    for (const auto& [name, x, index] : expected) {
        ASSERT_EQ(0, result->IsEOF());
        EXPECT_EQ(name, result->sGetMember("NAAM"));
        EXPECT_EQ(x, result->sGetMember("X"));
        EXPECT_EQ(index, result->GetDatabaseIndex()) << name;
        result->MoveNext();
    }
    EXPECT_EQ(1, result->IsEOF());
}

TEST(TreeFileBlockToStaticRecordset, EmptyAndBlankValuesKeepTheirColumns) {
    kzlClass_TreeFile file;
    // The first TAB of a row only opens the line. "\t\tb\t " therefore holds "", "b" and " ", and
    // the single blank is kept as a value, not trimmed to empty.
    file.LoadFromString("[r]\n%TRF-RECORDSET%\tA\tB\tC\n\t\tb\t \n\ta\t\t\n");
    auto result = TreeFileBlockToStaticRecordset(file.GetHead(), 0, "");
    ASSERT_EQ(2, result->GetRecordCount());
    const std::vector<std::vector<std::string>> expected = {{"", "b", " "}, {"a", "", ""}};
    for (const std::vector<std::string>& row : expected) {
        ASSERT_EQ(0, result->IsEOF());
        EXPECT_EQ(row, (std::vector<std::string>{result->sGetMember("A"), result->sGetMember("B"),
                                                 result->sGetMember("C")}));
        result->MoveNext();
    }
}

TEST(TreeFileBlockToStaticRecordset, ABlockWithoutPairsGivesNoRows) {
    kzlClass_TreeFileBlock empty;
    empty.SetName("leeg");
    auto none = TreeFileBlockToStaticRecordset(&empty, 1, "");
    EXPECT_EQ(0, none->GetAantalMembers());
    EXPECT_EQ(0, none->GetRecordCount());

    // The first node K has no pairs, and the result then has no columns and no rows, even though L
    // does have A=1.
    kzlClass_TreeFileBlock bare;
    bare.AddNode("K");
    bare.AddNode("L")->AddNameValuePair("A", "1");
    auto noPairs = TreeFileBlockToStaticRecordset(&bare, 1, "");
    EXPECT_EQ(0, noPairs->GetAantalMembers());
    EXPECT_EQ(0, noPairs->GetRecordCount());
}

TEST(TreeFileBlockToStaticRecordset, AWrittenQueryComesBackAsTheSameRows) {
    auto written = staticResult({"A", "B"}, {{"1\t2", 2}, {"3\t4", 3}});
    kzlClass_TreeFile file;
    file.LoadFromString(RecordSetToTreeFile(written.get(), "q", 1));
    auto read = TreeFileBlockToStaticRecordset(file.GetHead(), 0, "");
    // Writing left this recordset at its end, so it is rewound before the comparison; the one just
    // read already stands on its first row.
    written->MoveFirstRecord();
    ASSERT_EQ(written->GetRecordCount(), read->GetRecordCount());
    // Both cursors advance together. The equal counts asserted above keep the second one from
    // running out early.
    for (; !written->IsEOF(); written->MoveNext(), read->MoveNext()) {
        EXPECT_EQ(written->sGetMember("A"), read->sGetMember("A"));
        EXPECT_EQ(written->sGetMember("B"), read->sGetMember("B"));
        EXPECT_EQ(written->GetDatabaseIndex(), read->GetDatabaseIndex());
    }
}

using TreeFileLog = SetManagerTest;

// The connection log and the session log as the set manager writes them.
TEST_F(TreeFileLog, ReadsTheLogsTheSetManagerWrites) {
    // Declared outside the block because the manager writes its "Sign off" node when it is
    // destroyed. The file is read after that and has three nodes; this text is copied before it
    // and lacks the last one.
    std::string sessionLog;
    {
        auto sets = manager();
        ASSERT_EQ(1, sets->IsDatabaseConnectionOpen());
        sets->SetInternalLogString(1);
        // The table does not exist, so the query fails and is logged. Its text holds a TAB, a line
        // end and an = sign, which could break a log line; the first two are logged as \t and \n,
        // and the = stays because only the first one in a field splits name from value.
        EXPECT_EQ(nullptr, sets->Query("SELECT a = b\tFROM\nbestaat_niet", 0, nullptr, 1));
        sessionLog = sets->GetSessionLog();
    }
    for (bool fromFile : {true, false}) {
        kzlClass_TreeFile log;
        if (fromFile) {
            ASSERT_EQ(1, log.LoadFromTreeFile(logFile().string()));
        } else {
            log.LoadFromString(sessionLog);
            // Loading a file puts the cursor on the first block, but loading a string leaves it
            // where it was.
            log.MoveFirst();
        }
        ASSERT_EQ(1, log.GetCount()) << fromFile;
        EXPECT_EQ(0u, log.GetBlockName().find("MAIN - "));
        std::vector<std::string> nodes = nodesOf(log.GetBlock());
        ASSERT_GE(nodes.size(), 2u) << (fromFile ? "file" : sessionLog);
        EXPECT_EQ(0u, nodes[0].find("Connection: DSN=MAIN Status=Open Message= Time=")) << nodes[0];
        EXPECT_NE(std::string::npos,
                  nodes[1].find("Query Error: Class=kzlClass_SetManager Function=Query Message="))
            << nodes[1];
        EXPECT_NE(std::string::npos, nodes[1].find(" Query=SELECT a = b\\tFROM\\nbestaat_niet"))
            << nodes[1];
        if (fromFile) {
            ASSERT_EQ(3u, nodes.size());
            EXPECT_EQ(0u, nodes[2].find("Sign off: Time="));
            // The failed query is not counted as processed.
            EXPECT_NE(std::string::npos, nodes[2].find(" Queries processed=0 ")) << nodes[2];
        }
    }
}

TEST_F(TreeFileLog, ALogFolderThatIsMissingLeavesABlockOfItsOwn) {
    auto sets = manager("");
    // The internal log is switched on before the log file is set, so that the failure to open that
    // file is caught in the session log.
    sets->SetInternalLogString(1);
    sets->SetLogFile(scratch("bestaat/niet/log.trf").string(), 0);
    ASSERT_EQ(1, sets->Connect("MAIN", nullptr));
    kzlClass_TreeFile log;
    log.LoadFromString(sets->GetSessionLog());
    ASSERT_EQ(2, log.GetCount()) << sets->GetSessionLog();
    log.MoveFirst();
    // The failure forms a block with a name and no nodes. The connection made afterwards opens a
    // second block instead of adding its node to this one.
    EXPECT_EQ(0u, log.GetBlockName().find("Logging error: Kon logging niet aanzetten"));
    EXPECT_EQ(0, log.GetBlock()->GetCount());
    log.MoveNext();
    EXPECT_EQ(0u, log.GetBlockName().find("MAIN - "));
    EXPECT_EQ(0u, nodesOf(log.GetBlock()).at(0).find("Connection: DSN=MAIN"));
}

} // namespace
