/*
 * Shows how far a layout of several locations has come and lets the user stop it. The layout runs
 * on the thread of the user interface, so Stap must be called for each location to handle waiting
 * events; a click on the button only sets a flag, which Stap returns to the layout.
 */
#include "talvenor/views/report/rapport_voortgang.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

// Created without a parent, because disabling the window of the view would disable a child dialog
// too, and its button with it.
RapportVoortgang::RapportVoortgang(std::size_t aantal, QWidget* over)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_pOver(over) {
    setWindowTitle(QStringLiteral("Talvenor"));
    m_pTekst = new QLabel(this);
    m_pTekst->setMinimumWidth(360);
    m_pTekst->setWordWrap(true);
    m_pBalk = new QProgressBar(this);
    m_pBalk->setRange(0, static_cast<int>(aantal));
    m_pBalk->setValue(0);
    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* annuleren =
        knoppen->addButton(QStringLiteral("&Annuleren"), QDialogButtonBox::RejectRole);
    connect(annuleren, &QPushButton::clicked, this, [this] { m_bGeannuleerd = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTekst);
    layout->addWidget(m_pBalk);
    layout->addWidget(knoppen);
}

RapportVoortgang::~RapportVoortgang() {
    // Only undoes what Stap did: a window that was already disabled stays so.
    if (m_bUitgezet && m_pOver)
        m_pOver->window()->setEnabled(true);
}

bool RapportVoortgang::Stap(std::size_t nummer, const std::string& id) {
    m_pTekst->setText(
        platform::ui::toQString("Bezig met opmaken rapport voor locatie '" + id + "'"));
    // Counts the locations done, not the one in progress: at location 3 of 5 the bar stands on 2.
    m_pBalk->setValue(static_cast<int>(nummer) - 1);
    if (!isVisible()) {
        adjustSize();
        if (m_pOver) {
            move(m_pOver->mapToGlobal(m_pOver->rect().center()) - rect().center());
            if (m_pOver->window()->isEnabled()) {
                m_pOver->window()->setEnabled(false);
                m_bUitgezet = true;
            }
        }
        show();
    }
    QApplication::processEvents();
    return !m_bGeannuleerd;
}
