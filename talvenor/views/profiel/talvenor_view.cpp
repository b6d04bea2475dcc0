/*
 * Shows a document's profile drawing in a scrolling window and turns mouse, keys and commands into
 * selection, zoom, menus and DXF export. The scale mode and margins give m_nZoom and m_Mapping,
 * MaakAchtergrond derives the scroll size from them, and HuidigeMapping adds the scroll position
 * for painting and hit tests. Document changes arrive as hints in OnUpdate; a rebuilt drawing is
 * handled after a delay in OnTimer. OnDraw shows nothing until the first new-profile timer has
 * run. The drawn objects are the document's, so drawing, searching and clicking first check the
 * selection against its list.
 */
#include "talvenor/views/profiel/talvenor_view.h"

#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/dxf_writer.h"
#include "framework/graphic_primitives.h"
#include "framework/helpers/conversion_helpers.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/profiel/muis_uitlezing.h"
#include "talvenor/views/profiel/schaal_dialoog.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "talvenor/views/profiel/view_zoom.h"

namespace {

// The system's application-workspace colour, outside the drawing.
const QColor werkruimteKleur(171, 171, 171);

// Measures text as the screen does and counts every part of the drawing as
// visible: a DXF export and the drawing before a save hold the whole
// drawing, whatever the window shows. Lines and areas are not painted: only
// the extents they leave matter.
class MeetContext final : public platform::PainterDeviceContext {
public:
    using PainterDeviceContext::PainterDeviceContext;
    bool pointVisible(platform::Point) const override { return true; }
    bool rectVisible(const platform::Rect&) const override { return true; }
    // The current position still has to move, because the next line starts from it.
    bool lineTo(platform::Point point) override {
        moveTo(point);
        return true;
    }
    bool rectangle(const platform::Rect&) override { return true; }
    bool ellipse(const platform::Rect&) override { return true; }
    bool polygon(std::span<const platform::Point>) override { return true; }
    bool polyline(std::span<const platform::Point>) override { return true; }
    void fillSolidRect(const platform::Rect&, platform::Colour) override {}
    bool fillRect(const platform::Rect&, const platform::Brush&) override { return true; }

