/*
 * Lets the user switch the display flag of one location record and shows its object number and
 * header texts read-only. OnInitDialog copies the flag from the record into m_bWeergeven, clicks
 * change that copy, and OnOK writes it back, so a cancelled dialog leaves the record as it was.
 * SetLocatieRecord has to come before DoModal, which fills the fields.
 */
#include "talvenor/dialogs/profiellijn/locatie_record_eigenschappen.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/ok_annuleer_knoppen.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_locatie.h"

using platform::ui::toQString;

dlg_LocatieRecordEigenschappen::dlg_LocatieRecordEigenschappen(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Eigenschappen locatierecord ");
    setObjectName(QString::number(resourceId));
    m_pObjectnummer = new QLineEdit;
    m_pObjectnummer->setObjectName(QString::number(objectnummerId));
    m_pObjectnummer->setReadOnly(true);
    m_pWeergeven = new QCheckBox("Weergeven");
    m_pWeergeven->setObjectName(QString::number(weergevenId));
    m_pKopgegevens = new QPlainTextEdit;
    m_pKopgegevens->setObjectName(QString::number(kopgegevensId));
    m_pKopgegevens->setReadOnly(true);
    m_pKopgegevens->setMinimumSize(360, 160);

    auto* nummer = new QHBoxLayout;
    nummer->addWidget(new QLabel("Objectnummer:"));
    nummer->addWidget(m_pObjectnummer, 1);
    nummer->addWidget(m_pWeergeven);
    auto* groep = new QGroupBox("Kopgegevens");
    (new QVBoxLayout(groep))->addWidget(m_pKopgegevens);

    QDialogButtonBox* knoppen = OkAnnuleerKnoppen(*this, [this] { OnOK(); });
    // clicked is emitted for the user's action but not by setChecked, so the setChecked calls in
    // OnInitDialog and OnWeergeven don't flip the flag.
    connect(m_pWeergeven, &QCheckBox::clicked, this, [this] { OnWeergeven(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nummer);
    layout->addWidget(groep);
    layout->addWidget(knoppen);
}

int dlg_LocatieRecordEigenschappen::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

std::string dlg_LocatieRecordEigenschappen::KopgegevensTekst(const kzlClass_LocatieRecord& record) {
    std::string tekst;
    // A record without a profile location gives an empty text.
    if (const kzlClass_ProfielLocatie* punt = record.GetLocatie()) {
        for (const kzlClass_Locatie* locatie : punt->GetLocaties())
            tekst += locatie->GetId() + "\r\n---------------------------------\r\n" +
                     locatie->GetKopgegevens() + "\r\n\r\n";
    }
    return tekst;
}

void dlg_LocatieRecordEigenschappen::OnInitDialog() {
    if (!m_pRecord)
        return;
    m_bWeergeven = m_pRecord->GetWeergeven();
    m_pWeergeven->setChecked(m_bWeergeven);
    m_pObjectnummer->setText(toQString(m_pRecord->GetObjectnummer()));
    QString kop = toQString(KopgegevensTekst(*m_pRecord));
    // The text ends its lines in CR LF; the field gets them with LF alone.
    m_pKopgegevens->setPlainText(kop.remove(QChar('\r')));
}

void dlg_LocatieRecordEigenschappen::OnWeergeven() {
    m_bWeergeven = !m_bWeergeven;
    // Qt has already toggled the box by the time of the click; setting it again keeps it equal to
    // m_bWeergeven and also covers a direct call.
    m_pWeergeven->setChecked(m_bWeergeven);
}

void dlg_LocatieRecordEigenschappen::OnOK() {
    if (m_pRecord)
        m_pRecord->SetWeergeven(m_bWeergeven);
    // Called with its class name, because accept() is overridden to call OnOK and would recurse
    // without end.
    QDialog::accept();
}
