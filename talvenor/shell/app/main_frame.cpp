/*
 * Runs the main window and serves as the host that documents call for dialogs, messages and view
 * updates. Actions are kept in maps by command id; document and view commands go to the active
 * child frame, after which UpdateCommandos sets what is enabled and checked. MaakDocument builds a
 * frame around a document and lets its caller's function fill it. A silent start has no menus,
 * panels or sub-windows and keeps its frames in m_StilleFrames, so code that uses those has to
 * allow for their absence. Closing a sub-window passes through eventFilter, which asks about
 * changes first.
 */
#include "talvenor/shell/app/main_frame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <iostream>
#include <system_error>

#include "platform/paths.h"
#include "platform/process.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/lock_indicators.h"
#include "platform/ui/program_title.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_placement.h"
#include "quorvin/wnd_edit.h"
#include "talvenor/dialogs/profiellijn/locatiekaart_overzicht_dlg.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/report/rapport_template_dlg.h"
#include "talvenor/dialogs/templates/activex_settings_dlg.h"
#include "talvenor/dialogs/templates/huidige_template_opslag.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/templates/profiel_template_dlg.h"
#include "talvenor/dialogs/templates/profiel_templates_dlg.h"
#include "talvenor/dialogs/templates/template_naam_dlg.h"
#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/bureaublad_opener.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/context_help.h"
#include "talvenor/shell/app/help_context.h"
#include "talvenor/shell/app/open_bestanden.h"
#include "talvenor/shell/app/rapport_template_opslag.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/talvenor_instellingen.h"
#include "talvenor/shell/app/talvenor_opstart.h"
#include "talvenor/shell/dialogs/databron_keuze.h"
#include "talvenor/shell/dialogs/gebruikers_template_dlg.h"
#include "talvenor/shell/dialogs/programma_database_instellingen.h"
#include "talvenor/shell/panels/document_inspector.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/views/profiel/profiel_afdruk.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "talvenor/views/report/rapport_view.h"
#include "talvenor/views/zoom/zooming_view.h"

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
namespace keys = talvenor_instellingen;

namespace {

const char* const titel = "Talvenor";
const char* const titelEditMode = "Talvenor (EDIT MAIN DATABASE MODE)";
const char* const documentFilter = "Profiel documenten (*.tlv)|*.tlv|Alle bestanden (*.*)|*.*||";

QString Q(const char* tekst) {
    return QString::fromUtf8(tekst);
}

} // namespace

CMainFrame::CMainFrame(const MainFrameOmgeving& omgeving) : m_Omgeving(omgeving) {
    const bool editMode = m_Omgeving.opties->m_bEditMainDatabase;
    setWindowTitle(Q(editMode ? titelEditMode : titel));
    // Boxes that name no caption of their own carry the program's name.
    platform::ui::setProgramTitle(*QCoreApplication::instance(), Q(titel));
    m_pOpener = new BureaubladOpener(*m_Omgeving.meldingen, this);
    m_pContextHelp = new ContextHelp(
        [this](QAction* commando) {
            // ContextHelp hands over the action itself, so its id is found by searching the map on
            // the value. An action outside the map, such as an entry of the recent files menu,
            // gets the help of the window shown, just as a click elsewhere does.
            const auto gekozen =
                std::find_if(m_Commandos.begin(), m_Commandos.end(),
                             [commando](const auto& paar) { return paar.second == commando; });
            if (commando && gekozen != m_Commandos.end())
                OpenHelp(gekozen->first);
            else
                OpenVensterHelp();
        },
        this);
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_pMdiArea);
    // A change in the size of the workspace reaches the viewport and not this window, so
    // eventFilter has to watch the viewport to keep the child windows inside.
    m_pMdiArea->viewport()->installEventFilter(this);
    m_pRecenteLijst =
        std::make_unique<platform::ui::RecentFiles>(*m_Omgeving.instellingen, editMode ? 0 : 4);
    // A silent start shows no window: it makes only what its drawing needs.
    if (!IsStil()) {
        MaakMenus();
        MaakPanelen();
        statusBar()->showMessage(QStringLiteral("Klaar"));
        statusBar()->addPermanentWidget(new platform::ui::LockIndicators(statusBar()));
    }
    // A null window means that no sub-window is active any more. The active document is then left
    // as it is, since eventFilter clears it when its window closes; the commands are updated in
    // both cases.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* venster) {
        if (venster)
            if (auto* frame = qobject_cast<CChildFrame*>(venster->widget()))
                ZetActiefDocument(&frame->GetDocument());
        UpdateCommandos();
    });
    // A starting size, set before the stored placement is applied so that the placement can
    // replace it.
    resize(1100, 800);
    platform::ui::restoreWindowPlacement(*this, *m_Omgeving.instellingen, keys::venster,
                                         keys::vensterPlaats);
    // restoreState finds toolbars and docks by their object names and places only those that
    // exist, so it has to come after MaakMenus and MaakPanelen. The state is stored as base64 text
    // by closeEvent.
    restoreState(QByteArray::fromBase64(QByteArray::fromStdString(
        m_Omgeving.instellingen->text(keys::venster, keys::vensterBalken))));
    UpdateCommandos();
}

// The base class would delete the child windows too, but only after the members of this class are
// gone. Documents that call their host while they are destroyed would then reach a half-destroyed
// object, so the sub-windows and the silent frames are deleted here, while the host is still
// whole.
CMainFrame::~CMainFrame() {
    // Closing the child frames while the frame goes must not update its commands.
    disconnect(m_pMdiArea, nullptr, this, nullptr);
    // The documents still reach their host while they go, also those of
    // windows closed and not yet deleted.
    qDeleteAll(m_pMdiArea->findChildren<QMdiSubWindow*>());
    // A silent frame is owned by its unique_ptr although this window is also its parent. Deleting
    // it here takes it off the parent's list of children, so that the base class does not delete
    // it a second time.
    m_StilleFrames.clear();
}

// Makes the action and files it under its id, which is how UpdateCommandos, the toolbar and the
// context help find it again. With a null handler the action is made unconnected and the caller
// has to connect it, as for the commands that need an argument or go to another object.
QAction* CMainFrame::Commando(QMenu* menu, int id, const QString& tekst,
                              void (CMainFrame::*handler)(), const QKeySequence& toets) {
    QAction* actie = menu->addAction(tekst);
    actie->setShortcut(toets);
    if (handler)
        connect(actie, &QAction::triggered, this, handler);
    m_Commandos[id] = actie;
    return actie;
}

