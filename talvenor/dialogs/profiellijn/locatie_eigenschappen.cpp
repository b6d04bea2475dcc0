/*
 * Shows a location in three dependent steps: its header text and column list, the header and
 * layers of the chosen column, and the text of the chosen layer. The steps are driven by the
 * lists' currentRowChanged signals: selecting row 0 in OnInitDialog runs OnKiesKolom, which fills
 * the layers and selects the first one, which runs OnKiesLaag. m_pKolom links the last two steps
 * and is null while no column is chosen. SetLocatie has to come before DoModal, since the location
 * is read when the dialog is initialised.
 */
#include "talvenor/dialogs/profiellijn/locatie_eigenschappen.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/attribuut_waarde.h"
#include "framework/kolom_data.h"
#include "platform/text.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The spaces keep the separator apart from a minus sign: OnKiesLaag searches the row text for it
// to get the end of the interval back.
constexpr const char* intervalTeken = " - ";

std::string Getal(std::int64_t waarde) {
    return GeheelGetal(waarde);
}

std::string TussenAanhalingstekens(const std::string& tekst) {
    return "\"" + tekst + "\"";
}

QLabel* MaakStatic(int id) {
    auto* label = new QLabel;
    label->setObjectName(QString::number(id));
    // Plain text keeps Qt from reading markup into header texts that contain angle brackets.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    return label;
}

QGroupBox* Groep(const char* titel, QWidget* inhoud, QWidget* extra = nullptr) {
    auto* groep = new QGroupBox(titel);
    auto* layout = new QVBoxLayout(groep);
    layout->addWidget(inhoud);
    if (extra)
        layout->addWidget(extra);
    return groep;
}

} // namespace

