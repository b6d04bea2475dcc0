#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

// The "OK" / "Annuleer" row at the foot of a dialog: "OK" runs `ok`,
// "Annuleer" rejects the dialog.
QDialogButtonBox* OkAnnuleerKnoppen(QDialog& dialoog, std::function<void()> ok);
