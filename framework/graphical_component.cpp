/*
 * Holds what drawn components share: storing, selection marks, display patterns and wrappers
 * around the device context. The wrappers work on the target given by SetTargetDC; without one
 * they draw nothing and return an empty, false or default value. DrawingDC decides at each call,
 * from the DXF flag, whether output goes to the target itself or to the plain context behind a DXF
 * writer. Selection marks take two steps in a fixed order: DefineSelectionState works out the
 * wanted state from the selection, then ExecuteSelectionActions compares it with the state last
 * shown and draws.
 */
#include "framework/graphical_component.h"

#include "framework/drawing_log.h"
#include "framework/dxf_writer.h"
#include "platform/archive.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

constexpr int componentVersion = 1;
constexpr int ellipseStrips = 36;
// Departs from pi/180 only at the tenth decimal, less than 1e-7 radian over a full turn. Even so,
// another value can tip a coordinate over a rounding edge and move it by one unit.
constexpr double radiansPerDegreeAsWritten = 0.01745329277777778;

} // namespace

kzlClass_GrafischeComponent::kzlClass_GrafischeComponent()
    : m_pLocalPattern(std::make_unique<kzlClass_WeergavePatroon>(false, std::string())) {
    // Passes the mode on to the local pattern, which SetROP2Modus uses without a null check, so
    // the pattern has to be made in the initialiser list first.
    SetROP2Modus(static_cast<std::int32_t>(platform::RasterOperation::copyPen));
}

kzlClass_GrafischeComponent::~kzlClass_GrafischeComponent() = default;

const FrameworkServices* kzlClass_GrafischeComponent::GetFrameworkServices() const {
    // The component's own services win; without them the question climbs from whole to whole until
    // one answers or the chain ends in null. The chain must not loop back, or the calls would
    // never end.
    if (m_pFrameworkServices || !m_pWhole)
        return m_pFrameworkServices;
    return m_pWhole->GetFrameworkServices();
}

void kzlClass_GrafischeComponent::ReportDrawingProblem(const std::string& text) {
    m_DrawingProblems.Report(GetFrameworkServices(), text);
}

// Base data, local pattern and component record are read and written in this same order. A field
// added to one branch needs its twin at the same place in the other, or everything after it in the
// archive is misread.
void kzlClass_GrafischeComponent::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    m_pLocalPattern->Serialize(archive);
    if (archive.isStoring()) {
        // What is selected belongs to the window, not to the file: the record
        // holds the marks of a component shown unselected, so that choosing
        // another object changes nothing a save writes.
        archive << VersionRecord(componentVersion) << platform::archivedFlag(m_bUseGlobal)
                << m_BoundRect << m_BoundRect << platform::archivedFlag(false)
                << platform::archivedFlag(false) << platform::archivedFlag(false)
                << platform::archivedFlag(false) << m_DrawMode;
        return;
    }
    std::string version;
    archive >> version;
    m_bUseGlobal = archive.readFlag();
    // The writer stores the bound rectangle twice, so a loaded component starts with a mark
    // rectangle equal to its bound rectangle.
    archive >> m_BoundRect >> m_MarkRect;
    m_bSelected = archive.readFlag();
    m_bCurrent = archive.readFlag();
    m_bShownSelected = archive.readFlag();
    m_bShownCurrent = archive.readFlag();
    archive >> m_DrawMode;
}

void kzlClass_GrafischeComponent::Draw(platform::DeviceContext*, const SelectionList*) {}

// Shifts this component's own bound rectangle only; child objects stay where they are. The mark
// rectangle catches up when a mark is next reset or drawn.
void kzlClass_GrafischeComponent::Move(platform::Size by) {
    m_BoundRect.offset(by);
}

int kzlClass_GrafischeComponent::ContextMenu(int, int, int, int, void*) {
    return 0;
}

platform::Size kzlClass_GrafischeComponent::SetViewportExt(int cx, int cy) {
    // Extents and map mode go to the target itself whatever the DXF flag says, unlike the drawing
    // operations, which ask DrawingDC.
    return m_pDC ? m_pDC->setViewportExtent({cx, cy}) : platform::Size{};
}

platform::Size kzlClass_GrafischeComponent::SetViewportExtDC(int cx, int cy) {
    return SetViewportExt(cx, cy);
}

