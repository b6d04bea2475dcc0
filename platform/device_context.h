#pragma once

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/logical_font.h"
#include "platform/picture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Line types of a pen, numbered as the stored patterns hold them.
enum class PenStyle : std::int32_t {
    solid = 0,
    dash = 1,
    dot = 2,
    dashDot = 3,
    dashDotDot = 4,
    null = 5,
    insideFrame = 6,
};

// A pen as a value. Widths are logical units; 0 and 1 draw one device pixel
// wide whatever the mapping (a hairline).
struct Pen {
    PenStyle style = PenStyle::solid;
    std::int32_t width = 1;
    Colour colour = black;

    // Empty for a style outside 0..6 or a negative width: where the system
    // would fail to create the pen.
    static std::optional<Pen> create(std::int32_t style, std::int32_t width, Colour colour);

    friend bool operator==(const Pen&, const Pen&) = default;
};

// Hatch patterns, drawn in device pixels whatever the mapping.
enum class HatchStyle : std::int32_t {
    horizontal = 0,
    vertical = 1,
    forwardDiagonal = 2,
    backwardDiagonal = 3,
    cross = 4,
    diagonalCross = 5,
};

enum class BrushStyle { solid, null, hatched };

struct Brush {
    BrushStyle style = BrushStyle::solid;
    HatchStyle hatch = HatchStyle::horizontal;
    Colour colour = white;

    static Brush solid(Colour colour) {
        return {BrushStyle::solid, HatchStyle::horizontal, colour};
    }
    static Brush null() { return {BrushStyle::null, HatchStyle::horizontal, white}; }
    // Empty for a hatch style outside 0..5.
    static std::optional<Brush> hatched(std::int32_t hatch, Colour colour);
    // The stock brushes 0..5: white, light grey, grey, dark grey, black, null;
    // empty for any other index.
    static std::optional<Brush> stock(std::int32_t index);

    friend bool operator==(const Brush&, const Brush&) = default;
};

// Stock object indices the drawing code selects by number.
namespace stock {
constexpr std::int32_t whiteBrush = 0;
constexpr std::int32_t lightGreyBrush = 1;
constexpr std::int32_t greyBrush = 2;
constexpr std::int32_t darkGreyBrush = 3;
constexpr std::int32_t blackBrush = 4;
constexpr std::int32_t nullBrush = 5;
} // namespace stock

enum class MapMode : std::int32_t {
    text = 1,
    lowMetric = 2,
    highMetric = 3,
    lowEnglish = 4,
    highEnglish = 5,
    twips = 6,
    isotropic = 7,
    anisotropic = 8,
};

enum class BackgroundMode : std::int32_t { transparent = 1, opaque = 2 };

// Raster operations of pens and fills, numbered as the components store them.
enum class RasterOperation : std::int32_t { notXorPen = 10, copyPen = 13 };

// Text alignment bits.
namespace text_align {
constexpr std::uint32_t noUpdateCurrentPosition = 0;
constexpr std::uint32_t updateCurrentPosition = 1;
constexpr std::uint32_t left = 0;
constexpr std::uint32_t right = 2;
constexpr std::uint32_t center = 6;
constexpr std::uint32_t top = 0;
constexpr std::uint32_t bottom = 8;
constexpr std::uint32_t baseline = 24;
constexpr std::uint32_t horizontalMask = 6;
constexpr std::uint32_t verticalMask = 24;
} // namespace text_align

// Format bits of drawText.
namespace draw_text {
constexpr std::uint32_t left = 0x0;
constexpr std::uint32_t center = 0x1;
constexpr std::uint32_t right = 0x2;
constexpr std::uint32_t verticalCenter = 0x4;
constexpr std::uint32_t bottom = 0x8;
constexpr std::uint32_t wordBreak = 0x10;
constexpr std::uint32_t singleLine = 0x20;
constexpr std::uint32_t noClip = 0x100;
constexpr std::uint32_t calculateRect = 0x400;
} // namespace draw_text

// Option bits of extTextOut.
namespace text_out {
constexpr std::uint32_t opaque = 0x2;
constexpr std::uint32_t clipped = 0x4;
} // namespace text_out

// Returned by setBackgroundColour when the target refuses the colour.
constexpr Colour invalidColour = 0xFFFFFFFF;

// What a target reports of itself.
struct DeviceCapabilities {
    Size pixelsPerInch{96, 96};
    Size sizeInMillimetres{0, 0};
    Size resolution{0, 0}; // the drawable area in device pixels
    bool printing = false;
};

