/*
 * Records drawing calls as entities in an ASCII DXF file and also passes them on to the wrapped
 * device context. The overridden calls hand their coordinates to the Add methods, which choose an
 * entity and a palette number and end in WriteAsIs, where the entity goes to the file. Pen colour
 * and current position are remembered between calls, because a line arrives only as its end point.
 * The constructor opens the file, and WriteDXF closes it after the last drawing call. A failed
 * write does not stop the drawing; it makes WriteDXF return false.
 */
#include "framework/dxf_writer.h"

#include "framework/dxf/dxf_file.h"
#include "platform/paths.h"
#include "platform/text_block_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr int paletteSize = 255;
// Share of the measured extent that becomes the height of the text entity: an extent of 20 gives
// 10.922.
constexpr double textHeightFactor = 0.5461;
constexpr int fitJustification = 5;

DxfPoint at(double x, double y) {
    return {x, y, 0};
}

// Index 0 is filler, so that a colour number can be used directly as the index.
std::array<kzlClass_DXFWriter::PaletteColour, paletteSize + 1> buildPalette() {
    std::array<kzlClass_DXFWriter::PaletteColour, paletteSize + 1> palette{};
    const std::array<kzlClass_DXFWriter::PaletteColour, 6> basic{
        {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}}};
    for (int i = 0; i < 6; ++i) {
        palette[static_cast<std::size_t>(i + 1)] = basic[static_cast<std::size_t>(i)];
    }
    constexpr std::array<double, 5> values{1.0, 0.65, 0.5, 0.3, 0.15};
    for (int number = 10; number <= 249; ++number) {
        const int n = number - 10;
        // The integer division gives ten consecutive numbers the same hue, in steps of 15 degrees.
        // Number 31 has n = 21, so hue = 2 * 15 / 60 = 0.5 and k = 1.
        const double hue = (n / 10) * 15.0 / 60.0; // in sectors of 60 degrees
        const int k = n % 10;
        const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
        double r = 0, g = 0, b = 0;
        switch (static_cast<int>(hue)) {
        case 0:
            r = 1;
            g = x;
            break;
        case 1:
            r = x;
            g = 1;
            break;
        case 2:
            g = 1;
            b = x;
            break;
        case 3:
            g = x;
            b = 1;
            break;
        case 4:
            r = x;
            b = 1;
            break;
        default:
            r = 1;
            b = x;
            break;
        }
        // Odd shades are mixed half and half with white, and each pair of shades shares one
        // brightness. Number 31 starts as (1, 0.5, 0), becomes (1, 0.75, 0.5) here and ends as
        // (255, 191.25, 127.5).
        if (k % 2 == 1) {
            r = 0.5 + 0.5 * r;
            g = 0.5 + 0.5 * g;
            b = 0.5 + 0.5 * b;
        }
        const double scale = 255.0 * values[static_cast<std::size_t>(k / 2)];
        palette[static_cast<std::size_t>(number)] = {r * scale, g * scale, b * scale};
    }
    constexpr std::array<double, 5> greys{84.15, 118.32, 152.49, 186.66, 220.83};
    for (int i = 0; i < 5; ++i) {
        const double grey = greys[static_cast<std::size_t>(i)];
        palette[static_cast<std::size_t>(250 + i)] = {grey, grey, grey};
    }
    return palette; // 7, 8, 9 and 255 stay black
}

const std::array<kzlClass_DXFWriter::PaletteColour, paletteSize + 1>& palette() {
    // Built on the first call and kept, as NearestColor goes through the whole table for each
    // search.
    static const auto colours = buildPalette();
    return colours;
}

} // namespace