platform::Size kzlClass_GrafischeComponent::SetWindowExt(int cx, int cy) {
    return m_pDC ? m_pDC->setWindowExtent({cx, cy}) : platform::Size{};
}

platform::Size kzlClass_GrafischeComponent::SetWindowExtDC(int cx, int cy) {
    return SetWindowExt(cx, cy);
}

platform::MapMode kzlClass_GrafischeComponent::SetMapMode(platform::MapMode mode) {
    return m_pDC ? m_pDC->setMapMode(mode) : platform::MapMode::text;
}

platform::Rect kzlClass_GrafischeComponent::getBoundRect(bool calculateSelectRect,
                                                         platform::DeviceContext* dc) const {
    return calculateSelectRect ? GetSelectRect(dc) : m_BoundRect;
}

platform::Rect kzlClass_GrafischeComponent::GetSelectRect(platform::DeviceContext* dc) const {
    platform::Rect rect = m_BoundRect;
    // Without a context there is no scale to turn pixels into logical units, so the rectangle
    // comes back without a margin.
    if (!dc) {
        return rect;
    }
    // The margin is fixed in pixels and so varies in logical units with the scale. At 10 units a
    // pixel it is 50, and a rectangle with top 300 and bottom 100 grows to 350 and 50. The
    // absolute values are needed because an axis that runs the other way can give a negative size.
    const platform::Size margin =
        dc->deviceToLogical(platform::Size{selectMarginPixels, selectMarginPixels});
    const std::int32_t dx = std::abs(margin.cx);
    const std::int32_t dy = std::abs(margin.cy);
    // Grown on every side whichever way the rectangle's edges run.
    rect.inflate(rect.left <= rect.right ? dx : -dx, rect.top <= rect.bottom ? dy : -dy);
    return rect;
}

void kzlClass_GrafischeComponent::DefineSelectionState(const SelectionList* selection) {
    // The old state is kept before the flags are cleared, so that OnGeselecteerd runs on entering
    // the selection and not at every call while the component stays in it.
    const bool wasSelected = m_bSelected;
    m_bSelected = false;
    m_bCurrent = false;
    if (!selection) {
        return;
    }
    if (std::find(selection->begin(), selection->end(), this) != selection->end()) {
        m_bSelected = true;
        if (!wasSelected) {
            // At this point m_bCurrent is still false, even for a component that is about to
            // become the current one.
            OnGeselecteerd();
        }
    }
    // The last entry of the selection is the current object. It is also in the list, so here
    // current implies selected.
    if (!selection->empty() && selection->back() == this) {
        m_bCurrent = true;
    }
}

void kzlClass_GrafischeComponent::ResetMark() {
    m_MarkRect = m_BoundRect;
    m_pTracker.reset();
}

// Compares the wanted state (s, c) with the shown one (ws, wc) and draws what the difference asks
// for. The shown flags name the kind of mark: ws the plain selected mark, wc that of the current
// object, so a current component is shown with ws false and wc true.
void kzlClass_GrafischeComponent::ExecuteSelectionActions(platform::DeviceContext* dc) {
    const bool s = m_bSelected;
    const bool c = m_bCurrent;
    // These are references, so a branch that sets them changes what the tests below it see. The
    // two plain redraws come before the state changes for that reason: placed after them, they
    // would match the new state and draw the mark a second time.
    bool& ws = m_bShownSelected;
    bool& wc = m_bShownCurrent;
    if (!s && !c && !ws && !wc) {
        m_MarkRect = m_BoundRect;
    }
    if (s && !c && ws && !wc) {
        DrawMark(dc, false);
    }
    if (s && c && !ws && wc) {
        DrawMark(dc, true);
    }
    if (s && !c && !ws && !wc) {
        ResetMark();
        ws = true;
        wc = false;
        DrawMark(dc, false);
    }
    if (s && c && !ws && !wc) {
        ResetMark();
        ws = false;
        wc = true;
        DrawMark(dc, true);
    }
    if (s && c && ws && !wc) {
        ResetMark();
        ws = false;
        wc = true;
        DrawMark(dc, true);
    }
    if (s && !c && !ws && wc) {
        ResetMark();
        ws = true;
        wc = false;
        DrawMark(dc, false);
    }
    // Leaving the selection draws nothing: the tracker is dropped and the mark rectangle falls
    // back to the bound one. Lines already on the device are not erased here.
    if (!s && !c && ws && !wc) {
        ResetMark();
        ws = false;
        wc = false;
    }
    if (!s && !c && !ws && wc) {
        ResetMark();
        ws = false;
        wc = false;
    }
}

