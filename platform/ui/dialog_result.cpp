/*
 * Runs a Qt dialog modally and maps every result but Accepted to DialogCancel.
 */
#include "platform/ui/dialog_result.h"

#include <QDialog>

namespace platform::ui {

int runModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted ? DialogOk : DialogCancel;
}

} // namespace platform::ui
