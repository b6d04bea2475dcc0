/*
 * Gives data interpretations a legend and a column width, and sets the order of the resulting
 * columns. Each column is one line "interpretation, tab, legend, tab, width" in m_Lijst, a working
 * copy that goes back to the caller on OK. VulKolommenlijst turns the lines into m_Rijen and the
 * tree, and the three share one index per column. The width field belongs to row m_BreedteRij and
 * is not stored as the user types, so handlers call BewaarBreedte before they change or rebuild
 * the list.
 */
#include "talvenor/dialogs/profiellijn/interpretatie_rorudoz_koppeling.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/koppel_knoppen.h"
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"
#include "talvenor/dialogs/profiellijn/ok_annuleer_knoppen.h"
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The order must match the header labels and the texts given to each tree item.
enum Kolom { interpretatieKolom, legendaKolom, definitieKolom, breedteKolom };

QToolButton* Pijl(Qt::ArrowType richting) {
    auto* knop = new QToolButton;
    knop->setArrowType(richting);
    // Holding an arrow down repeats the click, so the chosen column keeps moving.
    knop->setAutoRepeat(true);
    return knop;
}

} // namespace

dlg_InterpretatieRorudozKoppeling::dlg_InterpretatieRorudozKoppeling(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Datainterpretatie / legenda koppelingen aanpassen");
    setObjectName(QString::number(resourceId));
    m_pKoppelingenLijst = new QListWidget;
    m_pKoppelingenLijst->setObjectName(QString::number(koppelingenId));
    m_pLegendas = new QListWidget;
    m_pLegendas->setObjectName(QString::number(legendasId));
    m_pLegendas->setSortingEnabled(true);
    const KoppelKnoppen koppelKnoppen = MaakKoppelKnoppen(koppelId, ontkoppelId);
    m_pKoppel = koppelKnoppen.koppel;
    m_pOntkoppel = koppelKnoppen.ontkoppel;
    // The up-down control: a press gives -1 for up and +1 for down.
    m_pVolgorde = new QWidget;
    m_pVolgorde->setObjectName(QString::number(volgordeId));
    auto* pijlen = new QVBoxLayout(m_pVolgorde);
    pijlen->setContentsMargins(0, 0, 0, 0);
    pijlen->setSpacing(0);
    QToolButton* omhoog = Pijl(Qt::UpArrow);
    QToolButton* omlaag = Pijl(Qt::DownArrow);
    pijlen->addStretch();
    pijlen->addWidget(omhoog);
    pijlen->addWidget(omlaag);
    pijlen->addStretch();
    m_pKolommen = new QTreeWidget;
    m_pKolommen->setObjectName(QString::number(kolommenId));
    m_pKolommen->setHeaderLabels({"Interpretatie", "Riruriv", "Definitie", "Breedte"});
    for (auto [kolom, breedte] : {std::pair{interpretatieKolom, 110},
                                  {legendaKolom, 110},
                                  {definitieKolom, 110},
                                  {breedteKolom, 60}})
        m_pKolommen->setColumnWidth(kolom, breedte);
    m_pKolommen->setRootIsDecorated(false);
    m_pKolommen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pKolommen->setMinimumWidth(420);
    m_pBreedte = new QLineEdit;
    m_pBreedte->setObjectName(QString::number(breedteId));
    // Accepts digits or nothing at all. An empty field is meaningful: the column then goes back to
    // the width from its criterion.
    m_pBreedte->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_pBreedte));

    auto* keuze = new QGridLayout;
    keuze->addWidget(new QLabel("Data-interpretatie ( data-definitie )"), 0, 0);
    keuze->addWidget(new QLabel("Riruriv's"), 0, 1);
    keuze->addWidget(m_pKoppelingenLijst, 1, 0);
    keuze->addWidget(m_pLegendas, 1, 1);
    auto* kolommen = new QHBoxLayout;
    kolommen->addWidget(m_pKolommen, 1);
    kolommen->addWidget(m_pVolgorde);
    auto* breedte = new QHBoxLayout;
    breedte->addWidget(new QLabel("Kolombreedte:"));
    breedte->addWidget(m_pBreedte);
    breedte->addWidget(new QLabel("in 1/100 mm"));
    breedte->addStretch();

    QDialogButtonBox* afsluiten = OkAnnuleerKnoppen(*this, [this] { OnOK(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(koppelKnoppen.rij);
    layout->addWidget(new QLabel("Kolommen in locatierecord"));
    layout->addLayout(kolommen);
    layout->addLayout(breedte);
    layout->addWidget(afsluiten);

    connect(m_pKoppelingenLijst, &QListWidget::currentRowChanged, this,
            [this] { OnKiesKoppeling(); });
    connect(m_pKoppel, &QPushButton::clicked, this, [this] { OnKoppel(); });
    connect(m_pOntkoppel, &QPushButton::clicked, this, [this] { OnOntkoppel(); });
    // Also fires when code changes the current row, hence the m_bVullen guard in OnKolomGekozen.
    connect(m_pKolommen, &QTreeWidget::currentItemChanged, this, [this] { OnKolomGekozen(); });
    connect(omhoog, &QToolButton::clicked, this, [this] { OnVerschuif(-1); });
    connect(omlaag, &QToolButton::clicked, this, [this] { OnVerschuif(+1); });
}

int dlg_InterpretatieRorudozKoppeling::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_InterpretatieRorudozKoppeling::OnInitDialog() {
    m_Lijst = m_pRorudozKoppelingen ? *m_pRorudozKoppelingen : std::vector<std::string>{};
    {
        // Blocked so that choosing row 0 does not run OnKiesKoppeling as well; the call after this
        // block does it once, and also covers an empty list.
        const QSignalBlocker stil(m_pKoppelingenLijst);
        m_pKoppelingenLijst->clear();
        if (m_pKoppelingen) {
            for (const std::string& regel : *m_pKoppelingen)
                m_pKoppelingenLijst->addItem(toQString(regel));
        }
        if (m_pKoppelingenLijst->count() > 0)
            m_pKoppelingenLijst->setCurrentRow(0);
    }
    OnKiesKoppeling();
    VulKolommenlijst();
}

void dlg_InterpretatieRorudozKoppeling::OnKiesKoppeling() {
    const QListWidgetItem* gekozen = m_pKoppelingenLijst->currentItem();
    // A row shows a whole link line, "definition, tab, interpretation"; the part after the tab is
    // the interpretation.
    m_Interpretatie = gekozen ? KoppelingNa(fromQString(gekozen->text())) : std::string();
    const KoppelingBron::Criterium criterium =
        m_pBron ? m_pBron->InterpretatieCriterium(m_Interpretatie) : KoppelingBron::Criterium{};
    // Kept for OnKoppel, which writes it as the starting width of a new column.
    m_Breedte = criterium.kolombreedte;
    m_pLegendas->clear();
    if (m_pBron) {
        for (const std::string& legenda : m_pBron->Legendas(criterium.criteriumId))
            m_pLegendas->addItem(toQString(legenda));
    }
    if (m_pLegendas->count() > 0)
        m_pLegendas->setCurrentRow(0);
    WerkKoppelBij();
}

// An interpretation can have one legend. As soon as a line starts with its name the link button is
// disabled, whichever legend that line holds.
void dlg_InterpretatieRorudozKoppeling::WerkKoppelBij() {
    const bool gekoppeld = std::any_of(m_Lijst.begin(), m_Lijst.end(), [this](const auto& regel) {
        return NamenGelijk(KoppelingVoor(regel), m_Interpretatie);
    });
    m_pKoppel->setEnabled(!gekoppeld);
}

// Rebuilds the rows and the tree from m_Lijst and selects the first row. Text still in the width
// field is not stored here, so callers with a pending edit must call BewaarBreedte first.
void dlg_InterpretatieRorudozKoppeling::VulKolommenlijst() {
    m_Rijen = KolomRijen(m_Lijst, m_pKoppelingen ? *m_pKoppelingen : std::vector<std::string>{});
    // Written back from the rows, so that index i means the same column in m_Lijst, m_Rijen and
    // the tree. BewaarBreedte and OnVerschuif rely on this.
    m_Lijst.clear();
    for (const KolomRij& rij : m_Rijen)
        m_Lijst.push_back(rij.Regel());
    // Clearing the tree can change its current item; without the flag OnKolomGekozen would store
    // the old width text in one of the new rows.
    m_bVullen = true;
    m_pKolommen->clear();
    // The field belongs to no row until SelecteerRij picks one, which keeps its old text out of
    // the new rows.
    m_BreedteRij = -1;
    for (const KolomRij& rij : m_Rijen)
        m_pKolommen->addTopLevelItem(new QTreeWidgetItem(
            QStringList{toQString(rij.interpretatie), toQString(rij.legenda),
                        toQString(rij.definitie), toQString(GetoondeBreedte(rij))}));
    m_bVullen = false;
    m_pOntkoppel->setEnabled(!m_Rijen.empty());
    SelecteerRij(m_Rijen.empty() ? -1 : 0);
}

void dlg_InterpretatieRorudozKoppeling::SelecteerRij(int rij) {
    QTreeWidgetItem* item = rij >= 0 ? m_pKolommen->topLevelItem(rij) : nullptr;
    m_pKolommen->setCurrentItem(item);
    if (item)
        item->setSelected(true);
    // Called directly because no signal comes when the current item stays the same, for example
    // none before and none after. A second call does no harm: it stores the text that was just
    // shown.
    OnKolomGekozen();
}

// Moves the text of the width field into its row, its line and its tree item. Does nothing while
// the field belongs to no row.
void dlg_InterpretatieRorudozKoppeling::BewaarBreedte() {
    if (m_BreedteRij < 0 || m_BreedteRij >= static_cast<int>(m_Rijen.size()))
        return;
    // The list holds the rows' lines in row order.
    const auto index = static_cast<std::size_t>(m_BreedteRij);
    KolomRij& rij = m_Rijen[index];
    const std::string tekst = fromQString(m_pBreedte->text());
    // A line without a width keeps leaving it out while its own width stands.
    if (!rij.breedte.empty() || tekst != GetoondeBreedte(rij))
        rij.breedte = tekst;
    m_Lijst[index] = rij.Regel();
    if (QTreeWidgetItem* item = m_pKolommen->topLevelItem(m_BreedteRij))
        item->setText(breedteKolom, toQString(GetoondeBreedte(rij)));
}

// The row's own width, or else the one from the interpretation's criterion. Without a source a row
// that has no width shows an empty text.
std::string dlg_InterpretatieRorudozKoppeling::GetoondeBreedte(const KolomRij& rij) const {
    if (!rij.breedte.empty() || !m_pBron)
        return rij.breedte;
    return GeheelGetal(m_pBron->InterpretatieCriterium(rij.interpretatie).kolombreedte);
}

void dlg_InterpretatieRorudozKoppeling::OnKolomGekozen() {
    if (m_bVullen)
        return;
    // Must come before m_BreedteRij changes: it still names the row being left, and that is where
    // the field's text belongs.
    BewaarBreedte();
    // Without a current item this is -1, which empties and disables the field.
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    m_BreedteRij = rij;
    m_pBreedte->setText(
        rij >= 0 ? toQString(GetoondeBreedte(m_Rijen[static_cast<std::size_t>(rij)])) : QString());
    m_pBreedte->setEnabled(rij >= 0);
}

void dlg_InterpretatieRorudozKoppeling::OnKoppel() {
    BewaarBreedte();
    const int voorheen = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    const QListWidgetItem* legenda = m_pLegendas->currentItem();
    const std::string regel = m_Interpretatie + "\t" +
                              (legenda ? fromQString(legenda->text()) : std::string()) + "\t" +
                              GeheelGetal(m_Breedte);
    // A legend changed by unlinking and linking keeps its column's place.
    const bool terug = !m_OntkoppeldeInterpretatie.empty() &&
                       NamenGelijk(m_OntkoppeldeInterpretatie, m_Interpretatie);
    // Example: a column unlinked at index 1 of four leaves three lines, and linking the same
    // interpretation again inserts it at index 1. Other links go to the end. The minimum keeps the
    // position within the list.
    m_Lijst.insert(m_Lijst.begin() +
                       static_cast<std::ptrdiff_t>(
                           terug ? std::min(m_OntkoppeldePlaats, m_Lijst.size()) : m_Lijst.size()),
                   regel);
    // One unlinked place is remembered, and any link made uses it up.
    m_OntkoppeldeInterpretatie.clear();
    WerkKoppelBij();
    VulKolommenlijst();
    const int aantal = static_cast<int>(m_Rijen.size());
    if (voorheen >= 0)
        SelecteerRij(std::min(voorheen, aantal - 1));
}

void dlg_InterpretatieRorudozKoppeling::OnOntkoppel() {
    BewaarBreedte();
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    if (rij < 0)
        return;
    const KolomRij& gekozen = m_Rijen[static_cast<std::size_t>(rij)];
    const auto regel = std::find_if(m_Lijst.begin(), m_Lijst.end(), [&](const std::string& r) {
        return NamenGelijk(KoppelingVoor(r), gekozen.interpretatie) &&
               NamenGelijk(KoppelingVoor(KoppelingNa(r)), gekozen.legenda);
    });
    if (regel == m_Lijst.end())
        return;
    // Name and place are noted before the erase, which makes the iterator invalid.
    m_OntkoppeldeInterpretatie = KoppelingVoor(*regel);
    m_OntkoppeldePlaats = static_cast<std::size_t>(regel - m_Lijst.begin());
    m_Lijst.erase(regel);
    WerkKoppelBij();
    VulKolommenlijst();
}

void dlg_InterpretatieRorudozKoppeling::OnVerschuif(int richting) {
    BewaarBreedte();
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    const int buur = rij + richting;
    // A column moves only past a neighbour of the same definition. Row 0 moved up gives neighbour
    // -1 and is refused; the range tests come first, so m_Rijen is not indexed outside its bounds.
    if (rij < 0 || buur < 0 || buur >= static_cast<int>(m_Rijen.size()) ||
        !NamenGelijk(m_Rijen[std::size_t(rij)].definitie, m_Rijen[std::size_t(buur)].definitie))
        return;
    std::swap(m_Lijst[std::size_t(rij)], m_Lijst[std::size_t(buur)]);
    VulKolommenlijst();
    // The selection follows the moved column, so a repeated click moves the same one further.
    SelecteerRij(buur);
}

void dlg_InterpretatieRorudozKoppeling::OnOK() {
    // Takes in a width typed just before OK, when no change of row has stored it yet.
    BewaarBreedte();
    if (m_pRorudozKoppelingen)
        *m_pRorudozKoppelingen = m_Lijst;
    QDialog::accept();
}
