/*
 * Lays out the dialog in code and turns its contents into a list of depths and, unless empty
 * layers are asked for, a layer to copy. Edits to the four number fields run OnChangeDiepteVelden,
 * which frees the generate button once three of them are filled. OnGenereerLagen then writes the
 * depths into the table, where the user can still change them, and accept reads the table, not the
 * fields. SetKolom has to come before accept for a copy to be possible.
 */
#include "delvo3/ui/supplement_layers_dialog.h"

#include "delvo3/app/layer_intervals.h"
#include "delvo3/description/attribute_set.h"
#include "delvo3/model/column.h"
#include "delvo3/model/layer.h"

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

constexpr int kKolomBreedte = 225;

} // namespace

cLagenAanvullenDlg::cLagenAanvullenDlg(QWidget* parent)
    : QDialog(parent), m_pDieptes(new QTableWidget(kMaxAanvulRijen, 1)), m_pLagen(new QComboBox),
      m_pKopieren(new QRadioButton("Kopieren van laag")), m_pLeeg(new QRadioButton("Leeg")),
      m_pGenereer(new QPushButton("<--- Genereer lagen")) {
    setWindowTitle("Lagen aanvullen");
    const platform::ui::DialogUnits du;
    auto* hoofd = new QVBoxLayout(this);
    auto* inhoud = new QGroupBox("Inhoud nieuwe lagen");
    auto* inhoudLayout = new QGridLayout(inhoud);
    // Neither button is checked at first: they only switch each other off.
    auto* keuze = new QButtonGroup(this);
    keuze->setExclusive(false);
    keuze->addButton(m_pKopieren);
    keuze->addButton(m_pLeeg);
    inhoudLayout->addWidget(m_pKopieren, 0, 0);
    inhoudLayout->addWidget(m_pLagen, 0, 1);
    inhoudLayout->addWidget(m_pLeeg, 1, 0);
    inhoudLayout->setColumnStretch(1, 1);
    hoofd->addWidget(inhoud);

    auto* midden = new QHBoxLayout;
    m_pDieptes->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    m_pDieptes->setColumnWidth(0, kKolomBreedte);
    m_pDieptes->setMinimumSize(du.toPixels(QSize(150, 120)));
    // item() returns null for a cell that was never given an item, and OnGenereerLagen and accept
    // use the result unchecked, so all rows get an empty one here.
    for (int rij = 0; rij < kMaxAanvulRijen; ++rij) {
        m_pDieptes->setItem(rij, 0, new QTableWidgetItem);
    }
    midden->addWidget(m_pDieptes, 1);
    auto* intervallen = new QGroupBox("Vaste intervallen");
    auto* raster = new QGridLayout(intervallen);
    // The validator lets through digits or nothing, so no sign or decimal point can be typed.
    // OnChangeDiepteVelden and OnGenereerLagen look the fields up in m_Velden by id and expect all
    // four to be there.
    const auto veld = [&](int id, const char* label, int rij) {
        auto* edit = new QLineEdit;
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        raster->addWidget(new QLabel(label), rij, 0);
        raster->addWidget(edit, rij, 1);
        m_Velden[id] = edit;
        m_Controls[id] = edit;
        connect(edit, &QLineEdit::textChanged, this, &cLagenAanvullenDlg::OnChangeDiepteVelden);
    };
    veld(IDC_AANVUL_BOVEN, "Bovendiepte", 0);
    veld(IDC_AANVUL_ONDER, "Onderdiepte", 1);
    veld(IDC_AANVUL_AANTAL, "Aantal lagen", 2);
    veld(IDC_AANVUL_INTERVAL, "Vaste interval", 3);
    raster->addWidget(m_pGenereer, 4, 0, 1, 2);
    raster->setRowStretch(5, 1);
    midden->addWidget(intervallen);
    hoofd->addLayout(midden, 1);

    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("Toevoegen");
    auto* annuleer = new QPushButton("Annuleren");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    hoofd->addLayout(knoppen);

    m_Controls[IDC_AANVUL_KOPIEREN] = m_pKopieren;
    m_Controls[IDC_AANVUL_LAGEN] = m_pLagen;
    m_Controls[IDC_AANVUL_LEEG] = m_pLeeg;
    m_Controls[IDC_AANVUL_DIEPTES] = m_pDieptes;
    m_Controls[IDC_AANVUL_GENEREER] = m_pGenereer;
    connect(ok, &QPushButton::clicked, this, &cLagenAanvullenDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pGenereer, &QPushButton::clicked, this, &cLagenAanvullenDlg::OnGenereerLagen);
    // In a group that is not exclusive, a click on a checked button clears it, so the handler
    // checks it again and clears the other one itself.
    connect(m_pKopieren, &QRadioButton::clicked, this, [this] {
        m_pKopieren->setChecked(true);
        m_pLeeg->setChecked(false);
        m_pLagen->setEnabled(true);
    });
    connect(m_pLeeg, &QRadioButton::clicked, this, [this] {
        m_pLeeg->setChecked(true);
        m_pKopieren->setChecked(false);
        m_pLagen->setEnabled(false);
    });
    SetLaagKenmerken(nullptr);
    // No field has changed yet, so OnChangeDiepteVelden has not set the button's state.
    m_pGenereer->setEnabled(false);
}

