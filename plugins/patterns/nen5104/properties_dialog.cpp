/*
 * Builds a fixed-size dialog from positions in dialog units and runs it modally. The constructor
 * converts the units with the dialog's own font, and both buttons end the modal loop through
 * accept or reject.
 */
#include "plugins/patterns/nen5104/properties_dialog.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Positions in dialog units as the dialog design gives them.
constexpr QRect tabUnits{7, 7, 230, 146};
// The buttons end at 187 + 50 = 237, flush with the tab control's right edge at 7 + 230.
constexpr QRect okUnits{133, 159, 50, 14};
constexpr QRect cancelUnits{187, 159, 50, 14};

} // namespace

dlg_RorudozEigenschappen::dlg_RorudozEigenschappen(QWidget* parent)
    : QDialog(parent), m_Tab(new QTabWidget(this)) {
    const platform::ui::DialogUnits units(font());
    setWindowTitle(platform::ui::toQString(caption));
    setFixedSize(units.toPixels(QSize(widthUnits, heightUnits)));
    m_Tab->setGeometry(units.toPixels(tabUnits));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(units.toPixels(okUnits));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(units.toPixels(cancelUnits));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ShowRorudozEigenschappen() {
    // The cast gives null without an application object and also for one that is not a
    // QApplication. Widgets need a QApplication, so this check must come before the dialog is
    // constructed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    dlg_RorudozEigenschappen dialog;
    platform::ui::runModal(dialog);
}
