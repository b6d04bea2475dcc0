/*
 * Drives a reading from a timer inside a modal dialog. Voer starts the frame and runs the dialog;
 * each timeout does one step of the frame and sets the timer for the next, so that the event loop
 * can handle clicks in between. The frame reports back through the window, which is registered as
 * its view as long as it exists. The outcome is the frame's status, not the result of the dialog.
 */
#include "plugins/templates/common/ui/leesvenster.h"

#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using platform::ui::toQString;

dlg_LeesVenster::dlg_LeesVenster(ReadingFrame& kader, TemplateUserInterface& ui, QWidget* parent)
    : QDialog(parent), m_Kader(kader), m_Ui(ui), m_pTimer(new QTimer(this)),
      m_pBronLabel(new QLabel(toQString(kader.BronLabel()), this)),
      m_pVoortgang(new QProgressBar(this)) {
    // Single shot: the next turn is set only after a step is done, so slow steps do not pile up.
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    setWindowTitle(QStringLiteral("Ophalen gegevens uit database..."));
    for (const int veld :
         {ReadingFrame::veldBron, ReadingFrame::veldActie, ReadingFrame::veldObjectId,
          ReadingFrame::veldDiepte, ReadingFrame::veldDetail}) {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(true);
        edit->setObjectName(QString::number(veld));
        edit->setMinimumWidth(320);
        m_Velden[veld] = edit;
    }
    m_pVoortgang->setObjectName(QString::number(voortgangId));
    // An empty range shows a busy bar until the frame gives a real one.
    m_pVoortgang->setRange(0, 0);

    auto* bron = new QFormLayout;
    m_pBronLabel->setObjectName(QString::number(ReadingFrame::veldBronLabel));
    bron->addRow(m_pBronLabel, m_Velden[ReadingFrame::veldBron]);
    bron->addRow(QStringLiteral("Object ID"), m_Velden[ReadingFrame::veldObjectId]);
    bron->addRow(QStringLiteral("Diepte"), m_Velden[ReadingFrame::veldDiepte]);

    auto* bezig = new QGroupBox(QStringLiteral("Bezig met..."), this);
    auto* velden = new QVBoxLayout(bezig);
    velden->addWidget(m_Velden[ReadingFrame::veldActie]);
    velden->addWidget(m_Velden[ReadingFrame::veldDetail]);

    auto* annuleer = new QPushButton(QStringLiteral("&Annuleer"), this);
    annuleer->setObjectName(QStringLiteral("2"));
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bron);
    layout->addWidget(bezig);
    layout->addWidget(m_pVoortgang);
    layout->addWidget(annuleer, 0, Qt::AlignRight);
    // Registered last, when every field that a text can go to exists.
    m_Kader.SetWeergave(this);
}

dlg_LeesVenster::~dlg_LeesVenster() {
    // The frame outlives the window and must not keep a pointer to it.
    m_Kader.SetWeergave(nullptr);
}

std::int32_t dlg_LeesVenster::Voer() {
    if (m_Kader.Start(m_Ui)) {
        // Set before exec, which returns only when the dialog closes; its event loop delivers the
        // timeouts. When Start refuses, no window opens, but the report and the status still
        // follow.
        m_pTimer->start(startVertraging);
        exec();
    }
    // A turn still waiting would otherwise run a step in the event loop of the report's window.
    m_pTimer->stop();
    m_Kader.ToonVerslag();
    return m_Kader.GetStatus();
}

void dlg_LeesVenster::OnTimer() {
    if (m_Kader.IsGeannuleerd())
        return done(0);
    bool verder = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The first turn opens, later ones step. The flag is not set back, so one window serves one
    // reading.
    if (!m_bGeopend) {
        show();
        m_bGeopend = true;
        verder = m_Kader.Open();
    } else {
        verder = m_Kader.Stap();
    }
    // Override cursors are stacked: each one set needs its restore, here before the dialog can
    // close.
    QApplication::restoreOverrideCursor();
    if (verder)
        m_pTimer->start(stapVertraging);
    else
        done(0);
}

void dlg_LeesVenster::reject() {
    if (m_Kader.IsGeannuleerd())
        return;
    // No object is read while the question is open.
    const bool liep = m_pTimer->isActive();
    m_pTimer->stop();
    if (!m_Kader.VraagAnnuleren()) {
        if (liep)
            m_pTimer->start(stapVertraging);
        return;
    }
    QDialog::reject();
}

void dlg_LeesVenster::ZetTekst(int veld, const std::string& tekst) {
    // The label is not in the map and has its own branch; a text for an unknown field is ignored.
    if (veld == ReadingFrame::veldBronLabel)
        m_pBronLabel->setText(toQString(tekst));
    else if (const auto gevonden = m_Velden.find(veld); gevonden != m_Velden.end())
        gevonden->second->setText(toQString(tekst));
}

void dlg_LeesVenster::ZetVoortgang(int bereik, int positie) {
    // Range first: the bar ignores a value outside its current range.
    m_pVoortgang->setRange(0, bereik);
    m_pVoortgang->setValue(positie);
}

void dlg_LeesVenster::Verversen() {
    // Paints at once, since a step holds up the event loop and an ordinary update would wait until
    // it ends.
    repaint();
}