// The order of the steps counts. The toolbar takes its actions out of m_Commandos with at(), which
// throws for an id not made yet, so the menus come first; the loop that refreshes the commands
// when a menu opens comes last, because it reaches only the menus that exist by then.
void CMainFrame::MaakMenus() {
    QMenu* bestand = menuBar()->addMenu(Q("&Bestand"));
    Commando(bestand, c::nieuw, Q("&Nieuw..."), &CMainFrame::OnNieuw, QKeySequence::New);
    Commando(bestand, c::openen, Q("&Openen..."), &CMainFrame::OnOpenen, QKeySequence::Open);
    Commando(bestand, c::sluiten, Q("&Sluiten"), &CMainFrame::OnSluiten);
    Commando(bestand, c::opslaan, Q("Op&slaan"), &CMainFrame::OnOpslaan, QKeySequence::Save);
    Commando(bestand, c::opslaanAls, Q("Opslaan &als..."), &CMainFrame::OnOpslaanAls);
    bestand->addSeparator();
    QMenu* instellingen = bestand->addMenu(Q("&Instellingen"));
    Commando(instellingen, c::profielTemplates, Q("&Profiel templates"),
             &CMainFrame::OnProfielTemplates);
    Commando(instellingen, c::rapportTemplates, Q("&Rapport templates"),
             &CMainFrame::OnRapportTemplates);
    Commando(instellingen, c::rorudozInstellingen, Q("&Riruriv instellingen"),
             &CMainFrame::OnRorudozInstellingen);
    Commando(instellingen, c::kolomweergaveInstellingen, Q("&Kolomweergave instellingen"),
             &CMainFrame::OnKolomweergaveInstellingen);
    bestand->addSeparator();
    QAction* pagina = bestand->addAction(Q("Pagina-ins&telling..."));
    // Filed but not connected here: the closing loop of MaakDocumentMenus connects what
    // m_DocumentCommandos holds and copies it to m_Commandos. This entry therefore has to be added
    // before that call.
    m_DocumentCommandos[d::paginaInstelling] = pagina;
    Commando(bestand, c::afdrukken, Q("&Afdrukken..."), &CMainFrame::OnAfdrukken,
             QKeySequence::Print);
    Commando(bestand, c::afdrukvoorbeeld, Q("Afdruk&voorbeeld"), &CMainFrame::OnAfdrukvoorbeeld);
    Commando(bestand, c::printerInstellingen, Q("&Printer instellingen..."),
             &CMainFrame::OnPrinterInstellingen);
    bestand->addSeparator();
    m_pRecenteBestanden = bestand->addMenu(Q("&Recente bestanden"));
    connect(m_pRecenteBestanden, &QMenu::aboutToShow, this, &CMainFrame::VulRecenteBestanden);
    bestand->addSeparator();
    Commando(bestand, c::afsluiten, Q("&Afsluiten"), nullptr);
    // QWidget::close returns a bool and so does not fit the handler type of Commando; it is
    // connected separately. Leaving by the menu thus takes the same road through closeEvent as the
    // window's own close button.
    connect(m_Commandos[c::afsluiten], &QAction::triggered, this, &QWidget::close);

    MaakDocumentMenus();
    MaakBeeldMenu();

    QMenu* systeem = menuBar()->addMenu(Q("&Systeem"));
    Commando(systeem, c::programmaDatabases, Q("&Programma databases"),
             &CMainFrame::OnProgrammaDatabases);

    QMenu* venster = menuBar()->addMenu(Q("&Venster"));
    // Indexed by tab, in step with CChildFrame::tabCommandos: a text in another place would label
    // the wrong tab.
    const std::array<const char*, CChildFrame::aantalTabs> tabTeksten{
        "Pr&ofiel", "&3D", "Locatiekaart", "&Rapport", "&Enkele Locatie"};
    for (int index = 0; index < CChildFrame::aantalTabs; ++index) {
        QAction* actie =
            Commando(venster, CChildFrame::tabCommandos[index], Q(tabTeksten[index]), nullptr);
        actie->setCheckable(true);
        // A click toggles a checkable action by itself, so choosing the tab already shown would
        // take its check mark away. UpdateCommandos puts the marks back to the tab that is really
        // active.
        connect(actie, &QAction::triggered, this, [this, index] {
            if (CChildFrame* frame = GetActieveChildFrame())
                frame->ActivateTab(index);
            UpdateCommandos();
        });
    }
    venster->addSeparator();
    Commando(venster, c::trapsgewijs, Q("&Trapsgewijs"), nullptr);
    connect(m_Commandos[c::trapsgewijs], &QAction::triggered, m_pMdiArea,
            &QMdiArea::cascadeSubWindows);
    Commando(venster, c::naastElkaar, Q("&Naast elkaar"), nullptr);
    connect(m_Commandos[c::naastElkaar], &QAction::triggered, m_pMdiArea,
            &QMdiArea::tileSubWindows);

    QMenu* help = menuBar()->addMenu(Q("&Help"));
    Commando(help, c::helpOnderwerpen, Q("&Help Onderwerpen"), &CMainFrame::OnHelpOnderwerpen);
    Commando(help, c::rorudozNen, Q("Riruriv-overzicht &NEN"), nullptr);
    connect(m_Commandos[c::rorudozNen], &QAction::triggered, this,
            [this] { OnRorudozOverzicht("rorudoz_NEN.pdf"); });
    Commando(help, c::rorudozVastGesteente, Q("Riruriv-overzicht &Vast Gesteente"), nullptr);
    connect(m_Commandos[c::rorudozVastGesteente], &QAction::triggered, this,
            [this] { OnRorudozOverzicht("rorudoz_vast_gesteente.pdf"); });
    Commando(help, c::rorudozSbb51, Q("Riruriv-overzicht &SBB5.1"), nullptr);
    connect(m_Commandos[c::rorudozSbb51], &QAction::triggered, this,
            [this] { OnRorudozOverzicht("rorudoz_SBB51.pdf"); });
    help->addSeparator();
    Commando(help, c::info, Q("&Info over Talvenor..."), &CMainFrame::OnInfo);

    QToolBar* balk = addToolBar(Q("Werkbalk"));
    // The name under which saveState and restoreState know this toolbar; under another name, a
    // stored layout no longer applies to it.
    balk->setObjectName(QStringLiteral("werkbalk"));
    const auto knop = [this, balk](int id, QStyle::StandardPixmap icoon) {
        QAction* actie = m_Commandos.at(id);
        actie->setIcon(style()->standardIcon(icoon));
        balk->addAction(actie);
    };
    knop(c::nieuw, QStyle::SP_FileIcon);
    knop(c::openen, QStyle::SP_DialogOpenButton);
    knop(c::opslaan, QStyle::SP_DialogSaveButton);
    balk->addSeparator();
    knop(c::afdrukken, QStyle::SP_FileDialogDetailedView);
    balk->addSeparator();
    QAction* verkenner = balk->addAction(Q("Profiel verkenner"));
    verkenner->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    verkenner->setToolTip(Q("Toon/Verberg de profiel-verkenner"));
    verkenner->setCheckable(true);
    m_Commandos[c::profielVerkenner] = verkenner;
    connect(verkenner, &QAction::triggered, this, &CMainFrame::OnProfielVerkenner);
    QAction* inspector = new QAction(Q("Document inspector"), this);
    inspector->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    // A shortcut works only while its action belongs to a widget. This action is in no menu or
    // toolbar, so it is added to the window itself, and the two help keys made by the function
    // below are added in the same way.
    addAction(inspector);
    m_Commandos[c::documentInspector] = inspector;
    connect(inspector, &QAction::triggered, this, [this] { ShowInspector(true); });
    const auto toets = [this](int id, const QKeySequence& volgorde) {
        auto* actie = new QAction(this);
        actie->setShortcut(volgorde);
        addAction(actie);
        m_Commandos[id] = actie;
        return actie;
    };
    connect(toets(c::help, Qt::Key_F1), &QAction::triggered, this, &CMainFrame::OpenVensterHelp);
    connect(toets(c::contextHelp, Qt::SHIFT | Qt::Key_F1), &QAction::triggered, m_pContextHelp,
            &ContextHelp::Start);
    balk->addSeparator();
    knop(c::helpOnderwerpen, QStyle::SP_DialogHelpButton);
    // The search goes down into submenus as well, so opening one of those also refreshes the
    // commands. The state is thus right at the moment the user sees it, even if a document changed
    // without telling this window.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandos);
}