    // Wrapped texts measure the same words again and again; a size holds as
    // long as the font and the mapping it was measured in.
    platform::Size textExtent(std::string_view text) const override {
        // A size measured in another font or mapping is wrong here, so a change of either empties
        // the whole cache.
        if (state().font != m_GemetenFont || state().mapping != m_GemetenMapping) {
            m_Maten.clear();
            m_GemetenFont = state().font;
            m_GemetenMapping = state().mapping;
        }
        const auto gevonden = m_Maten.find(text);
        if (gevonden != m_Maten.end()) {
            return gevonden->second;
        }
        const platform::Size maat = PainterDeviceContext::textExtent(text);
        m_Maten.emplace(std::string(text), maat);
        return maat;
    }

private:
    // With is_transparent and equal_to<> the map can be searched by string_view, without building
    // a std::string for each lookup. A string and a view of the same text have equal hashes.
    struct TekstHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // Mutable because textExtent is const and still fills the cache.
    mutable platform::LogicalFont m_GemetenFont;
    mutable platform::CoordinateMapping m_GemetenMapping;
    mutable std::unordered_map<std::string, platform::Size, TekstHash, std::equal_to<>> m_Maten;
};

int TimerIndex(int timer) {
    // The timer numbers must follow on from timerNieuwProfiel without gaps, because the difference
    // is used as the index in m_Timers.
    return timer - CTalvenorView::timerNieuwProfiel;
}

platform::Rect VanQRect(const QRect& rect) {
    // QRect's right and bottom are the last pixel inside, while the platform rectangle ends one
    // past it: a width of 100 from 0 has right() 99 and becomes 100.
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QRect NaarQRect(platform::Rect rect) {
    // With y up, a converted rectangle can have top and bottom swapped, which would give QRect a
    // negative height.
    rect.normalize();
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

// Counts a paint as running: a DXF export paints from inside one.
class TekenSlot {
public:
    // Raises the counter and keeps a reference to it; the destructor lowers it again on whichever
    // way the paint ends. A count instead of a flag lets paints nest.
    explicit TekenSlot(int& teller) : m_Teller(++teller) {}
    ~TekenSlot() { --m_Teller; }
    TekenSlot(const TekenSlot&) = delete;
    TekenSlot& operator=(const TekenSlot&) = delete;

private:
    int& m_Teller;
};

} // namespace

CTalvenorView::CTalvenorView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent)
    : QAbstractScrollArea(parent), m_Document(document), m_Frame(frame) {
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves would arrive only while a button is held, and the read-outs would
    // stand still.
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (int timer : {timerNieuwProfiel, timerLocatiekaart, timerNaResize}) {
        QTimer& qtTimer = m_Timers[TimerIndex(timer)];
        // Single shot: one start leads to one OnTimer call. The lambda holds its own copy of the
        // timer number.
        qtTimer.setSingleShot(true);
        connect(&qtTimer, &QTimer::timeout, this, [this, timer] { OnTimer(timer); });
    }
    // Gives the view a usable mapping for events that come before OnInitialUpdate.
    m_Mapping = BerekenMapping(Papier(), m_Marges, m_nZoom, Dpi());
}

CTalvenorView::~CTalvenorView() = default;

std::optional<std::string> CTalvenorView::StilleDxfNaam(const std::string& uitvoer) {
    // Only a name ending in .dxf counts, in upper or lower case: "uit.DXF" is returned as it
    // stands, "uit.pdf" and a name without a dot give none.
    const std::size_t punt = uitvoer.rfind('.');
    if (punt == std::string::npos || platform::toLower(uitvoer.substr(punt + 1)) != "dxf")
        return std::nullopt;
    return uitvoer;
}

// --- the document and the frame ---

kzlClass_ProfielRoot* CTalvenorView::Root() const {
    return m_Document.GetProfielRoot();
}

kzlClass_Profiel* CTalvenorView::Profiel() const {
    kzlClass_ProfielRoot* root = Root();
    return root ? root->GetProfiel() : nullptr;
}

kzlClass_DocIni* CTalvenorView::DocIni() const {
    return m_Document.GetDocIni();
}

const std::vector<kzlClass_GrafischeComponent*>& CTalvenorView::Tekenlijst() const {
    return m_Document.GetObjecten();
}

platform::Size CTalvenorView::Papier() const {
    return m_Document.GetPapierGrootte();
}

platform::Size CTalvenorView::Dpi() const {
    // At least 1, so that no mapping or image resolution is built on 0.
    return {std::max(1, logicalDpiX()), std::max(1, logicalDpiY())};
}

bool CTalvenorView::ToontProfiel(const kzlClass_Profiel* profiel) const {
    // A null profile is not shown, even when the view has no profile itself and the two pointers
    // are equal.
    return profiel && profiel == Profiel();
}

void CTalvenorView::ZetDetailModus(std::int32_t modus) {
    if (kzlClass_ProfielRoot* root = Root())
        root->SetDetailModus(modus);
}

void CTalvenorView::LeesMarges() {
    const platform::SettingsStore* instellingen = m_Frame.GetInstellingen();
    const auto lees = [&](const char* naam) {
        // The standard margin applies both when there is no settings store and when the store
        // lacks the entry.
        const std::string standaard = IntToStr(ViewMarges::standaard);
        return StrToInt(instellingen ? instellingen->text(margeSectie, naam, standaard)
                                     : standaard);
    };
    m_Marges = {lees(margeLinks), lees(margeRechts), lees(margeBoven), lees(margeOnder)};
}

void CTalvenorView::OnInitialUpdate() {
    if (kzlClass_Profiel* profiel = Profiel())
        m_nDetailModus = profiel->GetDetailModus();
    // OnDraw shows nothing while this is set; OnTimer clears it for timerNieuwProfiel only.
    m_bWachtOpProfiel = true;
    viewport()->setCursor(Qt::WaitCursor);
    m_bTooltips = true;
    // The margins go into the scale calculation, so they are read before it.
    LeesMarges();
    HerberekenSchaal();
    ToonSchaal();
    MaakAchtergrond();
    InvalideerAlles();
    // A view made after the document built its profile missed the hint.
    if (!Tekenlijst().empty())
        StartTimer(timerNieuwProfiel, HintVertraging());
}

void CTalvenorView::OnActivateView() {
    m_Frame.ZetActiefDocument(m_Document);
}

void CTalvenorView::OnUpdate(std::intptr_t hint, kzlClass_Object* object) {
    switch (hint) {
    case hintObject: {
        m_Selectie.Controleer(Tekenlijst());
        // Only an object still drawn is looked at: another view may hint a deleted one.
        auto* component = ViewSelectie::IsLevend(Tekenlijst(), object)
                              ? dynamic_cast<kzlClass_GrafischeComponent*>(object)
                              : nullptr;
        if (component)
            Invalideer(ApparaatRect(*component, true));
        else
            InvalideerAlles();
        break;
    }
    case hintSchaal:
        // The selection is dropped here without a hint to the other views.
        m_Selectie.Leeg();
        HerberekenSchaal();
        MaakAchtergrond();
        InvalideerAlles();
        break;
    // These hints have the same numbers as the timers they start. A new hint restarts a running
    // timer, so a quick series of changes leads to one recalculation.
    case timerNieuwProfiel:
    case timerLocatiekaart:
        // The profile builds its drawing anew: nothing selected survives it.
        m_Selectie.Leeg();
        // The tooltip rectangle belonged to an object of the old drawing.
        m_TipRect.reset();
        StartTimer(int(hint), HintVertraging());
        break;
    case hintVerkennerSelectie:
        SynchroniseerSelectie();
        break;
    default:
        InvalideerAlles();
    }
}

// --- timers ---

// Nobody types in a silent start: its hints need no gathering.
int CTalvenorView::HintVertraging() const {
    // With 0 milliseconds the timer still fires from the event loop, not inside the hint itself.
    return m_Frame.IsStil() ? 0 : hintVertraging;
}

void CTalvenorView::StartTimer(int timer, int milliseconden) {
    m_Timers[TimerIndex(timer)].start(milliseconden);
}

bool CTalvenorView::IsTimerActief(int timer) const {
    return m_Timers[TimerIndex(timer)].isActive();
}

void CTalvenorView::OnTimer(int timer) {
    // TekeningBijwerken also calls this directly while the timer runs; without the stop it would
    // fire a second time.
    m_Timers[TimerIndex(timer)].stop();
    if (timer == timerNaResize) {
        HerstelDetail();
        return;
    }
    if (timer == timerNieuwProfiel)
        m_bWachtOpProfiel = false;
    std::int32_t modus = 0;
    // The stored scale is taken only when the settings exist, hold it and it is usable; otherwise
    // the present mode stays.
    if (kzlClass_DocIni* docIni = DocIni();
        docIni && docIni->GetParameter(INI_SCALE, &modus) && IsBruikbareSchaal(modus))
        m_nSchaalModus = modus;
    HerberekenSchaal();
    ToonSchaal();
    MaakAchtergrond();
    InvalideerAlles();
    // Comes last, when the wait is over and the scale and background belong to the new profile.
    if (timer == timerNieuwProfiel)
        StilleExport();
}

void CTalvenorView::StilleExport() {
    // The export runs at most once per view, and only in a silent start.
    if (m_bStilGeexporteerd || !m_Frame.IsStil() || !SchrijftStilleDxf())
        return;
    const std::optional<std::string> bestand = StilleDxfNaam(m_Frame.GetStilleUitvoer());
    if (!bestand)
        return;
    // Set before the export, so a later profile timer does not repeat it, not even after a
    // failure.
    m_bStilGeexporteerd = true;
    // The drawing is what the start is for: it shows the data, not the draft.
    m_nDetailNaResize = 0;
    // The mode kept for after a resize is cleared first, because ExportDXF calls HerstelDetail,
    // which would otherwise put that mode back over this one.
    m_nDetailModus = 1;
    ZetDetailModus(m_nDetailModus);
    const bool gelukt = ExportDXF(*bestand);
    m_Frame.StilleExportKlaar(*bestand, gelukt, m_DxfFout);
}

// --- scale and mapping ---

void CTalvenorView::HerberekenSchaal() {
    const ViewSchaal schaal =
        BerekenSchaal(m_nSchaalModus, m_Marges, Papier(), {width(), height()}, Dpi());
    m_nZoom = schaal.zoom;
    // The calculation returns margins as well as a zoom. Both are stored before the mapping is
    // made, so that mapping, background and scroll size agree.
    m_Marges = schaal.marges;
    m_Mapping = BerekenMapping(Papier(), m_Marges, m_nZoom, Dpi());
    ToonSchaal();
}

void CTalvenorView::ToonSchaal() {
    // The status bar is the frame's: a hidden tab leaves the shown view's texts.
    if (!isVisible())
        return;
    m_Frame.SetStatusTekst(status_pane::schaal, SchaalTekst(m_nZoom));
}

void CTalvenorView::MaakAchtergrond() {
    // In logical coordinates the paper runs from (0, 0) to (cx, -cy), and the margins lie around
    // it, above y 0 and left of x 0. The block gets the outer rectangle first and the paper
    // second.
    const platform::Size papier = Papier();
    m_pAchtergrond =
        std::make_unique<graf_CBlok>(-m_Marges.links, m_Marges.boven, m_Marges.rechts + papier.cx,
                                     -(m_Marges.onder + papier.cy), 0, 0, papier.cx, -papier.cy);
    // Margins of 1000 around a paper of 21000 by 29700 give 23000 by 31700, turned into pixels
    // here. The abs drops the sign that y up gives the height.
    const platform::Size apparaat = HuidigeMapping().toDevice(platform::Size{
        m_Marges.links + m_Marges.rechts + papier.cx, m_Marges.boven + m_Marges.onder + papier.cy});
    m_ScrollGrootte = {std::abs(apparaat.cx), std::abs(apparaat.cy)};
    WerkScrollbalkenBij();
    InvalideerAlles();
}

void CTalvenorView::WerkScrollbalkenBij() {
    const QSize zicht = viewport()->size();
    // The range is what does not fit: a drawing of 1500 pixels in a window of 1000 scrolls from 0
    // to 500. A drawing smaller than the window gives 0, which also brings the bar back to 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_ScrollGrootte.cx - zicht.width()));
    horizontalScrollBar()->setPageStep(zicht.width());
    horizontalScrollBar()->setSingleStep(std::max(1, zicht.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, m_ScrollGrootte.cy - zicht.height()));
    verticalScrollBar()->setPageStep(zicht.height());
    verticalScrollBar()->setSingleStep(std::max(1, zicht.height() / 10));
}

platform::CoordinateMapping CTalvenorView::HuidigeMapping() const {
    // The scroll values go in negated: scrolling 200 to the right moves the drawing 200 pixels to
    // the left.
    return m_Mapping.Mapping(Dpi(),
                             {-horizontalScrollBar()->value(), -verticalScrollBar()->value()});
}

void CTalvenorView::OnPrepareDC(platform::DeviceContext& dc) const {
    const platform::CoordinateMapping mapping = HuidigeMapping();
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowExtent(mapping.windowExtent());
    dc.setViewportExtent(mapping.viewportExtent());
    dc.setWindowOrigin(mapping.windowOrigin());
    dc.setViewportOrigin(mapping.viewportOrigin());
}

// --- painting ---

void CTalvenorView::Invalideer(platform::Rect apparaat) {
    apparaat.normalize();
    // Gathers the areas that changed until OnDraw takes them over and clears the rectangle.
    m_rectUpdate = m_rectUpdate.isNull() ? apparaat : platform::unite(m_rectUpdate, apparaat);
    viewport()->update(NaarQRect(apparaat));
}

void CTalvenorView::InvalideerAlles() {
    Invalideer(VanQRect(viewport()->rect()));
}

void CTalvenorView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), werkruimteKleur);
    platform::PainterDeviceContext dc(painter);
    OnPrepareDC(dc);
    // A paint the window system asks for did not pass through Invalideer, so the event's own area
    // is used.
    if (m_rectUpdate.isNull())
        m_rectUpdate = VanQRect(event->rect());
    OnDraw(dc);
}

