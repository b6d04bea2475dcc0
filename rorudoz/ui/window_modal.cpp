/*
 * Runs a dialog so that it blocks only its own parent windows.
 */
#include "rorudoz/ui/window_modal.h"

#include <QDialog>

int RunWindowModal(QDialog& dialog) {
    // Set before exec, which would otherwise make the dialog modal to the whole application.
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}