void CMainFrame::MaakDocumentMenus() {
    struct Item {
        int id;
        const char* tekst;
        // The status-bar prompt, a line break and the tooltip.
        const char* prompt = nullptr;
    };
    // An id of 0 stands for a separator, so no real command can have that id in these lists.
    const auto vul = [this](QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* actie = menu->addAction(Q(item.tekst));
            if (item.prompt) {
                // The first part becomes the status tip and the last the tooltip: "Toon het
                // instellingenscherm voor deze weergave\nInstellingen..." gives "Instellingen..."
                // as the tooltip. A prompt without a line break would serve as both.
                const QStringList delen = Q(item.prompt).split(QLatin1Char('\n'));
                actie->setStatusTip(delen.front());
                actie->setToolTip(delen.back());
            }
            m_DocumentCommandos[item.id] = actie;
        }
    };
    vul(menuBar()->addMenu(Q("&Profiel")),
        {{d::profielInstellingen, "Profiel&instellingen..."},
         {d::locatiekaart, "&Locatiekaart..."},
         {d::profiellijnSamenstellen, "Profiellijn &samenstellen..."},
         {d::locatiesToevoegen, "Locaties &toevoegen..."},
         {d::kolomInstellingen, "&Kolomspecifieke instellingen..."},
         {d::allesHerberekenen, "&Alles herberekenen"},
         {0, nullptr},
         {d::instellingenBewaren, "Huidige instellingen bewaren..."}});
    vul(menuBar()->addMenu(Q("&Rapport")),
        {{d::rapportInstellingen, "Rapport &Instellingen...",
          "Toon het instellingenscherm voor deze weergave\nInstellingen..."},
         {d::rapportMeerdereLocaties, "Rapport maken voor meerdere locaties...",
          "Selecteer meerdere locaties voor deze view\nMeerdere locaties selecteren"},
         {0, nullptr},
         {d::rapportBewaren, "Huidige instellingen bewaren...",
          "Sla de huidige instellingen voor deze weergave op in de database\nHuidige "
          "instellingen opslaan"}});
    // Checked while the report shows chosen locations.
    m_DocumentCommandos[d::rapportMeerdereLocaties]->setCheckable(true);
    // Covers the page setup action that MaakMenus added earlier as well as the items made above.
    // The id is copied into the capture under its own name, because a structured binding cannot be
    // captured directly in C++17 and the handler runs long after the loop.
    for (auto& [id, actie] : m_DocumentCommandos) {
        m_Commandos[id] = actie;
        connect(actie, &QAction::triggered, this, [this, id = id] { OnDocumentCommando(id); });
    }
}

void CMainFrame::MaakBeeldMenu() {
    namespace v = view_commando;
    QMenu* beeld = menuBar()->addMenu(Q("Beel&d"));
    // Each item is made checkable, also one that acts once, such as the DXF export. That leaves no
    // stray mark: OnViewCommando ends in UpdateCommandos, which sets the check from the status the
    // view reports.
    const auto item = [this](QMenu* menu, int id, const char* tekst) {
        QAction* actie = menu->addAction(Q(tekst));
        actie->setCheckable(true);
        m_ViewCommandos[id] = actie;
        m_Commandos[id] = actie;
        connect(actie, &QAction::triggered, this, [this, id] { OnViewCommando(id); });
    };
    item(beeld, v::zoomCursor, "&Zoom");
    // What follows the tab character is shown in the menu's shortcut column but sets no shortcut;
    // the action by itself does not react to the + or - key.
    item(beeld, v::zoomIn, "Zoom &in\t+");
    item(beeld, v::zoomUit, "Zoom &out\t-");
    item(beeld, CZoomingView::pasBreedte, "Pagina-breedte schalen");
    item(beeld, CZoomingView::pasHoogte, "Pagina-hoogte schalen");
    m_ViewCommandos[CZoomingView::pasBreedte]->setStatusTip(Q("Schalen op pagina-breedte"));
    m_ViewCommandos[CZoomingView::pasHoogte]->setStatusTip(Q("Schalen op pagina-hoogte"));
    QMenu* schaal = beeld->addMenu(Q("Schaal"));
    item(schaal, v::breedte, "Breedte");
    item(schaal, v::hoogte, "Hoogte");
    item(schaal, v::helePagina, "Hele pagina");
    schaal->addSeparator();
    item(schaal, v::schaalInstellen, "Instellen...");
    beeld->addSeparator();
    item(beeld, v::kladModus, "Klad modus");
    item(beeld, v::detailModus, "Detailmodus");
    item(beeld, v::tooltips, "&Tooltips");
    item(beeld, v::tooltipsExtra, "Tooltips &Extra");
    beeld->addSeparator();
    item(beeld, v::exporteerDxf, "Exporteren als DXF...");
}

void CMainFrame::MaakPanelen() {
    // The dock takes ownership of the panel through setWidget, and this window owns the dock, so
    // the panel pointers kept as members must not be deleted. The object name identifies the dock
    // in the stored layout.
    const auto balk = [this](const char* titel, const char* naam, QWidget* paneel) {
        auto* dock = new QDockWidget(Q(titel), this);
        dock->setObjectName(QString::fromLatin1(naam));
        dock->setWidget(paneel);
        dock->setMinimumSize(100, 100);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        dock->hide();
        return dock;
    };
    m_pVerkenner = new dlg_ProfielVerkenner;
    m_pVerkennerBalk = balk("Profiel Verkenner", "verkenner", m_pVerkenner);
    m_pInspector = new dlg_DocumentInspector;
    m_pInspectorBalk = balk("CoolBar Demo", "inspector", m_pInspector);
}

// Toggles m_bVerkennerZichtbaar, the flag that ShowVerkenner, ZetVerkennerDocument and
// OnSelectieGewijzigd go by. The document is set again at each showing because
// ZetVerkennerDocument skips a hidden explorer, so the active document may have changed in the
// meantime. Setting it precedes VulBoom, which builds the tree.
void CMainFrame::OnProfielVerkenner() {
    if (!m_pVerkenner)
        return;
    m_bVerkennerZichtbaar = !m_bVerkennerZichtbaar;
    if (!m_bVerkennerZichtbaar) {
        m_pVerkennerBalk->hide();
    } else {
        CChildFrame* frame = GetActieveChildFrame();
        m_pVerkenner->SetDocument(frame ? &frame->GetDocument() : nullptr);
        m_pVerkennerBalk->show();
        m_pVerkenner->VulBoom();
    }
    UpdateCommandos();
}

// Makes a set out of the toggle: asking for the state the explorer already has does nothing, so
// calling this twice with true shows it once and does not hide it again.
void CMainFrame::ShowVerkenner(bool tonen) {
    if (tonen != m_bVerkennerZichtbaar)
        OnProfielVerkenner();
}

void CMainFrame::ShowInspector(bool tonen) {
    if (!m_pInspector)
        return;
    if (!tonen) {
        m_pInspectorBalk->hide();
        return;
    }
    CChildFrame* frame = GetActieveChildFrame();
    kzlClass_ProfielRoot* root = nullptr;
    if (frame) {
        CTalvenorDoc& document = frame->GetDocument();
        // On the single-location tab the inspector shows that location's own root, if there is
        // one; on the other tabs, and while that root does not exist, it shows the root of the
        // whole profile. Without a frame both stay out and the inspector gets a null profile.
        root = frame->GetActiveTab() == CChildFrame::tabEnkeleLocatie &&
                       document.GetEnkeleLocatieRoot()
                   ? document.GetEnkeleLocatieRoot()
                   : document.GetProfielRoot();
        m_pInspector->SetTitel(document.GetTitle());
    }
    m_pInspector->SetProfiel(root ? root->GetProfiel() : nullptr);
    m_pInspector->SetDefinities(GetDefinities());
    m_pInspector->VulBoom();
    m_pInspectorBalk->show();
}

// Refills the tree even if this document was already shown. ProfiellijnSamenstellen depends on
// that after its dialog, when the document is the same but its locations may differ;
// ZetActiefDocument would return early there.
void CMainFrame::ZetVerkennerDocument(CTalvenorDoc* document) {
    if (!m_bVerkennerZichtbaar)
        return;
    m_pVerkenner->SetDocument(document);
    m_pVerkenner->VulBoom();
}

