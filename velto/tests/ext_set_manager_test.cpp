/*
 * Runs kzlClass_ExtSetManager against a real table and checks what it puts in boxes, writes as
 * text, shows in the tray and loads from tree files. A box in memory takes the place of a window's
 * list, so a fill can be read back as one string of texts and item data. The fixture opens the
 * manager on the MAIN connection and then creates and fills the table grond, so the expected texts
 * follow from its five rows. FormatColumns and QueryResultName are tested without a connection.
 */
#include "velto/ext_set_manager.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "velto/tests/set_manager_fixture.h"

namespace {

// A box in memory; a sorted one places items in text order.
class MemoryBox : public kzlClass_ListTarget {
public:
    explicit MemoryBox(bool sorted = false) : sorted_(sorted) {}
    void ResetContent() override { items_.clear(); }
    long GetCount() const override { return long(items_.size()); }
    std::string GetText(long index) const override { return items_[size_t(index)].first; }
    long AddString(const std::string& text) override {
        auto at = items_.end();
        // upper_bound places a text after the items equal to it. The order is by character code,
        // so "Zandsteen" comes before "zand".
        if (sorted_)
            at = std::upper_bound(
                items_.begin(), items_.end(), text,
                [](const std::string& t, const auto& item) { return t < item.first; });
        // An item starts with data -1, so contents() shows whether SetItemData was called for it.
        // The returned index holds until the next insertion, which may move the item in a sorted
        // box.
        const auto added = items_.insert(at, {text, -1});
        return long(added - items_.begin());
    }
    void SetItemData(long index, long data) override { items_[size_t(index)].second = data; }

    // "text=data" of every item, data -1 when none was set.
    std::string contents() const {
        std::string text;
        for (const auto& [item, data] : items_)
            text += item + "=" + std::to_string(data) + " ";
        return text;
    }

private:
    bool sorted_;
    std::vector<std::pair<std::string, long>> items_;
};

class ExtSetManagerTest : public SetManagerTest {
protected:
    void SetUp() override {
        SetManagerTest::SetUp();
        sets = std::make_unique<kzlClass_ExtSetManager>(connectionString("MAIN"), nullptr, 1, 15, 0,
                                                        logFile().string());
        // The rows differ in what the tests need: Zand and zand by case alone, Zandsteen by what
        // follows the same beginning, O'Brien by its quote, and NULL in both a number and a date.
        run(*sets, {"CREATE TABLE grond (naam VARCHAR(20), code INTEGER, datum DATE)",
                    "INSERT INTO grond VALUES ('Zand', 3, '2024-05-01')",
                    "INSERT INTO grond VALUES ('Klei', 7, NULL)",
                    "INSERT INTO grond VALUES ('zand', NULL, NULL)",
                    "INSERT INTO grond VALUES ('Zandsteen', 9, NULL)",
                    "INSERT INTO grond VALUES ('O''Brien', 1, NULL)"});
    }

