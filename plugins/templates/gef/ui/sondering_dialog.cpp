/*
 * Runs a reader inside a modal dialog on the GUI thread. Voer starts the reader, arms the timer
 * and enters exec; the timer's shot does all the reading and closes the dialog, after which Voer
 * has the report shown and returns the status. The reader holds a pointer to the dialog from
 * constructor to destructor, so it must outlive the dialog.
 */
#include "plugins/templates/gef/ui/sondering_dialog.h"

#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using platform::ui::toQString;

dlg_GetSonderingData::dlg_GetSonderingData(SonderingLezer& lezer, SondixUserInterface& ui,
                                           QWidget* parent)
    : QDialog(parent), m_Lezer(lezer), m_Ui(ui), m_pTimer(new QTimer(this)),
      m_pVoortgang(new QProgressBar(this)) {
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(startVertraging);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    setWindowTitle(QStringLiteral("Ophalen gegevens uit database..."));
    for (const int veld : {SonderingLezer::veldActie, SonderingLezer::veldObjectId,
                           SonderingLezer::veldDiepte, SonderingLezer::veldToegevoegd}) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->setObjectName(QString::number(veld));
        m_Velden[veld] = edit;
    }
    m_pVoortgang->setObjectName(QString::number(voortgangId));
    // An empty range shows a busy bar until ZetVoortgang sets a real one.
    m_pVoortgang->setRange(0, 0);

    auto* bezig = new QGroupBox(QStringLiteral("Bezig met..."), this);
    auto* velden = new QFormLayout(bezig);
    velden->addRow(m_Velden[SonderingLezer::veldActie]);
    velden->addRow(QStringLiteral("Object ID"), m_Velden[SonderingLezer::veldObjectId]);
    velden->addRow(QStringLiteral("Diepte"), m_Velden[SonderingLezer::veldDiepte]);
    velden->addRow(m_Velden[SonderingLezer::veldToegevoegd]);

    auto* annuleer = new QPushButton(QStringLiteral("&Annuleer"), this);
    // reject is virtual, so the button, Escape and the close box all reach the question in the
    // override below.
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bezig);
    layout->addWidget(m_pVoortgang);
    layout->addWidget(annuleer, 0, Qt::AlignRight);
    // Registered last, once the widgets that the reader's calls write to exist.
    m_Lezer.SetWeergave(this);
}

dlg_GetSonderingData::~dlg_GetSonderingData() {
    m_Lezer.SetWeergave(nullptr);
}

std::int32_t dlg_GetSonderingData::Voer() {
    // When Start fails, the window is not run, but the report and status still follow.
    if (m_Lezer.Start(m_Ui)) {
        m_pTimer->start();
        exec();
    }
    m_pTimer->stop();
    m_Lezer.ToonVerslag(m_Ui);
    return m_Lezer.GetStatus();
}

void dlg_GetSonderingData::OnTimer() {
    if (!m_Lezer.IsGeannuleerd()) {
        show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_Lezer.LeesBestanden();
        QApplication::restoreOverrideCursor();
    }
    // done, unlike reject, closes without asking.
    done(0);
}

void dlg_GetSonderingData::reject() {
    if (m_Lezer.IsGeannuleerd())
        return;
    if (m_Ui.show("Weet u het zeker dat u het inlezen van de gegevens wilt afbreken", {},
                  platform::Buttons::YesNo, platform::Icon::Question) != platform::AnswerYes)
        return;
    m_pTimer->stop();
    m_Lezer.Annuleer();
    QDialog::reject();
}

void dlg_GetSonderingData::ZetTekst(int veld, const std::string& tekst) {
    if (const auto gevonden = m_Velden.find(veld); gevonden != m_Velden.end())
        gevonden->second->setText(toQString(tekst));
}

void dlg_GetSonderingData::ZetVoortgang(int bereik, int positie) {
    // The range goes first, since QProgressBar ignores a value outside it: after (5, 0), three
    // steps show 60 %.
    m_pVoortgang->setRange(0, bereik);
    m_pVoortgang->setValue(positie);
}

void dlg_GetSonderingData::StapVoortgang() {
    m_pVoortgang->setValue(m_pVoortgang->value() + 1);
}

void dlg_GetSonderingData::Verversen() {
    // repaint draws at once, where update would wait for the event loop.
    repaint();
}
