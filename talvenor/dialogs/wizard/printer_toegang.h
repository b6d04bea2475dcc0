#pragma once

#include <functional>
#include <optional>

#include "talvenor/dialogs/wizard/papier_instelling.h"

class QWidget;

// What the paper page asks of the printer: whether there is one, and the
// page set-up dialog (nothing on Cancel).
struct PrinterToegang {
    std::function<bool()> heeftPrinter;
    std::function<std::optional<PaginaInstelling>(const PaginaInstelling& voorstel)>
        paginaInstellen;
};

// The default printer, Qt's PDF printer without one, and Qt's page set-up
// dialog over the parent.
PrinterToegang QtPrinterToegang(QWidget* parent);
