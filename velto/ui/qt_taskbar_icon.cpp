/*
 * Puts a set manager's icon in the notification area and opens two windows from there. The
 * overridden calls go to the base class first and then to the Qt objects, which exist only between
 * Create and Destroy. Menu actions and double clicks end in the two On_ methods, which toggle the
 * window they own.
 */
#include "velto/ui/qt_taskbar_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/ui/qt_text.h"
#include "velto/ui/about_dialog.h"
#include "velto/ui/diagnostics_sheet.h"
#include "velto/ui/velto_icons.h"

kzlClass_QtTaskbarIcon::kzlClass_QtTaskbarIcon() = default;

kzlClass_QtTaskbarIcon::~kzlClass_QtTaskbarIcon() {
    kzlClass_QtTaskbarIcon::Destroy();
}

void kzlClass_QtTaskbarIcon::Create(int visible) {
    kzlClass_SetManager_TaskbarIcon::Create(visible);
    tray_ = std::make_unique<QSystemTrayIcon>();
    menu_ = std::make_unique<QMenu>();
    QAction* diagnostics = menu_->addAction(QStringLiteral("&Diagnostics"));
    menu_->setDefaultAction(diagnostics);
    menu_->addSeparator();
    QAction* about = menu_->addAction(QStringLiteral("&About Velto4"));
    connect(diagnostics, &QAction::triggered, this, &kzlClass_QtTaskbarIcon::On_Diagnostics);
    connect(about, &QAction::triggered, this, &kzlClass_QtTaskbarIcon::On_About);
    // The tray icon does not take ownership of the menu, so Destroy drops tray_ before menu_.
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    On_Diagnostics();
            });
    // Needs tray_ to exist, and comes before setVisible so that the tray icon is not shown without
    // a picture.
    kzlClass_QtTaskbarIcon::SetIcon(idleIcon);
    kzlClass_QtTaskbarIcon::SetToolTip(GetBaseText());
    tray_->setVisible(visible != 0);
}

void kzlClass_QtTaskbarIcon::Destroy() {
    kzlClass_SetManager_TaskbarIcon::Destroy();
    sheet_.reset();
    about_.reset();
    tray_.reset();
    menu_.reset();
}

void kzlClass_QtTaskbarIcon::SetToolTip(const std::string& text) {
    kzlClass_SetManager_TaskbarIcon::SetToolTip(text);
    // Before Create there is no tray icon, and the text goes to the base class alone.
    if (tray_)
        tray_->setToolTip(platform::ui::toQString(text));
}

void kzlClass_QtTaskbarIcon::SetIcon(unsigned id) {
    kzlClass_SetManager_TaskbarIcon::SetIcon(id);
    if (tray_)
        tray_->setIcon(VeltoIcon(id));
}

void kzlClass_QtTaskbarIcon::Show() {
    kzlClass_SetManager_TaskbarIcon::Show();
    if (tray_)
        tray_->show();
}

void kzlClass_QtTaskbarIcon::On_Diagnostics() {
    // A sheet the user closed still exists but is hidden; it is replaced by a new one, which reads
    // the current figures.
    if (sheet_ && sheet_->isVisible()) {
        sheet_.reset();
        return;
    }
    sheet_ = std::make_unique<kzlClass_DiagnosticsSheet>(GetSetManager());
    sheet_->show();
}

void kzlClass_QtTaskbarIcon::On_About() {
    if (about_) {
        about_.reset();
        return;
    }
    about_ = std::make_unique<kzlClass_AboutDialog>();
    about_->show();
}