// Members are initialised in the order the class declares them, so m_FileName has to be declared
// before m_pFile, which is opened from it. A null m_pFile is not reported here; WriteAsIs tests
// for it. The angle step is ten degrees.
kzlClass_DXFWriter::kzlClass_DXFWriter(std::string fileName, platform::DeviceContext& deviceContext)
    : platform::ForwardingDeviceContext(deviceContext), m_FileName(std::move(fileName)),
      m_pFile(dxf_open(platform::toNativePath(m_FileName), DXF_WRITE | DXF_ASCII, &m_WriteFailure)),
      m_AngleStep(std::numbers::pi / 18) {}

kzlClass_DXFWriter::~kzlClass_DXFWriter() = default;

kzlClass_DXFWriter::PaletteColour kzlClass_DXFWriter::PaletteColourOf(int number) {
    if (number < 1 || number > paletteSize) {
        return {0, 0, 0};
    }
    return palette()[static_cast<std::size_t>(number)];
}

int kzlClass_DXFWriter::NearestColor(platform::Colour colour) {
    const double red = platform::redOf(colour);
    const double green = platform::greenOf(colour);
    const double blue = platform::blueOf(colour);
    int nearest = 1;
    double smallest = INFINITY;
    for (int number = 1; number <= paletteSize; ++number) {
        const PaletteColour& p = palette()[static_cast<std::size_t>(number)];
        const double distance =
            (std::fabs(red - p.red) + std::fabs(green - p.green) + std::fabs(blue - p.blue)) /
            256.0;
        // The strict comparison lets the lowest number win a tie: pure red matches both 1 and 10
        // exactly and gives 1. Black gives 7, the first black entry.
        if (distance < smallest) {
            smallest = distance;
            nearest = number;
        }
    }
    return nearest;
}

// Must run before m_CurrentColour is used, since the target's pen can change between calls. The
// palette is searched only when the pen colour differs from the last one seen.
void kzlClass_DXFWriter::UpdatePenColor() {
    const platform::Colour colour = target().pen().colour;
    if (m_LastPenColour != colour) {
        m_LastPenColour = colour;
        m_CurrentColour = NearestColor(colour);
    }
}

void kzlClass_DXFWriter::Append(std::unique_ptr<DxfEntity> entity, int colour) {
    if (entity)
        Write(*entity, colour);
}

void kzlClass_DXFWriter::Write(DxfEntity& entity, int colour) {
    dxf_set_color(entity, colour);
    WriteAsIs(entity);
}

void kzlClass_DXFWriter::WriteAsIs(const DxfEntity& entity) {
    ++m_EntityCount;
    if (!m_pFile || !dxf_write_entity(*m_pFile, entity)) {
        // Stays set once any write fails, so later successes cannot hide a gap in the drawing.
        m_bEntityFailed = true;
    }
}

void kzlClass_DXFWriter::AddLine(int x1, int y1, int x2, int y2) {
    UpdatePenColor();
    // Lines are most of a drawing: one entity is filled in anew for each.
    if (!m_pLine) {
        m_pLine = dxf_new_line(nullptr, at(x1, y1), at(x2, y2));
        if (!m_pLine)
            return;
        // Groups 10 and 20 hold the start's x and y, 11 and 21 the end's. These pointers lead into
        // m_pLine, so they must be fetched again if that entity is ever replaced.
        m_LineEnds = {dxf_group(*m_pLine, 10), dxf_group(*m_pLine, 20), dxf_group(*m_pLine, 11),
                      dxf_group(*m_pLine, 21)};
        dxf_set_color(*m_pLine, m_CurrentColour);
        m_LineColour = m_CurrentColour;
    } else {
        m_LineEnds[0]->real = x1;
        m_LineEnds[1]->real = y1;
        m_LineEnds[2]->real = x2;
        m_LineEnds[3]->real = y2;
    }
    // The reused entity keeps its colour from the previous line, so it is set again only after a
    // change.
    if (m_LineColour != m_CurrentColour) {
        dxf_set_color(*m_pLine, m_CurrentColour);
        m_LineColour = m_CurrentColour;
    }
    WriteAsIs(*m_pLine);
}

