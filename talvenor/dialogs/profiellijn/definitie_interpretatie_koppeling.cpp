/*
 * Lets the user link data definitions to interpretations, keeping each link as one line
 * "definition, tab, interpretation" in m_Lijst. Choosing a definition refills the interpretations
 * that the source offers for it, and choosing an interpretation updates its description. Linking
 * and unlinking change m_Lijst first and then rebuild the tree from it, so the tree is a view and
 * not the data. The chosen names are kept in m_Definitie and m_Interpretatie, which the handlers
 * must refresh before the link button is judged. OnInitDialog has to run before the dialog is
 * used, as it loads the copy that OnOK writes back.
 */
#include "talvenor/dialogs/profiellijn/definitie_interpretatie_koppeling.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/ui/dialog_result.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/koppel_knoppen.h"
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"
#include "talvenor/dialogs/profiellijn/koppeling_regels.h"
#include "talvenor/dialogs/profiellijn/ok_annuleer_knoppen.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// The accented letters are single bytes, not UTF-8. The n after the second escape is no
// hexadecimal digit, so the escape ends there.
constexpr const char* dubbelMelding =
    "De geselecteerde datainterpretatie komt al voor in de lijst.\nEen datainterpretatie kan "
    "maar \xe9\xe9n keer voorkomen.";

// Sorting means that a row number says nothing about the position in the source's list, so choices
// are read back by text.
QListWidget* GesorteerdeLijst(int id) {
    auto* lijst = new QListWidget;
    lijst->setObjectName(QString::number(id));
    lijst->setSortingEnabled(true);
    return lijst;
}

QPlainTextEdit* Omschrijving(int id) {
    auto* veld = new QPlainTextEdit;
    veld->setObjectName(QString::number(id));
    veld->setReadOnly(true);
    veld->setMaximumHeight(70);
    return veld;
}

// Signals are blocked while the list is refilled, so no handler runs on a half-filled list.
// Callers must therefore choose a row and call the handler themselves.
void Vul(QListWidget& lijst, const std::vector<std::string>& namen) {
    const QSignalBlocker stil(&lijst);
    lijst.clear();
    for (const std::string& naam : namen)
        lijst.addItem(toQString(naam));
}

// Gives an empty name when no row is current, as in an empty list.
std::string Gekozen(const QListWidget& lijst) {
    const QListWidgetItem* item = lijst.currentItem();
    return item ? fromQString(item->text()) : std::string();
}

} // namespace

