#pragma once

#include "framework/display_pattern_component.h"
#include "framework/drawing_log.h"
#include "framework/framework_services.h"
#include "framework/object.h"
#include "framework/selection_list.h"
#include "platform/colour.h"
#include "platform/device_context.h"
#include "platform/logical_font.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One display pattern: a plain pattern the framework applies itself (pen,
// hatch, background and text colour, font, text), or the wrapper of a
// display-pattern component made from its ProgID.
class kzlClass_WeergavePatroon : public kzlClass_Object {
public:
    static constexpr std::int32_t noHatch = 15;
    static constexpr const char* noComponentName = noComponentText;

    // A plain pattern with an empty key.
    kzlClass_WeergavePatroon();
    // With the create flag, the wrapper of the component of that ProgID;
    // without, a plain pattern with that key. The services take its boxes and
    // drawing problems.
    kzlClass_WeergavePatroon(bool create, const std::string& keyOrProgId,
                             const FrameworkServices* services = nullptr);
    ~kzlClass_WeergavePatroon() override;

    void Serialize(platform::Archive& archive) override;

    void SetLijndikte(std::int32_t width) { m_LineWidth = width; }
    void SetLijnkleur(platform::Colour colour) { m_LineColour = colour; }
    void SetBrush(std::int32_t brush) { m_Brush = brush; }
    void SetAchtergrondkleur(platform::Colour colour) { m_BackgroundColour = colour; }
    void SetTekstkleur(platform::Colour colour) { m_TextColour = colour; }
    void SetTekst(const std::string& text) { m_Text = text; }
    // Copies the whole font; null changes nothing.
    void SetFont(const platform::LogicalFont* font);
    void SetROP2Modus(std::int32_t drawMode) { m_DrawMode = drawMode; }
    void SetPenStyle(std::int32_t style) { m_PenStyle = style; }
    void SetDXF(bool dxf) { m_bDXF = dxf; }
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }

    const std::string& GetKey() const { return m_Key; }
    std::int32_t GetPenStyle() const { return m_PenStyle; }
    std::int32_t GetLijndikte() const { return m_LineWidth; }
    platform::Colour GetLijnkleur() const { return m_LineColour; }
    std::int32_t GetBrush() const { return m_Brush; }
    platform::Colour GetAchtergrondkleur() const { return m_BackgroundColour; }
    platform::Colour GetTekstkleur() const { return m_TextColour; }
    const std::string& GetTekst() const { return m_Text; }
    const platform::LogicalFont& GetLogFont() const { return m_LogFont; }
    std::int32_t GetROP2Modus() const { return m_DrawMode; }
    const platform::Rect& GetRect() const { return m_Rect; }
    bool GetDXF() const { return m_bDXF; }
    bool HeeftComponent() const { return m_bHasComponent; }
    // The component, or null (no component, or one that could not be made).
    IWeergavePatroonInterface* GetComponent() const { return m_pComponent.get(); }

    // With a component, passes the rectangle or key on; without one the
    // rectangle is kept and the key ignored.
    void setRect(const platform::Rect& rect);
    void setKey(const std::string& key);
    void setName(const std::string& name);
    std::string getName() const;

    // Prepares the device context for drawing with a plain pattern: draw
    // mode, pen, stock brush, opaque background, colours. Once until EndDraw.
    void BeginDraw(platform::DeviceContext* dc, const SelectionList* selection);
    // Selects the pen back that BeginDraw replaced; the brush stays.
    void EndDraw(platform::DeviceContext* dc, const SelectionList* selection);

private:
    void CreateComponent();
    void ReportDrawingProblem(const std::string& text);

    platform::Rect m_Rect;
    std::int32_t m_PenStyle = static_cast<std::int32_t>(platform::PenStyle::insideFrame);
    std::int32_t m_LineWidth = 1;
    platform::Colour m_LineColour = platform::black;
    std::int32_t m_Brush = 5;
    platform::Colour m_BackgroundColour = platform::white;
    platform::Colour m_TextColour = platform::black;
    std::optional<platform::Brush> m_SelectedBrush;
    std::optional<platform::Pen> m_SelectedPen;
    platform::LogicalFont m_LogFont;
    std::string m_Text;
    bool m_bHasComponent = false;
    bool m_bDXF = false;
    std::uint8_t m_bDrawing = 0;
    std::int32_t m_DrawMode = static_cast<std::int32_t>(platform::RasterOperation::copyPen);
    std::unique_ptr<IWeergavePatroonInterface> m_pComponent;
    std::string m_Key;
    const FrameworkServices* m_pFrameworkServices = nullptr;
    DrawingProblems m_DrawingProblems;
};