void CTalvenorView::OnDraw(platform::DeviceContext& dc) {
    const TekenSlot slot(m_nTekenen);
    if (m_bWachtOpProfiel)
        return;
    // The first drawing after a resize remembers the mode and switches the profile to draft;
    // clearing the flag keeps later drawings from storing the mode again. A DXF export skips this.
    if (m_bResized && !m_bDXF) {
        // Draft while the window is being sized; timer 4 restores the detail.
        m_nDetailNaResize = m_nDetailModus;
        ZetDetailModus(0);
        m_bResized = false;
    }
    // The viewport origin is not set here, so the scroll offset from OnPrepareDC stays in force.
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowExtent(m_Mapping.windowExtent);
    dc.setViewportExtent(m_Mapping.viewportExtent);
    dc.setWindowOrigin(m_Mapping.windowOrigin);
    // The grey surroundings and the paper are for the screen and stay out of a print.
    if (!dc.capabilities().printing && m_pAchtergrond)
        m_pAchtergrond->Draw(&dc, nullptr);
    // Returning before m_rectUpdate is cleared keeps the gathered area for the next drawing.
    if (!TekentObjecten())
        return;

    const platform::Rect apparaat = m_rectUpdate;
    // Cleared before the objects draw, so that an area reported during the loop is kept for the
    // next paint.
    m_rectUpdate = {};
    // The objects get the area to be drawn as their parent rectangle. A DXF export and an empty
    // update area take the whole sheet with its margins.
    const platform::Rect logisch =
        apparaat.isNull() || m_bDXF
            ? platform::Rect{-m_Marges.links, m_Marges.boven, m_Marges.rechts + Papier().cx,
                             -(m_Marges.onder + Papier().cy)}
            : platform::Rect::fromPoints(dc.deviceToLogical(apparaat.topLeft()),
                                         dc.deviceToLogical(apparaat.bottomRight()));
    m_Selectie.Controleer(Tekenlijst());
    for (kzlClass_GrafischeComponent* object : Tekenlijst()) {
        // The screen skips objects outside the exposed area; an export takes all of them.
        if (!object || !(m_bDXF || dc.rectVisible(object->getBoundRect())))
            continue;
        object->SetParentRect(logisch);
        object->SetDXF(m_bDXF);
        object->Draw(&dc, &m_Selectie.GetSelectie());
    }
    // Ends the wait cursor that OnInitialUpdate set.
    viewport()->setCursor(Qt::ArrowCursor);
}

