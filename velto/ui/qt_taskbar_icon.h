#pragma once

#include <QObject>
#include <memory>

#include "velto/taskbar_icon.h"

class QMenu;
class QSystemTrayIcon;
class kzlClass_AboutDialog;
class kzlClass_DiagnosticsSheet;

// The extended set manager's icon in the notification area: a double click
// toggles the Diagnostics sheet, a right click offers Diagnostics and About.
class kzlClass_QtTaskbarIcon : public QObject, public kzlClass_SetManager_TaskbarIcon {
    Q_OBJECT

public:
    kzlClass_QtTaskbarIcon();
    ~kzlClass_QtTaskbarIcon() override;

    void Create(int visible) override;
    void Destroy() override;
    void SetToolTip(const std::string& text) override;
    void SetIcon(unsigned id) override;
    void Show() override;

    // Toggles; a sheet closed by the user opens again at once.
    void On_Diagnostics();
    // Toggles; after OK the next call only forgets the hidden dialog.
    void On_About();
    kzlClass_DiagnosticsSheet* GetDiagnosticsSheet() const { return sheet_.get(); }
    kzlClass_AboutDialog* GetAboutDialog() const { return about_.get(); }

private:
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<kzlClass_DiagnosticsSheet> sheet_;
    std::unique_ptr<kzlClass_AboutDialog> about_;
};