// Null both without a frame and when the active tab holds another kind of view. Callers try this
// one first and then GetActieveZoomingView, so a null here does not yet mean that nothing is
// shown.
CTalvenorView* CMainFrame::GetActieveView() const {
    CChildFrame* frame = GetActieveChildFrame();
    return frame ? qobject_cast<CTalvenorView*>(frame->GetTabWidget(frame->GetActiveTab()))
                 : nullptr;
}

CZoomingView* CMainFrame::GetActieveZoomingView() const {
    CChildFrame* frame = GetActieveChildFrame();
    return frame ? dynamic_cast<CZoomingView*>(frame->GetTabWidget(frame->GetActiveTab()))
                 : nullptr;
}

void CMainFrame::OnViewCommando(int id) {
    if (CTalvenorView* view = GetActieveView())
        view->OnCommand(id);
    else if (CZoomingView* pagina = GetActieveZoomingView())
        pagina->OnCommand(id);
    UpdateCommandos();
}

// An empty result means that the view shown does not handle the command, which UpdateCommandos
// turns into a disabled and unchecked action. A profile view answers for itself; a zooming view
// only tells which ids it knows, and those get the default status.
std::optional<CTalvenorView::CommandoStatus> CMainFrame::ViewCommandoStatus(int id) const {
    if (const CTalvenorView* view = GetActieveView())
        return view->GetCommandoStatus(id);
    if (GetActieveZoomingView() && CZoomingView::IsCommando(id))
        return CTalvenorView::CommandoStatus{};
    return std::nullopt;
}

// Describes how to print the view shown, so that printing and preview need not know its kind. The
// function inside holds a bare pointer to the view: use it within the same command and do not keep
// it after the frame may have closed.
std::optional<CMainFrame::Afdruk> CMainFrame::ActieveAfdruk() const {
    if (CTalvenorView* view = GetActieveView())
        return Afdruk{AfdrukPapier::Soort::profiel, QPageLayout::Landscape,
                      [view](QPrinter& printer) { return ProfielAfdruk(*view).Druk(printer); }};
    if (CZoomingView* pagina = GetActieveZoomingView()) {
        const ZoomPapier& papier = pagina->GetPapier();
        // The paper decides the orientation: 420 wide by 297 high gives landscape, 210 by 297
        // portrait, and a square sheet portrait too, since the width has to be the greater.
        return Afdruk{AfdrukPapier::Soort::paginas,
                      papier.breedte > papier.hoogte ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait,
                      [pagina](QPrinter& printer) { return pagina->Druk(printer); }};
    }
    return std::nullopt;
}

QPrinter& CMainFrame::GetPrinter() {
    return m_Afdruk.GetPrinter();
}

void CMainFrame::OnAfdrukken() {
    const auto afdruk = ActieveAfdruk();
    if (!afdruk)
        return;
    QPrinter& printer = m_Afdruk.VoorSoort(afdruk->soort, afdruk->orientatie);
    QPrintDialog dialoog(&printer, this);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Kept as soon as the dialog is accepted and before the printing starts, so the choice of
    // printer and paper survives a failed print. A cancelled dialog returned earlier and stores
    // nothing.
    m_Afdruk.Bewaar(afdruk->soort);
    if (!afdruk->druk(printer))
        m_Omgeving.meldingen->show(GetActieveView() ? "Het profiel kon niet afgedrukt worden."
                                                    : "Het rapport kon niet afgedrukt worden.",
                                   titel, platform::Buttons::Ok, platform::Icon::Error);
}

void CMainFrame::OnAfdrukvoorbeeld() {
    const auto afdruk = ActieveAfdruk();
    if (!afdruk)
        return;
    QPrintPreviewDialog voorbeeld(&m_Afdruk.VoorSoort(afdruk->soort, afdruk->orientatie), this);
    // The preview asks for the pages again whenever its settings change, so this function may run
    // several times. Capturing afdruk by reference holds because exec does not return until the
    // preview closes.
    connect(&voorbeeld, &QPrintPreviewDialog::paintRequested, this,
            [&afdruk](QPrinter* printer) { afdruk->druk(*printer); });
    voorbeeld.exec();
    // Stored whatever way the preview was closed: it changes the printer it was given directly,
    // and has no answer that would undo those changes.
    m_Afdruk.Bewaar(afdruk->soort);
}

// Works without an open document as well: the settings are then those for printing a profile, in
// landscape. With a printable view they are those of its own kind, so the two kinds of paper are
// set separately.
void CMainFrame::OnPrinterInstellingen() {
    const auto afdruk = ActieveAfdruk();
    const AfdrukPapier::Soort soort = afdruk ? afdruk->soort : AfdrukPapier::Soort::profiel;
    dlg_PaginaInstelling dialoog(
        m_Afdruk.VoorSoort(soort, afdruk ? afdruk->orientatie : QPageLayout::Landscape), this);
    if (dialoog.exec() == QDialog::Accepted)
        m_Afdruk.Bewaar(soort);
}

// Uses find and not operator[], which would add an empty entry for an unknown id. UpdateCommandos
// takes an empty map as the sign of a silent start, so a mere question must not fill it.
QAction* CMainFrame::GetCommando(int id) const {
    const auto gevonden = m_Commandos.find(id);
    return gevonden == m_Commandos.end() ? nullptr : gevonden->second;
}

// Works the state out afresh from the active frame instead of following changes, so an extra call
// does no harm. The ids named here have to be made by MaakMenus: operator[] would add a null
// action for a missing one, and the call on it would crash.
void CMainFrame::UpdateCommandos() {
    // A silent start has no commands.
    if (m_Commandos.empty())
        return;
    const bool editMode = m_Omgeving.opties->m_bEditMainDatabase;
    CChildFrame* frame = GetActieveChildFrame();
    m_Commandos[c::nieuw]->setEnabled(!editMode);
    m_Commandos[c::openen]->setEnabled(!editMode);
    for (int id : {c::sluiten, c::opslaan, c::opslaanAls})
        m_Commandos[id]->setEnabled(frame != nullptr);
    const bool afdrukbaar = ActieveAfdruk().has_value();
    for (int id : {c::afdrukken, c::afdrukvoorbeeld})
        m_Commandos[id]->setEnabled(afdrukbaar);
    // Setting a check mark from code does not emit triggered, the signal the handlers are
    // connected to, so these calls start no command and do not lead back here.
    m_Commandos[c::profielVerkenner]->setChecked(m_bVerkennerZichtbaar);
    const CTalvenorView* view = GetActieveView();
    for (auto& [id, actie] : m_DocumentCommandos) {
        // The view shown may forbid a document command by its template.
        const auto status = view && CTalvenorView::IsDocumentCommando(id)
                                ? view->GetCommandoStatus(id)
                                : std::nullopt;
        // Three conditions have to hold: there is a frame, its document allows the command, and
        // the view does not forbid it. No status counts as no objection, so on a tab without a
        // profile view the document alone decides.
        actie->setEnabled(frame && frame->GetDocument().IsCommandEnabled(id) &&
                          (!status || status->enabled));
    }
    m_DocumentCommandos[d::rapportMeerdereLocaties]->setChecked(
        frame && frame->GetRapportView().IsMeerdereLocaties());
    for (auto& [id, actie] : m_ViewCommandos) {
        const auto status = ViewCommandoStatus(id);
        actie->setEnabled(status && status->enabled);
        actie->setChecked(status && status->checked);
    }
    // Without a frame this is -1, which equals no tab index, so the loop takes the check off the
    // tabs one by one.
    const int actief = frame ? frame->GetActiveTab() : -1;
    for (int index = 0; index < CChildFrame::aantalTabs; ++index) {
        QAction* actie = m_Commandos[CChildFrame::tabCommandos[index]];
        actie->setEnabled(frame && frame->IsViewEnabled(index));
        actie->setChecked(index == actief);
    }
}

