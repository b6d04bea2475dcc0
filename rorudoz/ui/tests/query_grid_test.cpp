/*
 * Checks the grid that shows query results: how its cells are ordered, how a dollar sign in the
 * SQL marks columns, what good, failing and empty queries leave behind, and how the find window
 * searches from a heading. The two ordering tests call plain functions, while the others fill a
 * grid from the fixture's database. Those read the result through Rows(), whose row numbers follow
 * the current sort order and so change when a column is sorted.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "rorudoz/ui/criteriumeenheden_dlg.h"
#include "rorudoz/ui/grid_find_dlg.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/query_grid_model.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

// Two numeric texts compare by value, so "9" precedes "10" and "3" equals "3.0". If either is not
// a number both compare as text, which puts "10a" before "9a". An empty text goes after a filled
// one.
TEST(GridOrder, ComparesNumbersAsNumbersAndTextsAsTexts) {
    const struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"9", "10", -1},   {"10", "9", 1}, {"-2.5", "1", -1}, {"3", "3.0", 0}, {"abc", "abd", -1},
        {"10a", "9a", -1}, {"", "x", 1},   {"x", "", -1},     {"", "", 0},     {"9", "x", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareGridTexts(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(GridOrder, MarksTheColumnsWhoseSelectItemEndsWithADollar) {
    // Positions count from 0 over the select items, so the dollars of the first and third item
    // give 0 and 2.
    EXPECT_EQ(MarkedColumns("SELECT a.id$, a.naam, b.id$ FROM a, b"), (std::vector<int>{0, 2}));
    EXPECT_EQ(MarkedColumns("select distinct x$ ,y"), (std::vector<int>{0}));
    // The scan stops at an empty item.
    EXPECT_EQ(MarkedColumns("SELECT a, , c$ FROM t"), std::vector<int>{});
    // This item ends with the quote, not with the dollar, so it is not marked.
    EXPECT_EQ(MarkedColumns("SELECT a, 'x$' FROM t"), std::vector<int>{});
}

using QueryGridTest = LegendaTest;

TEST_F(QueryGridTest, RowsKeepTheirDatabaseIndexAndSortNumerically) {
    CTabelSQLGrid grid;
    QLabel information;
    grid.Configure(database.get(), tables.get(), LT_RORUDOZ, 1, &information);
    // The dollar hides column 0, yet it can still be sorted on and read with Number().
    grid.FillFromSQL("SELECT rorudoz.rorudozID$, rorudoz.naam FROM rorudoz", 0, false, 0);
    const QueryGridModel& rows = grid.Rows();
    ASSERT_EQ(rows.rowCount(), 11);
    EXPECT_TRUE(rows.IsHidden(0));
    EXPECT_FALSE(rows.IsHidden(1));
    EXPECT_EQ(rows.DatabaseIndex(0), 1);
    EXPECT_EQ(rows.data(rows.index(0, 1), QueryGridModel::databaseIndexRole).toLongLong(), 1);
    // Row 0 is described at once.
    EXPECT_FALSE(information.text().isEmpty());

    // As texts, 9 would head the descending order; by value it starts with 11 and 10.
    grid.sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(rows.Number(0, 0), 11);
    EXPECT_EQ(rows.Number(1, 0), 10);
    grid.sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(rows.Number(8, 0), 9);
    EXPECT_EQ(rows.Number(9, 0), 10);
}

TEST_F(QueryGridTest, AFailedQueryLeavesAnEmptyGrid) {
    CTabelSQLGrid grid;
    grid.Configure(database.get(), tables.get(), LT_RORUDOZ, 1, nullptr);
    grid.FillFromSQL("SELECT nothing FROM no_such_table", 0, false, 0);
    EXPECT_EQ(grid.Rows().rowCount(), 0);
    EXPECT_EQ(grid.FirstSelectedRow(), -1);
}

TEST_F(QueryGridTest, AnEmptyQueryIsSaidAndLeavesAnEmptyGrid) {
    CTabelSQLGrid grid;
    grid.Configure(database.get(), tables.get(), LT_RORUDOZ, 1, nullptr);
    // The answer is queued before the fill, because the message box appears during that call.
    messages.script(platform::AnswerOk);
    grid.FillFromSQL("", 0, false, 0);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text, "Lege SQL string!");
    EXPECT_EQ(grid.Rows().rowCount(), 0);
    EXPECT_EQ(grid.Rows().columnCount(), 0);
}

TEST_F(QueryGridTest, ADoubleClickOnAHeadingOpensTheFindWindow) {
    CCriteriumeenhedenDlg browser(*context);
    browser.FillFirstList();
    for (int row = 0; row < browser.List(0).count(); ++row)
        if (browser.List(0).item(row)->text() == "Sbb5 lithologie")
            browser.SelectRow(0, row);
    browser.resize(browser.sizeHint());
    browser.show();
    CTabelSQLGrid& grid = browser.Grid();
    ASSERT_GT(grid.Rows().rowCount(), 3);
    QHeaderView& heading = *grid.horizontalHeader();
    // The middle of the section stays clear of its borders, where a header takes a double click as
    // meant for the resize handle.
    const QPoint middle(heading.sectionViewportPosition(3) + heading.sectionSize(3) / 2,
                        heading.height() / 2);
    QTest::mouseDClick(heading.viewport(), Qt::LeftButton, {}, middle);
    GridFindDialog* find = grid.FindDialog();
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->isModal());
    EXPECT_TRUE(find->text_->text().isEmpty());

    // The search starts from the current row, so going to row 0 first puts the match below it.
    // "klei" finds "Klei", so case does not count.
    grid.GoToRow(0);
    find->text_->setText("klei");
    ASSERT_TRUE(find->FindNext());
    const int found = grid.currentIndex().row();
    EXPECT_EQ(grid.Rows().Text(found, 3), "Klei");
    saveScreenshot(*find, "legenda_zoeken");
    // Downwards only: nothing further holds the text.
    EXPECT_FALSE(find->FindNext());
    // A failed search leaves the current row on the last match.
    EXPECT_EQ(grid.currentIndex().row(), found);
    EXPECT_EQ(find->result_->text().toStdString(), "Niet gevonden.");
}

} // namespace
