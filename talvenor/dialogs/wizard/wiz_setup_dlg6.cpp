/*
 * Builds the wizard page for the vertical axis and moves its values between the settings, the
 * working copy m_As and the fields. OnInitDialog shows the profile's highest and deepest levels,
 * OnSetActive loads the settings, and OnKeuze enables what belongs to the choice and may fill an
 * unset depth range from those levels. Leaving the page stores into the settings alone, while
 * StoreSettings also passes the profile on.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg6.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/helpers/conversion_helpers.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/document/profiel.h"

namespace {

constexpr int decimalen = 2;

void Regel(QGridLayout& grid, int rij, const QString& label, QLineEdit* edit) {
    auto* tekst = new QLabel(label);
    tekst->setBuddy(edit);
    grid.addWidget(tekst, rij, 0);
    grid.addWidget(edit, rij, 1);
    grid.addWidget(new QLabel(QStringLiteral("m/NAP")), rij, 2);
}

// LeesVelden later parses this text again, so the page stores the number as shown and not the
// original double.
void ToonMeters(QLineEdit& edit, double waarde) {
    edit.setText(platform::ui::toQString(DoubleToStr(waarde, decimalen)));
}

double LeesMeters(const QLineEdit& edit) {
    return StrToDouble(platform::ui::fromQString(edit.text()));
}

} // namespace

wiz_SetupDlg6::wiz_SetupDlg6(QWidget* parent) : wiz_Pagina(6, "Y-as instellingen", parent) {
    const char* teksten[] = {"&Autoschaling", "&Dieptebereik instellen", "&Schaling instellen",
                             "Schaling en dieptebereik &instellen"};
    auto* keuzeGroep = new QGroupBox(Tekst("Y-as schaling"), this);
    auto* keuzeLayout = new QVBoxLayout(keuzeGroep);
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i) {
        m_Keuzes[i] = new QRadioButton(Tekst(teksten[i]), keuzeGroep);
        m_Keuzes[i]->setObjectName(QString::number(keuzeIds[i]));
        keuzeLayout->addWidget(m_Keuzes[i]);
        const int keuze = static_cast<int>(i) + 1;
        // clicked does not fire for setChecked, so OnKeuze can update the radios without being
        // called again.
        connect(m_Keuzes[i], &QRadioButton::clicked, this, [this, keuze] { OnKeuze(keuze); });
    }

    m_pBereikGroep = new QGroupBox(Tekst("Diepte Bereik"), this);
    m_pBereikGroep->setObjectName(QString::number(bereikGroepId));
    m_pBoven = MaakEdit(bovenId, m_pBereikGroep);
    m_pOnder = MaakEdit(onderId, m_pBereikGroep);
    m_pHoogste = MaakEdit(hoogsteId, m_pBereikGroep);
    m_pDiepste = MaakEdit(diepsteId, m_pBereikGroep);
    // These two levels are for information, and serve OnKeuze as the source for an unset range.
    m_pHoogste->setReadOnly(true);
    m_pDiepste->setReadOnly(true);
    auto* bereikGrid = new QGridLayout(m_pBereikGroep);
    Regel(*bereikGrid, 0, Tekst("Bovendiepte"), m_pBoven);
    Regel(*bereikGrid, 1, Tekst("Onderdiepte"), m_pOnder);
    Regel(*bereikGrid, 2, Tekst("Hoogste locatie punt"), m_pHoogste);
    Regel(*bereikGrid, 3, Tekst("Diepste locatie punt"), m_pDiepste);

    m_pSchaalGroep = new QGroupBox(Tekst("Y-schaal"), this);
    m_pSchaalGroep->setObjectName(QString::number(schaalGroepId));
    m_pSchaal = MaakEdit(schaalId, m_pSchaalGroep);
    auto* schaalGrid = new QGridLayout(m_pSchaalGroep);
    schaalGrid->addWidget(new QLabel(Tekst("1:")), 0, 0);
    schaalGrid->addWidget(m_pSchaal, 0, 1);

    m_pNap = new QCheckBox(Tekst("&NAP-hoogte op schaal forceren"), this);
    m_pNap->setObjectName(QString::number(napId));
    m_pMaaiveld = new QCheckBox(Tekst("&Maaiveldhoogte op schaal forceren"), this);
    m_pMaaiveld->setObjectName(QString::number(maaiveldId));

    auto* grid = new QGridLayout(this);
    grid->addWidget(keuzeGroep, 0, 0);
    grid->addWidget(m_pBereikGroep, 0, 1, 2, 1);
    grid->addWidget(m_pSchaalGroep, 1, 0);
    grid->addWidget(m_pNap, 2, 0, 1, 2);
    grid->addWidget(m_pMaaiveld, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
}

void wiz_SetupDlg6::OnInitDialog() {
    if (!m_pInstellingen)
        return;
    if (m_pProfiel) {
        const auto [hoogste, diepste] = m_pProfiel->GetDiepteBereik();
        // The sign is turned because the fields are in m/NAP: a positive depth from the profile is
        // shown as a negative level.
        ToonMeters(*m_pHoogste, -hoogste / duizendsteM);
        ToonMeters(*m_pDiepste, -diepste / duizendsteM);
    }
}

void wiz_SetupDlg6::OnSetActive() {
    if (!m_pInstellingen)
        return;
    // Read again on each visit, which also renews the paper choice that decides which radios are
    // enabled.
    m_As = LeesYAs(*m_pInstellingen);
    const std::array<bool, 4> toegestaan = YAsKeuzes(m_As.papierKeuze);
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i)
        m_Keuzes[i]->setEnabled(toegestaan[i]);
    ToonGetal(*m_pSchaal, m_As.schaal);
    ToonMeters(*m_pBoven, m_As.boven);
    ToonMeters(*m_pOnder, m_As.onder);
    m_pNap->setChecked(m_As.nap);
    m_pMaaiveld->setChecked(m_As.maaiveld);
    // Must follow the filling of the depth fields, because OnKeuze looks at their contents to
    // decide whether the range is still unset.
    OnKeuze(m_As.keuze);
}

void wiz_SetupDlg6::OnKeuze(int keuze) {
    m_As.keuze = keuze;
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i)
        m_Keuzes[i]->setChecked(static_cast<int>(i) + 1 == keuze);
    const bool bereik = keuze == 2 || keuze == 4;
    m_pBereikGroep->setEnabled(bereik);
    m_pSchaalGroep->setEnabled(keuze == 3 || keuze == 4);
    // Forcing a level onto the scale is offered for choice 3 alone, not for choice 4, where the
    // range is set as well.
    m_pNap->setEnabled(keuze == 3);
    m_pMaaiveld->setEnabled(keuze == 3);
    // Both levels at 0 count as an unset range. With 0 and 0, and 1.20 and -8.50 as the profile's
    // levels, the fields become 1.20 and -8.50; with 0 and -10 they stay as they are. The copies
    // reach m_As through LeesVelden.
    if (bereik && LeesMeters(*m_pBoven) == 0 && LeesMeters(*m_pOnder) == 0) {
        m_pBoven->setText(m_pHoogste->text());
        m_pOnder->setText(m_pDiepste->text());
    }
}

// Takes disabled fields and check boxes along as well, so a choice that does not use them leaves
// their values in place. OnKeuze has already set the choice.
void wiz_SetupDlg6::LeesVelden() {
    m_As.boven = LeesMeters(*m_pBoven);
    m_As.onder = LeesMeters(*m_pOnder);
    m_As.schaal = LeesGetal(*m_pSchaal);
    m_As.nap = m_pNap->isChecked();
    m_As.maaiveld = m_pMaaiveld->isChecked();
}

bool wiz_SetupDlg6::OnKillActive() {
    LeesVelden();
    if (const std::optional<std::string> fout = YAsFout(m_As)) {
        // The message comes first, then the focus goes to the top level if the bottom is not below
        // it, as with top -5 and bottom 2 or two equal levels. Any other error leads to the scale.
        Melding(*fout);
        (m_As.onder >= m_As.boven ? m_pBoven : m_pSchaal)->setFocus();
        return false;
    }
    // Leaving the page keeps the values in the settings, which Annuleren puts
    // back; the profile's own scale changes only when the sheet is confirmed.
    if (!m_pInstellingen || !IsGeinitialiseerd())
        return true;
    // The null pointer stands in the place of the profile, so this call cannot touch it.
    return BewaarYAs(*m_pInstellingen, nullptr, m_As);
}

bool wiz_SetupDlg6::StoreSettings() {
    // Before initialisation the fields have not been filled, and reading them would overwrite the
    // stored values.
    if (!m_pInstellingen || !IsGeinitialiseerd())
        return true;
    LeesVelden();
    return BewaarYAs(*m_pInstellingen, m_pProfiel, m_As);
}
