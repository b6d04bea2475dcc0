/*
 * Carries out device context drawing with a QPainter. The pen, brush, font, colours and current
 * position are kept by the base class in logical terms and translated to Qt's on each call. A
 * drawing method maps its coordinates to device pixels, saves the painter, calls prepare() to set
 * it up from that state, draws and restores it, so nothing set on the painter lasts beyond the
 * call. Text is measured and drawn with the same font from currentQtFont(), so that extents match
 * the output.
 */
#include "platform/painter/painter_device_context.h"

#include "platform/painter/font_mapping.h"
#include "platform/text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace platform {

namespace {

DeviceCapabilities capabilitiesOf(const QPaintDevice& device, bool printing) {
    DeviceCapabilities capabilities;
    capabilities.pixelsPerInch = {device.logicalDpiX(), device.logicalDpiY()};
    capabilities.sizeInMillimetres = {device.widthMM(), device.heightMM()};
    capabilities.resolution = {device.width(), device.height()};
    capabilities.printing = printing || device.devType() == QInternal::Printer;
    return capabilities;
}

QColor qtColour(Colour colour) {
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

QPoint qtPoint(Point point) {
    return {point.x, point.y};
}

Qt::BrushStyle qtHatch(HatchStyle hatch) {
    switch (hatch) {
    case HatchStyle::horizontal:
        return Qt::HorPattern;
    case HatchStyle::vertical:
        return Qt::VerPattern;
    case HatchStyle::forwardDiagonal:
        return Qt::FDiagPattern;
    case HatchStyle::backwardDiagonal:
        return Qt::BDiagPattern;
    case HatchStyle::cross:
        return Qt::CrossPattern;
    case HatchStyle::diagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

Qt::PenStyle qtLineStyle(PenStyle style) {
    switch (style) {
    case PenStyle::dash:
        return Qt::DashLine;
    case PenStyle::dot:
        return Qt::DotLine;
    case PenStyle::dashDot:
        return Qt::DashDotLine;
    case PenStyle::dashDotDot:
        return Qt::DashDotDotLine;
    // Inside-frame pens come here as well and are drawn solid; their position is dealt with in
    // outlinePath. Null pens do not arrive, as qtPen returns before.
    default:
        return Qt::SolidLine;
    }
}

QString qtText(std::string_view text) {
    return QString::fromStdString(windows1252ToUtf8(text));
}

} // namespace

// The painter is owned here, and painter_ refers to it, so ownPainter_ has to be declared before
// painter_ in the class. The device must outlive the context.
PainterDeviceContext::PainterDeviceContext(QPaintDevice& device, bool printing)
    : BasicDeviceContext(capabilitiesOf(device, printing)),
      ownPainter_(std::make_unique<QPainter>(&device)), painter_(*ownPainter_) {}

// The caller keeps the painter, and the destructor does not end it. It must already be active,
// because its device is dereferenced here.
PainterDeviceContext::PainterDeviceContext(QPainter& painter, bool printing)
    : BasicDeviceContext(capabilitiesOf(*painter.device(), printing)), painter_(painter) {}

PainterDeviceContext::~PainterDeviceContext() {
    if (ownPainter_ && ownPainter_->isActive()) {
        ownPainter_->end();
    }
}

QPen PainterDeviceContext::qtPen() const {
    const Pen& pen = state().pen;
    if (pen.style == PenStyle::null) {
        return QPen(Qt::NoPen);
    }
    QPen result(qtColour(pen.colour));
    // The absolute value is needed because a mapping with a reversed axis gives a negative width.
    const int width = std::abs(logicalToDevice(Size{pen.width, pen.width}).cx);
    // A pen of logical width 1 stays a hairline however far the mapping enlarges it, and a wider
    // one becomes a hairline when it shrinks to a single pixel.
    if (pen.width <= 1 || width <= 1) {
        // Styled lines exist only as hairlines, as on the system's devices.
        result.setWidth(0);
        result.setCosmetic(true);
        result.setStyle(qtLineStyle(pen.style));
        result.setCapStyle(Qt::FlatCap);
    } else {
        // The width is in device pixels, which holds because prepare() removes the painter's
        // transform. The pen's style is not used, so wide lines are solid.
        result.setWidth(width);
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

QBrush PainterDeviceContext::qtBrush(const Brush& brush) const {
    switch (brush.style) {
    case BrushStyle::null:
        return QBrush(Qt::NoBrush);
    case BrushStyle::hatched:
        return QBrush(qtColour(brush.colour), qtHatch(brush.hatch));
    case BrushStyle::solid:
        break;
    }
    return QBrush(qtColour(brush.colour));
}

QRect PainterDeviceContext::deviceRect(const Rect& rect) const {
    Rect device =
        Rect::fromPoints(logicalToDevice(rect.topLeft()), logicalToDevice(rect.bottomRight()));
    // With an axis that runs upwards the mapped top lies below the bottom, and the corners have to
    // be swapped before the width and height are taken.
    device.normalize();
    return QRect(device.left, device.top, device.width(), device.height());
}

// Call it after save(), as it overwrites the painter's settings. The transform is reset because
// coordinates arrive already mapped; one left on a borrowed painter would be applied on top of
// that.
void PainterDeviceContext::prepare(bool withPen, bool withBrush) {
    painter_.resetTransform();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(withPen ? qtPen() : QPen(Qt::NoPen));
    painter_.setBrush(withBrush ? qtBrush(state().brush) : QBrush(Qt::NoBrush));
    painter_.setBackgroundMode(
        state().backgroundMode == BackgroundMode::opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(QBrush(qtColour(state().backgroundColour)));
    // The mode is used only if the paint engine supports raster operations; otherwise, and for the
    // other operations, drawing simply covers what is there.
    const bool notXor = state().rasterOperation == RasterOperation::notXorPen &&
                        painter_.paintEngine() &&
                        painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    painter_.setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                       : QPainter::CompositionMode_SourceOver);
}

bool PainterDeviceContext::lineTo(Point point) {
    painter_.save();
    prepare(true, false);
    painter_.drawLine(qtPoint(logicalToDevice(currentPosition())), qtPoint(logicalToDevice(point)));
    painter_.restore();
    // Kept in logical units, so the next line starts here even if the mapping changes in between.
    setPosition(point);
    return true;
}

namespace {

// The outline path of a rectangle or ellipse: through the outer pixels, or
// inside them by half the pen for an inside-frame pen.
QRectF outlinePath(const QRect& rect, const QPen& pen, bool insideFrame) {
    // A hairline is drawn on the pixels its path names, so a rectangle 10 wide from 0 needs a path
    // from 0 to 9 to stay inside.
    if (pen.isCosmetic()) {
        return QRectF(rect).adjusted(0, 0, -1, -1);
    }
    // Half the pen lies on either side of the path: a pen 4 wide with an inset of 2 just touches
    // the rectangle's edge from the inside.
    const double inset = insideFrame ? pen.widthF() / 2 : 0.5;
    return QRectF(rect).adjusted(inset, inset, -inset, -inset);
}

} // namespace

bool PainterDeviceContext::rectangle(const Rect& rect) {
    const QRect device = deviceRect(rect);
    painter_.save();
    // The inside is filled first without a pen, over the whole device rectangle, and the outline
    // then goes on top along its own path. One call could not use two different rectangles.
    prepare(false, true);
    painter_.drawRect(device);
    QPen pen = qtPen();
    pen.setJoinStyle(Qt::MiterJoin); // frames keep square corners
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(outlinePath(device, pen, state().pen.style == PenStyle::insideFrame));
    painter_.restore();
    return true;
}

bool PainterDeviceContext::ellipse(const Rect& bounds) {
    const QRect device = deviceRect(bounds);
    painter_.save();
    prepare(false, true);
    const QPen pen = qtPen();
    painter_.setPen(pen);
    // Has to follow prepare(), which turns antialiasing off.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawEllipse(outlinePath(device, pen, state().pen.style == PenStyle::insideFrame));
    painter_.restore();
    return true;
}

bool PainterDeviceContext::polygon(std::span<const Point> points) {
    QPolygon polygon;
    for (const Point& point : points) {
        polygon << qtPoint(logicalToDevice(point));
    }
    painter_.save();
    prepare(true, true);
    // Areas enclosed an even number of times stay empty, as in the middle of a five-pointed star
    // drawn in one stroke.
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
    painter_.restore();
    return true;
}

bool PainterDeviceContext::polyline(std::span<const Point> points) {
    QPolygon polyline;
    for (const Point& point : points) {
        polyline << qtPoint(logicalToDevice(point));
    }
    painter_.save();
    prepare(true, false);
    painter_.drawPolyline(polyline);
    painter_.restore();
    return true;
}

void PainterDeviceContext::fillSolidRect(const Rect& rect, Colour colour) {
    // This outlasts the call: restore() resets only the painter, so later text and opaque
    // backgrounds use this colour too.
    BasicDeviceContext::setBackgroundColour(colour);
    painter_.save();
    prepare(false, false);
    painter_.fillRect(deviceRect(rect), qtColour(colour));
    painter_.restore();
}

bool PainterDeviceContext::fillRect(const Rect& rect, const Brush& brush) {
    painter_.save();
    prepare(false, false);
    painter_.setBrush(qtBrush(brush));
    painter_.drawRect(deviceRect(rect));
    painter_.restore();
    return true;
}

bool PainterDeviceContext::frameRegion(const Rect& region, const Brush& brush, Size border) {
    const QRect r = deviceRect(region);
    const Size device = logicalToDevice(border);
    // A border wider than the region is cut to the region's size, so the strips do not reach
    // outside it.
    const int bx = std::min(std::abs(device.cx), r.width());
    const int by = std::min(std::abs(device.cy), r.height());
    painter_.save();
    prepare(false, false);
    painter_.setBrush(qtBrush(brush));
    painter_.drawRect(QRect(r.left(), r.top(), r.width(), by));
    painter_.drawRect(QRect(r.left(), r.top() + r.height() - by, r.width(), by));
    // The side strips run between the top and bottom ones, so corners are not painted again; in
    // not-xor mode a second pass would undo the first. A region 50 high with a border of 5 gets
    // sides 40 high.
    painter_.drawRect(QRect(r.left(), r.top() + by, bx, r.height() - 2 * by));
    painter_.drawRect(QRect(r.left() + r.width() - bx, r.top() + by, bx, r.height() - 2 * by));
    painter_.restore();
    return true;
}

QFont PainterDeviceContext::currentQtFont() const {
    const LogicalFont& font = state().font;
    int height = 0;
    if (font.height != 0) {
        // At least 1, because a small font that maps to 0 would otherwise get the default size.
        // The sign is put back from the font, not from the mapping, since it tells character
        // height from cell height: -12 at double scale on a reversed axis gives -24.
        height = std::max(std::abs(logicalToDevice(Size{0, font.height}).cy), 1);
        height = font.height < 0 ? -height : height;
    }
    const int width =
        font.width == 0 ? 0 : std::max(std::abs(logicalToDevice(Size{font.width, 0}).cx), 1);
    return qtFont(font, height, width, capabilities().pixelsPerInch.cy);
}

bool PainterDeviceContext::extTextOut(Point point, std::uint32_t options,
                                      const std::optional<Rect>& clip, std::string_view text) {
    const QFont font = currentQtFont();
    const QFontMetricsF metrics(font);
    const QString qtext = qtText(text);
    const double width = metrics.horizontalAdvance(qtext);
    const std::uint32_t align = state().textAlign;
    const bool updatePosition = (align & text_align::updateCurrentPosition) != 0;
    // With updateCurrentPosition set, the point passed in is ignored.
    const Point reference = updatePosition ? currentPosition() : point;
    const double angle = state().font.escapement / 10.0;

    painter_.save();
    prepare(false, false);
    // Background and clip are set before the painter is moved and turned, so the rectangle stays
    // upright even when the text is rotated.
    if (clip && (options & text_out::opaque)) {
        painter_.fillRect(deviceRect(*clip), qtColour(state().backgroundColour));
    }
    if (clip && (options & text_out::clipped)) {
        painter_.setClipRect(deviceRect(*clip));
    }
    // From here on the reference point is the origin, and x and baseline are offsets from it along
    // the turned text. Escapement counts tenths of a degree anticlockwise while QPainter turns
    // clockwise, hence the minus sign.
    painter_.translate(qtPoint(logicalToDevice(reference)));
    painter_.rotate(-angle);
    double x = 0;
    if ((align & text_align::horizontalMask) == text_align::center) {
        x = -width / 2;
    } else if ((align & text_align::horizontalMask) == text_align::right) {
        x = -width;
    }
    // drawText places the baseline, so top alignment moves it down by the ascent and bottom
    // alignment moves it up by the descent.
    double baseline = metrics.ascent();
    if ((align & text_align::verticalMask) == text_align::baseline) {
        baseline = 0;
    } else if ((align & text_align::verticalMask) == text_align::bottom) {
        baseline = -metrics.descent();
    }
    if (state().backgroundMode == BackgroundMode::opaque) {
        painter_.fillRect(
            QRectF(x, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
            qtColour(state().backgroundColour));
    }
    painter_.setFont(font);
    painter_.setPen(qtColour(state().textColour));
    painter_.drawText(QPointF(x, baseline), qtext);
    painter_.restore();

    if (updatePosition) {
        const double radians = angle * std::numbers::pi / 180.0;
        const Point start = logicalToDevice(reference);
        // The end lies one text width along the angle, and y is subtracted because device y grows
        // downwards: a width of 50 at 90 degrees ends 50 pixels above the start.
        const Point end{start.x + static_cast<std::int32_t>(std::lround(width * std::cos(radians))),
                        start.y -
                            static_cast<std::int32_t>(std::lround(width * std::sin(radians)))};
        setPosition(deviceToLogical(end));
    }
    return true;
}

Size PainterDeviceContext::textExtent(std::string_view text) const {
    const QFontMetricsF metrics(currentQtFont());
    // Rounded up so that the extent is not smaller than the text. The escapement is left out: this
    // is the size along the text, not of its rotated box.
    const Size device{static_cast<std::int32_t>(std::ceil(metrics.horizontalAdvance(qtText(text)))),
                      static_cast<std::int32_t>(std::ceil(metrics.ascent() + metrics.descent()))};
    const Size logical = deviceToLogical(device);
    return {std::abs(logical.cx), std::abs(logical.cy)};
}

bool PainterDeviceContext::drawPicture(const Rect& destination, const Picture& picture) {
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.bytes.data()),
                                    static_cast<int>(picture.bytes.size()));
    // Data that Qt cannot decode ends here, before the painter is touched.
    if (image.isNull()) {
        return false;
    }
    const Point from = logicalToDevice(destination.topLeft());
    const Point to = logicalToDevice(destination.bottomRight());
    // deviceRect puts the corners in order and so loses a reversed axis; the image is flipped here
    // instead, for example left to right when the right edge maps to the left of the left one.
    image = image.mirrored(to.x < from.x, to.y < from.y);
    painter_.save();
    prepare(false, false);
    painter_.drawImage(deviceRect(destination), image);
    painter_.restore();
    return true;
}

} // namespace platform