void kzlClass_GrafischeComponent::DrawMark(platform::DeviceContext* target, bool current) {
    // Marks go to the context behind a DXF writer, not through the writer, and are left out when
    // printing. In that case the tracker and mark rectangle stay as the caller left them.
    auto* writer = dynamic_cast<kzlClass_DXFWriter*>(target);
    platform::DeviceContext* dc = writer ? &writer->target() : target;
    if (!dc || dc->isPrinting()) {
        return;
    }
    dc->setRasterOperation(platform::RasterOperation::copyPen);
    m_pTracker.reset();
    m_MarkRect = m_BoundRect;
    // From here the mark rectangle is in device units, while ResetMark leaves it in logical ones.
    // Normalising must come before the added pixel, because a y axis that grows upwards swaps top
    // and bottom: corners (10, 50) and (40, 20) become left 10, top 20, right 41, bottom 51.
    m_MarkRect = platform::Rect::fromPoints(dc->logicalToDevice(m_MarkRect.topLeft()),
                                            dc->logicalToDevice(m_MarkRect.bottomRight()));
    m_MarkRect.normalize();
    m_MarkRect.right += 1;
    m_MarkRect.bottom += 1;
    const std::uint32_t style =
        SelectionTracker::resizeOutside |
        (current ? SelectionTracker::dottedLine : SelectionTracker::hatchedBorder);
    m_pTracker = std::make_unique<SelectionTracker>(m_MarkRect, style);

    const std::int32_t pixels = current ? currentMarkPixels : selectedMarkPixels;
    // The mark has a fixed thickness in pixels, 4 for the current object and 2 for another
    // selected one, so the pen width is converted back to logical units.
    const std::int32_t width = std::abs(dc->deviceToLogical(platform::Size{pixels, pixels}).cx);
    const auto pen =
        platform::Pen::create(static_cast<std::int32_t>(platform::PenStyle::insideFrame), width,
                              current ? currentMarkColour : selectedMarkColour);
    // The tracker and mark rectangle are already set by now, so a failed pen costs only the drawn
    // line.
    if (!pen) {
        ReportDrawingProblem("Pen creation failed drawing a line");
        return;
    }
    // Pen and brush are changed just for the tracker's Draw and put back after it, the brush only
    // if selecting the null brush handed back a previous one.
    const platform::Pen previousPen = dc->selectPen(*pen);
    const auto previousBrush = dc->selectStockObject(platform::stock::nullBrush);
    m_pTracker->Draw(*dc);
    if (previousBrush) {
        dc->selectBrush(*previousBrush);
    }
    dc->selectPen(previousPen);
}

// The pattern is only pointed to, never deleted here, so it must outlive its use. Attaching hands
// it this component's draw mode but does not switch to it; setPaternToGlobal does that.
void kzlClass_GrafischeComponent::AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) {
    m_pGlobalPattern = pattern;
    if (m_pGlobalPattern) {
        m_pGlobalPattern->SetROP2Modus(m_DrawMode);
    }
}

void kzlClass_GrafischeComponent::setPaternToGlobal() {
    if (!m_pGlobalPattern) {
        return;
    }
    m_bUseGlobal = true;
    m_pGlobalPattern->SetROP2Modus(m_DrawMode);
}

void kzlClass_GrafischeComponent::SetROP2Modus(std::int32_t drawMode) {
    m_DrawMode = drawMode;
    if (m_pGlobalPattern) {
        m_pGlobalPattern->SetROP2Modus(drawMode);
    }
    m_pLocalPattern->SetROP2Modus(drawMode);
}

void kzlClass_GrafischeComponent::AddObject(kzlClass_GrafischeComponent* child) {
    // The list comes from a virtual method, so a derived class may supply another one, or null, in
    // which case the call does nothing.
    if (kzlClass_GrafischeComponentLijst* list = GetObjectList()) {
        list->Add(child);
    }
}

void kzlClass_GrafischeComponent::RemoveObject(kzlClass_GrafischeComponent* child) {
    if (kzlClass_GrafischeComponentLijst* list = GetObjectList()) {
        list->Remove(child);
    }
}

