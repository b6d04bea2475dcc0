#pragma once

#include "framework/display_pattern.h"
#include "framework/drawing_log.h"
#include "framework/framework_services.h"
#include "framework/object.h"
#include "framework/object_reference_list.h"
#include "framework/selection_list.h"
#include "framework/selection_tracker.h"
#include "platform/device_context.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class kzlClass_GrafischeComponent;
class kzlClass_DXFWriter;
// The child objects: drawn by the component, owned elsewhere.
using kzlClass_GrafischeComponentLijst =
    kzlClass_ObjectVerwijzingLijst<kzlClass_GrafischeComponent>;

// The base of everything that is drawn: a bound rectangle in logical units,
// child objects, a local and an attachable global display pattern, selection
// marks, and drawing operations that go to the device context or, while DXF
// output is set, to the DXF drawing target.
class kzlClass_GrafischeComponent : public kzlClass_Object {
public:
    static constexpr std::int32_t selectedMarkPixels = 2;
    static constexpr std::int32_t currentMarkPixels = 4;
    static constexpr std::int32_t selectMarginPixels = 5;
    static constexpr platform::Colour selectedMarkColour = platform::rgb(0, 0, 255);
    static constexpr platform::Colour currentMarkColour = platform::rgb(255, 0, 0);

    kzlClass_GrafischeComponent();
    ~kzlClass_GrafischeComponent() override;

    void Serialize(platform::Archive& archive) override;

    virtual void Draw(platform::DeviceContext* dc, const SelectionList* selection);
    virtual void Move(platform::Size by);
    virtual std::string GetOmschrijving() = 0;
    // A right click; non-zero when the component handled it.
    virtual int ContextMenu(int x1, int y1, int x2, int y2, void* window);
    // The text of the component's tooltip; none in the base class.
    virtual std::string GetToolTipText() { return {}; }
    virtual kzlClass_GrafischeComponentLijst* GetObjectList() { return &m_Objects; }
    virtual platform::Size SetViewportExt(int cx, int cy);
    virtual platform::Size SetViewportExtDC(int cx, int cy);
    virtual platform::Size SetWindowExt(int cx, int cy);
    virtual platform::Size SetWindowExtDC(int cx, int cy);
    virtual platform::MapMode SetMapMode(platform::MapMode mode);
    // Called when the component newly enters the selection.
    virtual void OnGeselecteerd() {}
    // Where the component's boxes and drawing problems go: the services set
    // on it, else those of the whole it is a part of; classes that hold a
    // profile give the profile's. Null: silent.
    virtual const FrameworkServices* GetFrameworkServices() const;
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }
    // A part drawn by a whole (a layer of a column) reports where the whole
    // does; the whole outlives it.
    void SetPartOf(const kzlClass_GrafischeComponent* whole) { m_pWhole = whole; }
    // A drawing problem of this component, reported once through its services.
    void ReportDrawingProblem(const std::string& text);

    platform::Rect getBoundRect(bool calculateSelectRect = false,
                                platform::DeviceContext* dc = nullptr) const;
    void setBoundRect(const platform::Rect& rect) { m_BoundRect = rect; }
    // The bound rectangle grown on every side by a few device pixels.
    platform::Rect GetSelectRect(platform::DeviceContext* dc) const;
    void DefineSelectionState(const SelectionList* selection);
    void ExecuteSelectionActions(platform::DeviceContext* dc);
    void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern);
    void setPaternToGlobal();
    void SetROP2Modus(std::int32_t drawMode);
    void AddObject(kzlClass_GrafischeComponent* child);
    void RemoveObject(kzlClass_GrafischeComponent* child);
    void SetParentRect(const platform::Rect& rect);

    void SetDXF(bool dxf) { m_bDXF = dxf; }
    bool GetDXF() const { return m_bDXF; }
    void SetTargetDC(platform::DeviceContext* dc) { m_pDC = dc; }
    platform::DeviceContext* GetTargetDC() const { return m_pDC; }

    // Drawing on the target: the DXF drawing target while DXF output is set.
    void FillSolidRect(const platform::Rect& rect, platform::Colour colour);
    void FillSolidRect(int x, int y, int cx, int cy, platform::Colour colour);
    bool LineTo(int x, int y);
    platform::Point MoveTo(int x, int y);
    bool Rectangle(const platform::Rect& rect);
    bool Ellipse(int left, int top, int right, int bottom);
    // A filled ellipse in the current pen colour (as strips of solids for DXF).
    void FillEllipse(const platform::Rect& rect);
    // An ellipse turned by an angle (degrees), drawn as a polyline; with the
    // half flag only its half from 0 to 180 degrees.
    void RotatedEllipse(int cx, int cy, int rx, int ry, int angle, bool half);
    bool TextOut(int x, int y, std::string_view text);
    platform::Pen SelectPen(const platform::Pen& pen);
    platform::Brush SelectBrush(const platform::Brush& brush);
    std::optional<platform::Brush> SelectStockObject(std::int32_t index);
    bool RectVisible(const platform::Rect& rect) const;
    bool IsPrinting() const;
    platform::Colour GetPenColor() const;
    // Truncates, then one step away from zero when the fraction was 0.5 or more.
    static int Round(double value);

    bool IsSelected() const { return m_bSelected; }
    bool IsCurrent() const { return m_bCurrent; }
    bool IsShownSelected() const { return m_bShownSelected; }
    bool IsShownCurrent() const { return m_bShownCurrent; }
    bool UsesGlobalPattern() const { return m_bUseGlobal; }
    const platform::Rect& GetMarkRect() const { return m_MarkRect; }
    const platform::Rect& GetParentRect() const { return m_ParentRect; }
    const SelectionTracker* GetTracker() const { return m_pTracker.get(); }
    std::int32_t GetROP2Modus() const { return m_DrawMode; }
    kzlClass_WeergavePatroon* GetLocalPattern() const { return m_pLocalPattern.get(); }
    kzlClass_WeergavePatroon* GetGlobalPattern() const { return m_pGlobalPattern; }

protected:
    // The plain device context: the one behind a DXF drawing target.
    platform::DeviceContext* PlainDC() const;
    // Where drawing goes now: the target while DXF output is set, else the plain one.
    platform::DeviceContext* DrawingDC() const;
    // The pattern's BeginDraw and EndDraw when the component does not use the global one.
    void BeginLocalPattern(platform::DeviceContext* dc, const SelectionList* selection);
    void EndLocalPattern(platform::DeviceContext* dc, const SelectionList* selection);

    kzlClass_GrafischeComponentLijst m_Objects;
    kzlClass_WeergavePatroon* m_pGlobalPattern = nullptr;
    std::unique_ptr<kzlClass_WeergavePatroon> m_pLocalPattern;
    bool m_bUseGlobal = false;
    platform::Rect m_BoundRect;
    platform::Rect m_ParentRect;
    platform::Rect m_MarkRect;
    std::unique_ptr<SelectionTracker> m_pTracker;
    bool m_bSelected = false;
    bool m_bCurrent = false;
    bool m_bShownSelected = false;
    bool m_bShownCurrent = false;
    std::int32_t m_DrawMode = static_cast<std::int32_t>(platform::RasterOperation::copyPen);
    bool m_bDXF = false;
    platform::DeviceContext* m_pDC = nullptr;

private:
    const FrameworkServices* m_pFrameworkServices = nullptr;
    const kzlClass_GrafischeComponent* m_pWhole = nullptr;
    DrawingProblems m_DrawingProblems;

    void ResetMark();
    void DrawMark(platform::DeviceContext* dc, bool current);
};
