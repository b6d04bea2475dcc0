/*
 * Tests how tree file text is parsed into blocks, nodes and name/value pairs, and how these are
 * numbered, walked, loaded from disk and shown in a tree control. Most parsing tests turn the
 * loaded file into one string with outline() and compare it as a whole. The parsing rules sit in a
 * table of cases, while tests on cursors, repeated loads and disk files build their own objects.
 */
#include "velto/tree_file.h"

#include <deque>

#include <gtest/gtest.h>

#include "tools/testsupport/temporary_folder.h"

namespace {

// The file as "[block]" lines with one "<key>{name=value}..." line per node.
std::string outline(kzlClass_TreeFile& file) {
    // Walks with the cursors of the file, its blocks and their nodes, and leaves them past the
    // end. A test that checks where a load left the file's cursor must do so before calling this.
    std::string text;
    for (file.MoveFirst(); !file.IsEOL(); file.MoveNext()) {
        kzlClass_TreeFileBlock* block = file.GetBlock();
        text += "[" + file.GetBlockName() + "]\n";
        for (block->MoveFirst(); !block->IsEOL(); block->MoveNext()) {
            kzlClass_TreeFileNode* node = block->GetNode();
            text += "<" + block->GetNodeKey() + ">";
            for (node->MoveFirst(); !node->IsEOL(); node->MoveNext())
                text += "{" + node->GetPairName() + "=" + node->GetPairValue() + "}";
            text += "\n";
        }
    }
    return text;
}

// Uses a new file each time, so no blocks from an earlier text mix with the result.
std::string outlineOf(const std::string& text) {
    kzlClass_TreeFile file;
    file.LoadFromString(text);
    return outline(file);
}

struct ReadCase {
    const char* what;
    // A std::string and not a char pointer, because one case holds a zero byte that would end a C
    // string.
    std::string text;
    std::string expected;
};

class TreeFileReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TreeFileReading, GivesBlocksNodesAndPairs) {
    EXPECT_EQ(GetParam().expected, outlineOf(GetParam().text)) << GetParam().what;
}

