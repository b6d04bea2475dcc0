/*
 * Draws a sample of a display pattern into a small area. Both entry points begin with
 * StartPreview, which sets the mapping and whitens the area, so an early return leaves a blank
 * preview. After that one lets a component made from its ProgID do the drawing, and the other
 * draws a given pattern as a filled area or a single line.
 */
#include "rorudoz/model/pattern_preview.h"

#include "framework/contracts/weergave_patroon_interface.h"
#include "framework/display_pattern.h"
#include "framework/display_pattern_component.h"
#include "framework/drawing_log.h"
#include "framework/patroon_tekenen.h"
#include "platform/colour.h"

namespace {

// A logical unit is 0.05 pixel of a logical inch of 25400 micrometres.
constexpr double pixelsPerUnit = 0.05;
constexpr double micrometresPerInch = 25400;

// The previews report a component that cannot be made once per ProgID.
DrawingProblems& PreviewProblems() {
    // Static, so that what was already reported is remembered between calls; a local object would
    // repeat the line at each redraw.
    static DrawingProblems problems;
    return problems;
}

std::int32_t units(std::int32_t pixels, std::int32_t pixelsPerInch) {
    if (pixelsPerInch <= 0)
        return 0;
    // The factor is a double, so nothing is lost to integer division until the final cast drops
    // the fraction. 96 pixels at 96 per inch give about 1270 units, one inch in steps of 0.02 mm.
    return static_cast<std::int32_t>(pixels * pixelsPerUnit / pixelsPerInch * micrometresPerInch);
}

// Sets the preview's mapping up and fills its rectangle white.
platform::Rect StartPreview(platform::DeviceContext& dc, platform::Size pixels) {
    const platform::Rect rect = PatternPreviewRect(pixels, dc.capabilities().pixelsPerInch);
    dc.setMapMode(platform::MapMode::isotropic);
    // In isotropic mode the window extent has to be set before the viewport extent, which is then
    // fitted to it to keep one scale on both axes. The negative height against a positive viewport
    // makes y point up.
    dc.setWindowExtent({rect.right, rect.bottom});
    dc.setViewportExtent(pixels);
    dc.setWindowOrigin({0, 0});
    dc.fillSolidRect(rect, platform::white);
    return rect;
}

} // namespace

platform::Rect PatternPreviewRect(platform::Size pixels, platform::Size pixelsPerInch) {
    return {0, 0, units(pixels.cx, pixelsPerInch.cx), -units(pixels.cy, pixelsPerInch.cy)};
}

void DrawPatternPreview(platform::DeviceContext& dc, platform::Size pixels,
                        const std::string& progId, const std::string& key,
                        const FrameworkServices* services) {
    const platform::Rect rect = StartPreview(dc, pixels);
    std::string error;
    const auto component = CreateWeergavePatroonComponent(progId, error);
    if (!component) {
        PreviewProblems().Report(services, "Voorbeeld van weergavepatroon: " + error);
        return;
    }
    // The rectangle and the key are set before the refresh is sent, and Draw comes last.
    component->setRect(rect);
    component->setKey(key);
    component->setObj(weergave_patroon::set_tag::refresh, nullptr);
    component->Draw(&dc);
}

void DrawPlainPatternPreview(platform::DeviceContext& dc, platform::Size pixels,
                             kzlClass_WeergavePatroon& pattern, int orientation) {
    const platform::Rect rect = StartPreview(dc, pixels);
    if (orientation == 1 || orientation == -1) {
        pattern.setRect(rect);
        pattern.SetDXF(false);
        TekenWeergavePatroon(pattern, &dc, &dc);
        return;
    }
    const bool solid =
        pattern.GetPenStyle() == static_cast<std::int32_t>(platform::PenStyle::solid);
    // GDI draws a dashed pen wider than 1 as a solid line, so the pattern's own thickness is used
    // for the solid style alone.
    const auto pen = platform::Pen::create(
        pattern.GetPenStyle(), solid ? pattern.GetLijndikte() : 1, pattern.GetLijnkleur());
    if (!pen)
        return;
    const platform::Pen previous = dc.selectPen(*pen);
    dc.moveTo({rect.right / 2, 0});
    dc.lineTo({rect.right / 2, rect.bottom});
    // Puts the old pen back before the local one is destroyed, so the device context does not keep
    // a pen that is gone.
    dc.selectPen(previous);
}
