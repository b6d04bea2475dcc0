/*
 * Lets the user choose the paper size in one of three ways: typed in, taken from the printer, or
 * calculated from a scale. A click on a radio button goes through Kies, which sets the enabled
 * controls, and then loads the fields from the settings. On leaving, the fields are read into
 * m_Papier and checked, the printer's page setup is opened if it is still needed, and BewaarPapier
 * stores the result. The page setup writes into the settings at once, apart from that final store.
 */
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/template_waarde.h"

namespace {

const char* const geenPrinter =
    "U heeft geen printer geinstalleerd en kunt zodoende deze optie niet selecteren. ";

// Column 0 holds the label and column 2 the edit; the unit goes before the edit in column 1 (\"1
// :\") or after it in column 3 (\"mm\"). The labels get no parent here: the grid gives them one,
// so it must already be set on a widget.
void MaakRegel(QGridLayout& grid, int rij, const char* label, QLineEdit* edit, const char* eenheid,
               bool eenheidVoor) {
    auto* tekst = new QLabel(platform::ui::toQString(label));
    // The buddy makes the label's & shortcut move the focus to the edit.
    tekst->setBuddy(edit);
    grid.addWidget(tekst, rij, 0);
    auto* eenheidLabel = new QLabel(platform::ui::toQString(eenheid));
    grid.addWidget(eenheidLabel, rij, eenheidVoor ? 1 : 3);
    grid.addWidget(edit, rij, 2);
}

} // namespace

wiz_SetupDlg1::wiz_SetupDlg1(QWidget* parent) : wiz_Pagina(1, "Papier instelling", parent) {
    // The three radio buttons share the page as parent, which makes Qt treat them as one exclusive
    // group.
    m_pEigenFormaat =
        new QRadioButton(Tekst("&Eigen papierformaat opgeven (Printer onafhankelijk)"), this);
    m_pPrinter = new QRadioButton(
        Tekst("Papierformaat &opgeven aan de hand van de mogelijkheden van uw printer"), this);
    m_pSchaal = new QRadioButton(
        Tekst("&Papierformaat berekenen aan de hand van een op te geven schaling"), this);
    m_pEigenFormaat->setObjectName(QString::number(eigenFormaatId));
    m_pPrinter->setObjectName(QString::number(printerId));
    m_pSchaal->setObjectName(QString::number(schaalId));

    m_pPapierGroep = new QGroupBox(Tekst("Papier"), this);
    m_pPapierGroep->setObjectName(QString::number(papierGroepId));
    m_pBreedte = MaakEdit(breedteId, m_pPapierGroep);
    m_pHoogte = MaakEdit(hoogteId, m_pPapierGroep);
    m_pPaginaInstellen = new QPushButton(Tekst("Pagina &instellen"), m_pPapierGroep);
    m_pPaginaInstellen->setObjectName(QString::number(paginaInstellenId));
    auto* papierGrid = new QGridLayout(m_pPapierGroep);
    MaakRegel(*papierGrid, 0, "&Breedte:", m_pBreedte, "mm", false);
    MaakRegel(*papierGrid, 1, "&Hoogte:", m_pHoogte, "mm", false);
    papierGrid->addWidget(m_pPaginaInstellen, 0, 4);

    m_pSchaalGroep = new QGroupBox(Tekst("Schaling"), this);
    m_pSchaalGroep->setObjectName(QString::number(schaalGroepId));
    m_pXSchaal = MaakEdit(xSchaalId, m_pSchaalGroep);
    m_pYSchaal = MaakEdit(ySchaalId, m_pSchaalGroep);
    auto* schaalGrid = new QGridLayout(m_pSchaalGroep);
    MaakRegel(*schaalGrid, 0, "&X schaal:", m_pXSchaal, "1 :", true);
    MaakRegel(*schaalGrid, 1, "&Y schaal:", m_pYSchaal, "1 :", true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEigenFormaat);
    layout->addWidget(m_pPrinter);
    layout->addWidget(m_pSchaal);
    layout->addWidget(m_pPapierGroep);
    layout->addWidget(m_pSchaalGroep);
    layout->addStretch(1);

    // Uses clicked and not toggled, because setChecked in Kies does not emit clicked; the handlers
    // therefore do not call themselves again.
    connect(m_pEigenFormaat, &QRadioButton::clicked, this, [this] { OnEigenFormaat(); });
    connect(m_pPrinter, &QRadioButton::clicked, this, [this] { OnPrinter(); });
    connect(m_pSchaal, &QRadioButton::clicked, this, [this] { OnSchaal(); });
    connect(m_pPaginaInstellen, &QPushButton::clicked, this, [this] { PaginaInstellen(); });
}

