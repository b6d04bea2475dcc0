/*
 * Builds and runs the modal dialog that edits one symbols column: its hidden flag, its separator
 * mode and its layers. The constructor loads the column's state into the widgets and m_Modus; the
 * radio buttons then update m_Modus through KiesModus, so accept reads the mode from there and not
 * from the buttons. The controls report use to the shared m_Keuze, and accept writes only when
 * that says something changed.
 */
#include "plugins/columns/bars_symbols_dialogs/ui/symbolen_kolom_eigenschappen.h"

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
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// m_Symbolen must stay declared before m_Keuze, which is built from it: members are initialised in
// declaration order.
dlg_SymbolenKolomEigenschappen::dlg_SymbolenKolomEigenschappen(
    kzlClass_SymbolenKolomWeergave& kolom, QWidget* parent)
    : QDialog(parent), m_Kolom(kolom), m_Symbolen(kolom), m_Keuze(m_Symbolen, false) {
    setWindowTitle(platform::ui::toQString(caption));
    const symbolen_dialoog::KolomStaat staat = symbolen_dialoog::Lees(kolom);
    m_Modus = staat.scheidingModus;

    auto* kolomGroep = new QGroupBox(QStringLiteral("Kolom specifiek"), this);
    m_Verbergen = new QCheckBox(QStringLiteral("Kolom verbergen"), kolomGroep);
    m_Verbergen->setObjectName(QString::number(verbergenId));
    m_Verbergen->setChecked(staat.verbergen);
    auto* kolomLayout = new QFormLayout(kolomGroep);
    kolomLayout->addRow(QStringLiteral("Kopgegevens:"), KolomKop(kopId, m_Keuze, kolomGroep));
    kolomLayout->addRow(m_Verbergen);

    auto* scheiding = new QGroupBox(QStringLiteral("Laagscheiding"), this);
    auto* scheidingLayout = new QVBoxLayout(scheiding);
    const struct {
        int id;
        const char* tekst;
        std::int32_t modus;
    } knoppen[] = {
        {nooitId, "Nooit weergeven", kzlClass_SymbolenKolomWeergave::scheidingNooit},
        {altijdId, "Altijd weergeven", kzlClass_SymbolenKolomWeergave::scheidingAltijd},
        {indienNodigId, "Alleen weergeven indien nodig",
         kzlClass_SymbolenKolomWeergave::scheidingIndienNodig},
    };
    // A stored mode other than these two checks the "indien nodig" button, so one button is always
    // on. m_Modus keeps the stored value until a button is clicked, and OK after another change
    // writes that value back as it was.
    const bool bekend = m_Modus == kzlClass_SymbolenKolomWeergave::scheidingNooit ||
                        m_Modus == kzlClass_SymbolenKolomWeergave::scheidingAltijd;
    for (const auto& knop : knoppen) {
        // The shared parent makes the radio buttons exclude one another.
        auto* radio = new QRadioButton(QString::fromUtf8(knop.tekst), scheiding);
        radio->setObjectName(QString::number(knop.id));
        radio->setChecked(bekend ? knop.modus == m_Modus : knop.id == indienNodigId);
        scheidingLayout->addWidget(radio);
        // The lambda needs its own copy, because knoppen is a local array that is gone when the
        // constructor returns.
        const std::int32_t modus = knop.modus;
        connect(radio, &QRadioButton::clicked, this, [this, modus] { KiesModus(modus); });
    }
    connect(m_Verbergen, &QCheckBox::clicked, this, [this] { m_Keuze.Wijzig(); });

    m_Lagen = new LaagSpecifiekGroep(m_Keuze, "Symbolen:", this);

    auto* boven = new QHBoxLayout;
    boven->addWidget(kolomGroep, 1);
    boven->addWidget(scheiding);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(m_Lagen, 1);
    layout->addWidget(OkAnnuleren(*this));

    const platform::ui::DialogUnits units(font());
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

QWidget* dlg_SymbolenKolomEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// Runs on each click, also on the button that is already checked; that click replaces an unlisted
// stored mode by scheidingIndienNodig.
void dlg_SymbolenKolomEigenschappen::KiesModus(std::int32_t modus) {
    m_Modus = modus;
    m_Keuze.Wijzig();
}

// The column part goes first, then the layer group's part; without a change both are skipped and
// the dialog just closes as accepted.
void dlg_SymbolenKolomEigenschappen::accept() {
    if (m_Keuze.IsGewijzigd()) {
        symbolen_dialoog::Pas({m_Verbergen->isChecked(), m_Modus}, m_Kolom);
        m_Lagen->PasToe();
    }
    QDialog::accept();
}

void ToonSymbolenKolomEigenschappen(kzlClass_SymbolenKolomWeergave& kolom) {
    // Without a QApplication, widgets can't be created, so a process with no user interface
    // returns before the dialog is constructed and the column is not refreshed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_SymbolenKolomEigenschappen dialog(kolom);
    platform::ui::runModal(dialog);
    kolom.Ververs(false);
}
