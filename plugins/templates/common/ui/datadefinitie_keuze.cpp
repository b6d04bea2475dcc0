/*
 * Lets the user pick one definition from a list by its name. The constructor fills the list and
 * selects the first row, SelectieGewijzigd keeps m_pKeuze and the description in step with the
 * selected row, and done decides whether the choice survives the closing of the dialog.
 */
#include "plugins/templates/common/ui/datadefinitie_keuze.h"

#include "platform/ui/qt_text.h"
#include "talvenor/document/datadefinitie.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using platform::ui::fromQString;
using platform::ui::toQString;

// The list is held by reference and has to outlive the dialog; GetKeuze hands out one of its own
// pointers.
dlg_DatadefinitieKeuze::dlg_DatadefinitieKeuze(const DatadefinitieLijst& definities,
                                               const std::string& titel, QWidget* parent)
    : QDialog(parent), m_Definities(definities), m_pLijst(new QListWidget(this)),
      m_pOmschrijving(new QLineEdit(this)) {
    setWindowTitle(toQString(titel));
    m_pLijst->setObjectName(QString::number(lijstId));
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setReadOnly(true);

    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("&Annuleer"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Data definities"), this));
    layout->addWidget(m_pLijst);
    layout->addWidget(m_pOmschrijving);
    layout->addWidget(knoppen);

    for (const kzlClass_Datadefinitie* definitie : m_Definities)
        m_pLijst->addItem(toQString(definitie->GetNaam()));
    connect(m_pLijst, &QListWidget::currentRowChanged, this, [this] { SelectieGewijzigd(); });
    m_pLijst->setCurrentRow(0);
    // On an empty list setCurrentRow changes nothing and sends no signal, so the first state is
    // set by a direct call.
    SelectieGewijzigd();
}

// Looks the definition up by the text of the row, not by its number. The loop runs on after a
// match, so of two definitions with the same name the last is taken.
void dlg_DatadefinitieKeuze::SelectieGewijzigd() {
    m_pKeuze = nullptr;
    const QListWidgetItem* regel = m_pLijst->currentItem();
    if (regel) {
        const std::string sleutel = fromQString(regel->text());
        for (kzlClass_Datadefinitie* definitie : m_Definities)
            if (definitie->GetNaam() == sleutel)
                m_pKeuze = definitie;
    }
    m_pOmschrijving->setText(m_pKeuze ? toQString(m_pKeuze->GetOmschrijving()) : QString());
}

// Accept and reject both end here, so Escape and closing the window clear the choice as Annuleer
// does. It is cleared before the base call, which tells listeners that the dialog has finished.
void dlg_DatadefinitieKeuze::done(int result) {
    if (result != QDialog::Accepted)
        m_pKeuze = nullptr;
    QDialog::done(result);
}