void wiz_SetupDlg1::OnInitDialog() {
    m_pSchaalGroep->setVisible(m_bNieuwProfiel);
    if (!m_pInstellingen)
        return;
    // Kept apart from m_Papier.keuze, because OnPrinter can fall back to own size and the user can
    // pick another choice. OnKillActive compares with this starting value.
    m_nBeginKeuze = TemplateWaarde(*m_pInstellingen, INI_WIZ_PAPIERINSTELLING_KEUZE);
    if (m_nBeginKeuze == PapierInstelling::printer)
        OnPrinter();
    else if (m_nBeginKeuze == PapierInstelling::vanSchaal)
        OnSchaal();
    else
        OnEigenFormaat();
    // A new profile with the wizard turned off is locked even if paper changes are allowed; an
    // existing profile depends on the paper permission alone.
    const bool vrij =
        (TemplateWaarde(*m_pInstellingen, INI_PV_START_WIZARD) != 0 || !m_bNieuwProfiel) &&
        TemplateWaarde(*m_pInstellingen, INI_PV_MAY_CHANGE_PAPERSIZE) != 0;
    if (vrij)
        return;
    // Looks at the choice now in force, after a possible fallback. With printer paper both other
    // buttons are disabled; with own size only the scale button is.
    if (m_Papier.keuze == PapierInstelling::printer)
        m_pEigenFormaat->setEnabled(false);
    if (m_Papier.keuze != PapierInstelling::vanSchaal)
        m_pSchaal->setEnabled(false);
}

void wiz_SetupDlg1::Kies(int keuze) {
    m_Papier.keuze = keuze;
    m_pEigenFormaat->setChecked(keuze == PapierInstelling::eigenFormaat);
    m_pPrinter->setChecked(keuze == PapierInstelling::printer);
    m_pSchaal->setChecked(keuze == PapierInstelling::vanSchaal);
    const bool eigen = keuze == PapierInstelling::eigenFormaat;
    const bool schaal = keuze == PapierInstelling::vanSchaal;
    // The group stays enabled for printer paper, since its page setup button would otherwise be
    // disabled along with it. The two size fields are then only for display.
    m_pPapierGroep->setEnabled(!schaal);
    m_pBreedte->setEnabled(eigen);
    m_pHoogte->setEnabled(eigen);
    m_pPaginaInstellen->setEnabled(keuze == PapierInstelling::printer);
    m_pSchaalGroep->setEnabled(schaal);
}

void wiz_SetupDlg1::OnEigenFormaat() {
    Kies(PapierInstelling::eigenFormaat);
    // Each click reloads the stored size, so typed values that were not stored are replaced.
    if (m_pInstellingen)
        LeesEigenFormaat(*m_pInstellingen, m_Papier);
    ToonGetal(*m_pBreedte, m_Papier.breedte);
    ToonGetal(*m_pHoogte, m_Papier.hoogte);
}

void wiz_SetupDlg1::OnSchaal() {
    Kies(PapierInstelling::vanSchaal);
    if (m_pInstellingen)
        LeesSchaal(*m_pInstellingen, m_Papier);
    ToonGetal(*m_pXSchaal, m_Papier.xSchaal);
    ToonGetal(*m_pYSchaal, m_Papier.ySchaal);
}

