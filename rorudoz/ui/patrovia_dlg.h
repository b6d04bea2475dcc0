#pragma once

#include <QDialog>
#include <QIcon>
#include <QPixmap>

#include "rorudoz/ui/legenda_context.h"

class QLabel;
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

    // The picture at the top left, the program's icon and each browser
    // button's picture.
    static QPixmap ProgramPicture();
    static QIcon ProgramIcon();
    static QIcon BrowserIcon(Browser browser);

    QToolButton* Button(Browser browser) const { return buttons_[browser]; }
    QLabel* Picture() const { return picture_; }
    // "&About legenda...", in the window's menu and its context menu.
    QAction* AboutAction() const { return about_; }
    // Shows the dialog as legenda's main window and returns when it closes.
    // It is not modal: the tray icon's menu, Diagnostics and About answer
    // while it runs.
    int Run();
    // Runs the browser of the button in edit mode.
    void OpenBrowser(Browser browser);
    void ShowAbout();

private:
    const LegendaContext& context_;
    QLabel* picture_ = nullptr;
    QToolButton* buttons_[browserCount] = {};
    QAction* about_ = nullptr;
};
