#pragma once

#include "platform/basic_device_context.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPaintDevice;

namespace platform {

// A device context that draws with QPainter on a widget, image, PDF writer,
// printer or SVG generator. Logical coordinates are mapped to device pixels
// here; hatches and hairlines are device pixels, as on the system's screens.
class PainterDeviceContext : public BasicDeviceContext {
public:
    // Paints on the device with a painter of its own (ended with the context).
    explicit PainterDeviceContext(QPaintDevice& device, bool printing = false);
    // Paints with a painter that is already active (a widget's paint event).
    explicit PainterDeviceContext(QPainter& painter, bool printing = false);
    ~PainterDeviceContext() override;

    QPainter& painter() { return painter_; }
    // The Qt font the selected logical font draws with.
    QFont currentQtFont() const;

    bool lineTo(Point point) override;
    bool rectangle(const Rect& rect) override;
    bool ellipse(const Rect& bounds) override;
    bool polygon(std::span<const Point> points) override;
    bool polyline(std::span<const Point> points) override;
    void fillSolidRect(const Rect& rect, Colour colour) override;
    bool fillRect(const Rect& rect, const Brush& brush) override;
    bool frameRegion(const Rect& region, const Brush& brush, Size border) override;
    bool extTextOut(Point point, std::uint32_t options, const std::optional<Rect>& clip,
                    std::string_view text) override;
    Size textExtent(std::string_view text) const override;
    bool drawPicture(const Rect& destination, const Picture& picture) override;

private:
    void prepare(bool withPen, bool withBrush);
    QPen qtPen() const;
    QBrush qtBrush(const Brush& brush) const;
    // The normalised device rectangle of a logical one, right and bottom edges excluded.
    QRect deviceRect(const Rect& rect) const;

    std::unique_ptr<QPainter> ownPainter_;
    QPainter& painter_;
};

} // namespace platform