void kzlClass_GrafischeComponent::SetParentRect(const platform::Rect& rect) {
    m_ParentRect = rect;
    // Passes the rectangle down the whole tree of children, last child first. It walks m_Objects
    // directly, not the list GetObjectList returns.
    const auto& children = m_Objects.GetElements();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetParentRect(rect);
    }
}

platform::DeviceContext* kzlClass_GrafischeComponent::PlainDC() const {
    if (auto* writer = dynamic_cast<kzlClass_DXFWriter*>(m_pDC)) {
        return &writer->target();
    }
    return m_pDC;
}

platform::DeviceContext* kzlClass_GrafischeComponent::DrawingDC() const {
    // With the flag clear, a DXF writer set as target is bypassed and drawing reaches only the
    // context behind it.
    return m_bDXF ? m_pDC : PlainDC();
}

void kzlClass_GrafischeComponent::BeginLocalPattern(platform::DeviceContext* dc,
                                                    const SelectionList* selection) {
    if (!m_bUseGlobal) {
        // The services are handed over at each start, so the pattern follows later changes to
        // them. EndLocalPattern tests the same flag, which must not change between the two calls,
        // or a begun pattern is never ended.
        m_pLocalPattern->SetFrameworkServices(GetFrameworkServices());
        m_pLocalPattern->BeginDraw(dc, selection);
    }
}

void kzlClass_GrafischeComponent::EndLocalPattern(platform::DeviceContext* dc,
                                                  const SelectionList* selection) {
    if (!m_bUseGlobal) {
        m_pLocalPattern->EndDraw(dc, selection);
    }
}

void kzlClass_GrafischeComponent::FillSolidRect(const platform::Rect& rect,
                                                platform::Colour colour) {
    if (platform::DeviceContext* dc = DrawingDC()) {
        dc->fillSolidRect(rect, colour);
    }
}

void kzlClass_GrafischeComponent::FillSolidRect(int x, int y, int cx, int cy,
                                                platform::Colour colour) {
    FillSolidRect(platform::Rect{x, y, x + cx, y + cy}, colour);
}

bool kzlClass_GrafischeComponent::LineTo(int x, int y) {
    platform::DeviceContext* dc = DrawingDC();
    return dc && dc->lineTo({x, y});
}

platform::Point kzlClass_GrafischeComponent::MoveTo(int x, int y) {
    platform::DeviceContext* dc = DrawingDC();
    return dc ? dc->moveTo({x, y}) : platform::Point{};
}

bool kzlClass_GrafischeComponent::Rectangle(const platform::Rect& rect) {
    platform::DeviceContext* dc = DrawingDC();
    return dc && dc->rectangle(rect);
}

bool kzlClass_GrafischeComponent::Ellipse(int left, int top, int right, int bottom) {
    platform::DeviceContext* dc = DrawingDC();
    return dc && dc->ellipse({left, top, right, bottom});
}

void kzlClass_GrafischeComponent::FillEllipse(const platform::Rect& rect) {
    platform::DeviceContext* dc = DrawingDC();
    if (!dc) {
        return;
    }
    const platform::Colour colour = GetPenColor();
    // On a plain context the brush takes the pen's colour, so that outline and inside match.
    if (!m_bDXF) {
        const platform::Brush previous = dc->selectBrush(platform::Brush::solid(colour));
        dc->ellipse(rect);
        dc->selectBrush(previous);
        return;
    }
    platform::Rect r = rect;
    if (r.left > r.right) {
        std::swap(r.left, r.right);
    }
    // The strips are laid out with top above bottom in value, so edges given the other way round
    // are swapped first.
    if (r.top < r.bottom) {
        std::swap(r.top, r.bottom);
    }
    const int height = r.top - r.bottom;
    const int rx = (r.right - r.left - 1) / 2;
    const int ry = (height - 1) / 2;
    const int cx = r.left + rx;
    const int cy = (height % 2 != 0 ? r.top : r.top - 1) - ry;
    // The middles of 36 steps of 2.5 degrees, from 1.25 to 88.75, cover a quarter turn; each strip
    // reaches to both sides of the centre, so that fills the whole ellipse. With both radii 50 the
    // first strip has dx 50 and dy 1, the last dx 1 and dy 50.
    for (int k = 0; k < ellipseStrips; ++k) {
        const double angle = (1.25 + k * 2.5) * radiansPerDegreeAsWritten;
        const int dx = Round(std::cos(angle) * rx);
        const int dy = Round(std::sin(angle) * ry);
        FillSolidRect(platform::Rect{cx - dx, cy + dy, cx + dx, cy - dy}, colour);
    }
}

