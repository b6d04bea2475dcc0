/*
 * Asks for one distance, either in real-world metres or in millimetres on paper. The current mode
 * ties everything together: it sets which radio button is checked, which field is open and which
 * of the two results OK writes. OnInitDialog sets the mode back to the real-world distance, and
 * DoModal does this before showing the dialog.
 */
#include "talvenor/dialogs/profiellijn/vaste_afstanden_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"

dlg_VasteAfstanden::dlg_VasteAfstanden(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Projecteren met vaste afstanden");
    // The resource numbers serve as object names, so the dialog and its controls can be found by
    // number.
    setObjectName(QString::number(resourceId));
    m_pWerkelijkKeuze = new QRadioButton("Afstand in werkelijkheid");
    m_pPapierKeuze = new QRadioButton("Afstand op papier (voor huidige schaal-instellingen)");
    m_pWerkelijk = new QLineEdit;
    m_pPapier = new QLineEdit;
    m_pWerkelijkKeuze->setObjectName(QString::number(werkelijkKeuzeId));
    m_pPapierKeuze->setObjectName(QString::number(papierKeuzeId));
    m_pWerkelijk->setObjectName(QString::number(werkelijkId));
    m_pPapier->setObjectName(QString::number(papierId));

    auto* groep = new QGroupBox("Afstand tussen de locaties");
    auto* raster = new QGridLayout(groep);
    raster->addWidget(m_pWerkelijkKeuze, 0, 0, 1, 3);
    raster->addWidget(m_pWerkelijk, 1, 1);
    raster->addWidget(new QLabel("m"), 1, 2);
    raster->addWidget(m_pPapierKeuze, 2, 0, 1, 3);
    raster->addWidget(m_pPapier, 3, 1);
    raster->addWidget(new QLabel("mm"), 3, 2);
    // The empty first column indents the fields below their radio buttons.
    raster->setColumnMinimumWidth(0, 16);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoppen->button(QDialogButtonBox::Ok)->setText("OK");
    knoppen->button(QDialogButtonBox::Cancel)->setText("Annuleren");
    // OK runs through OnOK, which can keep the dialog open.
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // clicked fires on a user's click and not on setChecked, so KiesModus can set the buttons
    // without calling itself again.
    connect(m_pWerkelijkKeuze, &QRadioButton::clicked, this, [this] { KiesModus(modusWerkelijk); });
    connect(m_pPapierKeuze, &QRadioButton::clicked, this, [this] { KiesModus(modusPapier); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groep);
    layout->addWidget(knoppen);
}

int dlg_VasteAfstanden::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

// Resets the mode alone; text typed earlier stays in the fields.
void dlg_VasteAfstanden::OnInitDialog() {
    KiesModus(modusWerkelijk);
}

void dlg_VasteAfstanden::KiesModus(int modus) {
    m_Modus = modus;
    m_pWerkelijkKeuze->setChecked(modus == modusWerkelijk);
    m_pPapierKeuze->setChecked(modus == modusPapier);
    m_pWerkelijk->setEnabled(modus == modusWerkelijk);
    m_pPapier->setEnabled(modus == modusPapier);
}

// Any mode other than modusPapier gives the real-world field, so the result is never null.
QLineEdit& dlg_VasteAfstanden::GetVeld(int modus) const {
    return modus == modusPapier ? *m_pPapier : *m_pWerkelijk;
}

QRadioButton& dlg_VasteAfstanden::GetKeuze(int modus) const {
    return modus == modusPapier ? *m_pPapierKeuze : *m_pWerkelijkKeuze;
}

void dlg_VasteAfstanden::OnOK() {
    const std::string tekst = platform::ui::fromQString(GetVeld(m_Modus).text());
    if (tekst.empty())
        return;
    // Text that is no number yields 0 and still closes the dialog, so a caller has to handle 0.
    // The result of the other mode keeps its earlier value.
    const std::int32_t waarde = platform::readInteger(tekst).value;
    (m_Modus == modusPapier ? m_PapierAfstand : m_WerkelijkeAfstand) = waarde;
    // The base class is named explicitly because accept() is overridden here to call OnOK; a plain
    // accept() would recurse without end.
    QDialog::accept();
}
