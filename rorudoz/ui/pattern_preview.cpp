/*
 * Paints the preview of a display pattern. The Show calls store what to draw and ask for a
 * repaint; paintEvent later chooses the drawing function by kind_. Both drawing functions wrap the
 * painter in a device context for the shared preview code.
 */
#include "rorudoz/ui/pattern_preview.h"

#include <QPainter>

#include "framework/display_pattern.h"
#include "platform/painter/painter_device_context.h"
#include "rorudoz/model/pattern_preview.h"

void DrawOwnSignature(QPainter& painter, const QSize& size, const OwnSignature& signature,
                      int orientation) {
    // The painter's state is restored afterwards, because paintEvent goes on to draw the border
    // with it.
    painter.save();
    platform::PainterDeviceContext dc(painter);
    DrawPlainPatternPreview(dc, {size.width(), size.height()}, *signature.Pattern(), orientation);
    painter.restore();
}

void DrawComponentPattern(QPainter& painter, const QSize& size, const std::string& progId,
                          const std::string& key) {
    painter.save();
    platform::PainterDeviceContext dc(painter);
    DrawPatternPreview(dc, {size.width(), size.height()}, progId, key, nullptr);
    painter.restore();
}

PatternPreview::PatternPreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 160);
    // Qt then skips erasing the background, so paintEvent has to cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PatternPreview::ShowComponent(const std::string& progId, const std::string& key) {
    kind_ = "component";
    progId_ = progId;
    key_ = key;
    update();
}

void PatternPreview::ShowOwnSignature(const OwnSignature& signature, int orientation) {
    kind_ = "own";
    // A copy: later changes to the caller's signature need another call to show.
    signature_ = signature;
    orientation_ = orientation;
    update();
}

void PatternPreview::ShowNothing() {
    kind_.clear();
    update();
}

void PatternPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (kind_ == "own")
        DrawOwnSignature(painter, size(), signature_, orientation_);
    else if (kind_ == "component")
        DrawComponentPattern(painter, size(), progId_, key_);
    painter.setPen(palette().color(QPalette::Mid));
    // One pixel smaller, since drawRect with a thin pen reaches one pixel past the rectangle's
    // width and height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
