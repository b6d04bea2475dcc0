/*
 * Builds the wizard page for the horizontal axis and moves its values between the settings, the
 * working copy m_As and the edit fields. OnInitDialog finds a default for the maximum width,
 * OnSetActive reloads the settings and fills the fields, and OnKeuze keeps the radios, the groups
 * and m_As.keuze in step. LeesVelden copies the fields back, after which OnKillActive checks them
 * and hands over to StoreSettings. OnSetActive counts on OnInitDialog having run first, because
 * the default width is carried over in m_As.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg5.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "talvenor/document/profiel.h"

namespace {

constexpr int mmPerMeter = 1000;

void RegelMetEenheid(QGridLayout& grid, int rij, const QString& label, QLineEdit* edit,
                     const QString& eenheid) {
    auto* tekst = new QLabel(label);
    tekst->setBuddy(edit);
    grid.addWidget(tekst, rij, 0);
    grid.addWidget(edit, rij, 1);
    // The scale row passes an empty unit and so gets no third column.
    if (!eenheid.isEmpty())
        grid.addWidget(new QLabel(eenheid), rij, 2);
}

} // namespace

wiz_SetupDlg5::wiz_SetupDlg5(QWidget* parent) : wiz_Pagina(5, "X-as instellingen", parent) {
    const char* teksten[] = {"Autoschaling", "Breedte bereik instellen", "Schaling instellen",
                             "Schaling en breedte bereik instellen"};
    auto* keuzeGroep = new QGroupBox(Tekst("X-as schaling"), this);
    auto* keuzeLayout = new QVBoxLayout(keuzeGroep);
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i) {
        m_Keuzes[i] = new QRadioButton(Tekst(teksten[i]), keuzeGroep);
        m_Keuzes[i]->setObjectName(QString::number(keuzeIds[i]));
        keuzeLayout->addWidget(m_Keuzes[i]);
        const int keuze = static_cast<int>(i) + 1;
        // clicked fires for a user's click and not for setChecked, so OnKeuze can set the radios
        // without triggering itself. The choice is captured by value because it is a local of this
        // loop pass.
        connect(m_Keuzes[i], &QRadioButton::clicked, this, [this, keuze] { OnKeuze(keuze); });
    }

    m_pBereikGroep = new QGroupBox(Tekst("Breedte bereik"), this);
    m_pBereikGroep->setObjectName(QString::number(bereikGroepId));
    m_pVan = MaakEdit(vanId, m_pBereikGroep);
    m_pTot = MaakEdit(totId, m_pBereikGroep);
    m_pMeestRechts = MaakEdit(meestRechtsId, m_pBereikGroep);
    m_pMeestRechts->setReadOnly(true);
    auto* bereikGrid = new QGridLayout(m_pBereikGroep);
    RegelMetEenheid(*bereikGrid, 0, Tekst("Van:"), m_pVan, Tekst("m"));
    RegelMetEenheid(*bereikGrid, 1, Tekst("Tot:"), m_pTot, Tekst("m"));
    RegelMetEenheid(*bereikGrid, 2, Tekst("Meest rechtse locatie:"), m_pMeestRechts, Tekst("m"));

    m_pSchaalGroep = new QGroupBox(Tekst("X-schaal"), this);
    m_pSchaalGroep->setObjectName(QString::number(schaalGroepId));
    m_pSchaal = MaakEdit(schaalId, m_pSchaalGroep);
    auto* schaalGrid = new QGridLayout(m_pSchaalGroep);
    RegelMetEenheid(*schaalGrid, 0, Tekst("1 :"), m_pSchaal, {});

    auto* ruimteGroep =
        new QGroupBox(Tekst("Ruimte voor eerste en na laatste locatierecord"), this);
    m_pLinks = MaakEdit(linksId, ruimteGroep);
    m_pRechts = MaakEdit(rechtsId, ruimteGroep);
    auto* ruimteGrid = new QGridLayout(ruimteGroep);
    RegelMetEenheid(*ruimteGrid, 0, Tekst("Links:"), m_pLinks, Tekst("mm"));
    RegelMetEenheid(*ruimteGrid, 1, Tekst("Rechts:"), m_pRechts, Tekst("mm"));

    m_pOnderbreken = new QCheckBox(Tekst("X as onderbreken voor breedte locatierecord"), this);
    m_pOnderbreken->setObjectName(QString::number(onderbrekenId));

    auto* grid = new QGridLayout(this);
    grid->addWidget(keuzeGroep, 0, 0);
    grid->addWidget(m_pBereikGroep, 0, 1);
    grid->addWidget(m_pSchaalGroep, 1, 0);
    grid->addWidget(ruimteGroep, 1, 1);
    grid->addWidget(m_pOnderbreken, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
}

void wiz_SetupDlg5::OnInitDialog() {
    if (!m_pInstellingen)
        return;
    m_As = LeesXAs(*m_pInstellingen);
    // The second value of the range goes from millimetres to metres, so 12000 is shown as 12.
    if (m_pProfiel)
        ToonGetal(*m_pMeestRechts, m_pProfiel->GetXBereik().second / mmPerMeter);
    // A stored maximum of 0 counts as not set; the page then starts from the rightmost location,
    // read back from the field just filled.
    if (m_As.maxBreedte == 0)
        m_As.maxBreedte = LeesGetal(*m_pMeestRechts);
}

void wiz_SetupDlg5::OnSetActive() {
    if (!m_pInstellingen)
        return;
    // Kept aside because the reload below replaces all of m_As. With 0 still in the settings and a
    // default of 12 from OnInitDialog, "Tot:" shows 12 and not 0.
    const int maxBreedte = m_As.maxBreedte;
    m_As = LeesXAs(*m_pInstellingen);
    if (m_As.maxBreedte == 0)
        m_As.maxBreedte = maxBreedte;
    const std::array<bool, 4> toegestaan = XAsKeuzes(m_As.papierKeuze);
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i)
        m_Keuzes[i]->setEnabled(toegestaan[i]);
    ToonGetal(*m_pVan, m_As.minBreedte);
    ToonGetal(*m_pTot, m_As.maxBreedte);
    ToonGetal(*m_pSchaal, m_As.schaal);
    ToonGetal(*m_pLinks, m_As.links);
    ToonGetal(*m_pRechts, m_As.rechts);
    m_pOnderbreken->setChecked(m_As.onderbreken);
    // Runs last and brings the radios and the enabled groups in line with the reloaded choice.
    OnKeuze(m_As.keuze);
}

void wiz_SetupDlg5::OnKeuze(int keuze) {
    m_As.keuze = keuze;
    // Qt ignores unchecking the radio that is checked in an exclusive group; checking the new one
    // is what clears the old one.
    for (std::size_t i = 0; i < m_Keuzes.size(); ++i)
        m_Keuzes[i]->setChecked(static_cast<int>(i) + 1 == keuze);
    // Choice 1 leaves both groups disabled, 2 opens the range, 3 the scale and 4 both.
    m_pBereikGroep->setEnabled(keuze == 2 || keuze == 4);
    m_pSchaalGroep->setEnabled(keuze == 3 || keuze == 4);
}

// Reads the fields of disabled groups too, so their values stay in m_As. The choice is not read
// here, since OnKeuze already keeps it.
void wiz_SetupDlg5::LeesVelden() {
    m_As.minBreedte = LeesGetal(*m_pVan);
    m_As.maxBreedte = LeesGetal(*m_pTot);
    m_As.schaal = LeesGetal(*m_pSchaal);
    m_As.links = LeesGetal(*m_pLinks);
    m_As.rechts = LeesGetal(*m_pRechts);
    m_As.onderbreken = m_pOnderbreken->isChecked();
}

bool wiz_SetupDlg5::OnKillActive() {
    LeesVelden();
    // The check needs the fresh values from LeesVelden. On an error nothing is stored.
    if (const std::optional<std::string> fout = XAsFout(m_As)) {
        Melding(*fout);
        m_pSchaal->setFocus();
        return false;
    }
    return StoreSettings();
}

bool wiz_SetupDlg5::StoreSettings() {
    // Without settings, or before the page is initialised, the fields hold nothing worth storing;
    // this counts as success.
    if (!m_pInstellingen || !IsGeinitialiseerd())
        return true;
    LeesVelden();
    return BewaarXAs(*m_pInstellingen, m_As);
}
