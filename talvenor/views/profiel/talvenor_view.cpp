#include "talvenor/views/profiel/talvenor_view.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

#include "framework/dxf_writer.h"
#include "framework/graphic_primitives.h"
#include "framework/helpers/conversion_helpers.h"
#include "platform/painter/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_text.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/profiel/muis_uitlezing.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"

namespace {

// The system's application-workspace colour, outside the drawing.
const QColor werkruimteKleur(171, 171, 171);

// Measures text for a DXF export and counts every part of the drawing as
// visible: the export holds the whole drawing, whatever the window shows.
class DxfMeetContext final : public platform::PainterDeviceContext {
public:
    using PainterDeviceContext::PainterDeviceContext;
    bool pointVisible(platform::Point) const override { return true; }
    bool rectVisible(const platform::Rect&) const override { return true; }
};

int TimerIndex(int timer) {
    return timer - CTalvenorView::timerNieuwProfiel;
}

platform::Rect VanQRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QRect NaarQRect(platform::Rect rect) {
    rect.normalize();
    return QRect(rect.left, rect.top, rect.width(), rect.height());
}

// Counts a paint as running: a DXF export paints from inside one.
class TekenSlot {
public:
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
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (int timer : {timerNieuwProfiel, timerLocatiekaart, timerNaResize}) {
        QTimer& qtTimer = m_Timers[TimerIndex(timer)];
        qtTimer.setSingleShot(true);
        connect(&qtTimer, &QTimer::timeout, this, [this, timer] { OnTimer(timer); });
    }
    m_Mapping = BerekenMapping(Papier(), m_Marges, m_nZoom, Dpi());
}

CTalvenorView::~CTalvenorView() = default;

std::optional<std::string> CTalvenorView::StilleDxfNaam(const std::string& uitvoer) {
    const std::size_t punt = uitvoer.rfind('.');
    if (punt == std::string::npos || uitvoer.compare(punt + 1, std::string::npos, "dxf") != 0)
        return std::nullopt;
    return uitvoer.substr(0, punt) + ".dxf";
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
    return {std::max(1, logicalDpiX()), std::max(1, logicalDpiY())};
}

bool CTalvenorView::ToontProfiel(const kzlClass_Profiel* profiel) const {
    return profiel && profiel == Profiel();
}

void CTalvenorView::ZetDetailModus(std::int32_t modus) {
    if (kzlClass_ProfielRoot* root = Root())
        root->SetDetailModus(modus);
}

void CTalvenorView::LeesMarges() {
    const platform::SettingsStore* instellingen = m_Frame.GetInstellingen();
    const auto lees = [&](const char* naam) {
        const std::string standaard = IntToStr(ViewMarges::standaard);
        return StrToInt(instellingen ? instellingen->text(margeSectie, naam, standaard)
                                     : standaard);
    };
    m_Marges = {lees(margeLinks), lees(margeRechts), lees(margeBoven), lees(margeOnder)};
}

void CTalvenorView::OnInitialUpdate() {
    if (kzlClass_Profiel* profiel = Profiel())
        m_nDetailModus = profiel->GetDetailModus();
    m_bWachtOpProfiel = true;
    viewport()->setCursor(Qt::WaitCursor);
    m_bTooltips = true;
    LeesMarges();
    HerberekenSchaal();
    ToonSchaal();
    MaakAchtergrond();
    InvalideerAlles();
    // A view made after the document built its profile missed the hint.
    if (!Tekenlijst().empty())
        StartTimer(timerNieuwProfiel, hintVertraging);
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
        HerberekenSchaal();
        MaakAchtergrond();
        InvalideerAlles();
        break;
    case timerNieuwProfiel:
    case timerLocatiekaart:
        // A new profile or an edited location map replaces the drawn objects.
        m_Selectie.Wis();
        StartTimer(int(hint), hintVertraging);
        break;
    case hintVerkennerSelectie:
        SynchroniseerSelectie();
        break;
    default:
        InvalideerAlles();
    }
}

// --- timers ---

void CTalvenorView::StartTimer(int timer, int milliseconden) {
    m_Timers[TimerIndex(timer)].start(milliseconden);
}

bool CTalvenorView::IsTimerActief(int timer) const {
    return m_Timers[TimerIndex(timer)].isActive();
}

