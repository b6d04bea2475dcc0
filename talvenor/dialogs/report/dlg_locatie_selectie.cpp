/*
 * Lets the user tick locations in a list and choose whether each starts on a new page. The rows,
 * their order and their ticks live in a LocatieSelectie; the tree widget is a picture of it,
 * rebuilt after sorting or switching all ticks, and ticks set by the user are copied back.
 * Locations are supplied through SetDocument or SetLocaties, and the outcome is stored when the
 * dialog closes with OK.
 */
#include "talvenor/dialogs/report/dlg_locatie_selectie.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/talvenor_doc.h"

using platform::ui::toQString;

// Starts with an empty selection, so that filling the list at the end of the constructor always
// has an object to read from.
dlg_LocatieSelectie::dlg_LocatieSelectie(QWidget* parent)
    : QDialog(parent),
      m_pSelectie(std::make_unique<LocatieSelectie>(std::vector<kzlClass_Locatie*>{})) {
    setWindowTitle(toQString("Selecteer de gewenste locaties..."));
    auto* groep = new QGroupBox(toQString("Locaties"), this);
    m_pLijst = new QTreeWidget(groep);
    m_pLijst->setRootIsDecorated(false);
    m_pLijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pLijst->setHeaderLabels({toQString("Boringnr."), toQString("Diepte"), toQString("X-coord."),
                               toQString("Y-coord.")});
    for (const auto& [kolom, breedte] : {std::pair{0, 150}, {1, 80}, {2, 80}, {3, 80}})
        m_pLijst->setColumnWidth(kolom, breedte);
    m_pAlles = new QPushButton(toQString("Deselecteer &alles"), groep);
    m_pSorteer = new QPushButton(toQString("&Alfabetische volgorde  (A - Z)"), groep);
    auto* knoppenRij = new QHBoxLayout;
    knoppenRij->addWidget(m_pAlles);
    knoppenRij->addWidget(m_pSorteer);
    knoppenRij->addStretch();
    auto* groepLayout = new QVBoxLayout(groep);
    groepLayout->addWidget(m_pLijst);
    groepLayout->addLayout(knoppenRij);

    m_pNieuwePagina = new QCheckBox(toQString("Nieuwe pagina per locatie"), this);
    m_pNieuwePagina->setChecked(true);
    m_pOK = new QPushButton(toQString("&OK"), this);
    m_pOK->setDefault(true);
    auto* annuleren = new QPushButton(toQString("&Annuleren"), this);
    auto* onder = new QHBoxLayout;
    onder->addWidget(m_pNieuwePagina);
    onder->addStretch();
    onder->addWidget(m_pOK);
    onder->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groep, 1);
    layout->addLayout(onder);
    resize(620, 420);

    // accept ends in done, where the chosen locations are collected.
    connect(m_pOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pAlles, &QPushButton::clicked, this, [this] {
        m_pSelectie->WisselAlles();
        // The caption is asked for after the switch, since it depends on the new state.
        m_pAlles->setText(toQString(m_pSelectie->AllesTekst()));
        VulLijst();
    });
    connect(m_pSorteer, &QPushButton::clicked, this, [this] {
        m_pSelectie->Sorteer();
        m_pSorteer->setText(toQString(m_pSelectie->SorteerTekst()));
        VulLijst();
    });
    connect(m_pLijst, &QTreeWidget::itemChanged, this, [this] {
        // Filling the list raises itemChanged too; the flag lets through just the changes that
        // come from outside VulLijst.
        if (!m_bVullen)
            NeemVinkjesOver();
    });
    VulLijst();
}

void dlg_LocatieSelectie::SetDocument(CTalvenorDoc& document) {
    std::vector<kzlClass_Locatie*> locaties;
    // A document without a map gives an empty list. The pointers are not owned here, so the
    // locations must outlive their use in this dialog and in its result.
    if (const kzlClass_LocatieKaart* kaart = document.GetLocatieKaart())
        locaties = kaart->GetLocaties().GetElements();
    SetLocaties(locaties);
}

void dlg_LocatieSelectie::SetLocaties(const std::vector<kzlClass_Locatie*>& locaties) {
    // A new selection object replaces the old one, and the earlier ticks go with it.
    m_pSelectie = std::make_unique<LocatieSelectie>(locaties);
    VulLijst();
}

void dlg_LocatieSelectie::VulLijst() {
    // Setting a check state on an item already in the list raises itemChanged. Without the flag,
    // ticks would be copied back from a half-filled list while its rows are still being walked
    // through.
    m_bVullen = true;
    m_pLijst->clear();
    for (const LocatieSelectie::Rij& rij : m_pSelectie->GetRijen()) {
        auto* item = new QTreeWidgetItem(m_pLijst, {toQString(rij.id), toQString(rij.diepte),
                                                    toQString(rij.x), toQString(rij.y)});
        item->setCheckState(0, rij.gekozen ? Qt::Checked : Qt::Unchecked);
    }
    m_bVullen = false;
    // Evaluated after each refill, because new contents can change whether OK is allowed.
    m_pOK->setEnabled(m_pSelectie->KanOK());
}

// Copies all ticks and not just the changed one. List index i must be row i of the selection,
// which holds because VulLijst adds the rows in that order and sorting goes through the selection.
void dlg_LocatieSelectie::NeemVinkjesOver() {
    for (int i = 0; i < m_pLijst->topLevelItemCount(); ++i)
        m_pSelectie->Kies(std::size_t(i), m_pLijst->topLevelItem(i)->checkState(0) == Qt::Checked);
    m_pOK->setEnabled(m_pSelectie->KanOK());
}

// Both accept and reject end here. The results are stored before the base class closes the dialog
// and sends its signals, so a receiver can already read them. After a cancel they keep their
// earlier values.
void dlg_LocatieSelectie::done(int resultaat) {
    if (resultaat == Accepted) {
        m_Resultaat = m_pSelectie->GetGekozen();
        m_bNieuwePagina = m_pNieuwePagina->isChecked();
    }
    QDialog::done(resultaat);
}
