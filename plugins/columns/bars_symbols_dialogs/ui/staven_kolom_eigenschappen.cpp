/*
 * Builds and runs the modal dialog that edits one bars column. The constructor reads the column's
 * state into number fields and check boxes; accept writes them back through staven_dialoog::Pas
 * and then lets the layer group apply its own part. The header row, the layer group and the check
 * boxes share m_Keuze, whose changed state decides whether accept writes at all.
 */
#include "plugins/columns/bars_symbols_dialogs/ui/staven_kolom_eigenschappen.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/bars_symbols_dialogs/ui/kolom_kop.h"
#include "plugins/columns/bars_symbols_dialogs/ui/laag_specifiek.h"
#include "plugins/columns/bars_symbols_dialogs/ui/ok_annuleren.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using platform::ui::toQString;

// The validator limits typing to 0 to 99999999 but lets the field be emptied, so text() can hand
// an empty string to accept.
QLineEdit* Getal(int id, const std::string& waarde, QWidget* ouder) {
    auto* edit = new QLineEdit(toQString(waarde), ouder);
    edit->setObjectName(QString::number(id));
    edit->setValidator(new QIntValidator(0, 99999999, edit));
    return edit;
}

QCheckBox* Vak(int id, const char* tekst, bool aan, QWidget* ouder) {
    auto* vak = new QCheckBox(toQString(tekst), ouder);
    vak->setObjectName(QString::number(id));
    vak->setChecked(aan);
    return vak;
}

} // namespace

// m_Staven must stay declared before m_Keuze, which is built from it: members are initialised in
// declaration order.
dlg_StavenKolomEigenschappen::dlg_StavenKolomEigenschappen(kzlClass_StavenKolomWeergave& kolom,
                                                           QWidget* parent)
    : QDialog(parent), m_Kolom(kolom), m_Staven(kolom), m_Keuze(m_Staven, true) {
    setWindowTitle(toQString(caption));
    const staven_dialoog::KolomStaat staat = staven_dialoog::Lees(kolom);

    auto* kolomGroep = new QGroupBox(QStringLiteral("Kolom specifiek"), this);
    m_Linkermarge = Getal(linkermargeId, staat.linkermarge, kolomGroep);
    m_Staafmarge = Getal(staafmargeId, staat.staafmarge, kolomGroep);
    m_Staafbreedte = Getal(staafbreedteId, staat.staafbreedte, kolomGroep);
    auto* kolomLayout = new QFormLayout(kolomGroep);
    kolomLayout->addRow(QStringLiteral("Kopgegevens:"), KolomKop(kopId, m_Keuze, kolomGroep));
    kolomLayout->addRow(QStringLiteral("Linkermarge:"), m_Linkermarge);
    kolomLayout->addRow(QStringLiteral("Marge tussen staven:"), m_Staafmarge);
    kolomLayout->addRow(QStringLiteral("Breedte staaf:"), m_Staafbreedte);

    auto* weergave = new QGroupBox(QStringLiteral("Weergave"), this);
    m_Randen = Vak(randenId, "Kolom randen weergeven", staat.randen, weergave);
    m_InhoudVerbergen =
        Vak(inhoudVerbergenId, "Kolom inhoud verbergen", staat.inhoudVerbergen, weergave);
    auto* weergaveLayout = new QVBoxLayout(weergave);
    weergaveLayout->addWidget(m_Randen);
    weergaveLayout->addWidget(m_InhoudVerbergen);
    weergaveLayout->addStretch();

    m_Lagen = new LaagSpecifiekGroep(m_Keuze, "Staven:", this);

    // clicked comes from a user's click and not from setChecked, so filling the boxes from the
    // column does not count as a change.
    for (QCheckBox* vak : {m_Randen, m_InhoudVerbergen})
        connect(vak, &QCheckBox::clicked, this, [this] { m_Keuze.Wijzig(); });

    auto* boven = new QHBoxLayout;
    boven->addWidget(kolomGroep, 1);
    boven->addWidget(weergave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(m_Lagen, 1);
    layout->addWidget(OkAnnuleren(*this));

    const platform::ui::DialogUnits units(font());
    // The layout is filled by now, so sizeHint counts its widgets. expandedTo takes the larger of
    // each dimension: 500 by 400 pixels with a hint of 520 by 380 gives 520 by 400.
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Searches the whole tree below the dialog by object name, so 204 finds the field named "204"
// inside its group box; null when no widget has that name.
QWidget* dlg_StavenKolomEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void dlg_StavenKolomEigenschappen::accept() {
    if (m_Keuze.IsGewijzigd()) {
        staven_dialoog::Pas({m_InhoudVerbergen->isChecked(), m_Randen->isChecked(),
                             platform::ui::fromQString(m_Linkermarge->text()),
                             platform::ui::fromQString(m_Staafmarge->text()),
                             platform::ui::fromQString(m_Staafbreedte->text())},
                            m_Kolom);
        m_Lagen->PasToe();
    }
    QDialog::accept();
}

void ToonStavenKolomEigenschappen(kzlClass_StavenKolomWeergave& kolom) {
    // The cast gives null both without an application object and with a plain QCoreApplication;
    // widgets can't be created in either case.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_StavenKolomEigenschappen dialog(kolom);
    platform::ui::runModal(dialog);
    // The dialog's result is not looked at, so the column is refreshed after a cancel too.
    kolom.Ververs(false);
}