QWidget* cLagenAanvullenDlg::Control(int id) const {
    const auto gevonden = m_Controls.find(id);
    return gevonden == m_Controls.end() ? nullptr : gevonden->second;
}

void cLagenAanvullenDlg::SetLaagKenmerken(const cLaagKenmerken* set) {
    const std::string kop = set != nullptr ? set->GetKenmerkNaam(set->m_sSleutel) : "Sleutel";
    m_pDieptes->setHorizontalHeaderLabels({toQString(kop)});
}

// Keeps the pointer without owning it; accept goes back to the column for the chosen layer, so it
// must still exist then. Layers count from 1, and that number travels as item data because the
// list's own index counts from 0. A null column leaves the list empty.
void cLagenAanvullenDlg::SetKolom(cKolom* kolom) {
    m_pKolom = kolom;
    m_pLagen->clear();
    for (int l = 1; kolom != nullptr && l <= kolom->GetAantalLagen(); ++l) {
        const cLaag* laag = kolom->GetLaag(l);
        m_pLagen->addItem(toQString(laag->GetSleutel() + " - " + laag->GetKopGegevens()), l);
    }
    // Preselects the last layer: index 2 of three layers, or -1, no selection, when there are
    // none.
    m_pLagen->setCurrentIndex(m_pLagen->count() - 1);
}

// A field counts as given when it holds text and is enabled. With 0 as top, 100 as bottom and 10
// as interval, the number of layers is greyed and the button freed; clearing the top then leaves
// two given fields, so all four are enabled again.
void cLagenAanvullenDlg::OnChangeDiepteVelden() {
    const auto gegeven = [this](int id) {
        return !m_Velden[id]->text().isEmpty() && m_Velden[id]->isEnabled();
    };
    const bool boven = gegeven(IDC_AANVUL_BOVEN);
    const bool onder = gegeven(IDC_AANVUL_ONDER);
    const bool aantal = gegeven(IDC_AANVUL_AANTAL);
    const bool interval = gegeven(IDC_AANVUL_INTERVAL);
    bool compleet = false;
    if (boven && onder && (interval || aantal)) {
        m_Velden[interval ? IDC_AANVUL_AANTAL : IDC_AANVUL_INTERVAL]->setEnabled(false);
        compleet = true;
    } else if (aantal && interval && (boven || onder)) {
        m_Velden[boven ? IDC_AANVUL_ONDER : IDC_AANVUL_BOVEN]->setEnabled(false);
        compleet = true;
    }
    if (!compleet) {
        for (auto& [id, veld] : m_Velden) {
            veld->setEnabled(true);
        }
    }
    m_pGenereer->setEnabled(compleet);
}

void cLagenAanvullenDlg::OnGenereerLagen() {
    const auto waarde = [this](int id) -> std::optional<long> {
        const QLineEdit* veld = m_Velden[id];
        if (veld->text().isEmpty() || !veld->isEnabled()) {
            return std::nullopt;
        }
        return StrToLong(fromQString(veld->text()));
    };
    const std::vector<std::string> dieptes =
        GenereerDieptes({waarde(IDC_AANVUL_BOVEN), waarde(IDC_AANVUL_ONDER),
                         waarde(IDC_AANVUL_AANTAL), waarde(IDC_AANVUL_INTERVAL)});
    // Overwrites the whole table, typed depths included: with three depths, rows 0 to 2 are filled
    // and the rest cleared. Depths past kMaxAanvulRijen have no row.
    for (int rij = 0; rij < kMaxAanvulRijen; ++rij) {
        m_pDieptes->item(rij, 0)->setText(
            static_cast<std::size_t>(rij) < dieptes.size() ? toQString(dieptes[rij]) : QString());
    }
}

void cLagenAanvullenDlg::accept() {
    // Starts from an empty list so that a second accept does not add to the first. Blank rows are
    // skipped; order and duplicates stay as in the table.
    m_Dieptes.clear();
    for (int rij = 0; rij < kMaxAanvulRijen; ++rij) {
        const std::string tekst = TrimStr(fromQString(m_pDieptes->item(rij, 0)->text()));
        if (!tekst.empty()) {
            m_Dieptes.push_back(tekst);
        }
    }
    m_pKopieLaag = nullptr;
    // With neither button checked this still copies: only Leeg prevents it. A column without
    // layers has no current text and gives a null layer.
    if (!m_pLeeg->isChecked() && m_pKolom != nullptr && !m_pLagen->currentText().isEmpty()) {
        m_pKopieLaag = m_pKolom->GetLaag(m_pLagen->currentData().toInt());
    }
    QDialog::accept();
}

} // namespace delvo3