void kzlClass_DXFWriter::AddRectangle(int left, int top, int right, int bottom) {
    UpdatePenColor();
    // The right and bottom edges lie outside the shape, and y grows upwards, hence bottom + 1. A
    // rectangle with left 0, top 10, right 20, bottom 0 gets corners from x 0 to 19 and y 10 to 1.
    // The corners run round the outline.
    Append(dxf_new_3dface(nullptr, at(left, top), at(right - 1, top), at(right - 1, bottom + 1),
                          at(left, bottom + 1)),
           m_CurrentColour);
}

void kzlClass_DXFWriter::AddSolid(int x, int y, std::int64_t width, std::int64_t height,
                                  platform::Colour colour) {
    // Converting to double before adding keeps large coordinates from overflowing an int.
    const double right = double(x) + double(width) - 1;
    const double bottom = double(y) - double(height) + 1;
    // SOLID takes its corners in zigzag order, the third below the first; going round the outline
    // as for a 3DFACE would give a bow tie. The fill has its own colour and leaves the cached pen
    // colour alone.
    Append(dxf_new_solid(nullptr, at(x, y), at(right, y), at(x, bottom), at(right, bottom)),
           NearestColor(colour));
}

void kzlClass_DXFWriter::AddText(int x, int y, std::string_view text) {
    // A turned font turns the text in the drawing too.
    AddTextAt(x, y, text, target().font().escapement, platform::text_align::top);
}

void kzlClass_DXFWriter::AddTextAt(int x, int y, std::string_view text, std::int32_t escapement,
                                   std::uint32_t verticalAlign) {
    text = text.substr(0, text.find('\0'));
    UpdatePenColor();
    const platform::Size extent = target().textExtent(text);
    const double height = extent.cy * textHeightFactor;
    // From the reference point across the text to its baseline.
    double drop = std::trunc(1.5 * height);
    if (verticalAlign == platform::text_align::bottom)
        drop -= extent.cy;
    else if (verticalAlign == platform::text_align::baseline)
        drop = 0;
    const double degrees = escapement / 10.0;
    const double angle = degrees * std::numbers::pi / 180;
    // The drop is measured at right angles to the text direction. Unturned text moves straight
    // down by it; at an escapement of 900, which is 90 degrees, it moves to the right instead.
    const double baseX = x + drop * std::sin(angle);
    const double baseY = y - drop * std::cos(angle);
    auto entity = dxf_new_text(nullptr, at(baseX, baseY), height, text, degrees, 1, "STANDARD");
    if (entity) {
        // Fit justification stretches the text between its base point and the second point in
        // group 11. That point lies the measured width along the baseline, so the text keeps its
        // width even if a viewer uses another font.
        dxf_set_integer(*entity, 72, fitJustification);
        dxf_set_point(*entity, 11,
                      at(baseX + extent.cx * std::cos(angle), baseY + extent.cx * std::sin(angle)));
    }
    Append(std::move(entity), m_CurrentColour);
}

void kzlClass_DXFWriter::AddEllipse(int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top < bottom) {
        std::swap(top, bottom);
    }
    const int width = right - left;
    const int height = top - bottom;
    // Far edges are left out here too. Top 21 and bottom 0 give ry = 10 and a centre at 11,
    // covering 1 to 21; top 20 gives ry = 9 and a centre at 19 - 9 = 10.
    const int rx = (width - 1) / 2;
    const int ry = (height - 1) / 2;
    const double cx = left + rx;
    const double cy = (height % 2 != 0 ? top : top - 1) - ry;
    UpdatePenColor();
    // The halved sizes are compared, so a box of 19 by 20 also becomes a circle, with radius 9.
    if (rx == ry) {
        Append(dxf_new_circle(nullptr, at(cx, cy), rx), m_CurrentColour);
        return;
    }
    auto polyline = dxf_new_polyline(nullptr);
    if (!polyline) {
        return;
    }
    // Rounds up so that no segment spans more than m_AngleStep: a step of 100 degrees would give 1
    // + 3 = 4 segments. An exact division gives one segment more than needed.
    const int segments = 1 - static_cast<int>(std::trunc(-2 * std::numbers::pi / m_AngleStep));
    // The loop includes i == segments, which puts the last vertex back on the first and closes the
    // outline.
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        dxf_add_vertex(nullptr, *polyline,
                       at(cx + std::cos(angle) * rx, cy + std::sin(angle) * ry));
    }
    Append(std::move(polyline), m_CurrentColour);
}