void CMainFrame::VulRecenteBestanden() {
    // Filled at each opening of the menu, because opening and saving documents changes the list in
    // between.
    m_pRecenteLijst->fillMenu(*m_pRecenteBestanden,
                              [this](const std::string& pad) { OpenDocument(pad); });
}

// The sub-windows come in the order they were made, not in that of their last use. WriteOpenFiles
// stores the paths in this order, so the next start opens the documents in the same sequence.
std::vector<CChildFrame*> CMainFrame::GetChildFrames() const {
    std::vector<CChildFrame*> frames;
    for (const auto& frame : m_StilleFrames)
        frames.push_back(frame.get());
    for (QMdiSubWindow* venster : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* frame = qobject_cast<CChildFrame*>(venster->widget()))
            frames.push_back(frame);
    return frames;
}

// The frame that commands without an explicit target work on. In a silent start it is the one made
// last, since there are no windows to activate. Null when nothing is open, which callers have to
// test.
CChildFrame* CMainFrame::GetActieveChildFrame() const {
    if (!m_StilleFrames.empty())
        return m_StilleFrames.back().get();
    QMdiSubWindow* venster = m_pMdiArea->activeSubWindow();
    if (!venster) {
        // Without focus (a hidden main window) the last one made counts.
        const auto vensters = m_pMdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        venster = vensters.isEmpty() ? nullptr : vensters.back();
    }
    return venster ? qobject_cast<CChildFrame*>(venster->widget()) : nullptr;
}

CChildFrame* CMainFrame::ChildFrameVan(const CTalvenorDoc* document) const {
    // While MaakDocument fills a new document, its frame is in no list yet. Without this test, the
    // notifications the document sends during the filling would find no frame and its views would
    // miss them.
    if (m_pNieuwFrame && &m_pNieuwFrame->GetDocument() == document)
        return m_pNieuwFrame;
    for (CChildFrame* frame : GetChildFrames())
        if (&frame->GetDocument() == document)
            return frame;
    return nullptr;
}

// Gives the frame of the new document, or null when vul returns false; the frame and its document
// are then destroyed on return. The caller's function thus decides only how the document gets its
// contents, while ownership, title, window and activation are the same for new, opened and
// start-text profiles.
CChildFrame* CMainFrame::MaakDocument(const std::function<bool(CTalvenorDoc&)>& vul) {
    ChildFrameOmgeving omgeving;
    omgeving.stil = IsStil();
    omgeving.stilleUitvoer = m_Omgeving.opties->m_strSilentOutput;
    omgeving.instellingen = m_Omgeving.instellingen;
    omgeving.activeer = [this](CTalvenorDoc& document) { ZetActiefDocument(&document); };
    omgeving.exportKlaar = [this](const std::string&, bool gelukt, const std::string& reden) {
        emit stilleExportKlaar(gelukt, platform::ui::toQString(reden));
    };
    // The frame and its views exist while the document is made, so that
    // they see its notifications.
    auto frame =
        std::make_unique<CChildFrame>(std::make_unique<CTalvenorDoc>(*m_pServices), omgeving);
    // Lets ChildFrameVan find the frame during vul. It is reset right after, because the frame
    // then either joins a list or is destroyed.
    m_pNieuwFrame = frame.get();
    CTalvenorDoc* vorige = m_pActiefDocument;
    const bool gemaakt = vul(frame->GetDocument());
    m_pNieuwFrame = nullptr;
    if (!gemaakt) {
        // The new document made itself active before it was cancelled.
        m_pActiefDocument = nullptr;
        ZetActiefDocument(vorige);
        return nullptr;
    }

    CTalvenorDoc& doc = frame->GetDocument();
    // Only a document that got no title from its filling is numbered. The new frame is not yet in
    // the list, hence the + 1: with two frames open the next title is "Profiel3".
    if (doc.GetTitle().empty())
        doc.SetTitle("Profiel" + std::to_string(GetChildFrames().size() + 1));
    CChildFrame* toegevoegd = frame.get();
    QMdiSubWindow* venster = nullptr;
    if (IsStil()) {
        // Shown in no window, a silent start's profile needs no sub-window.
        toegevoegd->setParent(this);
        m_StilleFrames.push_back(std::move(frame));
    } else {
        // Ownership passes to the sub-window, so from here on the frame must be reached through
        // toegevoegd. WA_DeleteOnClose makes closing delete the sub-window together with the frame
        // and its document.
        venster = m_pMdiArea->addSubWindow(frame.release());
        venster->setAttribute(Qt::WA_DeleteOnClose);
        venster->setWindowTitle(platform::ui::toQString(doc.GetTitle()));
        PlaatsKindVenster(*venster);
        // This is how eventFilter gets to see the close event; without it the window would close
        // with no question about changes and the panels would keep pointing at the document.
        venster->installEventFilter(this);
    }
    connect(toegevoegd, &CChildFrame::tabGewisseld, this, &CMainFrame::UpdateCommandos);
    toegevoegd->ActivateFrame();
    if (venster) {
        venster->show();
        m_pMdiArea->setActiveSubWindow(venster);
    }
    // Set outright, since a silent start has no sub-window whose activation would report the
    // document.
    m_pActiefDocument = &doc;
    toegevoegd->InitialUpdate();
    UpdateCommandos();
    return toegevoegd;
}

namespace {

// Shrunk and moved as far as needed to lie wholly inside the workspace.
void HoudBinnen(QMdiSubWindow& venster, const QSize& ruimte, QPoint plaats) {
    // A window of 600 by 400 at (500, 400) in a space of 1000 by 700 keeps its size and moves to
    // (400, 300). One of 1200 by 400 is first cut to a width of 1000 and then starts at x = 0. The
    // max keeps the upper bound from dropping below 0, which clamp does not allow.
    const QSize grootte = venster.size().boundedTo(ruimte);
    venster.setGeometry(std::clamp(plaats.x(), 0, std::max(0, ruimte.width() - grootte.width())),
                        std::clamp(plaats.y(), 0, std::max(0, ruimte.height() - grootte.height())),
                        grootte.width(), grootte.height());
}

} // namespace

void CMainFrame::PlaatsKindVenster(QMdiSubWindow& venster) {
    // The panels a new document shows narrow the workspace once laid out.
    if (QLayout* indeling = layout())
        indeling->activate();
    // The frame's panes and tabs shorten their texts rather than widen it.
    venster.setMinimumSize(0, 0);
    const QSize ruimte = m_pMdiArea->viewport()->size();
    // In a workspace of 1000 by 700 the window becomes 900 by 630, which leaves 100 by 70 to move
    // in. The window is already in the list, so the first gets step 0 and the second 24. The
    // fourth would start at (72, 72) and is held at (72, 70).
    venster.resize(ruimte * 0.9);
    // Cascaded from the top left.
    const int stap = 24 * int(m_pMdiArea->subWindowList().size() - 1);
    HoudBinnen(venster, ruimte, {stap, stap});
}

// Runs at each resize of the workspace. Windows are shrunk and moved when it gets smaller but do
// not grow back when it gets larger. Maximized and minimized ones are skipped, because the
// workspace itself sets their geometry.
void CMainFrame::HoudKindVenstersBinnen() {
    const QSize ruimte = m_pMdiArea->viewport()->size();
    for (QMdiSubWindow* venster : m_pMdiArea->subWindowList())
        if (!venster->isMaximized() && !venster->isMinimized())
            HoudBinnen(*venster, ruimte, venster->pos());
}

bool CMainFrame::NieuwDocument() {
    return MaakDocument([](CTalvenorDoc& document) { return document.OnNewDocument(); });
}

CChildFrame* CMainFrame::NieuwProfielMetStarttekst(const std::string& starttekst) {
    return MaakDocument([&starttekst](CTalvenorDoc& document) {
        return document.NieuwProfielMetStarttekst(starttekst);
    });
}

