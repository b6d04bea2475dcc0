#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/coordinate_mapping.h"
#include "platform/device_context.h"
#include "talvenor/views/profiel/view_schaal.h"
#include "talvenor/views/profiel/view_selectie.h"

class CTalvenorDoc;
class QAction;
class QMenu;
class TalvenorViewFrame;
class graf_CBlok;
class kzlClass_DocIni;
class kzlClass_Object;
class kzlClass_DocIni;
class kzlClass_Profiel;
class kzlClass_ProfielRoot;

// The view of the tab "Profiel": the profile as a cross section on a sheet
// of paper lying on a grey workspace, at a scale the user chooses. It draws
// the document's drawing list through the platform device context, keeps a
// selection of drawn objects, writes the scale and the mouse position into
// its frame's status bar and reacts to the document's hints with short
// timers. After a silent start it writes the profile as a DXF drawing once.
class CTalvenorView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Hints besides the document's own (talvenor_doc_hint).
    static constexpr std::intptr_t hintObject = 0;
    static constexpr std::intptr_t hintSchaal = 1;
    static constexpr std::intptr_t hintVerkennerSelectie = 1027;
    // The timers: the document's hints 2 and 3 after 100 ms, and the detailed
    // redraw 500 ms after the last resize.
    static constexpr int timerNieuwProfiel = 2;
    static constexpr int timerLocatiekaart = 3;
    static constexpr int timerNaResize = 4;
    static constexpr int hintVertraging = 100;
    static constexpr int resizeVertraging = 500;
    // Where the workspace margins are read.
    static constexpr const char* margeSectie = "Settings\\View";
    static constexpr const char* margeBoven = "background top";
    static constexpr const char* margeOnder = "background bottom";
    static constexpr const char* margeLinks = "background left";
    static constexpr const char* margeRechts = "background right";

    // The document and the frame outlive the view.
    CTalvenorView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent = nullptr);
    ~CTalvenorView() override;

    // The DXF file a silent start with this output text writes: the text
    // itself when the part behind its last dot is "dxf" in any case.
    static std::optional<std::string> StilleDxfNaam(const std::string& uitvoer);

    // --- what the frame calls ---
    // After construction; the view waits for hint 2, or draws the profile
    // the document holds already 100 ms later.
    void OnInitialUpdate();
    virtual void OnUpdate(std::intptr_t hint, kzlClass_Object* object = nullptr);
    virtual void OnActivateView();
    // Whether the view draws this profile now; a notification about a
    // profile no open view draws belongs to a closed document and is dropped.
    bool ToontProfiel(const kzlClass_Profiel* profiel) const;
    void SetViewEnabled(bool enabled) { m_bViewEnabled = enabled; }
    bool GetViewEnabled() const { return m_bViewEnabled; }

    // --- scale and drawing ---
    void HerberekenSchaal();
    virtual void ToonSchaal();
    void MaakAchtergrond();
    // Draws the profile into a DXF drawing; false when the file was not written.
    bool ExportDXF(const std::string& bestand);
    // Before the document is written: the pending first drawing and the
    // detail of a resize draft are done now, and the whole drawing is made
    // off screen, also what the window does not show, so that the file
    // holds what any later paint or export leaves.
    void TekeningBijwerken();
    // Prepares a context for the view: the mapping of the paper at the zoom.
    void OnPrepareDC(platform::DeviceContext& dc) const;
    virtual void OnDraw(platform::DeviceContext& dc);
    void OnTimer(int timer);
    bool IsTimerActief(int timer) const;

    // --- selection, read-outs and tooltips (device points of the viewport) ---
    kzlClass_GrafischeComponent* ZoekObject(platform::Point apparaat);
    kzlClass_GrafischeComponent* ZoekDiepsteObject(platform::Point logisch) const;
    // A left click: the hit object becomes the one selected object.
    void Selecteer(platform::Point apparaat);
    void InvalidateObject(kzlClass_GrafischeComponent* object, bool selectie);
    void SynchroniseerSelectie();
    virtual void OnMouseMove(platform::Point apparaat);
    void OnMouseLeave();
    // The tool rectangle under the point in device units; none with
    // tooltips off.
    std::optional<platform::Rect> OnToolHitTest(platform::Point apparaat) const;
    std::string OnToolTipText() const;

    // --- printing (ProfielAfdruk) ---
    // The paper and the template settings the view draws.
    platform::Size GetPapier() const { return Papier(); }
    kzlClass_DocIni* GetViewDocIni() const;
    // Before the pages: the profile's own detail mode, the status bar says so.
    void BeginAfdruk();
    void EindeAfdruk();
    // Draws the drawing's part inside the logical rectangle on a printer
    // context already mapped to it; no background, no selection.
    virtual void TekenAfdruk(platform::DeviceContext& dc, const platform::Rect& logisch);
    // Whether printed pages carry the template's header and footer.
    virtual bool MetKopVoet() const { return true; }

    // --- commands (view_commando) ---
    struct CommandoStatus {
        bool enabled = true;
        bool checked = false;
    };
    // False for a command the view does not carry. The document carries
    // "Profiel&instellingen..." and "&Locatiekaart..."; the view only says
    // whether its template allows them.
    bool OnCommand(int commando);
    virtual std::optional<CommandoStatus> GetCommandoStatus(int commando) const;
    static bool IsDocumentCommando(int commando);
    // A scale mode chosen by the user: the view is scaled anew and the mode
    // stored in the profile template.
    void ZetSchaalModus(std::int32_t modus);
    void OnSchaalInstellen();
    // One zoom step, keeping the drawing's point under the mouse (a device
    // point of the viewport) in sight, or the middle without one.
    void Zoom(bool in, std::optional<platform::Point> muis);
    bool IsZoomModus() const { return m_bZoomModus; }
    void OnExporteerDXF();
    // The name the DXF export proposes for a document title.
    static std::string DxfVoorstel(const std::string& titel);
    // A right click: the menu of the object under the point, else the view's own.
    void RechtsKlik(platform::Point apparaat);
    // How a pop-up menu is run: the action chosen, or null. Tests script it.
    using MenuKiezer = std::function<QAction*(QMenu& menu, const QPoint& globaal)>;
    void SetMenuKiezer(MenuKiezer kiezer) { m_MenuKiezer = std::move(kiezer); }
    // The DXF file chosen for a proposed name; none on Cancel.
    using BestandKiezer = std::function<std::optional<std::string>(const std::string& voorstel)>;
    void SetBestandKiezer(BestandKiezer kiezer) { m_BestandKiezer = std::move(kiezer); }
    // Runs a pop-up menu with the view's menu chooser.
    QAction* KiesUitMenu(QMenu& menu, platform::Point apparaat);

    // --- state ---
    std::int32_t GetSchaalModus() const { return m_nSchaalModus; }
    void SetSchaalModus(std::int32_t modus) { m_nSchaalModus = modus; }
    std::int32_t GetZoom() const { return m_nZoom; }
    const ViewMarges& GetMarges() const { return m_Marges; }
    bool IsWachtOpProfiel() const { return m_bWachtOpProfiel; }
    std::int32_t GetDetailModus() const { return m_nDetailModus; }
    bool GetTooltips() const { return m_bTooltips; }
    void SetTooltips(bool aan) { m_bTooltips = aan; }
    bool GetTooltipsExtra() const { return m_bTooltipsExtra; }
    void SetTooltipsExtra(bool aan) { m_bTooltipsExtra = aan; }
    const ViewSelectie& GetSelectie() const { return m_Selectie; }
    const std::optional<platform::Rect>& GetTipRect() const { return m_TipRect; }
    // The mapping of the last preparation, with the scroll offset.
    platform::CoordinateMapping HuidigeMapping() const;
    // The drawing's size in device units (the scroll size).
    platform::Size GetScrollGrootte() const { return m_ScrollGrootte; }
    CTalvenorDoc& GetDocument() const { return m_Document; }

