/*
 * Lets the user choose one name from a list. The caller adds the names with AddMethod, runs the
 * dialog and then reads m_sMethode. The choice is stored only on acceptance.
 */
#include "delvo3/ui/method_choice_dialog.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

cKeuzeBeschrijvingsmethodeDlg::cKeuzeBeschrijvingsmethodeDlg(QWidget* parent)
    : QDialog(parent), m_pLijst(new QListWidget) {
    setWindowTitle("Keuze beschrijvingsmethode :");
    auto* layout = new QVBoxLayout(this);
    m_pLijst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(160, 80)));
    layout->addWidget(m_pLijst);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("&OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &cKeuzeBeschrijvingsmethodeDlg::OnOK);
    connect(annuleer, &QPushButton::clicked, this, &cKeuzeBeschrijvingsmethodeDlg::reject);
    connect(m_pLijst, &QListWidget::itemDoubleClicked, this, &cKeuzeBeschrijvingsmethodeDlg::OnOK);
}

void cKeuzeBeschrijvingsmethodeDlg::AddMethod(const std::string& naam) {
    m_pLijst->addItem(platform::ui::toQString(naam));
    // Keeps the first name current after each addition, so OK has a choice right away.
    m_pLijst->setCurrentRow(0);
}

void cKeuzeBeschrijvingsmethodeDlg::OnOK() {
    // This happens when no names were added, for instance.
    if (m_pLijst->currentItem() == nullptr) {
        return;
    }
    // Stored before accept, because the caller reads it as soon as the dialog ends.
    m_sMethode = platform::ui::fromQString(m_pLijst->currentItem()->text());
    accept();
}

// Escape and the window's close button come here too, as QDialog calls reject for them, so an
// earlier choice never survives a cancel.
void cKeuzeBeschrijvingsmethodeDlg::reject() {
    m_sMethode.clear();
    QDialog::reject();
}

} // namespace delvo3
