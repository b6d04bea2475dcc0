/*
 * Lets the user edit a text in a modal window and hands it back through m_sTekst. DoModal copies
 * the public strings into the widgets, and accept copies the typed text out again once
 * IsBewaarbaarGetypt lets it through. Cancelling leaves m_sTekst as the caller set it.
 */
#include "delvo3/ui/text_input_dialog.h"

#include "delvo3/ui/typed_characters.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

cTekstInvoerDlg::cTekstInvoerDlg(platform::MessageSink& meldingen, QWidget* parent)
    : QDialog(parent), m_Meldingen(meldingen), m_pLabel(new QLineEdit),
      m_pTekst(new QPlainTextEdit) {
    setWindowTitle("Tekst invoer dialoog");
    auto* layout = new QVBoxLayout(this);
    m_pLabel->setReadOnly(true);
    m_pTekst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(200, 40)));
    // Adding the widgets to this dialog's layout makes them its children, so Qt deletes them with
    // it.
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pTekst);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("&OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &cTekstInvoerDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
}

int cTekstInvoerDlg::DoModal() {
    m_pLabel->setText(platform::ui::toQString(m_sLabel));
    m_pTekst->setPlainText(platform::ui::toQString(m_sTekst));
    m_pTekst->setFocus();
    return exec();
}

void cTekstInvoerDlg::accept() {
    if (!IsBewaarbaarGetypt(m_pTekst->toPlainText(), m_Meldingen)) {
        // Without QDialog::accept the exec() loop goes on, with what was typed still in the box.
        return;
    }
    m_sTekst = platform::ui::fromQString(m_pTekst->toPlainText());
    QDialog::accept();
}

} // namespace delvo3
