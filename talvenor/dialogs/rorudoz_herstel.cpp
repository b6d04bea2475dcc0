#include "talvenor/dialogs/rorudoz_herstel.h"

#include "talvenor/dialogs/herstel_icon.h"

namespace {

// A little taller than its sisters, the buttons and icon lower.
constexpr dlg_DocumentHerstel::Maten rorudozMaten{QSize(228, 188), QRect(7, 161, 21, 20),
                                                  QPoint(115, 167), QPoint(171, 167)};

} // namespace

dlg_RorudozHerstel::dlg_RorudozHerstel(QWidget* parent)
    : dlg_DocumentHerstelLijst({"Riruriv keuze (Document herstellen)", listId, aangetroffenNaamId,
                                "Aangetroffen legenda", 69, rorudozIconId, true, rorudozMaten},
                               parent) {}