dlg_LocatieEigenschappen::dlg_LocatieEigenschappen(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Eigenschappen van Locatie");
    setObjectName(QString::number(resourceId));
    m_pLocatieTekst = MaakStatic(locatieTekstId);
    m_pKolomTekst = MaakStatic(kolomTekstId);
    m_pLaagTekst = MaakStatic(laagTekstId);
    m_pLaagTekst->setWordWrap(true);
    m_pKolommen = new QListWidget;
    m_pKolommen->setObjectName(QString::number(kolommenId));
    m_pLagen = new QListWidget;
    m_pLagen->setObjectName(QString::number(lagenId));
    m_pKolommen->setMinimumWidth(160);

    auto* raster = new QGridLayout;
    raster->addWidget(Groep("Kopgegevens locatie", m_pLocatieTekst), 0, 0, 1, 2);
    raster->addWidget(Groep("Kolommen", m_pKolommen), 1, 0);
    raster->addWidget(Groep("Kopgegevens kolom", m_pKolomTekst), 1, 1);
    raster->addWidget(Groep("Lagen", m_pLagen, m_pLaagTekst), 2, 0, 1, 2);
    raster->setColumnStretch(1, 1);

    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok);
    knoppen->button(QDialogButtonBox::Ok)->setText("OK");
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pKolommen, &QListWidget::currentRowChanged, this, [this] { OnKiesKolom(); });
    connect(m_pLagen, &QListWidget::currentRowChanged, this, [this] { OnKiesLaag(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addWidget(knoppen);
}

int dlg_LocatieEigenschappen::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

QLabel& dlg_LocatieEigenschappen::GetStatic(int id) const {
    // Every id other than the first two gives the layer text, so the reference is valid for an
    // unknown id as well.
    return id == locatieTekstId ? *m_pLocatieTekst
           : id == kolomTekstId ? *m_pKolomTekst
                                : *m_pLaagTekst;
}

std::string dlg_LocatieEigenschappen::LocatieTekst(const kzlClass_Locatie& locatie) {
    return "Identificatienummer:\t" + locatie.GetId() + "\t\tCoordinaten:\t\t(" +
           Getal(locatie.GetX()) + "," + Getal(locatie.GetY()) + ")" + "\nAbsolute onderdiepte:\t" +
           Getal(locatie.GetAbsoluteOnderdiepte()) + "\t\tZichtbare onderdiepte:\t" +
           Getal(locatie.GetZichtbareOnderdiepte()) +
           "\nHoogte Maaiveld: " + Getal(locatie.GetMaaiveld()) +
           "\t\t\tGeprojecteerd Maaiveld:\t" + Getal(locatie.GetGeprojecteerdMaaiveld()) +
           "\nKopgegevens:\n" + TussenAanhalingstekens(locatie.GetKopgegevens());
}

std::string dlg_LocatieEigenschappen::KolomTekst(kzlClass_KolomData& kolom) {
    const kzlClass_Datadefinitie* definitie = kolom.GetDataDefinitie();
    // Column data without a definition shows an empty name.
    return "Datadefinitie:\t\t" + (definitie ? definitie->GetNaam() : std::string()) +
           "\nOmschrijving:\t\t" + kolom.GetComponentNaam() + "\nAantal elementen:\t\t" +
           Getal(static_cast<std::int64_t>(kolom.GetAantalAttributen())) +
           "\nZichtbare onderdiepte:\t" + Getal(kolom.GetZichtbareOnderdiepte()) +
           "\nKopgegevens:\n" + TussenAanhalingstekens(kolom.GetKolomKopTekst());
}

void dlg_LocatieEigenschappen::OnInitDialog() {
    // Clearing drops the current row too, so the row selected below counts as a change and fires
    // the signal even when the dialog is opened a second time.
    m_pKolommen->clear();
    m_pKolom = nullptr;
    if (!m_pLocatie)
        return;
    m_pLocatieTekst->setText(toQString(LocatieTekst(*m_pLocatie)));
    for (kzlClass_KolomData* kolom : m_pLocatie->GetKolomDataLijst())
        m_pKolommen->addItem(toQString(kolom->GetNaam()));
    if (m_pKolommen->count() > 0)
        m_pKolommen->setCurrentRow(0);
}

void dlg_LocatieEigenschappen::OnKiesKolom() {
    // Everything that depends on the column is emptied first, so a return without a column leaves
    // no text of the previous one.
    m_pKolomTekst->clear();
    m_pLaagTekst->clear();
    m_pLagen->clear();
    m_pKolom = nullptr;
    const QListWidgetItem* gekozen = m_pKolommen->currentItem();
    if (!m_pLocatie || !gekozen)
        return;
    // The row holds just the name, so the column is found again by it; the first one with that
    // name is taken.
    const std::string naam = fromQString(gekozen->text());
    for (kzlClass_KolomData* kolom : m_pLocatie->GetKolomDataLijst()) {
        if (kolom->GetNaam() == naam) {
            m_pKolom = kolom;
            break;
        }
    }
    if (!m_pKolom)
        return;
    m_pKolomTekst->setText(toQString(KolomTekst(*m_pKolom)));
    // Each layer runs from the previous code to its own, the first one from 0: codes 300 and 850
    // give "0 - 300" and "300 - 850".
    std::int32_t vorige = 0;
    for (const kzlClass_AttribuutWaarde* waarde : m_pKolom->GetAttribuutWaarden()) {
        m_pLagen->addItem(toQString(Getal(vorige) + intervalTeken + Getal(waarde->GetCode())));
        vorige = waarde->GetCode();
    }
    if (m_pLagen->count() > 0)
        m_pLagen->setCurrentRow(0);
}

void dlg_LocatieEigenschappen::OnKiesLaag() {
    const QListWidgetItem* gekozen = m_pLagen->currentItem();
    // Clearing the layer list also ends up here, then without a current item.
    if (!m_pKolom || !gekozen)
        return;
    const std::string tekst = fromQString(gekozen->text());
    const std::size_t teken = tekst.find(intervalTeken);
    // From "300 - 850" the part after the separator, 850, is read back: the code with which the
    // column is asked for the layer's text. A row without the separator falls back to 0.
    const std::int32_t code =
        teken == std::string::npos
            ? 0
            : platform::readInteger(tekst.substr(teken + std::string(intervalTeken).size())).value;
    m_pLaagTekst->setText(toQString(TussenAanhalingstekens(m_pKolom->GetAttribuutTekst(code))));
}
