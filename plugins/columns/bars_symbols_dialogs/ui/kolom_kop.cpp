/*
 * Builds the header edit, named by its id.
 */
#include "plugins/columns/bars_symbols_dialogs/ui/kolom_kop.h"

#include "platform/ui/qt_text.h"

#include <QLineEdit>

QLineEdit* KolomKop(int id, const LaagKeuze& keuze, QWidget* ouder) {
    auto* kop = new QLineEdit(platform::ui::toQString(keuze.KopTekst()), ouder);
    kop->setObjectName(QString::number(id));
    kop->setReadOnly(true);
    // Shows the start of a text too long for the edit.
    kop->setCursorPosition(0);
    return kop;
}
