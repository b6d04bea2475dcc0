/*
 * Builds the main window from a table of button specifications and opens the browser that belongs
 * to the button clicked. The constructor places each button and ties it to OpenBrowser, which
 * checks that the database can be reached and then creates and runs the matching dialog. Run shows
 * the window and waits in an event loop of its own until the dialog finishes. The pictures are
 * painted in code or taken from the application's style.
 */
#include "rorudoz/ui/patrovia_dlg.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <memory>

#include "rorudoz/ui/about_dlg.h"
#include "rorudoz/ui/browser_dialog.h"
#include "rorudoz/ui/criteriumeenheden_dlg.h"
#include "rorudoz/ui/data_objecten_dlg.h"
#include "rorudoz/ui/eenheidsvoorwaarden_dlg.h"
#include "rorudoz/ui/tekstomschrijving_dlg.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"
#include "rorudoz/ui/window_modal.h"

namespace {

// One button: what it opens, how it looks and its cell in the window's grid.
struct ButtonSpec {
    CPatroviaDlg::Browser browser;
    const char* label;
    const char* toolTip;
    QStyle::StandardPixmap icon;
    int row;
    int column;
};

// Rows 1 and 3 are used because the headings take rows 0 and 2 and the close button row 4.
// SP_CustomBase marks a button without a standard picture; BrowserIcon then paints one.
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
    // A new pixmap holds undefined pixels, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The white goes first, because a hatch brush paints its lines and leaves the space between
    // them as it was.
    painter.fillRect(QRect(4, 4, 40, 40), Qt::white);
    painter.fillRect(QRect(4, 4, 40, 40), QBrush(QColor(40, 90, 160), Qt::BDiagPattern));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRect(4, 4, 40, 40));
    return QIcon(pixmap);
}

} // namespace

// The context is kept by reference and must outlive the window.
CPatroviaDlg::CPatroviaDlg(const LegendaContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    QString title = "Talvenor - Patrovia";
    if (context.editMainDatabase)
        title += " (EDIT MAIN DATABASE MODE)";
    setWindowTitle(title);
    auto* layout = new QGridLayout(this);
    picture_ = new QLabel(this);
    picture_->setPixmap(ProgramPicture());
    auto* data = new QLabel("------ DATA-ENGINE ------", this);
    auto* display = new QLabel("------ WEERGAVE-ENGINE ------", this);
    for (QLabel* label : {data, display})
        label->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    // Picture and first heading share a nested row, so the picture's width does not widen the
    // first button column.
    top->addWidget(picture_, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(data, 1);
    layout->addLayout(top, 0, 0, 1, 3);
    layout->addWidget(display, 2, 0, 1, 3);
    for (const ButtonSpec& spec : buttonSpecs) {
        auto* button = new QToolButton(this);
        button->setText(spec.label);
        button->setToolTip(spec.toolTip);
        button->setIcon(BrowserIcon(spec.browser));
        button->setIconSize({48, 48});
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(128, 96);
        layout->addWidget(button, spec.row, spec.column);
        // Indexed by the enum value. A Browser value without an entry in buttonSpecs would leave a
        // null pointer for Button to return.
        buttons_[spec.browser] = button;
        // The lambda copies the enum value, so a later click does not depend on the loop variable.
        connect(button, &QToolButton::clicked, this,
                [this, browser = spec.browser] { OpenBrowser(browser); });
    }
    auto* close = new QPushButton("&Sluiten", this);
    close->setDefault(true);
    layout->addWidget(close, 4, 2);
    // Accepting emits finished, the signal that ends the loop in Run.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The window has no system menu of its own to extend: the about box is
    // in its menu and its context menu.
    about_ = new QAction("&About legenda...", this);
    connect(about_, &QAction::triggered, this, &CPatroviaDlg::ShowAbout);
    auto* menu = new QMenuBar(this);
    menu->addMenu("&Help")->addAction(about_);
    layout->setMenuBar(menu);
    // The context menu policy shows the widget's own actions, so the action has to be added to the
    // window as well as to the menu.
    addAction(about_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QPixmap CPatroviaDlg::ProgramPicture() {
    // A borehole column: sand, clay, peat and gravel under the surface.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Each band begins where the one above ends, from 8 to 60, which matches the frame of height
    // 52 drawn at the end.
    const struct {
        int top, bottom;
        QColor colour;
        Qt::BrushStyle hatch;
    } layers[] = {{8, 22, QColor(240, 220, 120), Qt::Dense6Pattern},
                  {22, 36, QColor(150, 190, 110), Qt::HorPattern},
                  {36, 46, QColor(120, 80, 40), Qt::BDiagPattern},
                  {46, 60, QColor(200, 120, 60), Qt::Dense5Pattern}};
    for (const auto& layer : layers) {
        // The first band runs from 8 to 22 and so is 14 high.
        const QRect band(20, layer.top, 24, layer.bottom - layer.top);
        painter.fillRect(band, layer.colour);
        // The black hatch lies over the solid colour; the other way round the colour would hide
        // it.
        painter.fillRect(band, QBrush(Qt::black, layer.hatch));
    }
    painter.setPen(QPen(QColor(60, 120, 40), 2));
    // The surface line sits at the top of the first band and runs from 4 to 60, past both sides of
    // the column, which spans 20 to 44.
    painter.drawLine(4, 8, 60, 8);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRect(20, 8, 24, 52));
    return pixmap;
}

QIcon CPatroviaDlg::ProgramIcon() {
    return patternIcon();
}

// The painted hatch serves both the entry marked SP_CustomBase and a value with no entry at all.
QIcon CPatroviaDlg::BrowserIcon(Browser browser) {
    for (const ButtonSpec& spec : buttonSpecs)
        if (spec.browser == browser && spec.icon != QStyle::SP_CustomBase)
            return QApplication::style()->standardIcon(spec.icon);
    return patternIcon();
}

// The local loop holds the caller while show leaves the window non-modal. The connection is made
// before the window appears, so that closing it cannot go unnoticed and leave the loop running.
int CPatroviaDlg::Run() {
    QEventLoop running;
    connect(this, &QDialog::finished, &running, &QEventLoop::quit);
    show();
    running.exec();
    return result();
}

void CPatroviaDlg::OpenBrowser(Browser browser) {
    // When the database cannot be reached, no browser is created.
    if (!context_.Reachable())
        return;
    std::unique_ptr<BrowserDialog> dialog;
    switch (browser) {
    case Eenheidsvoorwaarden:
        dialog = std::make_unique<CEenheidsvoorwaardenDlg>(context_, this);
        break;
    case DataObjecten:
        dialog = std::make_unique<CDataObjectenDlg>(context_, this);
        break;
    case Criteriumeenheden:
        dialog = std::make_unique<CCriteriumeenhedenDlg>(context_, this);
        break;
    case Tekstomschrijving:
        dialog = std::make_unique<CTekstomschrijvingDlg>(context_, this);
        break;
    // Weergavepatronen lands here; a new Browser value without a case of its own would open this
    // dialog too.
    default:
        dialog = std::make_unique<CWeergavepatronenDlg>(context_, this);
        break;
    }
    // The pointer owns the dialog and destroys it on return, so browsers do not pile up as
    // children of the main window.
    dialog->DoModalEdit();
}

void CPatroviaDlg::ShowAbout() {
    CAboutDlg about(this);
    RunWindowModal(about);
}
