/*
 * Builds and runs a modal dialog for typing one text, with an optional check box. DoModal copies
 * the public members into the controls and returns the result that accept or reject has stored.
 * Since accept writes the trimmed text back to m_sWaarde, a second DoModal starts with what was
 * typed last.
 */
#include "delvo3/ui/add_dialog.h"

#include "delvo3/ui/typed_characters.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

cToevoegenDlg::cToevoegenDlg(platform::MessageSink& meldingen, QWidget* parent)
    : QDialog(parent), m_Meldingen(meldingen), m_pWaarde(new QLineEdit), m_pVraag(new QLabel),
      m_pOptie(new QCheckBox) {
    auto* layout = new QVBoxLayout(this);
    m_pVraag->setMinimumWidth(platform::ui::DialogUnits().horizontal(150));
    layout->addWidget(m_pVraag);
    layout->addWidget(m_pWaarde);
    layout->addWidget(m_pOptie);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &cToevoegenDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &cToevoegenDlg::reject);
}

// Keeps the pointer, not the value: the int is read in DoModal and written in accept, so it must
// live until then. With null the box starts unchecked.
void cToevoegenDlg::ToonNapOptie(int* napOptie) {
    m_pNapOptie = napOptie;
    m_bNapOptie = true;
}

int cToevoegenDlg::DoModal() {
    setWindowTitle(platform::ui::toQString(m_sTitel));
    m_pVraag->setText(platform::ui::toQString(m_sVraag));
    m_pWaarde->setText(platform::ui::toQString(m_sWaarde));
    m_pOptie->setVisible(m_bKopieOptie || m_bNapOptie);
    // The copy option wins when both are set.
    if (m_bKopieOptie) {
        m_pOptie->setText("Kopie invoegen");
    } else if (m_bNapOptie) {
        m_pOptie->setText("Diepte t.o.v. NAP");
        m_pOptie->setChecked(m_pNapOptie != nullptr && *m_pNapOptie != 0);
    }
    m_pWaarde->setFocus();
    exec();
    return m_nResultaat;
}

void cToevoegenDlg::accept() {
    // A refused text leaves the dialog open and the members unchanged.
    if (!IsBewaarbaarGetypt(m_pWaarde->text(), m_Meldingen)) {
        return;
    }
    m_nResultaat = 1;
    m_sWaarde = TrimStr(platform::ui::fromQString(m_pWaarde->text()));
    m_bOptie = m_pOptie->isChecked();
    if (m_pNapOptie != nullptr) {
        *m_pNapOptie = m_bOptie ? 1 : 0;
    }
    QDialog::accept();
}

void cToevoegenDlg::reject() {
    // Set on each cancel, because a 1 from an earlier run would otherwise remain.
    m_nResultaat = 0;
    QDialog::reject();
}

} // namespace delvo3