void CTalvenorView::OnTimer(int timer) {
    m_Timers[TimerIndex(timer)].stop();
    if (timer == timerNaResize) {
        if (m_nDetailNaResize != 0) {
            m_nDetailNaResize = 0;
            m_nDetailModus = 1;
            ZetDetailModus(1);
            InvalideerAlles();
        }
        return;
    }
    if (timer == timerNieuwProfiel)
        m_bWachtOpProfiel = false;
    std::int32_t modus = 0;
    if (kzlClass_DocIni* docIni = DocIni();
        docIni && docIni->GetParameter(INI_SCALE, &modus) && modus > 0)
        m_nSchaalModus = modus;
    HerberekenSchaal();
    ToonSchaal();
    MaakAchtergrond();
    InvalideerAlles();
    if (timer == timerNieuwProfiel)
        StilleExport();
}

void CTalvenorView::StilleExport() {
    if (m_bStilGeexporteerd || !m_Frame.IsStil() || !SchrijftStilleDxf())
        return;
    const std::optional<std::string> bestand = StilleDxfNaam(m_Frame.GetStilleUitvoer());
    if (!bestand)
        return;
    m_bStilGeexporteerd = true;
    const bool gelukt = ExportDXF(*bestand);
    m_Frame.StilleExportKlaar(*bestand, gelukt);
}

// --- scale and mapping ---

void CTalvenorView::HerberekenSchaal() {
    const ViewSchaal schaal =
        BerekenSchaal(m_nSchaalModus, m_Marges, Papier(), {width(), height()}, Dpi());
    m_nZoom = schaal.zoom;
    m_Marges = schaal.marges;
    m_Mapping = BerekenMapping(Papier(), m_Marges, m_nZoom, Dpi());
    ToonSchaal();
}

void CTalvenorView::ToonSchaal() {
    m_Frame.SetStatusTekst(status_pane::schaal, SchaalTekst(m_nZoom));
}

void CTalvenorView::MaakAchtergrond() {
    const platform::Size papier = Papier();
    m_pAchtergrond =
        std::make_unique<graf_CBlok>(-m_Marges.links, m_Marges.boven, m_Marges.rechts + papier.cx,
                                     -(m_Marges.onder + papier.cy), 0, 0, papier.cx, -papier.cy);
    const platform::Size apparaat = HuidigeMapping().toDevice(platform::Size{
        m_Marges.links + m_Marges.rechts + papier.cx, m_Marges.boven + m_Marges.onder + papier.cy});
    m_ScrollGrootte = {std::abs(apparaat.cx), std::abs(apparaat.cy)};
    WerkScrollbalkenBij();
    InvalideerAlles();
}

void CTalvenorView::WerkScrollbalkenBij() {
    const QSize zicht = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_ScrollGrootte.cx - zicht.width()));
    horizontalScrollBar()->setPageStep(zicht.width());
    horizontalScrollBar()->setSingleStep(std::max(1, zicht.width() / 10));
    verticalScrollBar()->setRange(0, std::max(0, m_ScrollGrootte.cy - zicht.height()));
    verticalScrollBar()->setPageStep(zicht.height());
    verticalScrollBar()->setSingleStep(std::max(1, zicht.height() / 10));
}

platform::CoordinateMapping CTalvenorView::HuidigeMapping() const {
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
    if (m_rectUpdate.isNull())
        m_rectUpdate = VanQRect(event->rect());
    OnDraw(dc);
}

void CTalvenorView::OnDraw(platform::DeviceContext& dc) {
    const TekenSlot slot(m_nTekenen);
    if (m_bWachtOpProfiel)
        return;
    if (m_bResized && !m_bDXF) {
        // Draft while the window is being sized; timer 4 restores the detail.
        m_nDetailNaResize = m_nDetailModus;
        ZetDetailModus(0);
        m_bResized = false;
    }
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowExtent(m_Mapping.windowExtent);
    dc.setViewportExtent(m_Mapping.viewportExtent);
    dc.setWindowOrigin(m_Mapping.windowOrigin);
    if (!dc.capabilities().printing && m_pAchtergrond)
        m_pAchtergrond->Draw(&dc, nullptr);
    if (!TekentObjecten())
        return;

    const platform::Rect apparaat = m_rectUpdate;
    m_rectUpdate = {};
    const platform::Rect logisch =
        apparaat.isNull() || m_bDXF
            ? platform::Rect{-m_Marges.links, m_Marges.boven, m_Marges.rechts + Papier().cx,
                             -(m_Marges.onder + Papier().cy)}
            : platform::Rect::fromPoints(dc.deviceToLogical(apparaat.topLeft()),
                                         dc.deviceToLogical(apparaat.bottomRight()));
    m_Selectie.Controleer(Tekenlijst());
    for (kzlClass_GrafischeComponent* object : Tekenlijst()) {
        if (!object || !(m_bDXF || dc.rectVisible(object->getBoundRect())))
            continue;
        object->SetParentRect(logisch);
        object->SetDXF(m_bDXF);
        object->Draw(&dc, &m_Selectie.GetSelectie());
    }
    viewport()->setCursor(Qt::ArrowCursor);
}

