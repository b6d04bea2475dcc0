/*
 * Sends each request of a template either to a Qt window or to silent_, depending on whether
 * windows are allowed at that moment. The window branches turn what a dialog gives into what the
 * caller expects, with an empty optional or a null pointer for no choice. The framework services
 * go to silent_ alone.
 */
#include "plugins/templates/common/ui/qt_template_user_interface.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/silent_run.h"
#include "plugins/templates/common/ui/datadefinitie_keuze.h"
#include "plugins/templates/common/ui/leesvenster.h"
#include "plugins/templates/common/ui/verslag_dialoog.h"

#include <QApplication>

namespace {

// Asked anew on every call and not kept, so a changed answer counts from the next call on.
bool HasWindows() {
    return platform::ui::windowsAllowed();
}

} // namespace

int QtTemplateUserInterface::show(const std::string& text, const std::string& caption,
                                  platform::Buttons buttons, platform::Icon icon) {
    if (!HasWindows())
        return silent_.show(text, caption, buttons, icon);
    return platform::ui::showMessageBox(QApplication::activeWindow(), text, caption, buttons, icon);
}

std::optional<std::vector<std::string>>
QtTemplateUserInterface::chooseFiles(const std::string& title, const std::string& filter) {
    if (!HasWindows())
        return silent_.chooseFiles(title, filter);
    std::vector<std::string> paden =
        platform::ui::chooseFilesToOpen(QApplication::activeWindow(), title, filter);
    // Cancelling gives no paths; the caller then gets no value instead of an empty list.
    if (paden.empty())
        return std::nullopt;
    return paden;
}

kzlClass_Datadefinitie*
QtTemplateUserInterface::chooseDefinition(const std::string& title,
                                          const DatadefinitieLijst& definitions) {
    if (!HasWindows())
        return silent_.chooseDefinition(title, definitions);
    // Without an active window the parent is null and the dialog stands on its own.
    dlg_DatadefinitieKeuze keuze(definitions, title, QApplication::activeWindow());
    // The pointer belongs to the caller's list, not to the dialog, so it stays valid when the
    // dialog goes.
    return platform::ui::runModal(keuze) == platform::ui::DialogOk ? keuze.GetKeuze() : nullptr;
}

std::int32_t QtTemplateUserInterface::runReading(ReadingFrame& frame) {
    if (!HasWindows())
        return silent_.runReading(frame);
    // The window gets this object as well and hands it to the frame's Start. It is destroyed on
    // return, which also takes it off the frame as its view.
    dlg_LeesVenster venster(frame, *this, QApplication::activeWindow());
    return venster.Voer();
}

void QtTemplateUserInterface::showReport(const std::string& text) {
    if (!HasWindows())
        return silent_.showReport(text);
    dlg_Verslag verslag(text, QApplication::activeWindow());
    platform::ui::runModal(verslag);
}

void QtTemplateUserInterface::showClosingLine(const std::string& text) {
    if (!HasWindows())
        silent_.showClosingLine(text);
}

void QtTemplateUserInterface::log(const std::string& text) {
    if (!HasWindows())
        return silent_.log(text);
    // The qualified name reaches the base class; a plain call would come back here without end.
    TemplateUserInterface::log(text);
}
