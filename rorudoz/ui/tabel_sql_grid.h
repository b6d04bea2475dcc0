#pragma once

#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "rorudoz/ui/query_grid_model.h"

class GridFindDialog;
class QLabel;
class QMenu;
class kzlClass_LogischeTabellen;
class kzlClass_SetManager;

// The grid under a browser's lists: the rows of one query, sortable on any
// column, several rows selectable. Whenever the current row changes the
// table object describes it in the information label.
class CTabelSQLGrid : public QTableView {
    Q_OBJECT
public:
    explicit CTabelSQLGrid(QWidget* parent = nullptr);

    // Where the description of the current row comes from and goes to; a
    // table with one or two key columns (columns 0 and 1).
    void Configure(kzlClass_SetManager* manager, kzlClass_LogischeTabellen* tables, unsigned kind,
                   int keyColumns, QLabel* information);
    // The initial headings before the first fill.
    void SetInitialLayout(int columns, int hiddenColumns, const std::vector<std::string>& headings);

    // An empty text is said ("Lege SQL string!") and leaves the grid empty.
    void FillFromSQL(const std::string& sql, int hiddenColumns, bool sort, long databaseIndex);
    void RefillFromSQL(const std::string& sql, int hiddenColumns, bool sort, long databaseIndex);
    void Clear();

    const QueryGridModel& Rows() const { return model_; }
    void SetHeading(int column, const std::string& heading) { model_.SetHeading(column, heading); }
    // The selected rows in grid order.
    std::vector<int> SelectedRows() const;
    int FirstSelectedRow() const;
    void ClearSelection();
    // Makes the row current; a row outside the grid has no effect.
    void GoToRow(int row);

    // The menu of a right click; it is shown only once switched on.
    using MenuBuilder = std::function<void(QMenu& menu)>;
    void SetContextMenu(MenuBuilder builder) { menuBuilder_ = std::move(builder); }
    void EnableContextMenu(bool on) { menuEnabled_ = on; }
    bool IsContextMenuEnabled() const { return menuEnabled_; }
    // Fills the menu as a right click would; false when none is shown.
    bool BuildContextMenu(QMenu& menu) const;

    // Called after the description, for the row that became current.
    void SetCurrentRowHandler(std::function<void(int row)> handler) {
        currentRowHandler_ = std::move(handler);
    }
    void DescribeRow(int row);

    // The find window, as a double click on a column heading opens it.
    void OpenFindDialog();
    GridFindDialog* FindDialog() const { return find_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Fill(const std::string& sql, bool easy, int hiddenColumns, bool sort, long databaseIndex);
    void AfterFill();

    QueryGridModel model_;
    kzlClass_SetManager* manager_ = nullptr;
    kzlClass_LogischeTabellen* tables_ = nullptr;
    unsigned kind_ = 0;
    int keyColumns_ = 1;
    QLabel* information_ = nullptr;
    bool menuEnabled_ = false;
    MenuBuilder menuBuilder_;
    std::function<void(int)> currentRowHandler_;
    GridFindDialog* find_ = nullptr;
};
