/*
 * Lets the user pick one layer of a column from a list and leaves its key in m_sLaag. DoModal
 * fills the list from m_pKolom and runs the dialog; accept takes the key back out of the text of
 * the chosen line. A filled m_sKoppelLaag changes the title to that for linking to another layer.
 */
#include "delvo3/ui/add_layer_dialog.h"

#include "delvo3/model/column.h"
#include "delvo3/model/layer.h"
#include "delvo3/ui/list_texts.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

cToevoegenLaagDlg::cToevoegenLaagDlg(QWidget* parent) : QDialog(parent), m_pLijst(new QListWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Kies laag - koppeling :"));
    m_pLijst->setFont(QFont("Monospace"));
    m_pLijst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(230, 90)));
    layout->addWidget(m_pLijst);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("&OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &cToevoegenLaagDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &cToevoegenLaagDlg::reject);
    connect(m_pLijst, &QListWidget::itemDoubleClicked, this, &cToevoegenLaagDlg::accept);
}

// A negative row is ignored, so the earlier preference stays.
void cToevoegenLaagDlg::SetVoorkeurRegel(int regel) {
    if (regel >= 0) {
        m_nVoorkeurRegel = regel;
    }
}

int cToevoegenLaagDlg::DoModal() {
    m_pLijst->clear();
    int gevonden = -1;
    // Without a column the list stays empty.
    if (m_pKolom != nullptr) {
        for (int l = 1; l <= m_pKolom->GetAantalLagen(); ++l) {
            const cLaag* laag = m_pKolom->GetLaag(l);
            m_pLijst->addItem(toQString(LaagRegel(laag->GetSleutel(), laag->GetKopGegevens())));
            if (laag->GetSleutel() == m_sKoppelLaag) {
                gevonden = l;
            }
        }
    }
    // A preferred row past the end of the list falls back to the first.
    m_pLijst->setCurrentRow(m_nVoorkeurRegel < m_pLijst->count() ? m_nVoorkeurRegel : 0);
    if (!m_sKoppelLaag.empty()) {
        setWindowTitle("Koppel aan andere laag");
        if (gevonden > 0) {
            m_pLijst->setCurrentRow(gevonden);
        }
    } else {
        setWindowTitle("Toevoegen laag");
    }
    m_sLaag.clear();
    exec();
    return m_nResultaat;
}

// Reached by OK and by a double click. With no current line the result is still 1 but m_sLaag is
// empty, so the result alone does not prove a choice.
void cToevoegenLaagDlg::accept() {
    m_sLaag.clear();
    if (const QListWidgetItem* item = m_pLijst->currentItem()) {
        const std::string tekst = fromQString(item->text());
        // The line "  12 - klei" is cut at the first " - " to "  12" and then loses its leading
        // blanks, which leaves "12".
        m_sLaag = tekst.substr(0, tekst.find(" - "));
        m_sLaag.erase(0, m_sLaag.find_first_not_of(' '));
    }
    m_nResultaat = 1;
    QDialog::accept();
}

void cToevoegenLaagDlg::reject() {
    m_sLaag.clear();
    m_nResultaat = 0;
    QDialog::reject();
}

} // namespace delvo3