bool CTalvenorView::ExportDXF(const std::string& bestand) {
    if (m_nDetailNaResize != 0) {
        // The drawing holds the profile as it is, not the draft of a resize.
        m_nDetailModus = m_nDetailNaResize;
        m_nDetailNaResize = 0;
        ZetDetailModus(m_nDetailModus);
    }
    InvalideerAlles();
    const QSize zicht = viewport()->size().expandedTo(QSize(1, 1));
    QImage meetbeeld(zicht, QImage::Format_RGB32);
    const platform::Size dpi = Dpi();
    meetbeeld.setDotsPerMeterX(int(std::lround(dpi.cx / 0.0254)));
    meetbeeld.setDotsPerMeterY(int(std::lround(dpi.cy / 0.0254)));
    DxfMeetContext meet(meetbeeld);
    OnPrepareDC(meet);
    kzlClass_DXFWriter writer(bestand, meet);
    m_bDXF = true;
    OnDraw(writer);
    m_bDXF = false;
    for (kzlClass_GrafischeComponent* object : Tekenlijst())
        if (object)
            object->SetDXF(false);
    return writer.Save();
}

// --- window events ---

void CTalvenorView::resizeEvent(QResizeEvent* event) {
    m_bResized = true;
    QAbstractScrollArea::resizeEvent(event);
    const QSize zicht = viewport()->size();
    if (zicht.width() != m_ScrollGrootte.cx || zicht.height() != m_ScrollGrootte.cy) {
        HerberekenSchaal();
        MaakAchtergrond();
    }
    WerkScrollbalkenBij();
    StartTimer(timerNaResize, resizeVertraging);
    ToonSchaal();
}

void CTalvenorView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    ToonSchaal();
}

void CTalvenorView::scrollContentsBy(int, int) {
    InvalideerAlles();
}

void CTalvenorView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove({event->position().toPoint().x(), event->position().toPoint().y()});
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CTalvenorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint punt = event->position().toPoint();
        Selecteer({punt.x(), punt.y()});
        OnMouseMove({punt.x(), punt.y()});
    }
    QAbstractScrollArea::mousePressEvent(event);
}

bool CTalvenorView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        OnMouseLeave();
    } else if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<platform::Rect> tool =
            OnToolHitTest({help->pos().x(), help->pos().y()});
        const std::string tekst = tool ? OnToolTipText() : std::string();
        if (tekst.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), platform::ui::toQString(tekst), viewport(),
                               NaarQRect(*tool));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// --- selection, read-outs and tooltips ---

platform::Rect CTalvenorView::ApparaatRect(const kzlClass_GrafischeComponent& object,
                                           bool selectie) const {
    platform::RecordingDeviceContext meet({Dpi()});
    OnPrepareDC(meet);
    return HuidigeMapping().toDevice(object.getBoundRect(selectie, &meet));
}

kzlClass_GrafischeComponent* CTalvenorView::ZoekObject(platform::Point apparaat) {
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
    while (!selectie.empty()) {
        kzlClass_Object* oud = selectie.back();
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
    selectie.clear();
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
        platform::Rect tool = *m_TipRect;
        tool.normalize();
        return tool;
    }
    return platform::Rect{apparaat.x, apparaat.y, apparaat.x + 1, apparaat.y + 1};
}

std::string CTalvenorView::OnToolTipText() const {
    const platform::Point logisch = HuidigeMapping().toLogical(m_ptMuis);
    kzlClass_GrafischeComponent* object = m_Selectie.GetHuidigObject();
    if (!(object && ViewSelectie::Raakt(*object, logisch)))
        object = m_bTooltipsExtra ? ZoekDiepsteObject(logisch) : nullptr;
    return object ? TooltipTekst(object->GetToolTipText()) : std::string();
}
