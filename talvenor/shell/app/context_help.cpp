/*
 * Turns the next pick into a request for help by filtering the events of the whole application
 * while the mode is on. Start installs the filter, and a pick runs through Kies, which ends the
 * mode, closes the open menus and hands the command to the callback. Events the filter claims
 * never reach their widget, so the command itself is not triggered.
 */
#include "talvenor/shell/app/context_help.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// A command a menu item or toolbar button carries; null for a submenu or a separator.
QAction* Commando(QAction* actie) {
    return actie && !actie->menu() && !actie->isSeparator() ? actie : nullptr;
}

} // namespace

ContextHelp::ContextHelp(Keuze keuze, QObject* parent)
    : QObject(parent), m_Keuze(std::move(keuze)) {}

ContextHelp::~ContextHelp() {
    Stop();
}

void ContextHelp::Start() {
    if (m_bActief)
        return;
    m_bActief = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
}

// Override cursors form one stack that the main window's wait cursor uses too. The flag keeps
// pushes and pops paired, so that a second Stop, as from the destructor, takes no other cursor
// off.
void ContextHelp::Stop() {
    if (!m_bActief)
        return;
    m_bActief = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

void ContextHelp::Kies(QAction* commando) {
    // The filter goes first: the callback may show a message box, whose clicks would otherwise
    // count as picks.
    Stop();
    while (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    m_Keuze(commando);
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto* menu = qobject_cast<QMenu*>(widget);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        // With a menu open, Escape is left to that menu and the mode goes on.
        if (toets == Qt::Key_Escape && !menu) {
            Stop();
            return true;
        }
        if (menu && (toets == Qt::Key_Return || toets == Qt::Key_Enter)) {
            if (QAction* commando = Commando(menu->activeAction())) {
                Kies(commando);
                return true;
            }
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (menu) {
            const QPoint punt = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (QAction* commando = Commando(menu->actionAt(punt))) {
                Kies(commando);
                return true;
            }
        }
        return false;
    case QEvent::MouseButtonPress:
        // Menus open as usual; their items are picked on release.
        if (menu || qobject_cast<QMenuBar*>(widget))
            return false;
        if (auto* knop = qobject_cast<QToolButton*>(widget))
            Kies(Commando(knop->defaultAction()));
        else
            Kies(nullptr);
        return true;
    default:
        return false;
    }
}
