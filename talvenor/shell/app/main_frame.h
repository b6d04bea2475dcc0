#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_sink.h"
#include "platform/settings_store.h"
#include "platform/ui/recent_files.h"
#include "talvenor/document/main_window_messages.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"
#include "talvenor/shell/app/afdruk_papier.h"
#include "talvenor/shell/app/start_opties.h"
#include "talvenor/views/profiel/talvenor_view.h"

class BureaubladOpener;
class CChildFrame;
class ContextHelp;
class CGebruikersTemplateDlg;
class CTalvenorView;
class CZoomingView;
class QAction;
class QDockWidget;
class QMdiArea;
class dlg_DocumentInspector;
class dlg_ProfielVerkenner;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class TalvenorOpstart;

// What the main frame is given by the application's start-up; borrowed for
// the frame's life.
struct MainFrameOmgeving {
    const TalvenorStartOpties* opties = nullptr;
    TalvenorOpstart* opstart = nullptr;
    platform::SettingsStore* instellingen = nullptr;
    platform::MessageSink* meldingen = nullptr;
    // The folder of the help pages.
    std::filesystem::path helpMap;
    // The folder legenda is started from (the program's own bin folder).
    std::filesystem::path programmaMap;
};

// Talvenor's main window: the open profiles as child frames in an MDI area,
// the menus, toolbar and status bar. It is the host the documents ask for
// the registry, choices and views, and receives what the profile posts.
class CMainFrame : public QMainWindow, public TalvenorDocHost, public MainWindowMessages {
    Q_OBJECT
public:
    explicit CMainFrame(const MainFrameOmgeving& omgeving);
    ~CMainFrame() override;

    // The services the documents are made with; the frame fills in itself.
    void SetServices(TalvenorServices* services) { m_pServices = services; }

    // The command of an id; null for one the frame does not carry.
    QAction* GetCommando(int id) const;
    // Brings every command's state up to date with the active document.
    void UpdateCommandos();

    // The documents asked for at start-up: the -o file, else a new profile
    // from the profile text, else the files open when Talvenor last closed.
    void OpenStartDocuments();
    // File > New: true when a profile was made.
    bool NieuwDocument();
    // A new profile from a start text; the child frame or null.
    CChildFrame* NieuwProfielMetStarttekst(const std::string& starttekst);
    CChildFrame* OpenDocument(const std::string& pad);
    std::vector<CChildFrame*> GetChildFrames() const;
    CChildFrame* GetActieveChildFrame() const;
    // The profile view the active child frame shows; null when it shows another.
    CTalvenorView* GetActieveView() const;
    // The page view (the report) the active child frame shows; null when it shows another.
    CZoomingView* GetActieveZoomingView() const;
    // The application's printer: the default printer, landscape, until the
    // user chooses another (a PDF file is a printer too). Made when first
    // asked for.
    QPrinter& GetPrinter();

    // The docking panels. The explorer follows the active document while it
    // is shown; the inspector dumps the active document's profile, or shows
    // nothing without one. A silent start has no panels: null, and showing
    // them does nothing.
    void ShowVerkenner(bool tonen);
    bool IsVerkennerZichtbaar() const { return m_bVerkennerZichtbaar; }
    void ShowInspector(bool tonen);
    dlg_ProfielVerkenner* GetVerkenner() const { return m_pVerkenner; }
    dlg_DocumentInspector* GetInspector() const { return m_pInspector; }
    // Writes the list of open files into the settings store.
    void WriteOpenFiles();
    // Starts legenda from the program's folder; false (and reported) when it
    // cannot be started.
    bool StartLegenda();
    // The argument vector legenda is started with.
    std::vector<std::string> LegendaArgumenten() const;
    // The help page of a command.
    void OpenHelp(int commando);
    // F1: the help page of the active window.
    void OpenVensterHelp();

    // --- TalvenorDocHost ---
    kzlClass_Definities* GetDefinities() override;
    std::string GetDatabaseId() override;
    bool IsStil() override;
    void ZetActiefDocument(CTalvenorDoc* document) override;
    void ZetVerkennerDocument(CTalvenorDoc* document) override;
    void ToonDocumentInspecteur() override { ShowInspector(true); }
    kzlClass_Template* KiesDatabron(int keuze) override;
    const kzlClass_DocIni* KiesProfielTemplate(kzlClass_Definities& definities) override;
    std::unique_ptr<SetupWizard> MaakSetupWizard(const SetupWizardOpdracht& opdracht) override;
    int ToonMelding(const std::string& text, const std::string& caption,
                    platform::Icon icon) override;
    void ToonWachtCursor(bool wachten) override;
    void BewaarHuidigeTemplate(kzlClass_DocIni& instellingen) override;
    void BewaarRapportTemplate(kzlClass_BoorstaatTemplate* huidig) override;
    // Through the report view of the document's frame when it is the active one.
    void RapportCommando(CTalvenorDoc& document, int command) override;
    void UpdateAllViews(CTalvenorDoc& document, std::intptr_t hint) override;
    bool ToontEnkeleLocatie() override;
    bool ProfiellijnSamenstellen(CTalvenorDoc& document) override;
    bool LocatiekaartOverzicht(kzlClass_LocatieKaart& kaart) override;
    bool KolomInstellingen(kzlClass_DocIni& instellingen, kzlClass_Definities& definities) override;

