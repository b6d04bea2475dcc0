/*
 * Builds the window of one document: five views on tabs, with a status bar below them unless the
 * start is silent. The views get the document and this frame by reference, and the frame passes
 * update hints, status texts and activation between them. Tabs are known by a fixed index, which
 * differs from their position in the tab widget, so calls to the widget go through PositieVan.
 * Switching a tab activates its view and then emits tabGewisseld. Callbacks in the surroundings
 * may be empty and are tested before use.
 */
#include "talvenor/shell/app/child_frame.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/status_paneel.h"
#include "talvenor/shell/app/status_panelen.h"
#include "talvenor/views/driedim/talvenor_3d_view.h"
#include "talvenor/views/kaart/locatiekaart_view.h"
#include "talvenor/views/locatie/talvenor_view_single.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/report/rapport_view.h"

namespace {

// The row order gives the position in the tab widget, while index is the number used in the rest
// of the program. For example, tab3D has index 1 but is the last row, so it stands at position 4.
struct TabOpbouw {
    int index;
    const char* titel;
    int parameter;
};

// In the order the tabs are made.
constexpr std::array<TabOpbouw, CChildFrame::aantalTabs> tabOpbouw{{
    {CChildFrame::tabProfiel, "Profiel", INI_PV_DISPLAY_PROFIEL_TAB},
    {CChildFrame::tabLocatiekaart, "Locatiekaart", INI_PV_DISPLAY_KAART_TAB},
    {CChildFrame::tabRapport, "Rapport", INI_PV_DISPLAY_RAPPORT_TAB},
    {CChildFrame::tabEnkeleLocatie, "Enkele Locatie", INI_PV_DISPLAY_ENKELELOCATIE_TAB},
    {CChildFrame::tab3D, "3D-View", INI_PV_DISPLAY_3D_TAB},
}};

// The tabs of a silent start, which are never shown: their bar measures no
// titles, which would load the window font for no drawing.
class OngemetenTabs : public QTabWidget {
public:
    // QTabWidget::setTabBar is protected, hence the subclass, and it has to be called before the
    // first tab is added.
    explicit OngemetenTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new Balk(this)); }

private:
    class Balk : public QTabBar {
    public:
        using QTabBar::QTabBar;

    protected:
        QSize tabSizeHint(int) const override { return {1, 1}; }
        QSize minimumTabSizeHint(int) const override { return {1, 1}; }
    };
};

const char* const schaalLeeg = "View scale: x=    % y=    %";
const char* const papierLeeg = "Mouse position (paper): (--,--) mm ";
const char* const wereldLeeg = "Mouse position (x,y,z): (--,--,--) m ";

// Until its view exists a tab says so.
} // namespace

