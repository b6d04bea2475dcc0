/*
 * Runs a settings dialog whose pages edit one template's settings, either step by step or as a
 * tabbed sheet. PreparePages has to come first: it saves the settings, lets BereidPaginasVoor
 * decide on the pages and fills the tabs, after which Toon or Voer picks the start page. Page
 * changes end in ToonPagina, which keeps m_nHuidig, the tab widget and the buttons in step, while
 * m_bWisselen mutes the tab signal during changes made by the code itself. Accepting stores
 * nothing, as StoreSettings is a separate call; reject puts the saved state back.
 */
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg2.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg21.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg3.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg5.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg6.h"
#include "talvenor/dialogs/wizard/wiz_setup_header.h"
#include "talvenor/document/doc_ini.h"

wiz_SetupWizzard::wiz_SetupWizzard(const SetupWizardOpdracht& opdracht, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_Opdracht(opdracht), m_EigenMeldingen(this) {
    setWindowTitle(platform::ui::toQString(opdracht.titel.empty() ? wizardTitel : opdracht.titel));
    m_pPapier = new wiz_SetupDlg1(this);
    m_pInterpretatie = new wiz_SetupDlg2(this);
    m_pLegenda = new wiz_SetupDlg21(this);
    m_pOverige = new wiz_SetupDlg3(this);
    m_pXAs = new wiz_SetupDlg5(this);
    m_pHeader = new wiz_SetupHeader(this);
    m_pYAs = new wiz_SetupDlg6(this);
    // This order becomes the tab order and the order of storing, with the header page between the
    // other settings and the X axis.
    m_AllePaginas = {m_pPapier, m_pInterpretatie, m_pLegenda, m_pOverige,
                     m_pHeader, m_pXAs,           m_pYAs};
    m_pInterpretatie->SetProfiel(opdracht.profiel);
    m_pLegenda->SetProfiel(opdracht.profiel);

    // The pages get the caller's settings object itself, not a copy, so it has to outlive the
    // sheet.
    m_pPapier->SetTemplate(opdracht.instellingen);
    m_pPapier->SetBronTemplate(opdracht.bronTemplate);
    m_pPapier->SetNieuwProfiel(opdracht.nieuwProfiel);
    m_pPapier->SetPrinter(QtPrinterToegang(this));
    m_pOverige->SetTemplate(opdracht.instellingen);
    m_pXAs->SetTemplate(opdracht.instellingen);
    m_pXAs->SetProfiel(opdracht.profiel);
    m_pYAs->SetTemplate(opdracht.instellingen);
    m_pYAs->SetProfiel(opdracht.profiel);
    m_pHeader->SetTemplate(opdracht.instellingen);
    SetMeldingen(&m_EigenMeldingen);

    m_pTabs = new QTabWidget(this);
    // Every tab stays readable: the sheet widens rather than scrolling its tabs.
    m_pTabs->setUsesScrollButtons(false);
    m_pPaginaTitel = new QLabel(this);
    QFont vet = m_pPaginaTitel->font();
    vet.setBold(true);
    m_pPaginaTitel->setFont(vet);
    m_pVorige = WizardKnop("< &Vorige", vorigeId, this);
    m_pVolgende = WizardKnop("&Volgende >", volgendeId, this);
    m_pVoltooien = WizardKnop("Voltooien", voltooienId, this);
    m_pOk = WizardKnop("OK", okId, this);
    m_pAnnuleren = WizardKnop("Annuleren", annulerenId, this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    for (QPushButton* knop : {m_pVorige, m_pVolgende, m_pVoltooien, m_pOk, m_pAnnuleren})
        knoppen->addWidget(knop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPaginaTitel);
    layout->addWidget(m_pTabs, 1);
    layout->addLayout(knoppen);

    connect(m_pVorige, &QPushButton::clicked, this, [this] { OnVorige(); });
    connect(m_pVolgende, &QPushButton::clicked, this, [this] { OnVolgende(); });
    // The dialog closes only when the current page lets go; otherwise it stays open on that page.
    connect(m_pVoltooien, &QPushButton::clicked, this, [this] {
        if (OnVoltooien())
            accept();
    });
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        if (OnVoltooien())
            accept();
    });
    // reject is virtual, so the button reaches the override below and the restore runs, as it does
    // for Escape and the window's close button.
    connect(m_pAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabGekozen(index); });
}

wiz_SetupWizzard::~wiz_SetupWizzard() = default;

