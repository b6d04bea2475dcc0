#pragma once

#include <QDialog>

class CTabelSQLGrid;
class QLabel;
class QLineEdit;

// The grid's find window, opened by a double click on a column heading:
// modeless, it searches the texts of every visible column from the row
// after the current one downwards and makes the row found current.
class GridFindDialog : public QDialog {
    Q_OBJECT
public:
    explicit GridFindDialog(CTabelSQLGrid& grid);

    // Starts with an empty search text.
    void Open();
    // The next row down holding the text, without regard to case; false
    // (and said in the window) when there is none.
    bool FindNext();

    QLineEdit* text_;
    QLabel* result_;

private:
    CTabelSQLGrid& grid_;
};
