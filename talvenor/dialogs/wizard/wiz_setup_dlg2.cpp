/*
 * Builds the wizard page that pairs a profile's data definitions with their interpretations.
 * Choices flow downwards: a chosen definition refills the interpretation list, and the chosen
 * interpretation decides whether Koppel is available. Linking and unlinking work on the profile
 * itself, after which VulKoppelingen reads the table of links back from the settings, so the table
 * shows what is stored. SetProfiel has to come before OnInitDialog, since without a profile the
 * lists stay empty.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg2.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/koppeling_instelling.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"

namespace {

// In pixels, for the first column; the second takes the remaining width, as QTreeView stretches
// its last section by default.
constexpr int koppelingKolomBreedte = 200;
constexpr int omschrijvingHoogte = 48;

// The id becomes the object name, so the box can be looked up by number; the parent owns and
// deletes it.
QPlainTextEdit* Omschrijving(int id, QWidget* parent) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setReadOnly(true);
    edit->setFixedHeight(omschrijvingHoogte);
    return edit;
}

} // namespace

wiz_SetupDlg2::wiz_SetupDlg2(QWidget* parent) : wiz_Pagina(2, "Datainterpretatie keuze", parent) {
    m_pDefinities = new QListWidget(this);
    m_pDefinities->setObjectName(QString::number(definitiesId));
    m_pDefinities->setSortingEnabled(true);
    m_pInterpretaties = new QListWidget(this);
    m_pInterpretaties->setObjectName(QString::number(interpretatiesId));
    m_pInterpretaties->setSortingEnabled(true);
    m_pDefinitieOmschrijving = Omschrijving(definitieOmschrijvingId, this);
    m_pInterpretatieOmschrijving = Omschrijving(interpretatieOmschrijvingId, this);
    m_pKoppel = new QPushButton(Tekst("&Koppel"), this);
    m_pKoppel->setObjectName(QString::number(koppelId));
    m_pOntkoppel = new QPushButton(Tekst("&Ontkoppel"), this);
    m_pOntkoppel->setObjectName(QString::number(ontkoppelId));
    m_pKoppelingen = new QTreeWidget(this);
    m_pKoppelingen->setObjectName(QString::number(koppelingenId));
    m_pKoppelingen->setRootIsDecorated(false);
    m_pKoppelingen->setHeaderLabels({Tekst("Interpretatie"), Tekst("Definitie")});
    m_pKoppelingen->header()->resizeSection(0, koppelingKolomBreedte);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pDefinities, 0, 0);
    grid->addWidget(m_pInterpretaties, 0, 1);
    grid->addWidget(m_pDefinitieOmschrijving, 1, 0);
    grid->addWidget(m_pInterpretatieOmschrijving, 1, 1);
    grid->addWidget(m_pKoppel, 2, 0, Qt::AlignRight);
    grid->addWidget(m_pOntkoppel, 2, 1, Qt::AlignLeft);
    grid->addWidget(m_pKoppelingen, 3, 0, 1, 2);

    connect(m_pDefinities, &QListWidget::currentRowChanged, this, [this] { OnDefinitieGekozen(); });
    connect(m_pInterpretaties, &QListWidget::currentRowChanged, this,
            [this] { OnInterpretatieGekozen(); });
    connect(m_pKoppel, &QPushButton::clicked, this, [this] { OnKoppel(); });
    connect(m_pOntkoppel, &QPushButton::clicked, this, [this] { OnOntkoppel(); });
    connect(m_pKoppelingen, &QTreeWidget::currentItemChanged, this,
            [this] { m_pOntkoppel->setEnabled(m_pKoppelingen->currentItem() != nullptr); });
}

void wiz_SetupDlg2::OnInitDialog() {
    if (!m_pProfiel)
        return;
    // These pointers are kept and compared in later events, so the definitions must outlive the
    // page's use of them.
    m_Definities = ProfielDefinities(*m_pProfiel);
    for (const kzlClass_Datadefinitie* definitie : m_Definities)
        m_pDefinities->addItem(platform::ui::toQString(definitie->GetWeergaveNaam()));
    m_pDefinities->setCurrentRow(m_Definities.empty() ? -1 : 0);
    // Selecting row 0 already runs this through the signal, but an empty list sends no signal; the
    // direct call then disables Koppel.
    OnDefinitieGekozen();
    VulKoppelingen(0);
}

void wiz_SetupDlg2::OnDefinitieGekozen() {
    m_pInterpretaties->clear();
    m_pDefinitie = nullptr;
    const QListWidgetItem* gekozen = m_pDefinities->currentItem();
    // The list widget sorts its items, so a row number is no index into m_Definities and the
    // choice is matched on display name. If two definitions share a name, the last one wins.
    for (kzlClass_Datadefinitie* definitie : m_Definities)
        if (gekozen && platform::ui::toQString(definitie->GetWeergaveNaam()) == gekozen->text())
            m_pDefinitie = definitie;
    if (m_pDefinitie) {
        for (const kzlClass_Datainterpretatie* interpretatie :
             m_pDefinitie->GetDataInterpretaties())
            m_pInterpretaties->addItem(platform::ui::toQString(interpretatie->GetWeergaveNaam()));
        m_pDefinitieOmschrijving->setPlainText(
            platform::ui::toQString(m_pDefinitie->GetOmschrijving()));
    }
    m_pInterpretaties->setCurrentRow(m_pInterpretaties->count() > 0 ? 0 : -1);
    // Called directly because a definition without interpretations may cause no row change, and
    // m_pInterpretatie must not keep pointing into the previous definition.
    OnInterpretatieGekozen();
}

// Without a definition or a chosen row m_pInterpretatie stays null, which disables Koppel and
// empties the description.
void wiz_SetupDlg2::OnInterpretatieGekozen() {
    m_pInterpretatie = nullptr;
    const QListWidgetItem* gekozen = m_pInterpretaties->currentItem();
    if (m_pDefinitie && gekozen)
        for (kzlClass_Datainterpretatie* interpretatie : m_pDefinitie->GetDataInterpretaties())
            if (platform::ui::toQString(interpretatie->GetWeergaveNaam()) == gekozen->text())
                m_pInterpretatie = interpretatie;
    m_pKoppel->setEnabled(m_pInterpretatie != nullptr);
    m_pInterpretatieOmschrijving->setPlainText(
        m_pInterpretatie ? platform::ui::toQString(m_pInterpretatie->GetOmschrijving())
                         : QString());
}

// Refills the table from the stored lines and selects row selectie, or the last row if that lies
// beyond the end: with two rows left, 2 becomes 1.
void wiz_SetupDlg2::VulKoppelingen(int selectie) {
    m_pKoppelingen->clear();
    kzlClass_DocIni::Regels regels;
    if (m_pProfiel)
        m_pProfiel->GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, regels);
    for (const std::string& regel : regels) {
        // A line is definition, tab, interpretation. Without a tab, find gives npos, so substr
        // takes the whole line as the definition and the interpretation stays empty.
        const std::size_t tab = regel.find('\t');
        const std::string definitie = regel.substr(0, tab);
        const std::string interpretatie = tab == std::string::npos ? "" : regel.substr(tab + 1);
        // The columns are the reverse of the stored line: interpretation first, definition second.
        // OnOntkoppel relies on this order.
        new QTreeWidgetItem(m_pKoppelingen, {platform::ui::toQString(KleineLetters(interpretatie)),
                                             platform::ui::toQString(KleineLetters(definitie))});
    }
    const int rijen = m_pKoppelingen->topLevelItemCount();
    m_pKoppelingen->setCurrentItem(
        rijen > 0 ? m_pKoppelingen->topLevelItem(std::min(selectie, rijen - 1)) : nullptr);
    // Set here as well as in the signal handler, because a table that was empty and stays empty
    // changes no current item.
    m_pOntkoppel->setEnabled(rijen > 0);
}

void wiz_SetupDlg2::OnKoppel() {
    if (!m_pProfiel || !m_pDefinitie || !m_pInterpretatie)
        return;
    // A returned text means the link was refused; it is shown and the table stays as it was.
    if (const std::optional<std::string> fout =
            KoppelInterpretatie(m_pProfiel->GetDocIni(), *m_pDefinitie, *m_pInterpretatie)) {
        Melding(*fout, platform::Icon::None);
        return;
    }
    kzlClass_DocIni::Regels regels;
    m_pProfiel->GetDocIni().GetLijst(DEF_INTERPRET_KOPPELING, regels);
    // Rebuilds the line in upper case to find its row: names Weg and Breed give WEG, a tab, BREED.
    // If the line isn't found, the index equals the list size and VulKoppelingen falls back to the
    // last row.
    const std::string regel = ToUpper(m_pDefinitie->GetNaam() + "\t" + m_pInterpretatie->GetNaam());
    const auto plaats = std::find(regels.begin(), regels.end(), regel);
    VulKoppelingen(static_cast<int>(plaats - regels.begin()));
}

void wiz_SetupDlg2::OnOntkoppel() {
    QTreeWidgetItem* rij = m_pKoppelingen->currentItem();
    if (!m_pProfiel || !rij)
        return;
    // Taken before the refill deletes the row, so the selection stays at the same place: removing
    // row 1 of three selects the row that moves up into 1.
    const int index = m_pKoppelingen->indexOfTopLevelItem(rij);
    OntkoppelInterpretatie(*m_pProfiel, platform::ui::fromQString(rij->text(1)),
                           platform::ui::fromQString(rij->text(0)), m_pKoppelingStand);
    VulKoppelingen(index);
}
