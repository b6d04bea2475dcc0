#pragma once

#include <functional>
#include <optional>

#include "talvenor/dialogs/wizard/papier_instelling.h"

class QWidget;

// What the paper page asks of the printer: whether there is one, the page
// set-up dialog (nothing on Cancel) and the printable area of a paper in
// 1/100 mm (nothing when the printer cannot tell).
struct PrinterToegang {
    std::function<bool()> heeftPrinter;
    std::function<std::optional<PaginaInstelling>(const PaginaInstelling& voorstel)>
        paginaInstellen;
    std::function<std::optional<BedrukbaarGebied>(std::int32_t breedte, std::int32_t hoogte)>
        bedrukbaar;
};

// The default printer, Qt's PDF printer without one, and the page set-up
// dialog over the parent.
PrinterToegang QtPrinterToegang(QWidget* parent);