dlg_DefinitieInterpretatieKoppeling::dlg_DefinitieInterpretatieKoppeling(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Datadefinitie / datainterpretatie koppelingen aanpassen");
    setObjectName(QString::number(resourceId));
    m_pDefinities = GesorteerdeLijst(definitiesId);
    m_pInterpretaties = GesorteerdeLijst(interpretatiesId);
    m_pDefinitieOmschrijving = Omschrijving(definitieOmschrijvingId);
    m_pInterpretatieOmschrijving = Omschrijving(interpretatieOmschrijvingId);
    const KoppelKnoppen koppelKnoppen = MaakKoppelKnoppen(koppelId, ontkoppelId);
    m_pKoppel = koppelKnoppen.koppel;
    m_pOntkoppel = koppelKnoppen.ontkoppel;
    m_pKoppelLijst = new QTreeWidget;
    m_pKoppelLijst->setObjectName(QString::number(koppelingenId));
    m_pKoppelLijst->setHeaderLabels({"Interpretatie", "Definitie"});
    m_pKoppelLijst->setColumnWidth(0, 200);
    m_pKoppelLijst->setColumnWidth(1, 200);
    m_pKoppelLijst->setRootIsDecorated(false);
    m_pKoppelLijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pKoppelLijst->setMinimumWidth(420);

    auto* keuze = new QGridLayout;
    keuze->addWidget(new QLabel("Datadefinities:"), 0, 0);
    keuze->addWidget(new QLabel("Data-interpretaties:"), 0, 1);
    keuze->addWidget(m_pDefinities, 1, 0);
    keuze->addWidget(m_pInterpretaties, 1, 1);
    keuze->addWidget(m_pDefinitieOmschrijving, 2, 0);
    keuze->addWidget(m_pInterpretatieOmschrijving, 2, 1);

    QDialogButtonBox* afsluiten = OkAnnuleerKnoppen(*this, [this] { OnOK(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addLayout(koppelKnoppen.rij);
    layout->addWidget(new QLabel("Lijst definitie-interpretatie koppelingen"));
    layout->addWidget(m_pKoppelLijst);
    layout->addWidget(afsluiten);

    // Connected last, because the handlers use widgets that are created throughout this
    // constructor.
    connect(m_pDefinities, &QListWidget::currentRowChanged, this, [this] { OnKiesDefinitie(); });
    connect(m_pInterpretaties, &QListWidget::currentRowChanged, this,
            [this] { OnKiesInterpretatie(); });
    connect(m_pKoppel, &QPushButton::clicked, this, [this] { OnKoppel(); });
    connect(m_pOntkoppel, &QPushButton::clicked, this, [this] { OnOntkoppel(); });
}

int dlg_DefinitieInterpretatieKoppeling::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

// Any id other than definitieOmschrijvingId gives the interpretation's field.
QPlainTextEdit& dlg_DefinitieInterpretatieKoppeling::GetOmschrijving(int id) const {
    return id == definitieOmschrijvingId ? *m_pDefinitieOmschrijving
                                         : *m_pInterpretatieOmschrijving;
}

void dlg_DefinitieInterpretatieKoppeling::OnInitDialog() {
    // Copied before the handlers below run, because WerkKoppelBij counts links in m_Lijst. Each
    // run starts again from the caller's list, so changes from a cancelled run are dropped.
    m_Lijst = m_pKoppelingen ? *m_pKoppelingen : std::vector<std::string>{};
    Vul(*m_pDefinities, m_pBron ? m_pBron->Definities() : std::vector<std::string>{});
    if (m_pDefinities->count() > 0)
        m_pDefinities->setCurrentRow(0);
    // Choosing row 0 already triggers this through the signal; the direct call is needed for an
    // empty list, where no row changes and the names and buttons would otherwise keep their old
    // state.
    OnKiesDefinitie();
    VulKoppelLijst();
}

void dlg_DefinitieInterpretatieKoppeling::OnKiesDefinitie() {
    m_Definitie = Gekozen(*m_pDefinities);
    // Stays 0 without a source or when the name is not found; the source is then asked for the
    // interpretations of id 0.
    long id = 0;
    if (m_pBron) {
        if (const auto definitie = m_pBron->Definitie(m_Definitie)) {
            id = definitie->id;
            m_pDefinitieOmschrijving->setPlainText(toQString(definitie->omschrijving));
        }
    }
    Vul(*m_pInterpretaties, m_pBron ? m_pBron->Interpretaties(id) : std::vector<std::string>{});
    if (m_pInterpretaties->count() > 0)
        m_pInterpretaties->setCurrentRow(0);
    // Brings m_Interpretatie in line with the refilled list, also when that list is empty and no
    // signal came.
    OnKiesInterpretatie();
    WerkKoppelBij();
}

void dlg_DefinitieInterpretatieKoppeling::OnKiesInterpretatie() {
    m_Interpretatie = Gekozen(*m_pInterpretaties);
    if (!m_pBron)
        return;
    if (const auto omschrijving = m_pBron->InterpretatieOmschrijving(m_Interpretatie))
        m_pInterpretatieOmschrijving->setPlainText(toQString(*omschrijving));
}

// Compares the number of interpretations on offer with the links the definition already has. With
// three on offer and two linked the button is enabled; with three linked it is disabled. A
// definition with no interpretations and no links also disables it, as 0 equals 0.
void dlg_DefinitieInterpretatieKoppeling::WerkKoppelBij() {
    const auto gekoppeld = std::count_if(m_Lijst.begin(), m_Lijst.end(), [this](const auto& r) {
        return NamenGelijk(KoppelingVoor(r), m_Definitie);
    });
    m_pKoppel->setEnabled(m_pInterpretaties->count() != gekoppeld);
}

void dlg_DefinitieInterpretatieKoppeling::VulKoppelLijst() {
    m_pKoppelLijst->clear();
    for (const std::string& regel : m_Lijst)
        m_pKoppelLijst->addTopLevelItem(new QTreeWidgetItem(
            QStringList{toQString(KoppelingNa(regel)), toQString(KoppelingVoor(regel))}));
    const bool rijen = m_pKoppelLijst->topLevelItemCount() > 0;
    m_pOntkoppel->setEnabled(rijen);
    // The rebuild removed the old current row, so the first one is chosen to give Ontkoppel a row
    // to work on.
    if (rijen)
        m_pKoppelLijst->setCurrentItem(m_pKoppelLijst->topLevelItem(0));
}

void dlg_DefinitieInterpretatieKoppeling::OnKoppel() {
    // Both names must match: a definition may have several interpretations, but a pair may occur
    // once. With "A, tab, X" present, linking A to Y adds a line, while linking A to X again shows
    // the message and leaves the list as it was.
    const bool bestaat = std::any_of(m_Lijst.begin(), m_Lijst.end(), [this](const auto& regel) {
        return NamenGelijk(KoppelingVoor(regel), m_Definitie) &&
               NamenGelijk(KoppelingNa(regel), m_Interpretatie);
    });
    if (bestaat) {
        const std::string titel = fromQString(windowTitle());
        if (m_pMeldingen)
            m_pMeldingen->show(dubbelMelding, titel, platform::Buttons::Ok,
                               platform::Icon::Information);
        else
            platform::ui::showMessageBox(this, dubbelMelding, titel, platform::Buttons::Ok,
                                         platform::Icon::Information);
        return;
    }
    m_Lijst.push_back(m_Definitie + "\t" + m_Interpretatie);
    VulKoppelLijst();
    WerkKoppelBij();
}

void dlg_DefinitieInterpretatieKoppeling::OnOntkoppel() {
    const QTreeWidgetItem* rij = m_pKoppelLijst->currentItem();
    if (!rij)
        return;
    // The names are copied out of the row, because VulKoppelLijst deletes the tree's items further
    // down.
    const std::string definitie = fromQString(rij->text(1));
    const std::string interpretatie = fromQString(rij->text(0));
    const auto regel = std::find_if(m_Lijst.begin(), m_Lijst.end(), [&](const auto& r) {
        return NamenGelijk(KoppelingVoor(r), definitie) &&
               NamenGelijk(KoppelingNa(r), interpretatie);
    });
    if (regel != m_Lijst.end())
        m_Lijst.erase(regel);
    VulKoppelLijst();
    // Removing a link can make room for another, so the link button is judged again.
    WerkKoppelBij();
}

void dlg_DefinitieInterpretatieKoppeling::OnOK() {
    if (m_pKoppelingen)
        *m_pKoppelingen = m_Lijst;
    // Named with its class on purpose: this dialog's own accept calls OnOK, and a plain accept()
    // here would recurse without end.
    QDialog::accept();
}