CChildFrame::CChildFrame(std::unique_ptr<CTalvenorDoc> document, ChildFrameOmgeving omgeving,
                         QWidget* parent)
    : QWidget(parent), m_pDocument(std::move(document)), m_Omgeving(std::move(omgeving)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pTabWnd = m_Omgeving.stil ? new OngemetenTabs(this) : new QTabWidget(this);
    m_pTabWnd->setTabPosition(QTabWidget::South);
    m_pTabWnd->setDocumentMode(true);
    m_pProfielView = new CTalvenorView(*m_pDocument, *this);
    m_p3DView = new CTalvenor3DView(*m_pDocument, *this);
    m_pKaartView = new CLocatiekaartView(*m_pDocument, *this);
    m_pEnkeleView = new CTalvenorViewSingle(*m_pDocument, *this);
    m_pRapportView = new CRapportView(*m_pDocument, *this);
    m_Tabs[tabProfiel] = m_pProfielView;
    m_Tabs[tab3D] = m_p3DView;
    m_Tabs[tabLocatiekaart] = m_pKaartView;
    m_Tabs[tabEnkeleLocatie] = m_pEnkeleView;
    m_Tabs[tabRapport] = m_pRapportView;
    // The m_Tabs entries have to be filled before this loop, which adds them in table order and
    // not in index order.
    for (const TabOpbouw& tab : tabOpbouw) {
        m_pTabWnd->addTab(m_Tabs[tab.index], QString::fromLatin1(tab.titel));
    }
    layout->addWidget(m_pTabWnd, 1);
    // A silent start shows no status bar, whose panes would load the window
    // font to measure their texts.
    if (!m_Omgeving.stil) {
        MaakStatusBalk();
        layout->addWidget(m_wndStatusBar);
    }
    m_pTabWnd->tabBar()->installEventFilter(this);
    // Connected after the tabs are added: the first one added becomes current, and its signal
    // would activate a view while the frame is still being built.
    connect(m_pTabWnd, &QTabWidget::currentChanged, this, [this] {
        ActiveerView(GetActiveTab());
        emit tabGewisseld(GetActiveTab());
    });
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::MaakStatusBalk() {
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setSizeGripEnabled(false);
    const std::array<const char*, 3> breedsteTeksten{
        "View scale: x=hele pagina y=hele pagina", "Mouse position (paper): (- 9999, - 9999) mm ",
        "Mouse position (x,y,z): (999.999, 999.999, - 999.999) m "};
    const std::array<const char*, 3> begin{schaalLeeg, papierLeeg, wereldLeeg};
    m_pPanelen = new StatusPanelen(m_wndStatusBar);
    for (std::size_t pane = 0; pane < m_Panes.size(); ++pane)
        m_Panes[pane] = m_pPanelen->VoegToe(QString::fromLatin1(begin[pane]),
                                            QString::fromLatin1(breedsteTeksten[pane]));
    m_wndStatusBar->addWidget(m_pPanelen, 1);
}

// Turns a tab index into its position in the widget. An index outside 0 to 4 throws through at().
int CChildFrame::PositieVan(int index) const {
    return m_pTabWnd->indexOf(m_Tabs.at(index));
}

int CChildFrame::GetActiveTab() {
    const QWidget* actief = m_pTabWnd->currentWidget();
    for (int index : {tabProfiel, tab3D, tabLocatiekaart, tabRapport, tabEnkeleLocatie})
        if (m_Tabs[index] == actief) {
            m_nActieveTab = index;
            break;
        }
    return m_nActieveTab;
}

// When this changes the current tab, currentChanged fires within the call, so the view is active
// and tabGewisseld sent before it returns. Choosing the tab already shown does neither.
void CChildFrame::ActivateTab(int index) {
    m_nActieveTab = index;
    m_pTabWnd->setCurrentIndex(PositieVan(index));
}

// The profile view keeps its own switch, so for that tab the m_ViewEnabled entry is not consulted.
bool CChildFrame::IsViewEnabled(int index) const {
    if (index == tabProfiel)
        return m_pProfielView->GetViewEnabled();
    return m_ViewEnabled.at(index);
}

bool CChildFrame::IsTabVisible(int index) const {
    return m_pTabWnd->isTabVisible(PositieVan(index));
}

void CChildFrame::PasTabbladenToe(const kzlClass_DocIni& instellingen) {
    for (const TabOpbouw& tab : tabOpbouw) {
        // Starts at 1, so a tab stays on unless the settings put a 0 here.
        std::int32_t waarde = 1;
        instellingen.GetParameter(tab.parameter, &waarde);
        if (waarde != 0)
            continue;
        // The view is switched off before visibility is looked at, so a tab that stays because it
        // is shown still counts as disabled. For example, a 0 for the 3D tab disables index 1 and
        // hides position 4, unless position 4 is current.
        m_ViewEnabled[tab.index] = false;
        if (tab.index == tabProfiel)
            m_pProfielView->SetViewEnabled(false);
        // The tab shown stays: hiding it would leave no view to show.
        const int positie = PositieVan(tab.index);
        if (positie != m_pTabWnd->currentIndex())
            m_pTabWnd->setTabVisible(positie, false);
    }
}

// Without a profile root or a profile there are no settings to apply, and the tabs stay as they
// are.
void CChildFrame::ActivateFrame() {
    if (const kzlClass_ProfielRoot* root = m_pDocument->GetProfielRoot())
        if (const kzlClass_Profiel* profiel = root->GetProfiel())
            PasTabbladenToe(profiel->GetDocIni());
}

// A silent start has no panes, so texts the views send are dropped.
void CChildFrame::SetStatusTekst(int pane, const std::string& tekst) {
    if (m_pPanelen)
        m_pPanelen->ZetTekst(static_cast<std::size_t>(pane), platform::ui::toQString(tekst));
}

QString CChildFrame::GetStatusTekst(int pane) const {
    return m_Panes.at(pane) ? m_Panes[pane]->text() : QString();
}

// Pane 0 keeps its text, as the view scale does not depend on where the mouse is.
void CChildFrame::ResetMuisPositie() {
    if (!m_pPanelen)
        return;
    m_pPanelen->ZetTekst(1, QString::fromLatin1(papierLeeg));
    m_pPanelen->ZetTekst(2, QString::fromLatin1(wereldLeeg));
}

QWidget* CChildFrame::GetTabWidget(int index) const {
    return m_Tabs.at(index);
}

void CChildFrame::InitialUpdate() {
    m_pProfielView->OnInitialUpdate();
    m_p3DView->OnInitialUpdate();
    m_pRapportView->OnInitialUpdate();
}

// Calling an empty std::function throws, so the callback is tested first.
void CChildFrame::ZetActiefDocument(CTalvenorDoc& document) {
    if (m_Omgeving.activeer)
        m_Omgeving.activeer(document);
}

void CChildFrame::UpdateAllViews(std::intptr_t hint, kzlClass_Object* object) {
    // The profile tab draws what the file stores.
    if (hint == talvenor_doc_hint::opslaan) {
        m_pProfielView->TekeningBijwerken();
        return;
    }
    m_pProfielView->OnUpdate(hint, object);
    m_p3DView->OnUpdate(hint, object);
    m_pEnkeleView->OnUpdate(hint, object);
    m_pRapportView->OnUpdate(hint, object);
}

// The profile tab has no branch, so switching to it calls no view.
void CChildFrame::ActiveerView(int index) {
    if (index == tab3D)
        m_p3DView->OnActivateView();
    else if (index == tabLocatiekaart)
        m_pKaartView->OnActivateView();
    else if (index == tabEnkeleLocatie)
        m_pEnkeleView->OnActivateView();
    else if (index == tabRapport)
        m_pRapportView->OnActivateView();
}

void CChildFrame::StilleExportKlaar(const std::string& bestand, bool gelukt,
                                    const std::string& reden) {
    if (m_Omgeving.exportKlaar)
        m_Omgeving.exportKlaar(bestand, gelukt, reden);
}

// The mouse entering the tab bar has left the view, so the old position is cleared. The event
// still goes on to the base class, and the tab bar handles it as usual.
bool CChildFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pTabWnd->tabBar() && event->type() == QEvent::Enter)
        ResetMuisPositie();
    return QWidget::eventFilter(watched, event);
}
