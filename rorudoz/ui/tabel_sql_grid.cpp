/*
 * Shows the rows of one SQL query in a read-only table and keeps a label describing the current
 * row. Both fill calls go through one private fill, which loads the model and then always hides,
 * sizes and caps the columns and describes row 0. Later moves of the current row reach the same
 * description through the selection model's signal. The collaborators given to Configure are kept
 * as plain pointers and checked for null before use, so a grid without them does less instead of
 * failing.
 */
#include "rorudoz/ui/tabel_sql_grid.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "platform/ui/qt_text.h"
#include "rorudoz/model/legenda_opstart.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/ui/grid_find_dlg.h"
#include "velto/set_manager.h"

namespace {
// In pixels; it limits only the automatic sizing after a fill, so a user can still drag a column
// wider.
constexpr int widestColumn = 300;
}

CTabelSQLGrid::CTabelSQLGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(true);
    // Must follow setSortingEnabled, which switches the indicator on. It stays hidden until a sort
    // is chosen, so freshly filled rows carry no misleading mark.
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    // Rows of the font's height, as the lists beside the grid show them.
    verticalHeader()->setMinimumSectionSize(fontMetrics().height());
    // A font 16 pixels high gives rows of 20.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // Connected after setModel, because that call installs the selection model whose signal is
    // used here.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    DescribeRow(current.row());
            });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this] { horizontalHeader()->setSortIndicatorShown(true); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &CTabelSQLGrid::OpenFindDialog);
}

// The pointers are kept, not owned. Without a manager no query runs; without tables or label no
// description is written.
void CTabelSQLGrid::Configure(kzlClass_SetManager* manager, kzlClass_LogischeTabellen* tables,
                              unsigned kind, int keyColumns, QLabel* information) {
    manager_ = manager;
    tables_ = tables;
    kind_ = kind;
    keyColumns_ = keyColumns;
    information_ = information;
}

void CTabelSQLGrid::SetInitialLayout(int columns, int hiddenColumns,
                                     const std::vector<std::string>& headings) {
    model_.SetLayout(columns, hiddenColumns, headings);
    for (int column = 0; column < columns; ++column)
        setColumnHidden(column, model_.IsHidden(column));
}

// Differs from RefillFromSQL only in the flag that Fill hands on to the model.
void CTabelSQLGrid::FillFromSQL(const std::string& sql, int hiddenColumns, bool sort,
                                long databaseIndex) {
    Fill(sql, false, hiddenColumns, sort, databaseIndex);
}

void CTabelSQLGrid::RefillFromSQL(const std::string& sql, int hiddenColumns, bool sort,
                                  long databaseIndex) {
    Fill(sql, true, hiddenColumns, sort, databaseIndex);
}

// An empty text clears the rows and shows the message only if a sink can be reached. A query
// without a manager leaves the rows as they were. AfterFill runs in all these cases.
void CTabelSQLGrid::Fill(const std::string& sql, bool easy, int hiddenColumns, bool sort,
                         long databaseIndex) {
    if (sql.empty()) {
        model_.Clear();
        if (platform::MessageSink* sink = manager_ ? manager_->GetMessageSink() : nullptr)
            sink->show("Lege SQL string!", LegendaOpstart::applicatie, platform::Buttons::Ok,
                       platform::Icon::None);
    } else if (manager_) {
        model_.Fill(*manager_, sql, easy, hiddenColumns, sort, databaseIndex);
    }
    AfterFill();
}

// The window is made at the first request and the same one is opened again afterwards.
void CTabelSQLGrid::OpenFindDialog() {
    if (!find_)
        find_ = new GridFindDialog(*this);
    find_->Open();
}

// Widths are first fitted to the contents and then capped: a column of 450 pixels becomes 300, one
// of 120 stays. Row 0 is described without being made current, so the row handler is also called
// for it.
void CTabelSQLGrid::AfterFill() {
    for (int column = 0; column < model_.columnCount(); ++column)
        setColumnHidden(column, model_.IsHidden(column));
    resizeColumnsToContents();
    for (int column = 0; column < model_.columnCount(); ++column)
        if (columnWidth(column) > widestColumn)
            setColumnWidth(column, widestColumn);
    if (model_.rowCount() > 0)
        DescribeRow(0);
}

void CTabelSQLGrid::Clear() {
    model_.Clear();
}

std::vector<int> CTabelSQLGrid::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model gives no grid order; picking row 5 and then row 2 must still return 2,
    // 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives the topmost selected row, whatever the order of picking, or -1 without a selection.
int CTabelSQLGrid::FirstSelectedRow() const {
    const auto rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void CTabelSQLGrid::ClearSelection() {
    clearSelection();
}

void CTabelSQLGrid::GoToRow(int row) {
    if (row < 0 || row >= model_.rowCount())
        return;
    const QModelIndex index = model_.index(row, 0);
    // Replaces the selection by this whole row. If the row was not yet current, the signal
    // connected in the constructor describes it.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

bool CTabelSQLGrid::BuildContextMenu(QMenu& menu) const {
    if (!menuEnabled_ || !menuBuilder_)
        return false;
    menuBuilder_(menu);
    // A builder that adds nothing counts as no menu, so no empty popup appears.
    return !menu.isEmpty();
}

void CTabelSQLGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    if (BuildContextMenu(menu))
        menu.exec(event->globalPos());
}

// Closes the nearest enclosing dialog with result 0, which Qt calls Rejected; dialogs further out
// stay open. The base class handles the click first.
void CTabelSQLGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    for (QWidget* owner = parentWidget(); owner; owner = owner->parentWidget())
        if (auto* dialog = qobject_cast<QDialog*>(owner)) {
            dialog->done(0);
            return;
        }
}

// A key of 0 leaves the label's text as it was, but the row handler is called all the same, and
// after the label is set.
void CTabelSQLGrid::DescribeRow(int row) {
    const long key = model_.Number(row, 0);
    if (key != 0 && tables_ && information_) {
        const long databaseIndex = model_.DatabaseIndex(row);
        std::string text;
        if (kzlClass_LogischeTabel* table = tables_->GetTable(kind_)) {
            if (keyColumns_ == 1)
                text = table->Describe(key, databaseIndex);
            else if (keyColumns_ == 2)
                text = table->Describe(key, model_.Number(row, 1), databaseIndex);
            else
                text = "Velto: Unsupported number of key columns";
        }
        information_->setText(platform::ui::toQString(text));
    }
    if (currentRowHandler_)
        currentRowHandler_(row);
}
