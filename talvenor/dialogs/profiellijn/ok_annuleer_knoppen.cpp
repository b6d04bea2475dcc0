/*
 * Builds the row without a parent, so the caller has to put it in a layout; "OK" itself closes
 * nothing, that is left to `ok`.
 */
#include "talvenor/dialogs/profiellijn/ok_annuleer_knoppen.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* OkAnnuleerKnoppen(QDialog& dialoog, std::function<void()> ok) {
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoppen->button(QDialogButtonBox::Ok)->setText("OK");
    knoppen->button(QDialogButtonBox::Cancel)->setText("Annuleer");
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialoog, std::move(ok));
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
    return knoppen;
}
