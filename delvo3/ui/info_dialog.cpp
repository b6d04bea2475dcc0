/*
 * Builds the information dialog around the program panel and reveals a second picture on a double
 * click. The panel receives that picture as its cover and hides it; once shown, nothing here hides
 * it again.
 */
#include "delvo3/ui/info_dialog.h"

#include "delvo3/ui/program_panel.h"
#include "delvo3/ui/program_pictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

cInfoDlg::cInfoDlg(QWidget* parent) : QDialog(parent), m_pVerborgen(new QLabel) {
    setWindowTitle("Delvo 2007 informatie");
    m_pVerborgen->setPixmap(MaakPlaatje(IDB_BOORTOREN));
    // The picture lies on the dialog: clicks on it count as clicks on the dialog.
    m_pVerborgen->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    // The label has no parent until the panel puts it in its layout; from then on Qt deletes it
    // along with the dialog.
    layout->addWidget(new cProgrammaPaneel(m_pVerborgen));
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("&OK");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void cInfoDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pVerborgen->show();
    }
    QDialog::mouseDoubleClickEvent(event);
}

} // namespace delvo3