// One drawing target: screen, image, printer, PDF, SVG, a DXF export or a
// recording. Coordinates are logical units of the current mapping mode; text
// is Windows-1252. Selecting an object returns the one it replaced.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    // Objects and attributes.
    virtual Pen selectPen(const Pen& pen) = 0;
    virtual Brush selectBrush(const Brush& brush) = 0;
    // The previous brush; empty, and nothing selected, for an index that is no stock brush.
    virtual std::optional<Brush> selectStockObject(std::int32_t index) = 0;
    virtual LogicalFont selectFont(const LogicalFont& font) = 0;
    virtual Pen pen() const = 0;
    virtual Brush brush() const = 0;
    virtual LogicalFont font() const = 0;
    virtual Colour setTextColour(Colour colour) = 0;
    virtual Colour textColour() const = 0;
    // The previous colour, or invalidColour when the target refuses it.
    virtual Colour setBackgroundColour(Colour colour) = 0;
    virtual Colour backgroundColour() const = 0;
    virtual BackgroundMode setBackgroundMode(BackgroundMode mode) = 0;
    virtual BackgroundMode backgroundMode() const = 0;
    virtual std::uint32_t setTextAlign(std::uint32_t align) = 0;
    virtual std::uint32_t textAlign() const = 0;
    virtual RasterOperation setRasterOperation(RasterOperation operation) = 0;
    virtual RasterOperation rasterOperation() const = 0;
    // Saves objects, attributes, mapping and position; the save level (from 1).
    virtual int saveState() = 0;
    // A positive level restores that save; a negative one counts back from the last.
    virtual bool restoreState(int level) = 0;

    // Mapping.
    virtual MapMode setMapMode(MapMode mode) = 0;
    virtual MapMode mapMode() const = 0;
    virtual Point setWindowOrigin(Point origin) = 0;
    virtual Point windowOrigin() const = 0;
    // Extents change only in the isotropic and anisotropic modes; the previous extent.
    virtual Size setWindowExtent(Size extent) = 0;
    virtual Size windowExtent() const = 0;
    virtual Point setViewportOrigin(Point origin) = 0;
    virtual Point offsetViewportOrigin(Size by) = 0;
    virtual Point viewportOrigin() const = 0;
    virtual Size setViewportExtent(Size extent) = 0;
    virtual Size viewportExtent() const = 0;

    virtual Point logicalToDevice(Point point) const = 0;
    virtual Point deviceToLogical(Point point) const = 0;
    // Sizes scale by the extents without origins and keep their own sign.
    virtual Size logicalToDevice(Size size) const = 0;
    virtual Size deviceToLogical(Size size) const = 0;
    // Device pixels to and from 0.01 mm against the logical inch.
    virtual Size deviceToHimetric(Size size) const = 0;
    virtual Size himetricToDevice(Size size) const = 0;

    virtual DeviceCapabilities capabilities() const = 0;
    bool isPrinting() const { return capabilities().printing; }

    virtual bool pointVisible(Point point) const = 0;
    virtual bool rectVisible(const Rect& rect) const = 0;
    virtual Rect clipBox() const = 0;

    // Drawing.
    virtual Point moveTo(Point point) = 0;
    virtual bool lineTo(Point point) = 0;
    virtual Point currentPosition() const = 0;
    // Outline in the pen, inside in the brush; right and bottom device edges excluded.
    virtual bool rectangle(const Rect& rect) = 0;
    virtual bool ellipse(const Rect& bounds) = 0;
    virtual bool polygon(std::span<const Point> points) = 0;
    virtual bool polyline(std::span<const Point> points) = 0;
    // Fills in one colour without pen; sets the background colour to it, as
    // the system's solid fill does.
    virtual void fillSolidRect(const Rect& rect, Colour colour) = 0;
    virtual bool fillRect(const Rect& rect, const Brush& brush) = 0;
    // Frames a rectangular region with the brush, border given in logical units.
    virtual bool frameRegion(const Rect& region, const Brush& brush, Size border) = 0;

    // Text at the point, placed by the text alignment, in the selected font.
    virtual bool textOut(Point point, std::string_view text) = 0;
    virtual bool extTextOut(Point point, std::uint32_t options, const std::optional<Rect>& clip,
                            std::string_view text) = 0;
    // Lays the text out in the rectangle by the format; with calculateRect
    // only measures, moving the rectangle's bottom (and right for single
    // lines) to the end of the text. The height of the text in logical units.
    virtual std::int32_t drawText(std::string_view text, Rect& rect, std::uint32_t format) = 0;
    // Width and cell height of the text in the selected font, logical units.
    virtual Size textExtent(std::string_view text) const = 0;

    // Stretches the picture over the rectangle; false where the target shows no pictures.
    virtual bool drawPicture(const Rect& destination, const Picture& picture) {
        (void)destination;
        (void)picture;
        return false;
    }
};

} // namespace platform
