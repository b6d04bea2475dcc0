#pragma once

#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"

class QLineEdit;
class QWidget;

// The read-only "Kopgegevens:" edit of the bars and symbols dialogs: the
// column data's header text.
QLineEdit* KolomKop(int id, const LaagKeuze& keuze, QWidget* ouder);
