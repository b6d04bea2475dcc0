/*
 * Shows message boxes, choosers and the reading window as Qt dialogs, parented to the window
 * active at the time of the call. Each method first asks whether windows are allowed and otherwise
 * returns the answer of silent_ to the same arguments. Reading passes this object to the window,
 * so what is asked there comes back through show.
 */
#include "plugins/templates/gef/ui/qt_sondix_user_interface.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/silent_run.h"
#include "plugins/templates/gef/ui/datadefinitie_keuze.h"
#include "plugins/templates/gef/ui/sondering_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace {

bool HasWindows() {
    return platform::ui::windowsAllowed();
}

} // namespace

int QtSondixUserInterface::show(const std::string& text, const std::string& caption,
                                platform::Buttons buttons, platform::Icon icon) {
    if (!HasWindows())
        return silent_.show(text, caption, buttons, icon);
    return platform::ui::showMessageBox(QApplication::activeWindow(), text, caption, buttons, icon);
}

std::optional<std::vector<std::string>> QtSondixUserInterface::chooseFiles() {
    if (!HasWindows())
        return silent_.chooseFiles();
    // Qt takes the filters as one string parted by ";;", so the list made from bestandenFilter is
    // joined that way.
    const QStringList gekozen = QFileDialog::getOpenFileNames(
        QApplication::activeWindow(), platform::ui::toQString(bestandenTitel), QString(),
        platform::ui::nameFilters(bestandenFilter).join(QStringLiteral(";;")));
    // Qt gives an empty list on cancel, so a returned vector holds at least one path.
    if (gekozen.isEmpty())
        return std::nullopt;
    std::vector<std::string> paden;
    for (const QString& pad : gekozen)
        paden.push_back(platform::ui::fromQString(pad));
    return paden;
}

kzlClass_Datadefinitie*
QtSondixUserInterface::chooseDefinition(const std::string& title,
                                        const DatadefinitieLijst& definitions) {
    if (!HasWindows())
        return silent_.chooseDefinition(title, definitions);
    dlg_DatadefinitieKeuze keuze(definitions, title, QApplication::activeWindow());
    // Closing without OK gives null, which callers must expect.
    return platform::ui::runModal(keuze) == platform::ui::DialogOk ? keuze.GetKeuze() : nullptr;
}

std::int32_t QtSondixUserInterface::runReading(SonderingLezer& reader) {
    if (!HasWindows())
        return silent_.runReading(reader);
    dlg_GetSonderingData venster(reader, *this, QApplication::activeWindow());
    return venster.Voer();
}
