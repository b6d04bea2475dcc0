#pragma once

class QDialog;

// Runs the dialog modal to the legenda windows it stands on only: the tray
// icon's menu and the Diagnostics and About windows it opens keep taking
// input. The dialog's result.
int RunWindowModal(QDialog& dialog);
