/*
 * Searches a grid's visible texts and remembers no position of its own: the grid's current row is
 * the only state. Each hit moves that row, so the next search goes on below it, and clicking
 * another row makes the search continue from there.
 */
#include "rorudoz/ui/grid_find_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "rorudoz/ui/tabel_sql_grid.h"

// The grid is also the Qt parent, so the dialog is destroyed along with it.
GridFindDialog::GridFindDialog(CTabelSQLGrid& grid) : QDialog(&grid), grid_(grid) {
    setWindowTitle("Zoeken");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("&Zoeken naar:", this);
    text_ = new QLineEdit(this);
    text_->setMinimumWidth(220);
    label->setBuddy(text_);
    row->addWidget(label);
    row->addWidget(text_, 1);
    layout->addLayout(row);
    result_ = new QLabel(this);
    layout->addWidget(result_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* next = new QPushButton("&Volgende zoeken", this);
    next->setDefault(true);
    auto* close = new QPushButton("Sluiten", this);
    buttons->addWidget(next);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(next, &QPushButton::clicked, this, &GridFindDialog::FindNext);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void GridFindDialog::Open() {
    text_->clear();
    result_->clear();
    show();
    // Showing a window that is already visible does not bring it forward, so it is raised and
    // activated as well.
    raise();
    activateWindow();
}

bool GridFindDialog::FindNext() {
    const QString wanted = text_->text();
    const QueryGridModel& rows = grid_.Rows();
    // Without a current row this is -1 and the search starts at row 0; with row 4 current it
    // starts at 5. It does not wrap round at the end.
    const int current = grid_.currentIndex().isValid() ? grid_.currentIndex().row() : -1;
    // An empty search text skips the loop, because every string contains it and the next row would
    // count as a hit.
    for (int row = current + 1; !wanted.isEmpty() && row < rows.rowCount(); ++row)
        for (int column = 0; column < rows.columnCount(); ++column)
            if (!rows.IsHidden(column) && rows.data(rows.index(row, column), Qt::DisplayRole)
                                              .toString()
                                              .contains(wanted, Qt::CaseInsensitive)) {
                grid_.GoToRow(row);
                result_->clear();
                return true;
            }
    result_->setText("Niet gevonden.");
    return false;
}