// After a marker line, each line is a row: its first value is both the key and the first column,
// so "\t1\t2" under A and B gives <1>{A=1}{B=2}. A TAB at the start is skipped. A line with no TAB
// at all keeps the empty key it has outside rows, and that empty key fills the first column: "1"
// under A and B gives <>{A=}{B=1}. Outside rows, text before the first TAB is the key and the
// other fields split at their first =.
INSTANTIATE_TEST_SUITE_P(
    Lines, TreeFileReading,
    ::testing::Values(
        ReadCase{"block names keep inner spaces; blank lines are skipped", "[]\n  \n\t\n[ a b ]\n",
                 "[]\n[ a b ]\n"},
        ReadCase{"only the first = splits; names are trimmed, values kept",
                 "[q]\nQuery\tSQL=SELECT a = b\t name = v \tX=1\n",
                 "[q]\n<Query>{SQL=SELECT a = b}{name= v }{X=1}\n"},
        ReadCase{"a line without TAB is a node with an empty key",
                 "[s]\nStatus=Open\n  plain text  \n", "[s]\n<>{Status=Open}\n<>{=plain text}\n"},
        ReadCase{"a field without = has an empty name; empty fields stay", "[s]\nK\tvalue\t\tZ=\n",
                 "[s]\n<K>{=value}{=}{Z=}\n"},
        ReadCase{"the marker in any case starts rows; its fields name the columns",
                 "[r]\n%trf-recordset%\tA\tB\n\t1\t2\n", "[r]\n<1>{A=1}{B=2}\n"},
        ReadCase{"a marker without TAB is an ordinary node", "[r]\n%TRF-RECORDSET%\n\t1\n",
                 "[r]\n<>{=%TRF-RECORDSET%}\n<>{=1}\n"},
        ReadCase{"values past the columns have no name; missing ones give no pair",
                 "[r]\n%TRF-RECORDSET%\tA\tB\n1\t2\t3\n1\n",
                 "[r]\n<1>{A=1}{B=2}{=3}\n<>{A=}{B=1}\n"},
        ReadCase{"a second marker replaces the columns",
                 "[r]\n%TRF-RECORDSET%\tA\n\tx\n%TRF-RECORDSET%\tB\tC\n\ty\tz\n",
                 "[r]\n<x>{A=x}\n<y>{B=y}{C=z}\n"},
        ReadCase{"a block header ends the rows",
                 "[r]\n%TRF-RECORDSET%\tA\tB\n\t1\t2\n[n]\nK\tA=1\n",
                 "[r]\n<1>{A=1}{B=2}\n[n]\n<K>{A=1}\n"},
        ReadCase{"written rows keep empty and blank values at either end",
                 "[r]\n%TRF-RECORDSET%\tA\tB\tC\n\t\tb\t\n\t x \t\t \n",
                 "[r]\n<>{A=}{B=b}{C=}\n< x >{A= x }{B=}{C= }\n"},
        ReadCase{"rows of one column, an empty value included",
                 "[r]\n%TRF-RECORDSET%\tA\n\tone\n\t\n\t[x]\n",
                 "[r]\n<one>{A=one}\n<>{A=}\n<[x]>{A=[x]}\n"},
        ReadCase{"lines before the first header go to a block without a name", "K\tA=1\n[b]\n",
                 "[]\n<K>{A=1}\n[b]\n"},
        ReadCase{"unclosed headers and lone brackets are nodes", "[b]\n[open\n[\n",
                 "[b]\n<>{=[open}\n<>{=[}\n"},
        ReadCase{"CR LF and a missing last line end", "[b]\r\nK\tA=1\r\nL\tB=2",
                 "[b]\n<K>{A=1}\n<L>{B=2}\n"},
        ReadCase{"bytes of any value are kept", std::string("[b]\nK\tA=\xe9\x80") + '\0' + "z\n",
                 std::string("[b]\n<K>{A=\xe9\x80") + '\0' + "z}\n"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the
        // description cannot be used; the index gives Case0, Case1 and so on.
        return "Case" + std::to_string(info.index);
    });

TEST(TreeFile, LoadingAddsToTheBlocksItHolds) {
    kzlClass_TreeFile file;
    const std::string text = "[a]\nK\tA=1\n[b]\n";
    file.LoadFromString(text);
    file.MoveFirst();
    file.MoveNext();
    // The cursor stands on "b" here. The second load adds two more blocks of the same names behind
    // the first two; it neither merges nor replaces them.
    file.LoadFromString(text);
    EXPECT_EQ("b", file.GetBlockName()); // the string loader leaves the cursor
    EXPECT_EQ("[a]\n<K>{A=1}\n[b]\n[a]\n<K>{A=1}\n[b]\n", outline(file));
    // Row mode ends with each load.
    file.LoadFromString("%TRF-RECORDSET%\tA\n");
    // If the row mode of the load before were still on, K would become a value of column A. The
    // two loads together add one block, without a name, and the K line goes there and not into the
    // last "[b]".
    file.LoadFromString("K\tA=1\n");
    EXPECT_EQ(5, file.GetCount());
    // Cuts out the last block by searching for the last "[".
    EXPECT_EQ("[]\n<K>{A=1}\n", outline(file).substr(outline(file).rfind("[")));
}

// Each list counts its own elements from 1: block "b", node L and pair B are all number 2 in the
// list that holds them.
TEST(TreeFile, ElementsAreNumberedInTheirLists) {
    kzlClass_TreeFile file;
    file.LoadFromString("[a]\nK\tA=1\tB=2\nL\n[b]\n");
    kzlClass_TreeFileBlock* first = file.GetHead();
    EXPECT_EQ(1u, first->get_store_and_load_id());
    EXPECT_EQ(2u, file.GetTail()->get_store_and_load_id());
    EXPECT_EQ(2u, first->GetTail()->get_store_and_load_id());
    EXPECT_EQ(2u, first->GetHead()->GetTail()->get_store_and_load_id());
}

TEST(TreeFile, CursorsStartPastTheEndAndStayThere) {
    kzlClass_TreeFileNode node;
    EXPECT_EQ(1, node.IsEOL());
    node.MoveFirst();
    EXPECT_EQ(1, node.IsEOL());
    node.AddNameValuePair("A", "1");
    // Adding an element does not move the cursor; only MoveFirst puts it on the new pair.
    EXPECT_EQ(1, node.IsEOL());
    node.MoveFirst();
    EXPECT_EQ(0, node.IsEOL());
    node.MoveNext();
    // The second step is taken past the end and must change nothing. Reading there gives empty
    // strings, or a null pointer for blocks and nodes.
    node.MoveNext();
    EXPECT_EQ(1, node.IsEOL());
    EXPECT_EQ("", node.GetPairName());
    EXPECT_EQ("", node.GetPairValue());

    kzlClass_TreeFile file;
    EXPECT_EQ(1, file.IsEOL());
    EXPECT_EQ(nullptr, file.GetBlock());
    EXPECT_EQ("", file.GetBlockName());
    kzlClass_TreeFileBlock block;
    block.MoveFirst();
    EXPECT_EQ(nullptr, block.GetNode());
    EXPECT_EQ("", block.GetNodeKey());
}

using TreeFileOnDisk = testsupport::TemporaryFolderTest;

TEST_F(TreeFileOnDisk, ReadsAFileAndPutsTheCursorOnItsFirstBlock) {
    auto path = folder().write("log.trf", "[a]\r\nK\tA=1\r\n[b]\r\n");
    kzlClass_TreeFile file;
    file.LoadFromString("[earlier]\n");
    EXPECT_EQ(1, file.LoadFromTreeFile(path.string()));
    // The cursor goes to the first block of the whole list, which is the one held before this load
    // and not the first one from the file.
    EXPECT_EQ("earlier", file.GetBlockName());
    EXPECT_EQ("[earlier]\n[a]\n<K>{A=1}\n[b]\n", outline(file));
}

TEST_F(TreeFileOnDisk, AcceptsBackslashesInTheFileName) {
    folder().write("log.trf", "[a]\n");
    std::string path = folder().path().string() + "\\log.trf";
    kzlClass_TreeFile file;
    EXPECT_EQ(1, file.LoadFromTreeFile(path));
    EXPECT_EQ("a", file.GetBlockName());
}

TEST_F(TreeFileOnDisk, AFileThatCannotBeReadChangesNothing) {
    kzlClass_TreeFile file;
    file.LoadFromString("[kept]\n");
    // The cursor is past the end now, so a failed load that still moved it to the first block
    // would show up as IsEOL() being 0.
    file.MoveNext();
    // The folder is tried as well because on POSIX systems a directory can often be opened and
    // fails only when it is read.
    for (const auto& path : {folder().file("missing.trf"), folder().path()}) {
        EXPECT_EQ(0, file.LoadFromTreeFile(path.string())) << path;
        EXPECT_EQ(1, file.IsEOL()) << path;
    }
    EXPECT_EQ("[kept]\n", outline(file));
}

TEST_F(TreeFileOnDisk, ReadsOverLongLinesWhole) {
    // The value takes 3 MiB, 3145728 bytes. If a reader cut lines at a buffer size, the rest of
    // the line would turn up as extra nodes and the pair B would be lost.
    const std::string value(3 * 1024 * 1024, 'x');
    auto path = folder().write("long.trf", "[a]\nK\tA=" + value + "\tB=2\n[b]\n");
    kzlClass_TreeFile file;
    ASSERT_EQ(1, file.LoadFromTreeFile(path.string()));
    kzlClass_TreeFileNode* node = file.GetHead()->GetHead();
    ASSERT_EQ(2, node->GetCount());
    EXPECT_EQ(value, node->GetHead()->GetValue());
    EXPECT_EQ("2", node->GetTail()->GetValue());
    EXPECT_EQ(2, file.GetCount());
}

// Records the items a tree file inserts as indented "text/image/selected" lines.
class RecordingTreeControl : public platform::TreeControl {
public:
    void setRedraw(bool on) override { log += on ? "redraw on\n" : "redraw off\n"; }
    Item insertItem(const std::string& text, int image, int selectedImage, Item parent) override {
        // A null parent means a top item at depth 0. Otherwise the parent's handle points at its
        // depth, so a child of an item at depth 1 gets depth 2 and four spaces of indent.
        int depth = parent ? *static_cast<int*>(parent) + 1 : 0;
        depths_.push_back(depth);
        log += std::string(size_t(depth) * 2, ' ') + text + "/" + std::to_string(image) + "/" +
               std::to_string(selectedImage) + "\n";
        return &depths_.back();
    }

    std::string log;

private:
    // A deque keeps the addresses of its elements when more are added at the end. A vector could
    // move them and leave earlier handles dangling.
    std::deque<int> depths_; // each item's handle points at its depth
};

TEST(TreeFileControl, ShowsBlocksNodesNamesAndValuesWhileRedrawIsOff) {
    kzlClass_TreeFile file;
    // Each value becomes a child of its name, so "B=" gives an item B with an empty item below it.
    // The line L has no TAB and no =, so its key and its name are empty items and L appears at the
    // deepest level.
    file.LoadFromString("[a]\nK\tA=1\tB=\n[b]\nL\n");
    RecordingTreeControl control;
    file.FillTreeCtrl(control);
    EXPECT_EQ("redraw off\n"
              "a/1/1\n"
              "  K/1/1\n"
              "    A/1/1\n"
              "      1/1/1\n"
              "    B/1/1\n"
              "      /1/1\n"
              "b/1/1\n"
              "  /1/1\n"
              "    /1/1\n"
              "      L/1/1\n"
              "redraw on\n",
              control.log);
}

} // namespace
