#include <gtest/gtest.h>

#include <QLabel>

#include "rorudoz/ui/query_grid_model.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/tests/legenda_fixture.h"

namespace {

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
    EXPECT_EQ(MarkedColumns("SELECT a.id$, a.naam, b.id$ FROM a, b"), (std::vector<int>{0, 2}));
    EXPECT_EQ(MarkedColumns("select distinct x$ ,y"), (std::vector<int>{0}));
    // The scan stops at an empty item.
    EXPECT_EQ(MarkedColumns("SELECT a, , c$ FROM t"), std::vector<int>{});
    EXPECT_EQ(MarkedColumns("SELECT a, 'x$' FROM t"), std::vector<int>{});
}

using QueryGridTest = LegendaTest;

TEST_F(QueryGridTest, RowsKeepTheirDatabaseIndexAndSortNumerically) {
    CTabelSQLGrid grid;
    QLabel information;
    grid.Configure(database.get(), tables.get(), LT_RORUDOZ, 1, &information);
    grid.FillFromSQL("SELECT rorudoz.rorudozID$, rorudoz.naam FROM rorudoz", 0, false, 0);
    const QueryGridModel& rows = grid.Rows();
    ASSERT_EQ(rows.rowCount(), 11);
    EXPECT_TRUE(rows.IsHidden(0));
    EXPECT_FALSE(rows.IsHidden(1));
    EXPECT_EQ(rows.DatabaseIndex(0), 1);
    EXPECT_EQ(rows.data(rows.index(0, 1), QueryGridModel::databaseIndexRole).toLongLong(), 1);
    // Row 0 is described at once.
    EXPECT_FALSE(information.text().isEmpty());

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

} // namespace
