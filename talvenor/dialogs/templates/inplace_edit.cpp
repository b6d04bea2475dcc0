/*
 * Lets the user edit a list cell in a field laid over it and walk through the list by keyboard.
 * The key handlers work out a target cell and pass it to Naar, which has the list open a field
 * there after this one has ended. Losing the focus leads to NotifyEndEdit as well, so that method
 * does its work only once.
 */
#include "talvenor/dialogs/templates/inplace_edit.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/edit_list_ctrl.h"

namespace {
constexpr int groeiMarge = 5;
} // namespace

cInplaceEdit::cInplaceEdit(cEditListCtrl& lijst, int row, int column, const QString& begintekst)
    : QLineEdit(lijst.viewport()), m_Lijst(lijst), m_nRow(row), m_nColumn(column) {
    setObjectName(QString::number(cEditListCtrl::editId));
    setFont(lijst.font());
    const QTableWidgetItem* kop = lijst.horizontalHeaderItem(column);
    const Qt::Alignment uitlijning =
        kop ? Qt::Alignment(kop->textAlignment()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    setAlignment(uitlijning ? uitlijning : Qt::AlignLeft);
    setText(begintekst);
    selectAll();
    connect(this, &QLineEdit::textEdited, this, [this] { Groei(); });
}

void cInplaceEdit::NotifyEndEdit() {
    if (m_bBeeindigd)
        return;
    // Set before the rest, because hide() can take the focus away and so call this method again
    // through focusOutEvent.
    m_bBeeindigd = true;
    if (!m_bGeannuleerd)
        m_Lijst.SetItemText(m_nRow, m_nColumn, platform::ui::fromQString(text()));
    hide();
    // Deletion waits for the event loop: this can run inside the field's own key handler, and
    // Enter still calls Naar afterwards.
    deleteLater();
}

void cInplaceEdit::Naar(int row, int column) {
    // A row outside the list leaves the present field open, so Up on row 0 does nothing.
    if (row < 0 || row >= m_Lijst.rowCount())
        return;
    m_Lijst.EditCell(row, column);
}

bool cInplaceEdit::event(QEvent* event) {
    // Tab and Shift+Tab move between cells instead of between controls.
    if (event->type() == QEvent::KeyPress) {
        auto* toets = static_cast<QKeyEvent*>(event);
        const int kolommen = m_Lijst.columnCount();
        if (toets->key() == Qt::Key_Tab) {
            if (m_nColumn + 1 < kolommen)
                Naar(m_nRow, m_nColumn + 1);
            else
                Naar(m_nRow + 1, 0);
            // Consumed even when there is no next cell; otherwise QWidget would move the focus to
            // another control.
            return true;
        }
        if (toets->key() == Qt::Key_Backtab) {
            if (m_nColumn > 0)
                Naar(m_nRow, m_nColumn - 1);
            else if (m_nRow > 0)
                Naar(m_nRow - 1, kolommen - 1);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void cInplaceEdit::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // A viewport of 200 pixels with rows of 30 gives 6 rows a page. The inner max prevents
    // division by zero for a hidden row, the outer one keeps the step at one row or more.
    const int perPagina =
        std::max(1, m_Lijst.viewport()->height() / std::max(1, m_Lijst.rowHeight(m_nRow)));
    switch (event->key()) {
    case Qt::Key_End:
        if (!ctrl)
            break;
        Naar(m_Lijst.rowCount() - 1, m_nColumn);
        return;
    case Qt::Key_Home:
        if (!ctrl)
            break;
        Naar(0, m_nColumn);
        return;
    case Qt::Key_Up:
        Naar(m_nRow - 1, m_nColumn);
        return;
    case Qt::Key_Down:
        Naar(m_nRow + 1, m_nColumn);
        return;
    case Qt::Key_PageUp:
        Naar(std::max(0, m_nRow - perPagina), m_nColumn);
        return;
    case Qt::Key_PageDown:
        Naar(std::min(m_Lijst.rowCount() - 1, m_nRow + perPagina), m_nColumn);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int volgende = m_nRow + 1;
        if (volgende >= m_Lijst.rowCount()) {
            // The last row has no next one: the text is stored and the edit stays.
            m_Lijst.SetItemText(m_nRow, m_nColumn, platform::ui::fromQString(text()));
            return;
        }
        NotifyEndEdit();
        Naar(volgende, 0);
        return;
    }
    case Qt::Key_Escape:
        // Must precede NotifyEndEdit, which would otherwise store the text.
        m_bGeannuleerd = true;
        NotifyEndEdit();
        m_Lijst.setFocus();
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void cInplaceEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    NotifyEndEdit();
}

void cInplaceEdit::Groei() {
    const int nodig = fontMetrics().horizontalAdvance(text()) + groeiMarge;
    if (width() >= nodig)
        return;
    // The right edge stops at the viewport: a field at x 100 that needs 85 pixels would end at
    // 185, but in a viewport of 170 it gets a width of 70.
    const int rechts = std::min(x() + nodig, m_Lijst.viewport()->width());
    resize(rechts - x(), height());
}
