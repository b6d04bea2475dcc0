#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

class kzlClass_SetManager;

// Orders two cell texts: as numbers when both are numbers, else as texts,
// an empty text after any other. Negative when a comes first.
int CompareGridTexts(const std::string& a, const std::string& b);

// The columns of a select list whose item ends with "$" (hidden from view);
// the scan stops at the first empty item.
std::vector<int> MarkedColumns(const std::string& sql);

// The rows of one query as a grid shows them: every cell a text, every row
// with the index of the database it came from (Qt::UserRole of each cell).
class QueryGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int databaseIndexRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Runs the query (plain or easy SQL, "$" marks removed) on the database
    // index and shows its rows; the first hiddenColumns columns and the
    // marked ones are hidden. With sortFirstVisible the rows are ordered on
    // the first visible column. The recordset is closed before it returns.
    void Fill(kzlClass_SetManager& manager, const std::string& sql, bool easy, int hiddenColumns,
              bool sortFirstVisible, long databaseIndex);
    void Clear();
    // Headings without rows: the visible ones after the hidden columns.
    void SetLayout(int columns, int hiddenColumns, const std::vector<std::string>& headings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    void SetHeading(int column, const std::string& heading);
    std::string Text(int row, int column) const;
    // The cell read as a whole number; 0 when it is none.
    long Number(int row, int column) const;
    long DatabaseIndex(int row) const;
    bool IsHidden(int column) const;

private:
    struct Row {
        std::vector<std::string> cells;
        long databaseIndex = 0;
    };
    std::vector<std::string> headings_;
    std::vector<Row> rows_;
    std::vector<bool> hidden_;
};
