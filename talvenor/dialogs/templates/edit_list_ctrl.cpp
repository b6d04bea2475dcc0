/*
 * Shows a table whose cells are edited in a separate field laid over them. A mouse press finds its
 * cell through CellFromPoint, and EditCell opens a cInplaceEdit there with the cell's text.
 * BeeindigBewerking tells the open field to finish, both before another cell is opened and before
 * the contents scroll.
 */
#include "talvenor/dialogs/templates/edit_list_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/inplace_edit.h"

namespace {
// The edit field sits this far inside the cell's left edge.
constexpr int editInspringing = 4;
constexpr int editVersmalling = 3;
} // namespace

cEditListCtrl::cEditListCtrl(QWidget* parent) : QTableWidget(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
}

cEditListCtrl::~cEditListCtrl() {
    // Left to the widgets' own teardown, an open edit field would get a
    // focus-out and store its text into this half-destroyed list.
    delete m_pEdit.data();
}

std::string cEditListCtrl::GetItemText(int row, int column) const {
    const QTableWidgetItem* cel = item(row, column);
    return cel ? platform::ui::fromQString(cel->text()) : std::string();
}

void cEditListCtrl::SetItemText(int row, int column, const std::string& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* cel = item(row, column);
    if (!cel)
        setItem(row, column, cel = new QTableWidgetItem);
    cel->setText(platform::ui::toQString(text));
}

int cEditListCtrl::AddRow(const std::string& eerste) {
    const int row = rowCount();
    insertRow(row);
    SetItemText(row, 0, eerste);
    return row;
}

// Gives the row under a viewport point, or -1 when the point lies below the rows or right of the
// last column; column is then 0.
int cEditListCtrl::CellFromPoint(const QPoint& point, int* column) const {
    if (column)
        *column = 0;
    const int row = rowAt(point.y());
    if (row < 0)
        return -1;
    // A point on a column boundary belongs to the left-hand column.
    for (int kolom = 0; kolom < columnCount(); ++kolom) {
        const int links = columnViewportPosition(kolom);
        // With column 0 at 0 and 50 wide, x = 50 still passes this test for column 0, and the loop
        // stops before column 1.
        if (point.x() >= links && point.x() <= links + columnWidth(kolom)) {
            if (column)
                *column = kolom;
            return row;
        }
    }
    return -1;
}

cInplaceEdit* cEditListCtrl::EditCell(int row, int column) {
    if (column < 0 || column >= columnCount() || columnWidth(column) < minimaleBreedte || row < 0 ||
        row >= rowCount())
        return nullptr;
    // The earlier edit ends before the new text is read, and the scrolling that follows does not
    // touch the new field, which is made after it.
    BeeindigBewerking();
    const int oudeRij = verticalScrollBar()->value();
    scrollTo(model()->index(row, column), QAbstractItemView::EnsureVisible);
    // Only the horizontal scroll belongs to the cell; the rows stay.
    verticalScrollBar()->setValue(oudeRij);
    const QRect cel = visualRect(model()->index(row, column));
    // A cell covering 100 to 179 gets a field from 104, 77 wide, thus to 180: one pixel past the
    // cell's right edge.
    QRect rand(cel.left() + editInspringing, cel.top(), cel.width() - editVersmalling,
               cel.height());
    rand.setRight(std::min(rand.right(), viewport()->rect().right()));
    auto* edit =
        new cInplaceEdit(*this, row, column, platform::ui::toQString(GetItemText(row, column)));
    edit->setGeometry(rand);
    edit->show();
    edit->setFocus();
    m_pEdit = edit;
    return edit;
}

void cEditListCtrl::BeeindigBewerking() {
    if (m_pEdit)
        m_pEdit->NotifyEndEdit();
}

void cEditListCtrl::mousePressEvent(QMouseEvent* event) {
    // The base class handles the press first, so the selection is settled before the field covers
    // the cell and takes the focus.
    QTableWidget::mousePressEvent(event);
    int column = 0;
    const int row = CellFromPoint(event->position().toPoint(), &column);
    if (row >= 0 && m_bBewerkbaar)
        EditCell(row, column);
}

void cEditListCtrl::scrollContentsBy(int dx, int dy) {
    // The field was placed in viewport coordinates for the old scroll position.
    BeeindigBewerking();
    QTableWidget::scrollContentsBy(dx, dy);
}
