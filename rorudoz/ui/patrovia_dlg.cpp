#include "rorudoz/ui/patrovia_dlg.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <memory>

#include "rorudoz/ui/browser_dialog.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"

namespace {

struct ButtonSpec {
    CPatroviaDlg::Browser browser;
    const char* label;
    const char* toolTip;
    QStyle::StandardPixmap icon;
    int row;
    int column;
};

constexpr ButtonSpec buttonSpecs[] = {
    {CPatroviaDlg::Eenheidsvoorwaarden, "Data &Interpretatie", "Beheerder gedeelte: Datadefinities",
     QStyle::SP_FileDialogDetailedView, 1, 0},
    {CPatroviaDlg::DataObjecten, "Data &Definitie", "Beheerder gedeelte: Data objecten",
     QStyle::SP_FileDialogContentsView, 1, 1},
    {CPatroviaDlg::Criteriumeenheden, "&Criterium", "Criteria en eenheden",
     QStyle::SP_FileDialogListView, 1, 2},
    {CPatroviaDlg::Tekstomschrijving, "&Tekstomschrijving", "Gebruiker gedeelte: Tekstomschrijving",
     QStyle::SP_FileDialogInfoView, 3, 0},
    {CPatroviaDlg::Weergavepatronen, "&Riruriv", "Gebruiker gedeelte: Weergavepatronen",
     QStyle::SP_CustomBase, 3, 1},
};

// A hatched square with a border: the display patterns.
QIcon patternIcon() {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(4, 4, 40, 40), Qt::white);
    painter.fillRect(QRect(4, 4, 40, 40), QBrush(QColor(40, 90, 160), Qt::BDiagPattern));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRect(4, 4, 40, 40));
    return QIcon(pixmap);
}

} // namespace

CPatroviaDlg::CPatroviaDlg(const LegendaContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    QString title = "Talvenor - Patrovia";
    if (context.editMainDatabase)
        title += " (EDIT MAIN DATABASE MODE)";
    setWindowTitle(title);
    auto* layout = new QGridLayout(this);
    auto* data = new QLabel("------ DATA-ENGINE ------", this);
    auto* display = new QLabel("------ WEERGAVE-ENGINE ------", this);
    for (QLabel* label : {data, display})
        label->setAlignment(Qt::AlignCenter);
    layout->addWidget(data, 0, 0, 1, 3);
    layout->addWidget(display, 2, 0, 1, 3);
    for (const ButtonSpec& spec : buttonSpecs) {
        auto* button = new QToolButton(this);
        button->setText(spec.label);
        button->setToolTip(spec.toolTip);
        button->setIcon(spec.icon == QStyle::SP_CustomBase ? patternIcon()
                                                           : style()->standardIcon(spec.icon));
        button->setIconSize({48, 48});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(128, 96);
        layout->addWidget(button, spec.row, spec.column);
        buttons_[spec.browser] = button;
        connect(button, &QToolButton::clicked, this,
                [this, browser = spec.browser] { OpenBrowser(browser); });
    }
    auto* close = new QPushButton("&Sluiten", this);
    close->setDefault(true);
    layout->addWidget(close, 4, 2);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // No system menu here: the about box sits in the window's context menu.
    auto* about = new QAction("&About legenda...", this);
    connect(about, &QAction::triggered, this, &CPatroviaDlg::ShowAbout);
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CPatroviaDlg::OpenBrowser(Browser browser) {
    std::unique_ptr<BrowserDialog> dialog;
    switch (browser) {
    case Weergavepatronen:
        dialog = std::make_unique<CWeergavepatronenDlg>(context_, this);
        break;
    default:
        return;
    }
    dialog->DoModalEdit();
}

void CPatroviaDlg::ShowAbout() {
    QMessageBox::about(this, "About Talvenor Patrovia",
                       "Patrovia 1.73\n\nDeelsystemen:\nData-interpretaties en voorwaarden\nData "
                       "objecten\nRiruriv's\nCriteria en eenheden\nData Representatie\n\nMaakt "
                       "gebruik van Velto v. 4.3 technologie");
}