void kzlClass_GrafischeComponent::RotatedEllipse(int cx, int cy, int rx, int ry, int angle,
                                                 bool half) {
    const int segments = m_bDXF ? 2 : 12;
    const double step = 2 * std::numbers::pi / segments;
    // The handle length for a cubic Bezier arc of one step: about 0.1755 of the radius for a step
    // of 30 degrees. Each segment adds a point on the ellipse and two control points, giving 37
    // points for 12 segments and 7 for 2.
    const double handle = 4 * (1 - std::cos(step / 2)) / (3 * std::sin(step / 2));
    struct Vector {
        double x, y;
    };
    std::vector<Vector> points(static_cast<std::size_t>(3 * segments + 1));
    for (int s = 0; s < segments; ++s) {
        const double t = s * step;
        const Vector on{rx * std::cos(t), ry * std::sin(t)};
        const Vector tangent{handle * -rx * std::sin(t), handle * ry * std::cos(t)};
        points[static_cast<std::size_t>(3 * s)] = on;
        points[static_cast<std::size_t>(3 * s + 1)] = {on.x + tangent.x, on.y + tangent.y};
        // The control point before the first point belongs to the end of the ring: index 35 with
        // 12 segments, just before the closing copy at 36.
        const int before = s == 0 ? 3 * segments - 1 : 3 * s - 1;
        points[static_cast<std::size_t>(before)] = {on.x - tangent.x, on.y - tangent.y};
    }
    points.back() = points.front();
    const double a = angle * radiansPerDegreeAsWritten;
    // Half of 12 segments takes points 0 to 18, and point 18 lies at 180 degrees. The segment
    // count must stay even for the half to end on the ellipse.
    const std::size_t count = half ? static_cast<std::size_t>(3 * segments / 2 + 1) : points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector& p = points[i];
        const int x =
            cx + static_cast<int>(std::trunc(std::cos(a) * p.x - std::sin(a) * p.y + 0.5));
        const int y =
            cy + static_cast<int>(std::trunc(std::cos(a) * p.y + std::sin(a) * p.x + 0.5));
        if (i == 0) {
            MoveTo(x, y);
        } else {
            LineTo(x, y);
        }
    }
}

bool kzlClass_GrafischeComponent::TextOut(int x, int y, std::string_view text) {
    platform::DeviceContext* dc = DrawingDC();
    return dc && dc->textOut({x, y}, text);
}

platform::Pen kzlClass_GrafischeComponent::SelectPen(const platform::Pen& pen) {
    platform::DeviceContext* dc = DrawingDC();
    return dc ? dc->selectPen(pen) : platform::Pen{};
}

platform::Brush kzlClass_GrafischeComponent::SelectBrush(const platform::Brush& brush) {
    platform::DeviceContext* dc = DrawingDC();
    return dc ? dc->selectBrush(brush) : platform::Brush{};
}

std::optional<platform::Brush> kzlClass_GrafischeComponent::SelectStockObject(std::int32_t index) {
    // Asks the target directly, as RectVisible and GetPenColor do, without going through
    // DrawingDC.
    return m_pDC ? m_pDC->selectStockObject(index) : std::nullopt;
}

bool kzlClass_GrafischeComponent::RectVisible(const platform::Rect& rect) const {
    return m_pDC && m_pDC->rectVisible(rect);
}

bool kzlClass_GrafischeComponent::IsPrinting() const {
    platform::DeviceContext* dc = DrawingDC();
    return dc && dc->isPrinting();
}

platform::Colour kzlClass_GrafischeComponent::GetPenColor() const {
    return m_pDC ? m_pDC->pen().colour : platform::black;
}

int kzlClass_GrafischeComponent::Round(double value) {
    // 2.4 gives 2, 2.5 gives 3 and -2.5 gives -3. The value must fit an int, since converting a
    // larger double is undefined.
    const double whole = std::trunc(value);
    int result = static_cast<int>(whole);
    if (std::fabs(value - whole) >= 0.5) {
        result += value < 0 ? -1 : 1;
    }
    return result;
}