protected:
    // What the view draws: the document's drawing list on its paper, with
    // the main profile's settings; a view of another profile of the
    // document answers for that one.
    virtual const std::vector<kzlClass_GrafischeComponent*>& Tekenlijst() const;
    virtual platform::Size Papier() const;
    virtual kzlClass_Profiel* Profiel() const;
    virtual kzlClass_ProfielRoot* Root() const;
    virtual kzlClass_DocIni* DocIni() const;
    // False while the view has nothing to show: only the background is drawn.
    virtual bool TekentObjecten() const { return true; }
    // Whether a silent start's DXF comes from this view.
    virtual bool SchrijftStilleDxf() const { return true; }
    TalvenorViewFrame& Frame() const { return m_Frame; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The delay of the document's hints 2 and 3: none in a silent start.
    int HintVertraging() const;
    void StartTimer(int timer, int milliseconden);
    // The profile's own detail mode back after a resize's draft: exports and
    // prints never show the draft.
    void HerstelDetail();
    // Scales, draws anew and stores the scale mode in the profile template.
    void PasSchaalToe();
    std::optional<platform::Point> MuisInVenster() const;
    void EigenMenu(platform::Point apparaat);
    std::int32_t ProfielDetailModus() const;
    // Whether the template allows that code and the profile menu (code 912).
    bool MagProfielMenu(int code) const;
    void StilleExport();
    // Invalidates a device rectangle and keeps it as the pending update.
    void Invalideer(platform::Rect apparaat);
    void InvalideerAlles();
    // The object's bound rectangle (with the selection margin) in device units.
    platform::Rect ApparaatRect(const kzlClass_GrafischeComponent& object, bool selectie) const;
    void WerkScrollbalkenBij();
    platform::Size Dpi() const;
    // An image of the window's size at the view's resolution, to measure on.
    QImage Meetbeeld() const;
    // The profile's detail mode, set without marking the document modified.
    void ZetDetailModus(std::int32_t modus);
    void LeesMarges();

    CTalvenorDoc& m_Document;
    TalvenorViewFrame& m_Frame;
    ViewMapping m_Mapping;
    QTimer m_Timers[3];
    std::int32_t m_nDetailModus = 1;
    platform::Point m_ptMuis;
    platform::Point m_ptKlik;
    bool m_bZoomModus = false;
    MenuKiezer m_MenuKiezer;
    BestandKiezer m_BestandKiezer;
    int m_nTekenen = 0;
    bool m_bDXF = false;
    std::int32_t m_nDetailNaResize = 0;
    bool m_bResized = false;
    platform::Rect m_rectUpdate;
    // Nothing is drawn before the profile is there.
    bool m_bWachtOpProfiel = true;
    bool m_bViewEnabled = true;
    bool m_bStilGeexporteerd = false;
    // Why the last DXF export failed, as the system put it; empty otherwise.
    std::string m_DxfFout;
    std::int32_t m_nSchaalModus = 100;
    std::int32_t m_nZoom = 100;
    ViewMarges m_Marges;
    platform::Size m_ScrollGrootte;
    std::unique_ptr<graf_CBlok> m_pAchtergrond;
    ViewSelectie m_Selectie;
    std::optional<platform::Rect> m_TipRect;
    bool m_bTooltips = true;
    bool m_bTooltipsExtra = false;
};