void CTalvenorView::HerstelDetail() {
    // 0 means there is nothing to put back: no drawing followed a resize, or the mode was already
    // draft when it did.
    if (m_nDetailNaResize == 0)
        return;
    m_nDetailModus = m_nDetailNaResize;
    m_nDetailNaResize = 0;
    ZetDetailModus(m_nDetailModus);
    InvalideerAlles();
}

void CTalvenorView::TekeningBijwerken() {
    // A pending rebuild is carried out now instead of after its delay, so that what is drawn below
    // belongs to the present profile.
    if (IsTimerActief(timerNieuwProfiel))
        OnTimer(timerNieuwProfiel);
    HerstelDetail();
    // No draft for a resize the screen has not drawn yet.
    m_bResized = false;
    // The image has to outlive the context that measures on it.
    QImage beeld = Meetbeeld();
    MeetContext dc(beeld);
    OnPrepareDC(dc);
    // A profile just rebuilt places its curves from its columns as the first
    // drawing left them: the second drawing settles what the screen shows.
    for (int keer = 0; keer < 2; ++keer) {
        // An empty update area makes OnDraw hand out the whole sheet, not the last exposed part.
        m_rectUpdate = {};
        OnDraw(dc);
    }
}

QImage CTalvenorView::Meetbeeld() const {
    // A hidden or collapsed window can have no size, and an image without pixels cannot be painted
    // on.
    QImage beeld(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const platform::Size dpi = Dpi();
    // The image gets the screen's resolution in dots per metre, so that texts measure as they do
    // on screen: 96 dpi / 0.0254 gives 3780.
    beeld.setDotsPerMeterX(int(std::lround(dpi.cx / 0.0254)));
    beeld.setDotsPerMeterY(int(std::lround(dpi.cy / 0.0254)));
    return beeld;
}

bool CTalvenorView::ExportDXF(const std::string& bestand) {
    // The drawing holds the profile as it is, not the draft of a resize.
    HerstelDetail();
    InvalideerAlles();
    QImage meetbeeld = Meetbeeld();
    MeetContext meet(meetbeeld);
    OnPrepareDC(meet);
    // The writer measures through the second context, so both the image and that context must stay
    // alive until it has saved.
    kzlClass_DXFWriter writer(bestand, meet);
    // While this is set OnDraw takes every object and the whole sheet and leaves the detail mode
    // alone.
    m_bDXF = true;
    OnDraw(writer);
    m_bDXF = false;
    // OnDraw set the flag on the objects themselves. One outside the window is not reached by the
    // next screen drawing and would keep it.
    for (kzlClass_GrafischeComponent* object : Tekenlijst())
        if (object)
            object->SetDXF(false);
    const bool bewaard = writer.Save();
    // A success clears the text of an earlier failure, so that it cannot turn up in a later
    // message.
    m_DxfFout = bewaard ? std::string() : writer.GetWriteFailure();
    return bewaard;
}

// --- printing ---

kzlClass_DocIni* CTalvenorView::GetViewDocIni() const {
    return DocIni();
}

void CTalvenorView::BeginAfdruk() {
    // The draft mode of a resize must not end up on paper. EindeAfdruk is the counterpart and has
    // to follow, also when the printer did not start.
    HerstelDetail();
    m_Frame.SetStatusTekst(status_pane::schaal, "print preview");
    m_Frame.SetStatusTekst(status_pane::papierPositie, "");
}

void CTalvenorView::EindeAfdruk() {
    ToonSchaal();
    // Puts the position texts back to dashes, as the mouse was not followed meanwhile.
    OnMouseLeave();
}

void CTalvenorView::TekenAfdruk(platform::DeviceContext& dc, const platform::Rect& logisch) {
    const TekenSlot slot(m_nTekenen);
    HerstelDetail();
    // An empty selection keeps selection marks off the paper.
    const SelectionList geen;
    for (kzlClass_GrafischeComponent* object : Tekenlijst()) {
        if (!object)
            continue;
        // The caller has set the mapping and the clip. The objects are not tested for visibility
        // here: all are drawn for each tile, and the clip cuts off what lies outside.
        object->SetParentRect(logisch);
        object->SetDXF(false);
        object->Draw(&dc, &geen);
    }
}

// --- window events ---

void CTalvenorView::resizeEvent(QResizeEvent* event) {
    // Tells the next OnDraw to switch to draft.
    m_bResized = true;
    QAbstractScrollArea::resizeEvent(event);
    const QSize zicht = viewport()->size();
    // The fit modes depend on the window's size, so scale and background are made anew unless the
    // drawing already fills the window exactly.
    if (zicht.width() != m_ScrollGrootte.cx || zicht.height() != m_ScrollGrootte.cy) {
        HerberekenSchaal();
        MaakAchtergrond();
    }
    WerkScrollbalkenBij();
    // Each resize starts the delay again, so the detail comes back only once the sizing has
    // stopped.
    StartTimer(timerNaResize, resizeVertraging);
    ToonSchaal();
}

void CTalvenorView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    ToonSchaal();
}

void CTalvenorView::scrollContentsBy(int, int) {
    // HuidigeMapping reads the scroll bars while painting, so a repaint is all that scrolling
    // needs.
    InvalideerAlles();
}

