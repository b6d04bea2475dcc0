/*
 * Lets the user pick a repeating column group and type the key of a new column. DoModal() fills
 * the list from the description method of m_pBoring, which the caller sets first, and takes
 * m_sKolomgroep and m_sSleutel as the starting choice. A change in the list runs UpdatePrompt(),
 * which finds the group's definition by name and asks for its key attribute. accept() copies the
 * choice back into the public strings.
 */
#include "delvo3/ui/column_group_choice_dialog.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

cKolomgroepKeuzeDlg::cKolomgroepKeuzeDlg(QWidget* parent)
    : QDialog(parent), m_pLijst(new QComboBox), m_pPrompt(new QLabel), m_pSleutel(new QLineEdit) {
    setWindowTitle("Toevoegen kolom");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow("Kolomgroep:", m_pLijst);
    layout->addLayout(form);
    m_pPrompt->setMinimumWidth(platform::ui::DialogUnits().horizontal(160));
    layout->addWidget(m_pPrompt);
    layout->addWidget(m_pSleutel);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &cKolomgroepKeuzeDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pLijst, &QComboBox::currentIndexChanged, this, [this] { UpdatePrompt(); });
}

int cKolomgroepKeuzeDlg::DoModal() {
    // Filling the list must not update the prompt; choosing in it must.
    QSignalBlocker blokkeer(m_pLijst);
    m_pLijst->clear();
    m_pSleutel->setText(toQString(m_sSleutel));
    if (m_pBoring != nullptr && m_pBoring->GetBeschrijvingsMethode() != nullptr) {
        const auto& groepen = m_pBoring->GetBeschrijvingsMethode()->m_KolomGroepen;
        QStringList namen;
        // The collection counts from 1, so GetCount() itself is the last position.
        for (int k = 1; k <= groepen.GetCount(); ++k) {
            if (groepen.GetAt(k)->m_bRepeterend) {
                namen.append(toQString(groepen.GetAt(k)->GetNaam()));
            }
        }
        namen.sort(Qt::CaseInsensitive);
        m_pLijst->addItems(namen);
    }
    if (m_pLijst->count() == 0) {
        return QDialog::Rejected;
    }
    m_pLijst->setCurrentIndex(0);
    if (!m_sKolomgroep.empty()) {
        // MatchFixedString ignores case, so a name kept in other capitals is still found; the
        // list's own spelling replaces it below.
        const int gevonden = m_pLijst->findText(toQString(m_sKolomgroep), Qt::MatchFixedString);
        if (gevonden >= 0) {
            m_pLijst->setCurrentIndex(gevonden);
        } else {
            m_sKolomgroep.clear();
        }
    }
    // The choice made while blocked ran no slot, so the name and the prompt are brought up to date
    // by hand before the dialog shows.
    blokkeer.unblock();
    m_sKolomgroep = fromQString(m_pLijst->currentText());
    UpdatePrompt();
    m_pSleutel->setFocus();
    return exec();
}

// Also writes the current list text into m_sKolomgroep, so a lookup changes that member. The name
// must match exactly; the result is null without a borehole, a method or a match.
cKolomGroepKenmerken* cKolomgroepKeuzeDlg::GetGekozenDefinitie() {
    m_sKolomgroep = fromQString(m_pLijst->currentText());
    if (m_pBoring == nullptr || m_pBoring->GetBeschrijvingsMethode() == nullptr) {
        return nullptr;
    }
    const auto& groepen = m_pBoring->GetBeschrijvingsMethode()->m_KolomGroepen;
    for (int k = 1; k <= groepen.GetCount(); ++k) {
        if (groepen.GetAt(k)->GetNaam() == m_sKolomgroep) {
            return groepen.GetAt(k);
        }
    }
    return nullptr;
}

void cKolomgroepKeuzeDlg::UpdatePrompt() {
    const cKolomGroepKenmerken* definitie = GetGekozenDefinitie();
    if (definitie != nullptr && definitie->GetKolomKenmerken() != nullptr) {
        const cKolomKenmerken& kolomSet = *definitie->GetKolomKenmerken();
        m_sPrompt = "Voer " + kolomSet.GetKenmerkTekst(kolomSet.m_sSleutel, 1) + " in :";
    } else {
        m_sPrompt = "Geen kolomgroep geselecteerd.";
    }
    m_pPrompt->setText(toQString(m_sPrompt));
    // The key field goes back to m_sSleutel, which accept() sets, whenever the prompt is renewed.
    m_pSleutel->setText(toQString(m_sSleutel));
}

void cKolomgroepKeuzeDlg::accept() {
    if (m_pLijst->currentIndex() >= 0) {
        m_sKolomgroep = fromQString(m_pLijst->currentText());
    }
    m_sSleutel = ToUpper(fromQString(m_pSleutel->text()));
    QDialog::accept();
}

} // namespace delvo3