void wiz_SetupWizzard::SetMeldingen(platform::MessageSink* meldingen) {
    for (wiz_Pagina* pagina : m_AllePaginas)
        pagina->SetMeldingen(meldingen);
}

void wiz_SetupWizzard::SetPrinter(PrinterToegang printer) {
    m_pPapier->SetPrinter(std::move(printer));
}

bool wiz_SetupWizzard::PreparePages() {
    if (!m_Opdracht.instellingen)
        return false;
    // The copy has to be taken before BereidPaginasVoor, which already changes margins, scales and
    // lists; taken later, it would make Cancel keep those changes.
    m_pBewaard = std::make_unique<kzlClass_DocIni>();
    m_pBewaard->KopieerInstellingen(*m_Opdracht.instellingen);
    m_Paginas = BereidPaginasVoor(*m_Opdracht.instellingen, m_Opdracht.nieuwProfiel);
    const auto toegestaan = [this](const wiz_Pagina* pagina) {
        if (pagina == m_pPapier)
            return m_Paginas.papier;
        if (pagina == m_pOverige)
            return m_Paginas.overige;
        if (pagina == m_pInterpretatie || pagina == m_pLegenda)
            return m_Paginas.koppelingen && m_Opdracht.profiel != nullptr;
        // The header page is never removed.
        return pagina == m_pHeader || m_Paginas.assen;
    };
    // Removing and adding tabs makes the tab widget emit currentChanged. Without the flag,
    // OnTabGekozen would activate a page while the row is still half filled.
    m_bWisselen = true;
    // removeTab leaves the page widget alive, so the same pages can be added again on a next call.
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(0);
    for (wiz_Pagina* pagina : m_AllePaginas) {
        const int nummer = pagina->PaginaNummer();
        // The header page has number 0, and so has "no page" in m_Paginas; the test on 0 keeps the
        // two from matching. With eerste 1 and laatste 21 the paper page starts and the legend
        // page ends the wizard, though the header tab follows it.
        pagina->SetEerste(nummer != 0 && nummer == m_Paginas.eerste);
        pagina->SetLaatste(nummer != 0 && nummer == m_Paginas.laatste);
        // A page left out is still a child of the sheet and would be drawn over it if it were not
        // hidden.
        if (toegestaan(pagina))
            m_pTabs->addTab(pagina, pagina->Titel());
        else
            pagina->hide();
    }
    m_bWisselen = false;
    // The link state is read before the user can reach a page. The two link pages borrow the
    // pointer; the sheet keeps ownership, because reject needs it too.
    if (m_Opdracht.profiel && m_Paginas.koppelingen) {
        m_pKoppelingStand = std::make_unique<KoppelingStand>(*m_Opdracht.profiel);
        m_pInterpretatie->SetKoppelingStand(m_pKoppelingStand.get());
        m_pLegenda->SetKoppelingStand(m_pKoppelingStand.get());
    }
    return m_Paginas.Tonen();
}

std::vector<wiz_Pagina*> wiz_SetupWizzard::ZichtbarePaginas() const {
    std::vector<wiz_Pagina*> paginas;
    // The cast holds because PreparePages is the only place that adds tabs, and it adds nothing
    // but wiz_Pagina objects.
    for (int i = 0; i < m_pTabs->count(); ++i)
        paginas.push_back(static_cast<wiz_Pagina*>(m_pTabs->widget(i)));
    return paginas;
}

wiz_Pagina* wiz_SetupWizzard::HuidigePagina() const {
    return m_nHuidig >= 0 ? static_cast<wiz_Pagina*>(m_pTabs->widget(m_nHuidig)) : nullptr;
}

void wiz_SetupWizzard::Toon(bool wizardStijl) {
    m_bWizardStijl = wizardStijl;
    m_pTabs->tabBar()->setVisible(!wizardStijl);
    m_pPaginaTitel->setVisible(wizardStijl);
    for (QPushButton* knop : {m_pVorige, m_pVolgende, m_pVoltooien})
        knop->setVisible(wizardStijl);
    m_pOk->setVisible(!wizardStijl);
    // Tab 0 is the start when no shown page is marked first, for instance when eerste is 2 but the
    // link pages were dropped for want of a profile.
    int start = 0;
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (static_cast<wiz_Pagina*>(m_pTabs->widget(i))->IsEerste())
            start = i;
    // With no tabs ToonPagina returns at once, and -1 then makes HuidigePagina give null.
    m_nHuidig = -1;
    ToonPagina(start);
}