void CTalvenorView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove({event->position().toPoint().x(), event->position().toPoint().y()});
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CTalvenorView::mousePressEvent(QMouseEvent* event) {
    const QPoint qpunt = event->position().toPoint();
    const platform::Point punt{qpunt.x(), qpunt.y()};
    if (event->button() == Qt::LeftButton) {
        // In zoom mode a click zooms instead of selecting: the left button in, the right one out
        // through RechtsKlik.
        if (m_bZoomModus) {
            OnMouseMove(punt);
            Zoom(true, punt);
            return;
        }
        // Kept in window pixels for OnSchaalInstellen, which brings this point to the middle.
        m_ptKlik = punt;
        Selecteer(punt);
        // Runs again after the selection, because the tooltip rectangle depends on what is
        // selected.
        OnMouseMove(punt);
    } else if (event->button() == Qt::RightButton) {
        RechtsKlik(punt);
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

bool CTalvenorView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        OnMouseLeave();
    } else if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The rectangle and the text are found separately, and an empty text hides the tip. Qt
        // gets the rectangle too, so that the tip goes away when the mouse leaves it.
        const std::optional<platform::Rect> tool =
            OnToolHitTest({help->pos().x(), help->pos().y()});
        const std::string tekst = tool ? OnToolTipText() : std::string();
        if (tekst.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), platform::ui::toQString(tekst), viewport(),
                               NaarQRect(*tool));
        // Reported as handled, so the base class does not look for a tooltip of its own.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// --- selection, read-outs and tooltips ---

platform::Rect CTalvenorView::ApparaatRect(const kzlClass_GrafischeComponent& object,
                                           bool selectie) const {
    // The bounds with selection marks are measured on a context without a screen, which therefore
    // needs the same resolution and mapping as the window.
    platform::RecordingDeviceContext meet({Dpi()});
    OnPrepareDC(meet);
    return HuidigeMapping().toDevice(object.getBoundRect(selectie, &meet));
}

kzlClass_GrafischeComponent* CTalvenorView::ZoekObject(platform::Point apparaat) {
    // The document may have deleted objects since the last click, so the selection is checked
    // before the search uses it.
    m_Selectie.Controleer(Tekenlijst());
    return m_Selectie.ZoekObject(Tekenlijst(), HuidigeMapping().toLogical(apparaat));
}

kzlClass_GrafischeComponent* CTalvenorView::ZoekDiepsteObject(platform::Point logisch) const {
    return ViewSelectie::ZoekDiepsteObject(Tekenlijst(), logisch);
}

void CTalvenorView::Selecteer(platform::Point apparaat) {
    kzlClass_GrafischeComponent* object = ZoekObject(apparaat);
    if (object)
        InvalidateObject(object, true);
    SelectionList& selectie = m_Selectie.GetSelectie();
    // The old selection is emptied one object at a time so that each old place is repainted. A
    // click beside all objects leaves the selection empty.
    while (!selectie.empty()) {
        kzlClass_Object* oud = selectie.back();
        // Taken off the list before InvalidateObject runs, as that sends a hint to the views and
        // OnUpdate works on this same list.
        selectie.pop_back();
        InvalidateObject(dynamic_cast<kzlClass_GrafischeComponent*>(oud), true);
    }
    if (object)
        selectie.push_back(object);
}

void CTalvenorView::InvalidateObject(kzlClass_GrafischeComponent* object, bool selectie) {
    if (!object)
        return;
    Invalideer(ApparaatRect(*object, selectie));
    m_Frame.UpdateAllViews(hintObject, object);
}

void CTalvenorView::SynchroniseerSelectie() {
    kzlClass_Profiel* profiel = Profiel();
    if (!profiel)
        return;
    m_Selectie.Controleer(Tekenlijst());
    SelectionList& selectie = m_Selectie.GetSelectie();
    kzlClass_Object* gekozen = profiel->GetGeselecteerdObject();
    kzlClass_ProfielLocatie* locatie = profiel->GetGeselecteerdeLocatie();
    // When the selection already shows the choice it stays as it is. With a chosen object that
    // means a column of that record; without one, a record of the chosen location.
    for (kzlClass_Object* object : selectie) {
        if (gekozen) {
            auto* kolom = dynamic_cast<kzlClass_KolomWeergave*>(object);
            if (kolom && kolom->GetLocatieRecord() == gekozen)
                return;
        } else if (auto* record = dynamic_cast<kzlClass_LocatieRecord*>(object);
                   record && record->GetLocatie() == locatie) {
            return;
        }
    }
    // Otherwise the record of the chosen location becomes the whole selection. Without a drawing
    // or such a record nothing is selected.
    selectie.clear();
    // Cannot be null here, since Profiel() above reached the profile through it.
    kzlClass_ProfielRoot* root = Root();
    if (kzlClass_ProfielTekening* tekening = root->GetTekening())
        if (kzlClass_LocatieRecord* record = tekening->ZoekLocatieRecord(locatie))
            selectie.push_back(record);
    InvalideerAlles();
}

void CTalvenorView::OnMouseMove(platform::Point apparaat) {
    m_ptMuis = apparaat;
    const platform::CoordinateMapping mapping = HuidigeMapping();
    const platform::Point logisch = mapping.toLogical(apparaat);
    // The hard margins stay 0 without settings, and positions then count from the printable
    // corner.
    std::int32_t hardX = 0, hardY = 0;
    if (const kzlClass_DocIni* docIni = DocIni()) {
        docIni->GetParameter(INI_HARD_X_MARGE, &hardX);
        docIni->GetParameter(INI_HARD_Y_MARGE, &hardY);
    }
    m_Frame.SetStatusTekst(status_pane::papierPositie,
                           PapierPositieTekst(logisch, Papier(), hardX, hardY));
    const kzlClass_Profiel* profiel = Profiel();
    m_Frame.SetStatusTekst(
        status_pane::wereldPositie,
        WereldPositieTekst(profiel ? WereldPositie(*profiel, logisch) : std::nullopt));

    // Worked out anew on each move: the selected object goes first, and the deepest object under
    // the mouse counts only when the extra tooltips are on.
    m_TipRect.reset();
    m_Selectie.Controleer(Tekenlijst());
    const kzlClass_GrafischeComponent* huidig = m_Selectie.GetHuidigObject();
    if (huidig && ViewSelectie::Raakt(*huidig, logisch))
        m_TipRect = mapping.toDevice(huidig->getBoundRect());
    else if (m_bTooltipsExtra)
        if (const kzlClass_GrafischeComponent* diepste = ZoekDiepsteObject(logisch))
            m_TipRect = mapping.toDevice(diepste->getBoundRect());
}