void wiz_SetupDlg1::OnPrinter() {
    // A missing callback counts as having no printer. The page then returns to own size, so the
    // printer choice is never left selected without a printer.
    if (!m_Printer.heeftPrinter || !m_Printer.heeftPrinter()) {
        Melding(geenPrinter);
        OnEigenFormaat();
        return;
    }
    Kies(PapierInstelling::printer);
    ToonPrinterPapier();
}

void wiz_SetupDlg1::ToonPrinterPapier() {
    if (!m_pInstellingen)
        return;
    // From stored units to millimetres: 29700 is shown as 297.
    ToonGetal(*m_pBreedte, TemplateWaarde(*m_pInstellingen, INI_USER_X_SIZE) / 100);
    ToonGetal(*m_pHoogte, TemplateWaarde(*m_pInstellingen, INI_USER_Y_SIZE) / 100);
}

void wiz_SetupDlg1::PaginaInstellen() {
    if (!m_pInstellingen || !m_Printer.paginaInstellen)
        return;
    const kzlClass_DocIni& bron = m_pBron ? *m_pBron : *m_pInstellingen;
    std::optional<BedrukbaarGebied> gebied;
    // The printable area is only asked for when there is no separate source; otherwise gebied
    // stays empty and PaginaVoorstel has to work from the source alone.
    if (!m_pBron && m_Printer.bedrukbaar)
        gebied = m_Printer.bedrukbaar(TemplateWaarde(bron, INI_USER_X_SIZE),
                                      TemplateWaarde(bron, INI_USER_Y_SIZE));
    const std::optional<PaginaInstelling> pagina =
        m_Printer.paginaInstellen(PaginaVoorstel(bron, gebied));
    // Cancelling changes no setting and leaves m_bPaginaIngesteld as it was, so OnKillActive may
    // still open the page setup.
    if (!pagina)
        return;
    m_bPaginaIngesteld = true;
    BewaarPaginaInstelling(*m_pInstellingen, bron, *pagina);
    ToonPrinterPapier();
}

// Printer paper has no branch, because its fields only show what the page setup has already
// stored.
void wiz_SetupDlg1::LeesVelden() {
    if (m_Papier.keuze == PapierInstelling::eigenFormaat) {
        m_Papier.breedte = LeesGetal(*m_pBreedte);
        m_Papier.hoogte = LeesGetal(*m_pHoogte);
    } else if (m_Papier.keuze == PapierInstelling::vanSchaal) {
        m_Papier.xSchaal = LeesGetal(*m_pXSchaal);
        m_Papier.ySchaal = LeesGetal(*m_pYSchaal);
    }
}

bool wiz_SetupDlg1::OnKillActive() {
    LeesVelden();
    // The check comes first, so a wrong size keeps the user here before a page setup is opened or
    // anything is stored.
    if (const std::optional<std::string> fout = PapierFout(m_Papier)) {
        Melding(*fout);
        return false;
    }
    // Opens the page setup for a user who never completed it, if the printer choice is new or the
    // profile is. An existing profile that already had printer paper is left alone.
    if (!m_bPaginaIngesteld && m_Papier.keuze == PapierInstelling::printer &&
        (m_nBeginKeuze != PapierInstelling::printer || m_bNieuwProfiel))
        PaginaInstellen();
    return StoreSettings();
}

bool wiz_SetupDlg1::StoreSettings() {
    // The fields of a page that was never shown are not filled, so reading them would store wrong
    // values. True means that nothing stands in the way of going on.
    if (!m_pInstellingen || !IsGeinitialiseerd())
        return true;
    // Read again, because the wizard can store without OnKillActive having run first.
    LeesVelden();
    return BewaarPapier(*m_pInstellingen, m_Papier);
}
