/*
 * Sends each request of the Tarvik templates to the general template windows, to a modal dialog
 * made here, or to the silent interface. Messages, file and definition choice, reading and reports
 * go straight to windows_ without a test in this class. Login, set choice, sounding choice and
 * taskbar icon first ask windowsAllowed() and go to silent_ when it says no, so no Qt dialog is
 * constructed then. An empty optional from a dialog made here means that it ended without OK.
 */
#include "plugins/templates/tarvik-common/ui/qt_tarvik_user_interface.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/silent_run.h"
#include "plugins/templates/tarvik-common/ui/inloggen_dialoog.h"
#include "plugins/templates/tarvik-common/ui/set_keuze_dialoog.h"
#include "plugins/templates/tarvik-common/ui/sondering_keuze_dialoog.h"
#include "velto/ui/qt_taskbar_icon.h"

#include <QApplication>

int QtTarvikUserInterface::show(const std::string& text, const std::string& caption,
                                platform::Buttons buttons, platform::Icon icon) {
    return windows_.show(text, caption, buttons, icon);
}

std::optional<std::vector<std::string>>
QtTarvikUserInterface::chooseFiles(const std::string& title, const std::string& filter) {
    return windows_.chooseFiles(title, filter);
}

kzlClass_Datadefinitie*
QtTarvikUserInterface::chooseDefinition(const std::string& title,
                                        const DatadefinitieLijst& definitions) {
    return windows_.chooseDefinition(title, definitions);
}

std::int32_t QtTarvikUserInterface::runReading(ReadingFrame& frame) {
    return windows_.runReading(frame);
}

void QtTarvikUserInterface::showReport(const std::string& text) {
    windows_.showReport(text);
}

std::optional<TarvikLogin> QtTarvikUserInterface::login(const TarvikLogin& login) {
    if (!platform::ui::windowsAllowed())
        return silent_.login(login);
    // The data source of the given login goes into the list of sources, so the dialog is built
    // with that server taken into account. The dialog receives *this as its user interface and may
    // use it as long as it is open; as a local object it ends before this call returns.
    dlg_Inloggen dialoog(login, TarvikBronnenMetServer(TarvikBronnen(), login.dataSource),
                         &TestTarvikLogin, *this, QApplication::activeWindow());
    // Each result other than DialogOk gives an empty optional, so a caller can tell cancelling
    // from a login with empty fields.
    if (platform::ui::runModal(dialoog) != platform::ui::DialogOk)
        return std::nullopt;
    return dialoog.GetLogin();
}

bool QtTarvikUserInterface::canShowDialogs() {
    // The same test that login(), chooseSet(), chooseSounding() and taskbarIcon() make, so the
    // answer tells a caller beforehand which way those calls will go.
    return platform::ui::windowsAllowed();
}

std::optional<TarvikSetKeuze> QtTarvikUserInterface::chooseSet(kzlClass_SetManager& verbinding) {
    if (!platform::ui::windowsAllowed())
        return silent_.chooseSet(verbinding);
    dlg_KiesSet dialoog(verbinding, QApplication::activeWindow());
    if (platform::ui::runModal(dialoog) != platform::ui::DialogOk)
        return std::nullopt;
    return dialoog.GetKeuze();
}

std::optional<TarvikSonderingKeuze>
QtTarvikUserInterface::chooseSounding(kzlClass_SetManager& verbinding) {
    if (!platform::ui::windowsAllowed())
        return silent_.chooseSounding(verbinding);
    dlg_KiesSondering dialoog(verbinding, QApplication::activeWindow());
    if (platform::ui::runModal(dialoog) != platform::ui::DialogOk)
        return std::nullopt;
    return dialoog.GetKeuze();
}

std::unique_ptr<kzlClass_SetManager_TaskbarIcon> QtTarvikUserInterface::taskbarIcon() {
    if (!platform::ui::windowsAllowed())
        return silent_.taskbarIcon();
    return std::make_unique<kzlClass_QtTaskbarIcon>();
}