void CTalvenorView::OnMouseLeave() {
    m_Frame.SetStatusTekst(status_pane::papierPositie, muis_uitlezing::papierLeeg);
    m_Frame.SetStatusTekst(status_pane::wereldPositie, muis_uitlezing::wereldLeeg);
}

std::optional<platform::Rect> CTalvenorView::OnToolHitTest(platform::Point apparaat) const {
    if (!m_bTooltips)
        return std::nullopt;
    if (m_TipRect) {
        // The stored rectangle comes straight from the mapping and may be upside down, hence the
        // normalize.
        platform::Rect tool = *m_TipRect;
        tool.normalize();
        return tool;
    }
    // With no object under the mouse the tool is one pixel. It still counts as a hit, but
    // OnToolTipText then normally has no text.
    return platform::Rect{apparaat.x, apparaat.y, apparaat.x + 1, apparaat.y + 1};
}

std::string CTalvenorView::OnToolTipText() const {
    // Makes the same choice as OnMouseMove and at the same stored point, so that text and
    // rectangle belong to one object. Change the two together.
    const platform::Point logisch = HuidigeMapping().toLogical(m_ptMuis);
    kzlClass_GrafischeComponent* object = m_Selectie.GetHuidigObject();
    if (!(object && ViewSelectie::Raakt(*object, logisch)))
        object = m_bTooltipsExtra ? ZoekDiepsteObject(logisch) : nullptr;
    return object ? TooltipTekst(object->GetToolTipText()) : std::string();
}

// --- commands ---

namespace {

namespace vc = view_commando;

const char* const dxfTitel = "Exporteren als DXF";
const char* const dxfFilter = "DXF bestanden (*.DXF)|*.DXF|Alle bestanden (*.*)|*.*||";

bool IsPassend(std::int32_t modus) {
    // These modes are no percentages, so they must not be compared with the zoom limits or stepped
    // from.
    return modus == schaal_modus::helePagina || modus == schaal_modus::paginaBreedte ||
           modus == schaal_modus::paginaHoogte;
}

std::int32_t ModusVan(int commando) {
    switch (commando) {
    case vc::breedte:
        return schaal_modus::paginaBreedte;
    case vc::hoogte:
        return schaal_modus::paginaHoogte;
    // Anything but the width and height commands counts as the whole page, so callers pass only
    // the three fit commands.
    default:
        return schaal_modus::helePagina;
    }
}

// The grey cursor keys scroll; those of the numeric pad do not.
bool IsPijlToets(const QKeyEvent& toets) {
    switch (toets.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !(toets.modifiers() & Qt::KeypadModifier);
    default:
        return false;
    }
}

} // namespace

std::string CTalvenorView::DxfVoorstel(const std::string& titel) {
    // "Dijk.tlv" becomes "Dijk.DXF". The comparison is case-sensitive, so "Dijk.TLV" is returned
    // unchanged, and so is a title that is nothing but ".tlv".
    const std::string tlv = ".tlv";
    if (titel.size() > tlv.size() && titel.compare(titel.size() - tlv.size(), tlv.size(), tlv) == 0)
        return titel.substr(0, titel.size() - tlv.size()) + ".DXF";
    return titel;
}

bool CTalvenorView::MagProfielMenu(int code) const {
    const kzlClass_DocIni* docIni = DocIni();
    // Both the given right and the general menu right must be present and not 0. Missing settings
    // or a missing entry mean no.
    std::int32_t mag = 0, menu = 0;
    return docIni && docIni->GetParameter(code, &mag) && mag != 0 &&
           docIni->GetParameter(INI_PV_MAY_USE_PROFIEL_MENU, &menu) && menu != 0;
}

std::int32_t CTalvenorView::ProfielDetailModus() const {
    const kzlClass_Profiel* profiel = Profiel();
    return profiel ? profiel->GetDetailModus() : m_nDetailModus;
}

bool CTalvenorView::IsDocumentCommando(int commando) {
    return commando == talvenor_doc_command::profielInstellingen ||
           commando == talvenor_doc_command::locatiekaart;
}

std::optional<CTalvenorView::CommandoStatus> CTalvenorView::GetCommandoStatus(int commando) const {
    const std::int32_t detail = ProfielDetailModus();
    switch (commando) {
    case vc::breedte:
    case vc::hoogte:
    case vc::helePagina:
        return CommandoStatus{true, m_nSchaalModus == ModusVan(commando)};
    case vc::zoomIn:
        // Out of a fit mode zooming is possible in both directions; with a percentage the button
        // goes grey at the limit.
        return CommandoStatus{IsPassend(m_nSchaalModus) || m_nSchaalModus < view_zoom::grootste};
    case vc::zoomUit:
        return CommandoStatus{IsPassend(m_nSchaalModus) || m_nSchaalModus > view_zoom::kleinste};
    case vc::zoomCursor:
        return CommandoStatus{true, m_bZoomModus};
    case vc::kladModus:
        return CommandoStatus{true, detail == 0};
    case vc::detailModus:
        return CommandoStatus{true, detail == 1};
    case vc::kladModusWisselen:
        // Follows the view's own mode, where the two commands above follow the mode the profile
        // reports.
        return CommandoStatus{true, m_nDetailModus == 0};
    case vc::tooltips:
        return CommandoStatus{true, m_bTooltips};
    case vc::tooltipsExtra:
        return CommandoStatus{m_bTooltips, m_bTooltipsExtra};
    case vc::instellingenScherm:
        return CommandoStatus{m_Document.GetProfielRoot() != nullptr};
    case talvenor_doc_command::profielInstellingen:
        return CommandoStatus{MagProfielMenu(INI_PV_MAY_CHANGE_LOOK)};
    case talvenor_doc_command::locatiekaart:
        return CommandoStatus{MagProfielMenu(INI_PV_MAY_CHANGE_DATA)};
    case vc::schaalInstellen:
    case vc::normaleCursor:
    case vc::exporteerDxf:
    case vc::instellingenOpslaan:
        return CommandoStatus{};
    // No status means that the command is not this view's: OnCommand refuses it and EigenMenu
    // shows it grey.
    default:
        return std::nullopt;
    }
}

