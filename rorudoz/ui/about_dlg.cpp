/*
 * Builds the about box from top to bottom: a program line with the OK button, a grid with one row
 * for each editable part, and a line on the database library. The icons of the program and the
 * parts come from CPatroviaDlg, so they match that dialog's. Everything is set up in the
 * constructor, and OK accepts the dialog.
 */
#include "rorudoz/ui/about_dlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "rorudoz/ui/patrovia_dlg.h"

namespace {

struct Part {
    CPatroviaDlg::Browser browser;
    const char* label;
};

// The order here is the order of the rows in the group box.
constexpr Part parts[] = {
    {CPatroviaDlg::Eenheidsvoorwaarden, "Data-interpretaties en voorwaarden"},
    {CPatroviaDlg::DataObjecten, "Data objecten"},
    {CPatroviaDlg::Weergavepatronen, "Riruriv's"},
    {CPatroviaDlg::Criteriumeenheden, "Criteria en eenheden"},
    {CPatroviaDlg::Tekstomschrijving, "Data Representatie"},
};

// The parent owns the label, so no caller has to delete it.
QLabel* iconLabel(const QIcon& icon, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(icon.pixmap(size, size));
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About Talvenor Patrovia");
    auto* layout = new QVBoxLayout(this);
    auto* program = new QHBoxLayout;
    program->addWidget(iconLabel(CPatroviaDlg::ProgramIcon(), 48, this));
    // The stretch of 1 gives this label the spare width and keeps OK at the right edge.
    program->addWidget(new QLabel("Patrovia 1.73", this), 1);
    auto* ok = new QPushButton("OK", this);
    // Lets Enter close the box.
    ok->setDefault(true);
    program->addWidget(ok, 0, Qt::AlignTop);
    layout->addLayout(program);

    auto* group = new QGroupBox("Deelsystemen", this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const Part& part : parts) {
        grid->addWidget(iconLabel(CPatroviaDlg::BrowserIcon(part.browser), 32, group), row, 0);
        grid->addWidget(new QLabel(part.label, group), row, 1);
        ++row;
    }
    // Spare width goes to the text column, so the icons stay beside their labels.
    grid->setColumnStretch(1, 1);
    layout->addWidget(group);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("Maakt gebruik van Velto v. 4.3 technologie", this), 1);
    library_ = new QPushButton(this);
    // The database library's own icon, as its notification-area icon shows it.
    library_->setIcon(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon));
    library_->setIconSize({32, 32});
    // A flat button draws no frame until it is pressed, so it looks like a plain icon.
    library_->setFlat(true);
    bottom->addWidget(library_);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