    // --- MainWindowMessages ---
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // What the posted messages do.
    void OnProfielGewijzigd();
    void OnSelectieGewijzigd(std::uintptr_t profiel, std::intptr_t soort);

signals:
    // The profile view wrote the silent start's drawing, or failed to.
    // reden: why the drawing could not be written, as the system put it.
    void stilleExportKlaar(bool gelukt, const QString& reden);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A child frame's window closes only when its document may close.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* Commando(QMenu* menu, int id, const QString& tekst, void (CMainFrame::*handler)(),
                      const QKeySequence& toets = {});
    void MaakMenus();
    void MaakDocumentMenus();
    void MaakBeeldMenu();
    void OnViewCommando(int id);
    // The state of a Beeld command for the view shown; none when it has no such command.
    std::optional<CTalvenorView::CommandoStatus> ViewCommandoStatus(int id) const;
    // The view shown as it prints: on which kind of paper, first in which
    // orientation, and how; none when the view shown does not print.
    struct Afdruk {
        AfdrukPapier::Soort soort;
        QPageLayout::Orientation orientatie;
        std::function<bool(QPrinter&)> druk;
    };
    std::optional<Afdruk> ActieveAfdruk() const;
    void MaakPanelen();
    // The panels never keep a closed document.
    void VergeetInPanelen(const CTalvenorDoc& document);
    void OnProfielVerkenner();
    void OnAfdrukken();
    void OnAfdrukvoorbeeld();
    void OnPrinterInstellingen();
    void VulRecenteBestanden();
    // Makes a document in a new child frame; the frame is shown when `vul`
    // made the document, else it goes with it.
    CChildFrame* MaakDocument(const std::function<bool(CTalvenorDoc&)>& vul);
    // A new child window: nine tenths of the workspace, inside it.
    void PlaatsKindVenster(QMdiSubWindow& venster);
    // When the workspace shrinks, the child windows that are not maximised follow.
    void HoudKindVenstersBinnen();
    CChildFrame* ChildFrameVan(const CTalvenorDoc* document) const;
    // Asks to save a modified document; false when the user cancels.
    bool MagSluiten(CChildFrame& frame);
    bool Opslaan(CChildFrame& frame, bool vraagNaam);

    void OnNieuw();
    void OnOpenen();
    void OnOpslaan();
    void OnOpslaanAls();
    void OnSluiten();
    void OnProfielTemplates();
    // The report templates of the program database, to manage.
    void OnRapportTemplates();
    void OnRorudozInstellingen();
    void OnKolomweergaveInstellingen();
    void OnProgrammaDatabases();
    void OnHelpOnderwerpen();
    void OnRorudozOverzicht(const char* bestand);
    void OnInfo();
    void OnDocumentCommando(int id);

    MainFrameOmgeving m_Omgeving;
    TalvenorServices* m_pServices = nullptr;
    QMdiArea* m_pMdiArea = nullptr;
    std::map<int, QAction*> m_Commandos;
    // The commands the active document carries, by id.
    std::map<int, QAction*> m_DocumentCommandos;
    // The commands the active view carries, by id.
    std::map<int, QAction*> m_ViewCommandos;
    QMenu* m_pRecenteBestanden = nullptr;
    std::unique_ptr<platform::ui::RecentFiles> m_pRecenteLijst;
    CTalvenorDoc* m_pActiefDocument = nullptr;
    // The frame of the document being made, before it is shown.
    CChildFrame* m_pNieuwFrame = nullptr;
    // A silent start's profiles, hidden children of the frame: no
    // sub-window of the workspace shows them.
    std::vector<std::unique_ptr<CChildFrame>> m_StilleFrames;
    // The last profile-template choice, whose copy the document took.
    std::unique_ptr<CGebruikersTemplateDlg> m_pTemplateKeuze;
    int m_nWachten = 0;
    AfdrukPapier m_Afdruk;
    dlg_ProfielVerkenner* m_pVerkenner = nullptr;
    QDockWidget* m_pVerkennerBalk = nullptr;
    bool m_bVerkennerZichtbaar = false;
    dlg_DocumentInspector* m_pInspector = nullptr;
    QDockWidget* m_pInspectorBalk = nullptr;
    BureaubladOpener* m_pOpener = nullptr;
    ContextHelp* m_pContextHelp = nullptr;
};
