/*
 * Builds the wizard page that gives linked interpretations a legend and arranges the resulting
 * columns. The upper half starts from the stored definition and interpretation pairs:
 * OnKoppelingGekozen resolves the chosen pair to objects of the profile and lists the legends that
 * fit. The lower half shows the columns held in m_Kolommen, whose widths and order are edited in
 * place. After a link is added or removed, OnKoppelingGekozen and VulKolommen both have to run,
 * because the page keeps raw pointers to links in both halves. Everything is reloaded each time
 * the page becomes active.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg21.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/definitie_koppeling.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/rorudoz.h"

namespace {

const char* const geenLegenda = "Er was geen legenda geselecteerd";
// Pixels on screen, unrelated to the column width the user enters in 1/100 mm.
constexpr int legendaKolomBreedte = 110;

} // namespace

wiz_SetupDlg21::wiz_SetupDlg21(QWidget* parent) : wiz_Pagina(21, "Riruriv keuze", parent) {
    m_pKoppelingen = new QListWidget(this);
    m_pKoppelingen->setObjectName(QString::number(koppelingenId));
    m_pLegendas = new QListWidget(this);
    m_pLegendas->setObjectName(QString::number(legendasId));
    m_pKoppel = WizardKnop("&Koppel", koppelId, this);
    m_pOntkoppel = WizardKnop("&Ontkoppel", ontkoppelId, this);
    m_pOmhoog = WizardKnop("\x5E", omhoogId, this);
    m_pOmlaag = WizardKnop("v", omlaagId, this);
    m_pKolommen = new QTreeWidget(this);
    m_pKolommen->setObjectName(QString::number(kolommenId));
    m_pKolommen->setRootIsDecorated(false);
    m_pKolommen->setHeaderLabels(
        {Tekst("Interpretatie"), Tekst("Riruriv"), Tekst("Definitie"), Tekst("Breedte")});
    // The fourth column is left out, as the tree view stretches its last section over the
    // remaining width.
    for (int kolom = 0; kolom < 3; ++kolom)
        m_pKolommen->header()->resizeSection(kolom, legendaKolomBreedte);
    m_pBreedte = MaakEdit(breedteId, this);

    auto* verplaats = new QVBoxLayout;
    verplaats->addWidget(m_pOmhoog);
    verplaats->addWidget(m_pOmlaag);
    verplaats->addStretch(1);
    auto* breedte = new QHBoxLayout;
    breedte->addWidget(new QLabel(Tekst("Breedte:"), this));
    breedte->addWidget(m_pBreedte);
    breedte->addWidget(new QLabel(Tekst("in 1/100 mm"), this));
    breedte->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pKoppelingen, 0, 0);
    grid->addWidget(m_pLegendas, 0, 1);
    grid->addWidget(m_pKoppel, 1, 0, Qt::AlignRight);
    grid->addWidget(m_pOntkoppel, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(Tekst("Kolommen in locatierecord"), this), 2, 0, 1, 2);
    grid->addWidget(m_pKolommen, 3, 0, 1, 2);
    grid->addLayout(verplaats, 3, 2);
    grid->addLayout(breedte, 4, 0, 1, 2);

    // Connected after all widgets exist, since the handler also writes to the legend list and the
    // Koppel button.
    connect(m_pKoppelingen, &QListWidget::currentRowChanged, this,
            [this] { OnKoppelingGekozen(); });
    connect(m_pKoppel, &QPushButton::clicked, this, [this] { OnKoppel(); });
    connect(m_pOntkoppel, &QPushButton::clicked, this, [this] { OnOntkoppel(); });
    connect(m_pOmhoog, &QPushButton::clicked, this, [this] { OnVerplaats(true); });
    connect(m_pOmlaag, &QPushButton::clicked, this, [this] { OnVerplaats(false); });
    connect(m_pKolommen, &QTreeWidget::currentItemChanged, this, [this] { OnKolomGekozen(); });
    connect(m_pBreedte, &QLineEdit::editingFinished, this, [this] { OnBreedte(); });
}

// Reloads on every activation rather than once, because wiz_SetupDlg2 edits the same list of pairs
// and the user can go back and change it.
void wiz_SetupDlg21::OnSetActive() {
    m_pKoppelingen->clear();
    kzlClass_DocIni::Regels regels;
    if (m_pProfiel)
        m_pProfiel->GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, regels);
    for (const std::string& regel : regels) {
        const std::size_t tab = regel.find('\t');
        const std::string interpretatie = tab == std::string::npos ? "" : regel.substr(tab + 1);
        // Shows the interpretation first and the definition in brackets, the reverse of the stored
        // line. Passing the list to the constructor adds the item and hands over ownership.
        auto* item = new QListWidgetItem(platform::ui::toQString(KleineLetters(
                                             interpretatie + "\t( " + regel.substr(0, tab) + " )")),
                                         m_pKoppelingen);
        // Keeps the stored line with the item, so that OnKoppelingGekozen needn't take the display
        // text apart.
        item->setData(Qt::UserRole, platform::ui::toQString(regel));
    }
    m_pKoppelingen->setCurrentRow(m_pKoppelingen->count() > 0 ? 0 : -1);
    // With no pairs there is no row change to trigger this, yet the legends and pointers of an
    // earlier visit must still be cleared.
    OnKoppelingGekozen();
    VulKolommen(0);
}

// Resolves the chosen pair step by step: definition link, interpretation, existing legend link,
// legends. The pointers are reset first, so a step that finds nothing leaves its own and the later
// ones null and Koppel disabled.
void wiz_SetupDlg21::OnKoppelingGekozen() {
    m_pDefinitieKoppeling = nullptr;
    m_pInterpretatieKoppeling = nullptr;
    m_pInterpretatie = nullptr;
    m_Legendas.clear();
    m_pLegendas->clear();
    const QListWidgetItem* gekozen = m_pKoppelingen->currentItem();
    kzlClass_Definities* definities = m_pProfiel ? m_pProfiel->GetDefinities() : nullptr;
    if (gekozen && definities) {
        const std::string regel = platform::ui::fromQString(gekozen->data(Qt::UserRole).toString());
        const std::size_t tab = regel.find('\t');
        // Both names are trimmed and put in upper case, as are the names they are compared with,
        // so case makes no difference.
        const std::string definitie = ToUpper(TrimStr(regel.substr(0, tab)));
        const std::string interpretatie =
            tab == std::string::npos ? "" : ToUpper(TrimStr(regel.substr(tab + 1)));
        for (kzlClass_DefinitieKoppeling* koppeling : m_pProfiel->GetKoppelingen())
            if (koppeling->GetDataDefinitie() &&
                ToUpper(koppeling->GetDataDefinitie()->GetNaam()) == definitie)
                m_pDefinitieKoppeling = koppeling;
        if (m_pDefinitieKoppeling)
            for (kzlClass_Datainterpretatie* kandidaat :
                 m_pDefinitieKoppeling->GetDataDefinitie()->GetDataInterpretaties())
                if (ToUpper(kandidaat->GetNaam()) == interpretatie)
                    m_pInterpretatie = kandidaat;
        // The test on m_pInterpretatie matters: a link may carry no interpretation, and two null
        // pointers would otherwise count as a match.
        if (m_pDefinitieKoppeling)
            for (kzlClass_InterpretatieKoppeling* deel :
                 m_pDefinitieKoppeling->GetInterpretatieKoppelingen())
                if (deel->GetDatainterpretatie() == m_pInterpretatie && m_pInterpretatie)
                    m_pInterpretatieKoppeling = deel;
        if (m_pInterpretatie)
            m_Legendas = Legendas(*definities, *m_pInterpretatie);
    }
    // Filled in the order of m_Legendas and not sorted, so that OnKoppel can use the row number as
    // an index.
    for (const kzlClass_Rorudoz* legenda : m_Legendas)
        m_pLegendas->addItem(platform::ui::toQString(legenda->GetNaam()));
    m_pLegendas->setCurrentRow(m_Legendas.empty() ? -1 : 0);
    // A pair that already has a legend link can't get a second one here; it has to be unlinked
    // first.
    m_pKoppel->setEnabled(m_pInterpretatie && m_pDefinitieKoppeling && !m_pInterpretatieKoppeling);
}

// Adds a link between the chosen pair and the chosen legend. The column starts with the
// interpretation's own width, which OnBreedte can change afterwards.
void wiz_SetupDlg21::OnKoppel() {
    const int legenda = m_pLegendas->currentRow();
    if (legenda < 0 || legenda >= static_cast<int>(m_Legendas.size())) {
        Melding(geenLegenda, platform::Icon::None);
        return;
    }
    if (!m_pDefinitieKoppeling || !m_pInterpretatie)
        return;
    m_pDefinitieKoppeling->GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(
            m_pInterpretatie, m_Legendas[static_cast<std::size_t>(legenda)],
            m_pInterpretatie->GetKolomBreedte()));
    OnKoppelingGekozen();
    // m_Kolommen still holds the old columns here, so its size is the index of a row added at the
    // end: with three columns before and four after, row 3 is selected.
    VulKolommen(static_cast<int>(m_Kolommen.size()));
}

void wiz_SetupDlg21::OnOntkoppel() {
    if (m_pDefinitieKoppeling && m_pInterpretatieKoppeling) {
        // The removed link is handed to the stand, if there is one, so that a cancel can put it
        // back.
        auto los = m_pDefinitieKoppeling->RemoveKoppeling(m_pInterpretatieKoppeling);
        if (m_pKoppelingStand)
            m_pKoppelingStand->Bewaar(std::move(los));
    }
    // Runs after the removal to replace m_pInterpretatieKoppeling, which still points to the
    // removed link.
    OnKoppelingGekozen();
    VulKolommen(0);
}

// Rebuilds m_Kolommen and the table together, so that row n is always m_Kolommen[n]; the other
// column methods depend on this.
void wiz_SetupDlg21::VulKolommen(int selectie) {
    m_pKolommen->clear();
    m_Kolommen = m_pProfiel ? Kolommen(*m_pProfiel) : std::vector<KoppelingKolom>{};
    for (const KoppelingKolom& kolom : m_Kolommen) {
        // The interpretation or the definition can be null; its cell is then left empty.
        const kzlClass_Datainterpretatie* interpretatie = kolom.koppeling->GetDatainterpretatie();
        const kzlClass_Datadefinitie* definitie = kolom.definitie->GetDataDefinitie();
        new QTreeWidgetItem(
            m_pKolommen,
            {platform::ui::toQString(interpretatie ? interpretatie->GetWeergaveNaam() : ""),
             platform::ui::toQString(kolom.koppeling->GetRorudoz()->GetNaam()),
             platform::ui::toQString(definitie ? definitie->GetWeergaveNaam() : ""),
             platform::ui::toQString(LongToStr(kolom.koppeling->GetKolomBreedte()))});
    }
    const int rijen = m_pKolommen->topLevelItemCount();
    // Selected only after the table and m_Kolommen are complete, because the signal leads to
    // OnKolomGekozen, which indexes m_Kolommen. The clamp needs at least one row, as its upper
    // bound would otherwise be -1.
    m_pKolommen->setCurrentItem(
        rijen > 0 ? m_pKolommen->topLevelItem(std::clamp(selectie, 0, rijen - 1)) : nullptr);
    // Needed for an empty table, where no signal comes to disable the buttons and the width field.
    OnKolomGekozen();
}

void wiz_SetupDlg21::OnKolomGekozen() {
    // Without a current row the index is -1, which disables the controls and empties the width
    // field.
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    const bool gekozen = rij >= 0 && rij < static_cast<int>(m_Kolommen.size());
    m_pOntkoppel->setEnabled(gekozen);
    m_pOmhoog->setEnabled(gekozen);
    m_pOmlaag->setEnabled(gekozen);
    m_pBreedte->setEnabled(gekozen);
    // setText doesn't emit editingFinished, so showing a width doesn't store it again through
    // OnBreedte.
    m_pBreedte->setText(
        gekozen ? platform::ui::toQString(LongToStr(
                      m_Kolommen[static_cast<std::size_t>(rij)].koppeling->GetKolomBreedte()))
                : QString());
}

// Runs on Enter and when the field loses focus, so possibly without a selected row. An empty field
// leaves the width alone. Widths are in 1/100 mm: 2500 stands for 25 mm.
void wiz_SetupDlg21::OnBreedte() {
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    const std::string tekst = TrimStr(platform::ui::fromQString(m_pBreedte->text()));
    if (rij < 0 || rij >= static_cast<int>(m_Kolommen.size()) || tekst.empty())
        return;
    m_Kolommen[static_cast<std::size_t>(rij)].koppeling->SetKolomBreedte(StrToLong(tekst));
    // Only this cell is updated; a refill would rebuild every row for one changed width.
    m_pKolommen->currentItem()->setText(3, platform::ui::toQString(tekst));
}

void wiz_SetupDlg21::OnVerplaats(bool omhoog) {
    const int rij = m_pKolommen->indexOfTopLevelItem(m_pKolommen->currentItem());
    if (rij < 0 || rij >= static_cast<int>(m_Kolommen.size()))
        return;
    // The selection follows the moved column, so repeated clicks carry the same one along: row 2
    // moved up is selected again as row 1. If nothing moved, the table stays as it is.
    if (VerplaatsKolom(m_Kolommen[static_cast<std::size_t>(rij)], omhoog))
        VulKolommen(omhoog ? rij - 1 : rij + 1);
}
