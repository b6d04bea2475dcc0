/*
 * Builds the button row, owned by the dialog, and ties it to accept and reject.
 */
#include "plugins/columns/bars_symbols_dialogs/ui/ok_annuleren.h"

#include "plugins/columns/common/ui/named_widget.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

// These ids become object names, by which the buttons can be found.
constexpr int okId = 1;
constexpr int annulerenId = 2;

} // namespace

QDialogButtonBox* OkAnnuleren(QDialog& dialog) {
    auto* knoppen = new QDialogButtonBox(&dialog);
    Named(knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), okId)
        ->setDefault(true);
    Named(knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole),
          annulerenId);
    // The button's role decides the signal: AcceptRole emits accepted, RejectRole rejected.
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return knoppen;
}
