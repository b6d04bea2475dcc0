#pragma once

class QDialog;
class QDialogButtonBox;

// The buttons of the bars and symbols dialogs: "OK" (control 1, the
// default) accepts, "Annuleren" (control 2) rejects, as Escape and the
// close box do.
QDialogButtonBox* OkAnnuleren(QDialog& dialog);
