#pragma once

#include <QLineEdit>

class cEditListCtrl;

// The edit field over one cell of a cEditListCtrl. It moves from cell to
// cell with the keyboard (Tab, Shift+Tab, Enter, Up, Down, Page Up, Page
// Down, Ctrl+Home, Ctrl+End), grows with its text, and when it loses the
// focus writes its text into the cell, unless Escape cancelled it; then it
// deletes itself.
class cInplaceEdit : public QLineEdit {
public:
    cInplaceEdit(cEditListCtrl& lijst, int row, int column, const QString& begintekst);

    int Row() const { return m_nRow; }
    int Column() const { return m_nColumn; }
    // Stores the text into the cell (unless cancelled) and closes; once.
    void NotifyEndEdit();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Groei();
    void Naar(int row, int column);

    cEditListCtrl& m_Lijst;
    int m_nRow;
    int m_nColumn;
    bool m_bGeannuleerd = false;
    bool m_bBeeindigd = false;
};