    std::unique_ptr<kzlClass_ExtSetManager> sets;
};

// Going from the highest marker down also covers a value that looks like a marker. In "%1%2" with
// the values "%2" and "x", %2 becomes x first, giving "%1x", and then %1 becomes "%2", giving
// "%2x".
TEST(FormatColumns, ReplacesTheHighestNumberFirst) {
    EXPECT_EQ("12 - Zand", FormatColumns("%1 - %2", {"12", "Zand"}));
    std::vector<std::string> ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    // "%1" is also the beginning of "%10". Replaced first, it would turn "%10/%1" into "a0/a".
    EXPECT_EQ("j/a", FormatColumns("%10/%1", ten));
    // A value holding a marker is not replaced again.
    EXPECT_EQ("%2x", FormatColumns("%1%2", {"%2", "x"}));
}

TEST(QueryResultName, IsTheTableOfAPlainWholeTableQuery) {
    // Blanks around the query and before the table name do not matter. A condition or a column
    // list makes the whole query text the name, as the next two checks show.
    EXPECT_EQ("grond", QueryResultName(" SELECT * FROM  grond "));
    EXPECT_EQ("SELECT * FROM grond WHERE 1=1", QueryResultName("SELECT * FROM grond WHERE 1=1"));
    EXPECT_EQ("SELECT naam FROM grond", QueryResultName("SELECT naam FROM grond"));
}

TEST_F(ExtSetManagerTest, UniqueFillComparesWholeTextsWithoutCase) {
    MemoryBox box;
    // The row without a code comes first, so zand is the one kept and Zand, with code 3, is
    // dropped as its double.
    sets->FillListBox(&box, "SELECT naam FROM grond ORDER BY code", "<%1>", 1, 0, 1, 0);
    // "zand" equals "Zand" without case; "Zandsteen" only begins with it.
    EXPECT_EQ("<zand>=-1 <O'Brien>=-1 <Klei>=-1 <Zandsteen>=-1 ", box.contents());
    sets->FillComboBox(&box, "SELECT naam FROM grond WHERE code = 7", "<%1>", 0, 0, 1, 0);
    EXPECT_EQ(4, box.GetCount()); // Klei is there already; no reset
}

TEST_F(ExtSetManagerTest, ItemDataFollowsItsItemInASortedBox) {
    MemoryBox box(true);
    // Each item's data must go to the index AddString returned. zand is added first, without a
    // code; Klei then goes in before it at 0 and Zandsteen between them at 1. Data written to the
    // last index would land on zand each time.
    sets->FillComboBox(&box, "SELECT naam, code FROM grond WHERE naam <> 'O''Brien' ORDER BY code",
                       0, 1, 0);
    EXPECT_EQ("Klei=7 Zandsteen=9 zand=-1 ", box.contents()); // Zand is zand
    sets->FillComboBox(&box, "SELECT ' Leem ', '' ", 0, 0, 0);
    EXPECT_EQ("Leem=-1 ", box.contents()); // emptied first, trimmed, no data
    MemoryBox list;
    // The list box keeps the blanks around the text, where the combo box above trimmed them.
    sets->FillListBox(&list, "SELECT ' Leem ', 4", 0, 0, 0);
    EXPECT_EQ(" Leem =4 ", list.contents());
}

TEST_F(ExtSetManagerTest, AFailedQueryLeavesTheBoxAsItWas) {
    MemoryBox box;
    // With an item already present, both an emptied box and an added item would show in
    // contents().
    box.AddString("oud");
    sets->FillListBox(&box, "SELECT nothing FROM nowhere", "%1", 0, 0, 0, 0);
    EXPECT_EQ("oud=-1 ", box.contents());
}

TEST_F(ExtSetManagerTest, CsvOfAWholeTableStartsWithItsName) {
    // rfind with position 0 looks only at the start of the text, so this checks the name and the
    // column line and leaves the rows alone.
    EXPECT_EQ(0u,
              sets->QueryToCSV("SELECT * FROM grond", 0, 0).rfind("grond\nnaam;code;datum\n", 0));
    // A query with a condition has no table name to show, so its full text is the first line.
    EXPECT_EQ("SELECT naam FROM grond WHERE code = 7\nnaam\nKlei\n",
              sets->QueryToCSV("SELECT naam FROM grond WHERE code = 7", 0, 0));
    // The block has its name in brackets, a marker line with the columns, and rows that start with
    // a tab. The tree file loaded in the last test has the same layout.
    EXPECT_EQ("[k]\n%TRF-RECORDSET%\tnaam\n\tKlei\n",
              sets->QueryToTreeFile("SELECT naam FROM grond WHERE code = 7", 0, 0, 0, "k"));
}

TEST_F(ExtSetManagerTest, InsertScriptWritesLiteralsTheDatabaseAccepts) {
    const std::string script = sets->TableToInsertScript("grond", 0);
    EXPECT_NE(std::string::npos, script.find("INSERT INTO grond (naam,code,datum)\n\tVALUES "
                                             "('Zand',3,'2024-05-01');\n"))
        << script;
    EXPECT_NE(std::string::npos, script.find("VALUES ('O''Brien',1,NULL);\n"));
    // Stops here if one of the texts above was not found, before the table is emptied and a wrong
    // script is run.
    ASSERT_FALSE(HasFailure()) << script;
    // With the table empty, the count of 5 at the end can come only from the script.
    run(*sets, {"DELETE FROM grond"});
    std::string errors;
    std::string statement;
    for (char c : script) {
        // A statement ends at a semicolon followed by a line break. A line break alone is not
        // enough, because each INSERT has one before VALUES. The semicolon is removed before the
        // statement is run.
        if (c == '\n' && !statement.empty() && statement.back() == ';') {
            statement.pop_back();
            ASSERT_EQ(1, sets->Statement(statement, 0, &errors, 1)) << errors;
            statement.clear();
        } else {
            statement += c;
        }
    }
    EXPECT_EQ(5, sets->lFetchFirstMember("SELECT COUNT(*) FROM grond", 0, 0, nullptr, 1, nullptr));
}

TEST_F(ExtSetManagerTest, TrayIconFollowsTheConnection) {
    kzlClass_SetManager_TaskbarIcon* icon = sets->GetTaskbarIcon();
    EXPECT_FALSE(icon->HasWindow());
    sets->UseCustomTrayIcon(42);
    sets->ShowTrayIcon();
    EXPECT_EQ(kzlClass_SetManager_TaskbarIcon::idleIcon, icon->GetIcon());
    EXPECT_TRUE(icon->IsShown());
    EXPECT_EQ(icon->GetBaseText() + " (" + sets->GiveDsnName() + ")", icon->GetToolTip());
    // The tool tip changes with the connection, without another call to ShowTrayIcon.
    sets->Disconnect();
    EXPECT_EQ(icon->GetBaseText() + " - Disconnected -", icon->GetToolTip());
    sets->HideTrayIcon();
    EXPECT_FALSE(icon->HasWindow());
}

TEST_F(ExtSetManagerTest, TrayToolTipHidesThePassword) {
    kzlClass_ExtSetManager withPassword(connectionString("MAIN") + ";PWD=geheim", nullptr, 1, 15, 0,
                                        logFile().string());
    // A closed connection gives the disconnected tool tip, which would hold no password whatever
    // the masking does.
    ASSERT_TRUE(withPassword.IsDatabaseConnectionOpen());
    withPassword.ShowTrayIcon();
    const std::string toolTip = withPassword.GetTaskbarIcon()->GetToolTip();
    EXPECT_EQ(std::string::npos, toolTip.find("geheim")) << toolTip;
    EXPECT_NE(std::string::npos, toolTip.find("****")) << toolTip;
    withPassword.HideTrayIcon();
}

TEST_F(ExtSetManagerTest, BlocksOfATreeFileBecomeStaticQueries) {
    const auto path = scratch("queries.trf");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(path) << "[Kleuren]\n%TRF-RECORDSET%\tcode\tnaam\n\t1\trood\n\t2\tgroen\n";
    EXPECT_EQ(0, sets->LoadTreeFileToStaticQueries(scratch("missing.trf").string()));
    ASSERT_EQ(1, sets->LoadTreeFileToStaticQueries(path.string()));
    // The block is called Kleuren in the file, so this also shows that names are found without
    // regard to case.
    kzlClass_StaticRecordset* colours = sets->GetStaticQuery("kleuren");
    ASSERT_NE(nullptr, colours);
    // The marker line gives the columns and does not count as a record.
    EXPECT_EQ(2, colours->GetRecordCount());
}

} // namespace