bool wiz_SetupWizzard::Voer(bool wizardStijl) {
    Toon(wizardStijl);
    return platform::ui::runModal(*this) == platform::ui::DialogOk;
}

// Does not ask the page being left for permission; callers that need it call OnKillActive
// beforehand.
void wiz_SetupWizzard::ToonPagina(int index) {
    if (index < 0 || index >= m_pTabs->count())
        return;
    // Set before the tab changes, since HuidigePagina and ZetKnoppen below work from this index.
    m_nHuidig = index;
    m_bWisselen = true;
    m_pTabs->setCurrentIndex(index);
    m_bWisselen = false;
    HuidigePagina()->Activeer();
    m_pPaginaTitel->setText(HuidigePagina()->Titel());
    ZetKnoppen();
}

void wiz_SetupWizzard::ZetKnoppen() {
    const wiz_Pagina* pagina = HuidigePagina();
    if (!pagina)
        return;
    m_pVorige->setEnabled(!pagina->IsEerste() && m_nHuidig > 0);
    m_pVolgende->setEnabled(!pagina->IsLaatste() && m_nHuidig + 1 < m_pTabs->count());
    // The position test covers a last page that is not shown. With three tabs and none marked
    // last, index 1 offers Volgende (2 < 3) and index 2 offers Voltooien (3 == 3).
    m_pVoltooien->setEnabled(pagina->IsLaatste() || m_nHuidig + 1 == m_pTabs->count());
    (m_pVoltooien->isEnabled() ? m_pVoltooien : m_pVolgende)->setDefault(m_bWizardStijl);
}

void wiz_SetupWizzard::OnTabGekozen(int index) {
    if (m_bWisselen || index == m_nHuidig)
        return;
    // The tab widget has already switched when this signal arrives, so a refusal has to switch it
    // back, with the flag set to keep that from coming in here again.
    if (wiz_Pagina* huidig = HuidigePagina(); huidig && !huidig->OnKillActive()) {
        m_bWisselen = true;
        m_pTabs->setCurrentIndex(m_nHuidig);
        m_bWisselen = false;
        return;
    }
    ToonPagina(index);
}

bool wiz_SetupWizzard::OnVolgende() {
    wiz_Pagina* huidig = HuidigePagina();
    // The enabled state is checked as well, because this method can be called without a click.
    if (!huidig || !m_pVolgende->isEnabled() || !huidig->OnKillActive())
        return false;
    ToonPagina(m_nHuidig + 1);
    return true;
}

// Going back does not call OnKillActive, so a page with unfinished input can still be left this
// way.
void wiz_SetupWizzard::OnVorige() {
    if (m_pVorige->isEnabled())
        ToonPagina(m_nHuidig - 1);
}

bool wiz_SetupWizzard::OnVoltooien() {
    wiz_Pagina* huidig = HuidigePagina();
    // Only the current page is asked; without one there is nothing to hold the user.
    return !huidig || huidig->OnKillActive();
}

void wiz_SetupWizzard::reject() {
    if (m_pKoppelingStand)
        m_pKoppelingStand->Herstel();
    // m_pBewaard exists only after PreparePages found settings, so the pointer is not null here.
    if (m_pBewaard)
        m_Opdracht.instellingen->KopieerInstellingen(*m_pBewaard);
    QDialog::reject();
}

// Pages that are not shown store too. The first failure stops the loop, and what earlier pages
// stored stays stored.
bool wiz_SetupWizzard::StoreSettings() {
    // The header page stores last.
    for (wiz_Pagina* pagina : m_AllePaginas)
        if (pagina != m_pHeader && !pagina->StoreSettings())
            return false;
    return m_pHeader->StoreSettings();
}

std::int32_t wiz_SetupWizzard::GetPapierKeuze() const {
    // The user's choice counts only once the paper page is initialised and holds one; until then
    // the choice found by BereidPaginasVoor stands.
    if (m_pPapier->IsGeinitialiseerd() && m_pPapier->GetKeuze() != PapierInstelling::geenKeuze)
        return m_pPapier->GetKeuze();
    return m_Paginas.papierKeuze;
}

std::unique_ptr<SetupWizard> MaakSetupWizzard(const SetupWizardOpdracht& opdracht, QWidget* parent,
                                              bool stil) {
    if (stil)
        return std::make_unique<StilleSetupWizard>(opdracht.instellingen, opdracht.nieuwProfiel);
    // The result has an owner besides its Qt parent, so it must be destroyed before that parent,
    // which would otherwise delete it as well.
    return std::make_unique<wiz_SetupWizzard>(opdracht, parent);
}