bool CTalvenorView::OnCommand(int commando) {
    const std::optional<CommandoStatus> status = GetCommandoStatus(commando);
    // The document's commands have a status here, so that menus can show them, but false leaves
    // carrying them out to the caller.
    if (!status || IsDocumentCommando(commando))
        return false;
    // A disabled command counts as handled, so that it is not passed on.
    if (!status->enabled)
        return true;
    switch (commando) {
    case vc::breedte:
    case vc::hoogte:
    case vc::helePagina:
        ZetSchaalModus(ModusVan(commando));
        break;
    case vc::schaalInstellen:
        OnSchaalInstellen();
        break;
    case vc::zoomIn:
    case vc::zoomUit:
        Zoom(commando == vc::zoomIn, MuisInVenster());
        break;
    case vc::zoomCursor:
    case vc::normaleCursor:
        // The zoom command switches the mode on and off; the normal cursor command only switches
        // it off.
        m_bZoomModus = commando == vc::zoomCursor && !m_bZoomModus;
        viewport()->setCursor(m_bZoomModus ? Qt::CrossCursor : Qt::ArrowCursor);
        break;
    case vc::kladModus:
    case vc::detailModus:
        // The mode kept for after a resize is cleared as well, or HerstelDetail would soon undo
        // this choice. It goes through the document here, while the toggle below sets the mode on
        // the profile root directly.
        m_nDetailModus = commando == vc::detailModus ? 1 : 0;
        m_nDetailNaResize = 0;
        m_Document.SetDetailModus(m_nDetailModus);
        InvalideerAlles();
        break;
    case vc::kladModusWisselen:
        m_nDetailModus = m_nDetailModus == 0 ? 1 : 0;
        m_nDetailNaResize = 0;
        ZetDetailModus(m_nDetailModus);
        InvalideerAlles();
        break;
    case vc::tooltips:
        m_bTooltips = !m_bTooltips;
        break;
    case vc::tooltipsExtra:
        m_bTooltipsExtra = !m_bTooltipsExtra;
        break;
    case vc::exporteerDxf:
        OnExporteerDXF();
        break;
    case vc::instellingenScherm:
        // The document's file stores the profile's settings, not the single
        // location's: only a change of the file is an edit.
        if (kzlClass_ProfielRoot* root = Root())
            m_Document.Bewerk([root] { root->OpenInstellingenWizard(); });
        break;
    case vc::instellingenOpslaan:
        m_Document.InstellingenBewaren();
        break;
    default:
        break;
    }
    return true;
}

void CTalvenorView::PasSchaalToe() {
    // The order matters: the background and scroll size use the zoom and margins worked out here.
    HerberekenSchaal();
    ToonSchaal();
    MaakAchtergrond();
    InvalideerAlles();
    // OnTimer reads this value back after a rebuild of the profile, so without it the chosen scale
    // would be lost.
    if (kzlClass_DocIni* docIni = DocIni())
        docIni->SetParameter(INI_SCALE, m_nSchaalModus);
}

void CTalvenorView::ZetSchaalModus(std::int32_t modus) {
    if (!IsBruikbareSchaal(modus))
        return;
    m_nSchaalModus = modus;
    PasSchaalToe();
}

void CTalvenorView::OnSchaalInstellen() {
    // Converted before the scale changes, because the pixel position is valid only in the old
    // mapping.
    const platform::Point klik = HuidigeMapping().toLogical(m_ptKlik);
    CScaleDialog dialoog(this);
    dialoog.m_nSchaal = m_nSchaalModus;
    if (dialoog.DoModal() != platform::ui::DialogOk)
        return;
    ZetSchaalModus(dialoog.m_nSchaal);
    // The clicked point comes to the middle of the window where it can.
    const platform::Point apparaat = m_Mapping.Mapping(Dpi(), {}).toDevice(klik);
    // The mapping without scrolling gives the place in the whole drawing: 900 in a window 1000
    // wide scrolls to 400. The scroll bar holds a value past its end to the range.
    horizontalScrollBar()->setValue(std::max(0, apparaat.x - width() / 2));
    verticalScrollBar()->setValue(std::max(0, apparaat.y - height() / 2));
}

std::optional<platform::Point> CTalvenorView::MuisInVenster() const {
    // The real cursor decides whether the mouse is over the window; the point returned is the last
    // one OnMouseMove saw.
    const QPoint muis = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(muis))
        return std::nullopt;
    return m_ptMuis;
}

void CTalvenorView::Zoom(bool in, std::optional<platform::Point> muis) {
    using view_zoom::ScrollAs;
    const QSize zicht = viewport()->size();
    // Scroll positions and anchors are taken before PasSchaalToe, which changes the size of the
    // drawing and the range of the bars.
    const ScrollAs oudX{horizontalScrollBar()->value(), m_ScrollGrootte.cx, zicht.width()};
    const ScrollAs oudY{verticalScrollBar()->value(), m_ScrollGrootte.cy, zicht.height()};
    const std::int32_t ankerX =
        view_zoom::Anker(oudX, muis ? std::optional(muis->x) : std::nullopt);
    const std::int32_t ankerY =
        view_zoom::Anker(oudY, muis ? std::optional(muis->y) : std::nullopt);
    // A fit mode has no percentage to step from, so the first step starts at the zoom that the fit
    // had reached.
    const std::int32_t modus = IsPassend(m_nSchaalModus) ? m_nZoom : m_nSchaalModus;
    m_nSchaalModus = in ? view_zoom::StapIn(modus) : view_zoom::StapUit(modus);
    PasSchaalToe();
    // The scroll size is the new one by now, so the old and new axes together tell how far the
    // anchor has moved.
    const ScrollAs nieuwX{0, m_ScrollGrootte.cx, zicht.width()};
    const ScrollAs nieuwY{0, m_ScrollGrootte.cy, zicht.height()};
    horizontalScrollBar()->setValue(view_zoom::NieuwePositie(ankerX, oudX, nieuwX));
    verticalScrollBar()->setValue(view_zoom::NieuwePositie(ankerY, oudY, nieuwY));
    // The point under the mouse is in the middle now: the mouse follows it.
    if (muis && (!in || modus == 100 || modus >= 105))
        QCursor::setPos(viewport()->mapToGlobal(viewport()->rect().center()));
}

