/*
 * Shows a titled report in a read-only, unwrapped text box, with one button that closes it and one
 * that copies it. The text is normalised once, at construction, and that stored string feeds both
 * the box and the clipboard.
 */
#include "delvo3/ui/error_overview_dialog.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace delvo3 {

namespace {

std::string VervangAlles(std::string tekst, std::string_view oud, std::string_view nieuw) {
    // Searching resumes behind the inserted text; otherwise "\n" to "\r\n" would find its own
    // newline forever. oud must not be empty.
    for (auto plek = tekst.find(oud); plek != std::string::npos;
         plek = tekst.find(oud, plek + nieuw.size())) {
        tekst.replace(plek, oud.size(), nieuw);
    }
    return tekst;
}

} // namespace

std::string cFoutenoverzichtDlg::Normaliseer(std::string tekst) {
    tekst = VervangAlles(std::move(tekst), "\t", "");
    // Pairs go before the lone "\r", or one break would count as two. "a\r\n\r\nb" becomes
    // "a\r\n\nb" here, then "a\n\nb" in the next step.
    tekst = VervangAlles(std::move(tekst), "\n\r", "\n");
    tekst = VervangAlles(std::move(tekst), "\r\n", "\n");
    tekst = VervangAlles(std::move(tekst), "\r", "\n");
    return VervangAlles(std::move(tekst), "\n", "\r\n");
}

cFoutenoverzichtDlg::cFoutenoverzichtDlg(std::string titel, std::string tekst, QWidget* parent)
    : QDialog(parent), m_sTitel(std::move(titel)), m_sTekst(Normaliseer(std::move(tekst))),
      m_pTekst(new QPlainTextEdit) {
    setWindowTitle(platform::ui::toQString(m_sTitel));
    auto* layout = new QVBoxLayout(this);
    m_pTekst->setPlainText(platform::ui::toQString(m_sTekst));
    m_pTekst->setReadOnly(true);
    m_pTekst->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pTekst->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(300, 160)));
    layout->addWidget(m_pTekst);
    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* kopieer = new QPushButton("&Kopieer naar klembord");
    ok->setDefault(true);
    knoppen->addWidget(kopieer);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    layout->addLayout(knoppen);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(kopieer, &QPushButton::clicked, this, &cFoutenoverzichtDlg::OnCopy);
}

void cFoutenoverzichtDlg::OnCopy() {
    m_pTekst->selectAll();
    m_pTekst->ensureCursorVisible();
    // The selection is only visual; the stored string keeps its "\r\n" breaks, which the widget's
    // plain text would return as "\n".
    QApplication::clipboard()->setText(platform::ui::toQString(m_sTekst));
}

} // namespace delvo3
