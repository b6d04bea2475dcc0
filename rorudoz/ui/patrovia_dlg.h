#pragma once

#include <QDialog>
#include <QIcon>

#include "rorudoz/ui/legenda_context.h"

class QToolButton;

// legenda's main window: five buttons, each opening the browser over one
// part of the legend definitions; closing it ends the program.
class CPatroviaDlg : public QDialog {
    Q_OBJECT
public:
    enum Browser {
        Eenheidsvoorwaarden,
        DataObjecten,
        Criteriumeenheden,
        Tekstomschrijving,
        Weergavepatronen,
        browserCount
    };

    explicit CPatroviaDlg(const LegendaContext& context, QWidget* parent = nullptr);

    // The pictures of the program and of each browser's button.
    static QIcon ProgramIcon();
    static QIcon BrowserIcon(Browser browser);

    QToolButton* Button(Browser browser) const { return buttons_[browser]; }
    // "&About legenda...", in the window's menu and its context menu.
    QAction* AboutAction() const { return about_; }
    // Runs the browser of the button in edit mode.
    void OpenBrowser(Browser browser);
    void ShowAbout();

private:
    const LegendaContext& context_;
    QToolButton* buttons_[browserCount] = {};
    QAction* about_ = nullptr;
};
