#pragma once

class QDialog;

namespace platform::ui {

// The results of a modal dialog as the system's code compares them.
enum DialogResult : int { DialogOk = 1, DialogCancel = 2 };

// Runs the dialog application-modal: DialogOk when accepted, else DialogCancel.
int runModal(QDialog& dialog);

} // namespace platform::ui