bool kzlClass_DXFWriter::WriteDXF() {
    // A file that did not close is not in place: that is a failure too.
    const bool closed = m_pFile && dxf_close(std::move(m_pFile), &m_WriteFailure);
    return closed && !m_bEntityFailed;
}

platform::DeviceCapabilities kzlClass_DXFWriter::capabilities() const {
    platform::DeviceCapabilities capabilities = target().capabilities();
    // Whoever asks this context is told it is no printer, even if the target is one.
    capabilities.printing = false;
    return capabilities;
}

platform::Point kzlClass_DXFWriter::moveTo(platform::Point point) {
    // The position is kept here as well as in the target, because lineTo needs the start point for
    // its entity.
    const platform::Point previous = std::exchange(m_Position, point);
    target().moveTo(point);
    return previous;
}

bool kzlClass_DXFWriter::lineTo(platform::Point point) {
    AddLine(m_Position.x, m_Position.y, point.x, point.y);
    m_Position = point;
    return target().lineTo(point);
}

bool kzlClass_DXFWriter::rectangle(const platform::Rect& rect) {
    AddRectangle(rect.left, rect.top, rect.right, rect.bottom);
    return target().rectangle(rect);
}

bool kzlClass_DXFWriter::ellipse(const platform::Rect& bounds) {
    AddEllipse(bounds.left, bounds.top, bounds.right, bounds.bottom);
    return target().ellipse(bounds);
}

void kzlClass_DXFWriter::fillSolidRect(const platform::Rect& rect, platform::Colour colour) {
    // A side at the end of the coordinate range stands for "everything beyond"
    // (the surroundings of a block): such a fill has no corners to write.
    const std::array<std::int32_t, 4> sides{rect.left, rect.top, rect.right, rect.bottom};
    const bool unbounded = std::any_of(sides.begin(), sides.end(), [](std::int32_t side) {
        return side == std::numeric_limits<std::int32_t>::min() ||
               side == std::numeric_limits<std::int32_t>::max();
    });
    if (!unbounded)
        AddSolid(rect.left, rect.top, std::int64_t(rect.right) - rect.left,
                 std::int64_t(rect.top) - rect.bottom, colour);
    target().fillSolidRect(rect, colour);
}

bool kzlClass_DXFWriter::textOut(platform::Point point, std::string_view text) {
    AddText(point.x, point.y, text);
    return target().textOut(point, text);
}

bool kzlClass_DXFWriter::extTextOut(platform::Point point, std::uint32_t options,
                                    const std::optional<platform::Rect>& clip,
                                    std::string_view text) {
    // Unlike textOut, this follows the target's vertical alignment. Options and clip go to the
    // target only; the text entity holds the whole string.
    AddTextAt(point.x, point.y, text, target().font().escapement,
              target().textAlign() & platform::text_align::verticalMask);
    return target().extTextOut(point, options, clip, text);
}

std::int32_t kzlClass_DXFWriter::drawText(std::string_view text, platform::Rect& rect,
                                          std::uint32_t format) {
    // A request to calculate the rectangle only measures, so it goes straight to the target and
    // leaves no entity.
    if ((format & platform::draw_text::calculateRect) != 0)
        return target().drawText(text, rect, format);
    // Passing this object rather than the target lets text drawn through it reach the overrides
    // above and be recorded.
    return platform::layOutTextBlock(*this, text, rect, format, true);
}