void CTalvenorView::OnExporteerDXF() {
    const std::string voorstel = DxfVoorstel(m_Document.GetTitle());
    // A chooser that has been set takes the place of the file dialog. No name means cancelled, and
    // nothing is written.
    const std::optional<std::string> bestand =
        m_BestandKiezer
            ? m_BestandKiezer(voorstel)
            : platform::ui::chooseFileToSave(this, dxfTitel, dxfFilter, "dxf", voorstel);
    if (!bestand)
        return;
    if (!ExportDXF(*bestand))
        platform::ui::showMessageBox(
            this,
            "Het DXF bestand " + *bestand + " kon niet geschreven worden" +
                (m_DxfFout.empty() ? std::string() : " (" + m_DxfFout + ")") +
                "; er is niets bewaard.",
            dxfTitel, platform::Buttons::Ok, platform::Icon::Error);
}

QAction* CTalvenorView::KiesUitMenu(QMenu& menu, platform::Point apparaat) {
    // Menus open at screen coordinates, while the point is relative to the viewport.
    const QPoint globaal = viewport()->mapToGlobal(QPoint(apparaat.x, apparaat.y));
    return m_MenuKiezer ? m_MenuKiezer(menu, globaal) : menu.exec(globaal);
}

void CTalvenorView::RechtsKlik(platform::Point apparaat) {
    if (m_bZoomModus) {
        OnMouseMove(apparaat);
        Zoom(false, apparaat);
        return;
    }
    const platform::Point logisch = HuidigeMapping().toLogical(apparaat);
    m_ptKlik = apparaat;
    m_Selectie.Controleer(Tekenlijst());
    // True when the object dealt with the click. An exception from its menu counts as not handled,
    // so the user still gets another menu.
    const auto menu = [&](kzlClass_GrafischeComponent& object) {
        try {
            return object.ContextMenu(logisch.x, logisch.y, apparaat.x, apparaat.y, viewport()) !=
                   0;
        } catch (const std::exception&) {
            return false;
        }
    };
    // A menu's dialog closed with Annuleren is no edit: only a change of
    // what the file stores marks the document.
    bool afgehandeld = false;
    m_Document.Bewerk([&] {
        // The selected object is asked first, wherever the click was; only when it declines does
        // the first object under the mouse get its turn.
        if (kzlClass_GrafischeComponent* huidig = m_Selectie.GetHuidigObject())
            afgehandeld = menu(*huidig);
        if (afgehandeld)
            return;
        for (kzlClass_GrafischeComponent* object : Tekenlijst()) {
            if (!object || !ViewSelectie::Raakt(*object, logisch))
                continue;
            afgehandeld = menu(*object);
            // The loop stops after one menu, whatever it returned, because a command may have
            // changed the list being walked.
            break;
        }
    });
    // A menu command may have rebuilt what was selected.
    m_Selectie.Controleer(Tekenlijst());
    if (!afgehandeld)
        EigenMenu(apparaat);
    // The menu took the mouse and may have changed the drawing, so the read-outs and the tooltip
    // rectangle are renewed.
    OnMouseMove(apparaat);
}

void CTalvenorView::EigenMenu(platform::Point apparaat) {
    QMenu menu(this);
    // Each entry carries its command number and takes its state from GetCommandoStatus, so menu
    // and command agree on what is allowed.
    const auto item = [this](QMenu& ouder, int commando, const char* tekst) {
        QAction* actie = ouder.addAction(QString::fromUtf8(tekst));
        actie->setData(commando);
        const std::optional<CommandoStatus> status = GetCommandoStatus(commando);
        actie->setEnabled(status && status->enabled);
        // Only an entry that is on becomes checkable, so that the others show no empty box.
        if (status && status->checked) {
            actie->setCheckable(true);
            actie->setChecked(true);
        }
    };
    QMenu* schaal = menu.addMenu(QStringLiteral("Schaal"));
    item(*schaal, vc::breedte, "Breedte");
    item(*schaal, vc::hoogte, "Hoogte");
    item(*schaal, vc::helePagina, "Hele pagina");
    schaal->addSeparator();
    item(*schaal, vc::schaalInstellen, "Instellen...");
    item(menu, vc::zoomIn, "Zoom &in");
    item(menu, vc::zoomUit, "Zoom &out");
    menu.addSeparator();
    item(menu, vc::eigenschappen, "&Eigenschappen...");
    // A dismissed menu gives null and does nothing.
    if (const QAction* gekozen = KiesUitMenu(menu, apparaat))
        OnCommand(gekozen->data().toInt());
}

void CTalvenorView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* horizontaal = horizontalScrollBar();
    QScrollBar* verticaal = verticalScrollBar();
    // The step grows with the scale: 100 gives 2.5 + 10, cut to 12 pixels, and 1000 gives 35.
    const int stap = int(m_nSchaalModus * 0.001 * 25 + 10);
    switch (event->key()) {
    case Qt::Key_PageUp:
        // The scroll bar itself holds the value to its range, so the ends need no test here or
        // below.
        verticaal->setValue(verticaal->value() - verticaal->pageStep());
        return;
    case Qt::Key_PageDown:
        verticaal->setValue(verticaal->value() + verticaal->pageStep());
        return;
    case Qt::Key_Plus:
        // The main keyboard's + (with Shift on most layouts) as well as the keypad's.
        OnCommand(vc::zoomIn);
        return;
    case Qt::Key_Minus:
        OnCommand(vc::zoomUit);
        return;
    default:
        // Keys not used here, the numeric pad's arrows among them, go on to the base class.
        if (!IsPijlToets(*event))
            break;
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            horizontaal->setValue(horizontaal->value() +
                                  (event->key() == Qt::Key_Left ? -stap : stap));
        else
            verticaal->setValue(verticaal->value() + (event->key() == Qt::Key_Up ? -stap : stap));
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
