/*
 * Lets the user edit a table that is held as one string. The caller sets the headings and the
 * value, DoModal spreads the text over the list, and OnOK gathers the cells into the text that
 * GetValue returns. The headings have to be set before DoModal, because the column count taken
 * from them limits both filling and gathering. m_Waarde is replaced only on OK, so a cancel leaves
 * the value as it was set.
 */
#include "talvenor/dialogs/templates/property_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/edit_list_ctrl.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"

namespace {
constexpr int kolomBreedte = 100;
}

CPropertyDialog::CPropertyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(platform::ui::toQString("Property Dialog"));
    m_pLijst = new cEditListCtrl(this);
    m_pLijst->setObjectName(QString::number(lijstId));
    auto* toevoegen = new QPushButton(platform::ui::toQString("&Toevoegen"), this);
    toevoegen->setObjectName(QString::number(toevoegenId));
    auto* verwijderen = new QPushButton(platform::ui::toQString("&Verwijderen"), this);
    verwijderen->setObjectName(QString::number(verwijderenId));
    auto* ok = new QPushButton(platform::ui::toQString("OK"), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(platform::ui::toQString("Annuleren"), this);
    annuleren->setObjectName(QString::number(annulerenId));

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(toevoegen);
    knoppen->addWidget(verwijderen);
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLijst, 1);
    layout->addLayout(knoppen);

    connect(toevoegen, &QPushButton::clicked, this, [this] { OnToevoegen(); });
    connect(verwijderen, &QPushButton::clicked, this, [this] { OnVerwijderen(); });
    // OnOK runs before accept, so m_Waarde already holds the edited table when the modal loop
    // ends.
    connect(ok, &QPushButton::clicked, this, [this] {
        OnOK();
        accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void CPropertyDialog::SetColumnHeaders(const std::string& koppen) {
    // Tabs make the headings one ordinary table row, so TabelRijen can split headings and values
    // alike: "A\rB" becomes "A\tB".
    m_Koppen = ReplaceStr(koppen, "\r", "\t");
}

int CPropertyDialog::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void CPropertyDialog::OnInitDialog() {
    QStringList koppen;
    // An empty heading gets no column, so "A\r\rB" gives two columns.
    for (const std::vector<std::string>& rij : TabelRijen(m_Koppen))
        for (const std::string& kop : rij)
            if (!kop.empty())
                koppen << platform::ui::toQString(kop);
    m_nKolommen = static_cast<int>(koppen.size());
    m_pLijst->clear();
    m_pLijst->setRowCount(0);
    m_pLijst->setColumnCount(m_nKolommen);
    m_pLijst->setHorizontalHeaderLabels(koppen);
    for (int kolom = 0; kolom < m_nKolommen; ++kolom)
        m_pLijst->horizontalHeader()->resizeSection(kolom, kolomBreedte);
    // A row needs at least one cell for rij.front(). Cells beyond the last heading are not shown
    // and, since OnOK reads m_nKolommen cells per row, do not return in the value.
    for (const std::vector<std::string>& rij : TabelRijen(m_Waarde)) {
        const int index = m_pLijst->AddRow(rij.front());
        for (int kolom = 1; kolom < m_nKolommen && kolom < static_cast<int>(rij.size()); ++kolom)
            m_pLijst->SetItemText(index, kolom, rij[static_cast<std::size_t>(kolom)]);
    }
}

void CPropertyDialog::OnToevoegen() {
    m_pLijst->AddRow("Nieuw");
}

void CPropertyDialog::OnVerwijderen() {
    m_pLijst->BeeindigBewerking();
    // The selection has one index per cell, so a row can occur several times; the set keeps it
    // once. Descending order keeps the remaining numbers valid: for rows 1 and 4, removing 1 first
    // would turn 4 into 3.
    std::set<int, std::greater<>> rijen;
    for (const QModelIndex& index : m_pLijst->selectionModel()->selectedIndexes())
        rijen.insert(index.row());
    for (int rij : rijen)
        m_pLijst->removeRow(rij);
}

void CPropertyDialog::OnOK() {
    // Ends an edit in progress before the cells are read, so that the text being typed counts too.
    m_pLijst->BeeindigBewerking();
    std::vector<std::vector<std::string>> rijen;
    for (int rij = 0; rij < m_pLijst->rowCount(); ++rij) {
        std::vector<std::string> cellen;
        for (int kolom = 0; kolom < m_nKolommen; ++kolom)
            cellen.push_back(m_pLijst->GetItemText(rij, kolom));
        rijen.push_back(std::move(cellen));
    }
    m_Waarde = TabelTekst(rijen, m_nKolommen);
}