// Gives the frame already showing this path, if there is one, and activates it instead of loading
// the file twice. The comparison is on the text of the path, so pad has to be written the way
// toPathText writes it. Null when the document could not be opened.
CChildFrame* CMainFrame::OpenDocument(const std::string& pad) {
    for (CChildFrame* frame : GetChildFrames())
        if (platform::toPathText(frame->GetDocument().GetBestandsnaam()) == pad) {
            m_pMdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(frame->parentWidget()));
            return frame;
        }
    CChildFrame* frame = MaakDocument([&pad](CTalvenorDoc& document) {
        if (!document.OnOpenDocument(platform::toNativePath(pad)))
            return false;
        document.SetTitle(platform::fileNameOf(pad));
        return true;
    });
    // A path that failed to open leaves the recent files, so the menu does not keep offering it.
    if (frame)
        m_pRecenteLijst->add(pad);
    else
        m_pRecenteLijst->remove(pad);
    return frame;
}

// The first source that applies wins: a file named on the command line, then a start text, and
// only without either the list that WriteOpenFiles left behind at the last close. A start with a
// file therefore does not bring back the earlier documents.
void CMainFrame::OpenStartDocuments() {
    const TalvenorStartOpties& opties = *m_Omgeving.opties;
    if (opties.m_bOpenFile) {
        OpenDocument(opties.m_strOpenFile);
        return;
    }
    if (!opties.m_strProfielTekst.empty()) {
        NieuwProfielMetStarttekst(opties.m_strProfielTekst);
        return;
    }
    for (const std::string& pad : open_bestanden::Lees(*m_Omgeving.instellingen, std::cerr))
        OpenDocument(pad);
}

void CMainFrame::WriteOpenFiles() {
    std::vector<std::string> bestanden;
    for (CChildFrame* frame : GetChildFrames())
        bestanden.push_back(platform::toPathText(frame->GetDocument().GetBestandsnaam()));
    // A failure goes to standard error and no further: closing the program must not depend on this
    // list.
    if (!open_bestanden::Schrijf(*m_Omgeving.instellingen, bestanden))
        std::cerr << "talvenor: de lijst van open bestanden kon niet bewaard worden\n";
}

// True only if the file was really written. Both a cancelled file dialog and a failed save give
// false, and MagSluiten relies on that to keep the window open. The name, the window title and the
// recent files change only after the save succeeded.
bool CMainFrame::Opslaan(CChildFrame& frame, bool vraagNaam) {
    CTalvenorDoc& document = frame.GetDocument();
    std::string pad = platform::toPathText(document.GetBestandsnaam());
    if (vraagNaam || pad.empty()) {
        const auto gekozen = platform::ui::chooseFileToSave(this, "Opslaan als", documentFilter,
                                                            "tlv", document.GetTitle());
        if (!gekozen)
            return false;
        pad = *gekozen;
    }
    if (!document.OnSaveDocument(platform::toNativePath(pad)))
        return false;
    document.SetTitle(platform::fileNameOf(pad));
    if (auto* venster = qobject_cast<QMdiSubWindow*>(frame.parentWidget()))
        venster->setWindowTitle(platform::ui::toQString(document.GetTitle()));
    m_pRecenteLijst->add(pad);
    return true;
}

// Cancel keeps the window, No lets it close, and Yes lets it close only if Opslaan succeeds, so
// backing out of the file dialog also keeps the document. An unchanged document and a silent start
// are let through without a question.
bool CMainFrame::MagSluiten(CChildFrame& frame) {
    CTalvenorDoc& document = frame.GetDocument();
    if (!document.IsModified() || IsStil())
        return true;
    const int antwoord =
        m_Omgeving.meldingen->show("Wijzigingen opslaan in " + document.GetTitle() + "?", titel,
                                   platform::Buttons::YesNoCancel, platform::Icon::Question);
    if (antwoord == platform::AnswerCancel)
        return false;
    return antwoord == platform::AnswerNo || Opslaan(frame, false);
}

void CMainFrame::OnNieuw() {
    NieuwDocument();
}

void CMainFrame::OnOpenen() {
    if (const auto pad = platform::ui::chooseFileToOpen(this, "Openen", documentFilter))
        OpenDocument(*pad);
}

void CMainFrame::OnOpslaan() {
    if (CChildFrame* frame = GetActieveChildFrame())
        Opslaan(*frame, false);
}

void CMainFrame::OnOpslaanAls() {
    if (CChildFrame* frame = GetActieveChildFrame())
        Opslaan(*frame, true);
}

void CMainFrame::OnSluiten() {
    if (CChildFrame* frame = GetActieveChildFrame())
        if (auto* venster = qobject_cast<QMdiSubWindow*>(frame->parentWidget()))
            venster->close();
}

void CMainFrame::OnDocumentCommando(int id) {
    if (CChildFrame* frame = GetActieveChildFrame())
        frame->GetDocument().OnCommand(id);
    UpdateCommandos();
}

// Only a run that edits the main database passes an argument on; otherwise the list is empty.
std::vector<std::string> CMainFrame::LegendaArgumenten() const {
    if (m_Omgeving.opties->m_bEditMainDatabase)
        return {"/m"};
    return {};
}

