/*
 * Edits the values of the data definitions in a two-column list with one shared edit field.
 * OnInitDialog splits the text from SetValue into rows; the field shows the value of row m_nRij,
 * and its text goes back into that row on leaving the field, on choosing another row and on OK.
 * OnOK joins the rows into m_Waarde, so until then GetValue returns the text as it was given.
 */
#include "talvenor/dialogs/templates/datadefinitie_string_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/component_instellingen.h"

namespace {

const char* const bestandFilter = "ABM file (*.abm)|*.abm|BST file (*.bst)|*.bst|";
constexpr int kolomMarge = 30;

} // namespace

dlg_DatadefinitieString::dlg_DatadefinitieString(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    m_pLijst = new QTreeWidget(this);
    m_pLijst->setObjectName(QString::number(lijstId));
    m_pLijst->setRootIsDecorated(false);
    m_pLijst->setHeaderLabels({platform::ui::toQString("naam"), platform::ui::toQString("waarde")});
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName(QString::number(labelId));
    m_pWaarde = new QLineEdit(this);
    m_pWaarde->setObjectName(QString::number(waardeId));
    m_pBladeren = new QPushButton(platform::ui::toQString("&Bladeren"), this);
    m_pBladeren->setObjectName(QString::number(bladerenId));
    auto* ok = new QPushButton(platform::ui::toQString("OK"), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(platform::ui::toQString("&Annuleren"), this);
    annuleren->setObjectName(QString::number(annulerenId));

    auto* waarde = new QHBoxLayout;
    waarde->addWidget(m_pLabel);
    waarde->addWidget(m_pWaarde, 1);
    waarde->addWidget(m_pBladeren);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLijst, 1);
    layout->addLayout(waarde);
    layout->addLayout(knoppen);

    connect(m_pLijst, &QTreeWidget::currentItemChanged, this, [this] { OnRijGekozen(); });
    connect(m_pWaarde, &QLineEdit::editingFinished, this, [this] { OnWaardeVerlaten(); });
    connect(m_pBladeren, &QPushButton::clicked, this, [this] { OnBladeren(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // OnOK comes first, because accept ends DoModal, after which the caller reads GetValue.
        OnOK();
        accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

int dlg_DatadefinitieString::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_DatadefinitieString::OnInitDialog() {
    setWindowTitle(platform::ui::toQString(m_Titel));
    const bool bestand = ToUpper(TrimStr(m_Type)) == "DD_FILE";
    m_pLabel->setText(platform::ui::toQString(bestand ? "Bestandsnaam" : "Waarde"));
    m_pBladeren->setEnabled(bestand);
    // No row owns the field's text yet. Otherwise, making a row current below would store what an
    // earlier run left in the field into the new list.
    m_nRij = -1;
    m_pLijst->clear();
    if (m_pDefinities)
        for (const auto& [sleutel, waarde] :
             NormaliseerDatadefinitieWaarden(m_Waarde, *m_pDefinities))
            new QTreeWidgetItem(
                m_pLijst, {platform::ui::toQString(sleutel), platform::ui::toQString(waarde)});
    // A column does not get narrower than it was. From 100 wide, contents of 60 give max(100, 90)
    // = 100 and contents of 90 give max(100, 120) = 120.
    for (int kolom = 0; kolom < 2; ++kolom) {
        const int breedte = m_pLijst->header()->sectionSize(kolom);
        m_pLijst->resizeColumnToContents(kolom);
        m_pLijst->header()->resizeSection(
            kolom, std::max(breedte, m_pLijst->header()->sectionSize(kolom) + kolomMarge));
    }
    m_pLijst->setCurrentItem(m_pLijst->topLevelItem(0));
    // With an empty list there is no current row, and this call clears the field and leaves m_nRij
    // at -1.
    OnRijGekozen();
}

// m_nRij, not the list's current row, says where the text belongs; at -1 topLevelItem gives null
// and nothing is stored.
void dlg_DatadefinitieString::OnWaardeVerlaten() {
    if (QTreeWidgetItem* rij = m_pLijst->topLevelItem(m_nRij))
        rij->setText(1, m_pWaarde->text());
}

void dlg_DatadefinitieString::OnRijGekozen() {
    // The list has already moved to the new row here, so the old row's text must be stored before
    // m_nRij and the field change.
    OnWaardeVerlaten();
    QTreeWidgetItem* rij = m_pLijst->currentItem();
    m_nRij = rij ? m_pLijst->indexOfTopLevelItem(rij) : -1;
    m_pWaarde->setText(rij ? rij->text(1) : QString());
}

void dlg_DatadefinitieString::OnBladeren() {
    // setText does not emit editingFinished, so the chosen path reaches the row at the latest on
    // the next row change or OK.
    if (const std::optional<std::string> pad = platform::ui::chooseFileToSave(
            this, m_Titel, bestandFilter, "", platform::ui::fromQString(m_pWaarde->text())))
        m_pWaarde->setText(platform::ui::toQString(*pad));
}

void dlg_DatadefinitieString::OnOK() {
    OnWaardeVerlaten();
    DatadefinitieWaarden waarden;
    for (int rij = 0; rij < m_pLijst->topLevelItemCount(); ++rij)
        waarden.emplace_back(platform::ui::fromQString(m_pLijst->topLevelItem(rij)->text(0)),
                             platform::ui::fromQString(m_pLijst->topLevelItem(rij)->text(1)));
    m_Waarde = DatadefinitieWaardeTekst(waarden);
}
