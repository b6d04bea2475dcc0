#pragma once

#include <QPointer>
#include <QTableWidget>
#include <string>

#include "talvenor/dialogs/templates/inplace_edit.h"

// A report-style list whose cells are edited in place: a click on a cell
// opens an edit field over it; a finished edit is stored as the cell's text,
// so the owning dialog reads the values back from the list.
class cEditListCtrl : public QTableWidget {
public:
    // The id of the edit field over a cell.
    static constexpr int editId = 1001;
    // Columns narrower than this are not edited.
    static constexpr int minimaleBreedte = 5;

    explicit cEditListCtrl(QWidget* parent = nullptr);
    ~cEditListCtrl() override;

    // Whether a click edits a cell (on by default).
    void SetBewerkbaar(bool bewerkbaar) { m_bBewerkbaar = bewerkbaar; }

    // Opens an edit field over the cell and returns it; null for a cell that
    // does not exist or a column narrower than 5 pixels. An open edit field
    // ends (and stores) first.
    cInplaceEdit* EditCell(int row, int column);
    // The row under a point of the viewport, or -1; the column through `column`.
    int CellFromPoint(const QPoint& point, int* column) const;
    // Ends an open edit field, storing its text.
    void BeeindigBewerking();
    cInplaceEdit* GetEdit() const { return m_pEdit; }

    std::string GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const std::string& text);
    // Appends a row with its first cell.
    int AddRow(const std::string& eerste);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool m_bBewerkbaar = true;
    QPointer<cInplaceEdit> m_pEdit;
};