// A missing program and a failed start end in the same message, with the reason filled in. The
// test with an error code does not throw, so a folder that cannot be read is reported as a program
// that does not exist. True means that the start succeeded, not that Legenda has finished.
bool CMainFrame::StartLegenda() {
    const std::filesystem::path programma = m_Omgeving.programmaMap / "legenda";
    std::string fout;
    std::error_code bestaat;
    if (!std::filesystem::exists(programma, bestaat)) {
        fout = "het programma " + platform::toPathText(programma) + " bestaat niet";
    } else {
        try {
            platform::Process::start({programma.string(), LegendaArgumenten(), {}});
            return true;
        } catch (const platform::ProcessError& startFout) {
            fout = startFout.what();
        }
    }
    m_Omgeving.meldingen->show("Legenda kan niet gestart worden: " + fout + ".", titel,
                               platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

void CMainFrame::OnProfielTemplates() {
    dlg_ProfielTemplates dialoog(this);
    dialoog.SetDatabase(m_Omgeving.opstart->GetProgrammaDatabase());
    dialoog.SetDefinities(GetDefinities());
    dialoog.DoModal();
}

void CMainFrame::OnRapportTemplates() {
    kzlClass_ProgrammaDatabase* database = m_Omgeving.opstart->GetProgrammaDatabase();
    // This dialog takes the database by reference, so without one there is nothing to open. The
    // profile template dialog takes a pointer and gets it as it is.
    if (!database)
        return;
    CRapportTemplateDlg dialoog(*database, *GetDefinities(), CRapportTemplateDlg::beheren, this);
    platform::ui::runModal(dialoog);
}

void CMainFrame::OnRorudozInstellingen() {
    StartLegenda();
}

void CMainFrame::OnKolomweergaveInstellingen() {
    dlg_ActiveXSettings dialoog(this);
    dialoog.SetDatabase(m_Omgeving.opstart->GetProgrammaDatabase());
    dialoog.SetDefinities(GetDefinities());
    dialoog.DoModal();
}

void CMainFrame::OpenHelp(int commando) {
    OnRorudozOverzicht(help_context::Pagina(commando).c_str());
}

void CMainFrame::OpenVensterHelp() {
    CChildFrame* frame = GetActieveChildFrame();
    // Also serves for help pages, since it opens whichever file of the help folder it is named.
    // Without a frame the command is 0, for which VensterPagina gives the index page.
    OnRorudozOverzicht(
        help_context::VensterPagina(frame ? CChildFrame::tabCommandos.at(frame->GetActiveTab()) : 0)
            .c_str());
}

void CMainFrame::OnHelpOnderwerpen() {
    OpenHelp(c::helpOnderwerpen);
}

// Takes a name relative to the help folder. The file is tested first, so that a missing one gives
// a message with its full path instead of a silent failure in the desktop's opener.
void CMainFrame::OnRorudozOverzicht(const char* bestand) {
    const std::filesystem::path pad = m_Omgeving.helpMap / bestand;
    std::error_code bestaat;
    if (std::filesystem::exists(pad, bestaat)) {
        m_pOpener->Open(pad);
        return;
    }
    m_Omgeving.meldingen->show("Kan " + std::string(bestand) +
                                   " niet openen: " + platform::toPathText(pad) + " bestaat niet.",
                               titel, platform::Buttons::Ok, platform::Icon::Error);
}

void CMainFrame::OnInfo() {
    QMessageBox::about(this, QStringLiteral("Info over Talvenor"),
                       QStringLiteral("Talvenor Version 1.75\n\nGeologische profielen uit "
                                      "boringen, sonderingen en boorgatmetingen."));
}

// --- TalvenorDocHost ---

kzlClass_Definities* CMainFrame::GetDefinities() {
    return &m_Omgeving.opstart->GetDefinities();
}

std::string CMainFrame::GetDatabaseId() {
    const kzlClass_ProgrammaDatabase* database = m_Omgeving.opstart->GetProgrammaDatabase();
    return database ? database->GetDatabaseID() : std::string();
}

bool CMainFrame::IsStil() {
    return m_Omgeving.opties->m_bSilent;
}

void CMainFrame::ZetActiefDocument(CTalvenorDoc* document) {
    // Activating a window again need not rebuild the explorer's tree. Code that changed the
    // contents of the same document has to call ZetVerkennerDocument itself.
    if (document == m_pActiefDocument)
        return;
    m_pActiefDocument = document;
    ZetVerkennerDocument(document);
}

kzlClass_Template* CMainFrame::KiesDatabron(int keuze) {
    // A silent start asks nothing: its start text names the template.
    if (IsStil())
        return nullptr;
    dlg_DatabronKeuze keuzeDialoog;
    keuzeDialoog.SetDefinities(GetDefinities());
    keuzeDialoog.SetFilter(keuze);
    return keuzeDialoog.DoModal() == platform::ui::DialogOk ? keuzeDialoog.GetTemplate() : nullptr;
}

// The pointer returned leads into the dialog held by m_pTemplateKeuze, so it is valid until the
// next call replaces that dialog. With a dialog local to this method it would dangle at once. A
// silent start and a cancelled dialog both give null.
const kzlClass_DocIni* CMainFrame::KiesProfielTemplate(kzlClass_Definities& definities) {
    if (IsStil())
        return nullptr;
    // The dialog keeps the chosen copy, which the document copies in turn.
    m_pTemplateKeuze = std::make_unique<CGebruikersTemplateDlg>();
    m_pTemplateKeuze->SetDefinities(&definities);
    if (m_pTemplateKeuze->DoModal() != platform::ui::DialogOk)
        return nullptr;
    return m_pTemplateKeuze->GetTemplate();
}

void CMainFrame::OnProgrammaDatabases() {
    TalvenorOpstart& opstart = *m_Omgeving.opstart;
    dlg_ProgrammaDatabaseInstellingen instellingen(*m_Omgeving.instellingen);
    instellingen.SetInstellingen(opstart.GetPrimaryDSN(), opstart.GetSecondaryDSN(),
                                 opstart.GetAutoSync(), 0, 1);
    instellingen.SetEditMainDatabase(m_Omgeving.opties->m_bEditMainDatabase);
    instellingen.SetDatabase(opstart.GetProgrammaDatabase());
    // The data sources go to the running program only after OK; after a cancel the opstart object
    // keeps the ones it had.
    if (instellingen.DoModal() == platform::ui::DialogOk)
        opstart.ZetDatabronnen(instellingen.GetPrimaryDSN(), instellingen.GetSecondaryDSN(),
                               instellingen.GetAutoSync());
}

std::unique_ptr<SetupWizard> CMainFrame::MaakSetupWizard(const SetupWizardOpdracht& opdracht) {
    return MaakSetupWizzard(opdracht, this, IsStil());
}

bool CMainFrame::ProfiellijnSamenstellen(CTalvenorDoc& document) {
    dlg_ProfiellijnSamenstellen dialoog(this);
    dialoog.SetDocument(&document);
    const bool samengesteld = dialoog.DoModal() == platform::ui::DialogOk;
    // The dialog may have removed locations the explorer showed, whatever the answer.
    ZetVerkennerDocument(&document);
    return samengesteld;
}

bool CMainFrame::LocatiekaartOverzicht(kzlClass_LocatieKaart& kaart) {
    dlg_LocatiekaartOverzicht dialoog(this);
    dialoog.SetLocatiekaart(&kaart);
    return dialoog.DoModal() == platform::ui::DialogOk;
}

bool CMainFrame::KolomInstellingen(kzlClass_DocIni& instellingen, kzlClass_Definities& definities) {
    // A copy, not a reference: the dialog's pages write into these same lists, and both the undo
    // and the comparison at the end need the values from before.
    const ComponentParameterLijsten voor = instellingen.GetComponentParameterLijsten();
    dlg_KolomSpecifiekeParameters dialoog(this);
    dialoog.SetTemplate(&instellingen);
    dialoog.SetDefinities(&definities);
    dialoog.SetMeldingen(m_Omgeving.meldingen);
    // The pages write into the settings as the user works: Annuleren puts
    // back what the profile had when the dialog opened.
    if (dialoog.DoModal() != platform::ui::DialogOk) {
        instellingen.GetComponentParameterLijsten() = voor;
        return false;
    }
    // Choosing a component merges its default lines into the settings: only
    // the components whose values were set keep their lines.
    ComponentParameterLijsten bewaard = voor;
    // Say A and B had lines, the user looked at C and changed B. The settings then also hold C's
    // defaults, but bewaard starts from A and the old B and takes over only the new B, so C drops
    // out again. A component without a list keeps what it had.
    for (const std::string& component : dialoog.GetBewerkteComponenten())
        if (const ComponentParameterRegels* lijst =
                instellingen.ZoekComponentParameterLijst(component))
            SetComponentParameterLijst(bewaard, component, *lijst);
    instellingen.GetComponentParameterLijsten() = std::move(bewaard);
    // True only for a real difference: after OK with the values unchanged, the caller hears that
    // nothing was altered.
    return instellingen.GetComponentParameterLijsten() != voor;
}

int CMainFrame::ToonMelding(const std::string& text, const std::string& caption,
                            platform::Icon icon) {
    return m_Omgeving.meldingen->show(text, caption, platform::Buttons::Ok, icon);
}

// Calls may nest: after true, true, false one wait cursor is still in place. The count also makes
// a false without its true do nothing, so that it cannot take away an override cursor set
// elsewhere, such as the question mark of the context help.
void CMainFrame::ToonWachtCursor(bool wachten) {
    if (IsStil())
        return;
    if (wachten) {
        ++m_nWachten;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (m_nWachten > 0) {
        --m_nWachten;
        QApplication::restoreOverrideCursor();
    }
}

// Passes the work to the free function of the same name, for which the leading :: is needed,
// because the member hides it. This method supplies the two questions with a window: one for the
// name, where an empty optional means cancelled, and one for the definition, where false means
// cancelled.
void CMainFrame::BewaarHuidigeTemplate(kzlClass_DocIni& instellingen) {
    kzlClass_ProgrammaDatabase* database = m_Omgeving.opstart->GetProgrammaDatabase();
    ::BewaarHuidigeTemplate(
        database, *GetDefinities(), instellingen, *m_Omgeving.meldingen,
        [this]() -> std::optional<std::string> {
            dlg_TemplateNaam naam(this);
            if (naam.DoModal() != platform::ui::DialogOk)
                return std::nullopt;
            return naam.GetNaam();
        },
        [this, database](kzlClass_DocIni& nieuw) {
            dlg_ProfielTemplate definitie(this);
            definitie.SetSecondaryDatabase(database && database->IsConnected() ? 1 : 0);
            definitie.SetDatabase(database);
            definitie.SetMode(dlg_ProfielTemplate::nieuw);
            definitie.SetDefinities(GetDefinities());
            definitie.SetTemplate(&nieuw);
            return definitie.DoModal() == platform::ui::DialogOk;
        });
}

void CMainFrame::RapportCommando(CTalvenorDoc& document, int command) {
    CChildFrame* frame = GetActieveChildFrame();
    // The report commands work on the report view of the active frame. A request from a document
    // in another frame is ignored, since it would otherwise change the wrong report.
    if (!frame || &frame->GetDocument() != &document)
        return;
    if (command == d::rapportInstellingen)
        frame->GetRapportView().OnRapportInstellingen();
    else if (command == d::rapportMeerdereLocaties)
        frame->GetRapportView().OnMeerdereLocaties();
    else if (command == d::rapportBewaren)
        document.RapportInstellingenBewaren();
}

void CMainFrame::BewaarRapportTemplate(kzlClass_BoorstaatTemplate* huidig) {
    if (!huidig)
        return;
    RapportTemplateOpslag opslag(m_Omgeving.opstart->GetProgrammaDatabase(), *GetDefinities(),
                                 *m_Omgeving.meldingen);
    // The function asks for a name when the storing needs one; an empty optional means that the
    // user cancelled. A name left empty and confirmed with OK is passed on as it is.
    opslag.Bewaar(*huidig, []() -> std::optional<std::string> {
        WndEdit prompt;
        prompt.SetValues("Nieuwe rapport template", "Naam", "", "&OK", "Annuleren", 0);
        if (prompt.DoModal() != platform::ui::DialogOk)
            return std::nullopt;
        return prompt.GetEditContent();
    });
}

// Goes to the document's own frame and not to the active one, since a document may change while
// another is in front. A document without a frame is ignored.
void CMainFrame::UpdateAllViews(CTalvenorDoc& document, std::intptr_t hint) {
    if (CChildFrame* frame = ChildFrameVan(&document))
        frame->UpdateAllViews(hint);
}

bool CMainFrame::ToontEnkeleLocatie() {
    CChildFrame* frame = GetActieveChildFrame();
    return frame && frame->GetActiveTab() == CChildFrame::tabEnkeleLocatie;
}

// --- MainWindowMessages ---

void CMainFrame::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    // The queued connection makes the handler run from the event loop, after the sender has
    // finished, even on the same thread. Windows may have closed by then, so a handler cannot
    // assume that what the message names still exists. With this window as context, calls still
    // waiting are dropped when it is destroyed. Other message numbers do nothing.
    QMetaObject::invokeMethod(
        this,
        [this, message, wParam, lParam] {
            if (message == main_window_message::profielGewijzigd)
                OnProfielGewijzigd();
            else if (message == main_window_message::selectieGewijzigd)
                OnSelectieGewijzigd(wParam, lParam);
        },
        Qt::QueuedConnection);
}

void CMainFrame::OnProfielGewijzigd() {
    if (CChildFrame* frame = GetActieveChildFrame())
        frame->UpdateAllViews(1);
}

void CMainFrame::OnSelectieGewijzigd(std::uintptr_t profiel, std::intptr_t soort) {
    CChildFrame* frame = GetActieveChildFrame();
    if (!frame)
        return;
    // The profile may belong to a document that closed before the message came.
    const CTalvenorDoc& document = frame->GetDocument();
    // The address is compared as a number and not followed, because the profile may be gone. Only
    // after a match with a root of the active document is it turned back into a pointer below.
    const auto hoort = [profiel](const kzlClass_ProfielRoot* root) {
        return root && reinterpret_cast<std::uintptr_t>(root->GetProfiel()) == profiel;
    };
    if (profiel != 0 && !hoort(document.GetProfielRoot()) &&
        !hoort(document.GetEnkeleLocatieRoot()))
        return;
    // Off the profile tab, an ordinary selection message is dropped; only codes from geforceerd
    // upwards go through.
    if (frame->GetActiveTab() != CChildFrame::tabProfiel && soort < selectie_code::geforceerd)
        return;
    // A forced message carries the plain code added to geforceerd: geforceerd + locatie becomes
    // locatie again, so the tests below serve both forms. geforceerd alone is left as it is.
    const std::intptr_t code =
        soort > selectie_code::geforceerd ? soort - selectie_code::geforceerd : soort;
    if (m_bVerkennerZichtbaar && profiel != 0) {
        auto* gekozen = reinterpret_cast<kzlClass_Profiel*>(profiel);
        if (code == selectie_code::locatie)
            m_pVerkenner->SelectProfielLocatie(gekozen, gekozen->GetGeselecteerdeLocatie());
        else if (code == selectie_code::object)
            m_pVerkenner->SelectObject(gekozen, gekozen->GetGeselecteerdObject());
    }
    frame->UpdateAllViews(1027);
}

// Has to run before the document is destroyed, because the panels hold bare pointers to it. The
// explorer is matched on the document, the inspector on the profile, which may belong to either of
// the document's two roots. Panels that show another document are left alone.
void CMainFrame::VergeetInPanelen(const CTalvenorDoc& document) {
    if (m_pVerkenner && m_pVerkenner->GetDocument() == &document) {
        m_pVerkenner->SetDocument(nullptr);
        m_pVerkenner->VulBoom();
    }
    const kzlClass_Profiel* getoond = m_pInspector ? m_pInspector->GetProfiel() : nullptr;
    const kzlClass_ProfielRoot* root = document.GetProfielRoot();
    const kzlClass_ProfielRoot* enkele = document.GetEnkeleLocatieRoot();
    if (getoond &&
        ((root && root->GetProfiel() == getoond) || (enkele && enkele->GetProfiel() == getoond))) {
        m_pInspector->SetProfiel(nullptr);
        m_pInspector->VulBoom();
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pMdiArea->viewport() && event->type() == QEvent::Resize)
        HoudKindVenstersBinnen();
    auto* venster = qobject_cast<QMdiSubWindow*>(watched);
    if (venster && event->type() == QEvent::Close) {
        auto* frame = qobject_cast<CChildFrame*>(venster->widget());
        // The filter sees the close event before the sub-window does. Ignoring the event and
        // returning true stops it there, so the window stays and closeEvent finds it still in the
        // list.
        if (frame && !MagSluiten(*frame)) {
            event->ignore();
            return true;
        }
        if (frame) {
            CTalvenorDoc* document = &frame->GetDocument();
            // From here on the window will close and take its document along, so the pointers to
            // it are let go first, and the document is told last.
            if (m_pActiefDocument == document)
                m_pActiefDocument = nullptr;
            VergeetInPanelen(*document);
            frame->GetDocument().OnCloseDocument();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The list of open files is written first, since closing the windows empties it. If the user then
// cancels for one of them, the main window stays open and the list is written anew at the next
// attempt.
void CMainFrame::closeEvent(QCloseEvent* event) {
    WriteOpenFiles();
    m_pMdiArea->closeAllSubWindows();
    // A window still in the list is one that MagSluiten refused to close. The others may already
    // be gone by then; only the main window's own closing is called off, and its placement is not
    // stored.
    if (!m_pMdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    platform::ui::saveWindowPlacement(*this, *m_Omgeving.instellingen, keys::venster,
                                      keys::vensterPlaats);
    m_Omgeving.instellingen->setText(keys::venster, keys::vensterBalken,
                                     saveState().toBase64().toStdString());
    event->accept();
}
