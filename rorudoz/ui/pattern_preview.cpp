#include "rorudoz/ui/pattern_preview.h"

#include <QPainter>
#include <algorithm>

#include "platform/painter/painter_device_context.h"
#include "platform/ui/qt_text.h"
#include "rorudoz/model/pattern_preview.h"

namespace {

QColor qtColour(platform::Colour colour) {
    return QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour));
}

Qt::PenStyle qtPenStyle(int lineType) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    return lineType >= 0 && lineType <= 4 ? styles[lineType] : Qt::SolidLine;
}

Qt::BrushStyle qtHatch(int brush) {
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                             Qt::FDiagPattern, Qt::BDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    return brush >= 0 && brush <= 5 ? hatches[brush] : Qt::NoBrush;
}

} // namespace

void DrawOwnSignature(QPainter& painter, const QRect& area, const OwnSignature& signature,
                      int orientation) {
    painter.save();
    painter.fillRect(area, Qt::white);
    // A pen other than solid draws one pixel wide, whatever width is stored.
    const int width = signature.lineType == 0 ? std::max(signature.lineWidth, 1) : 1;
    const QPen pen(qtColour(signature.lineColour), width, qtPenStyle(signature.lineType));
    if (orientation == 1 || orientation == -1) {
        painter.fillRect(area, qtColour(signature.backgroundColour));
        if (signature.brush != OwnSignature::noHatch) {
            painter.fillRect(area, Qt::white);
            painter.fillRect(area,
                             QBrush(qtColour(signature.lineColour), qtHatch(signature.brush)));
        }
        if (!signature.text.empty()) {
            QFont font(platform::ui::toQString(signature.font.faceName()));
            font.setPointSize(std::max(signature.font.height, 1));
            font.setBold(signature.font.weight >= platform::LogicalFont::boldWeight);
            font.setItalic(signature.font.italic != 0);
            font.setUnderline(signature.font.underline != 0);
            font.setStrikeOut(signature.font.strikeOut != 0);
            painter.setFont(font);
            painter.setPen(qtColour(signature.textColour));
            painter.translate(area.center());
            painter.rotate(-90);
            const QRect turned(-area.height() / 2, -area.width() / 2, area.height(), area.width());
            painter.drawText(turned, Qt::AlignCenter, platform::ui::toQString(signature.text));
        }
    } else {
        painter.setPen(pen);
        const int middle = area.left() + area.width() / 2;
        painter.drawLine(middle, area.top(), middle, area.bottom());
    }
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
        DrawOwnSignature(painter, rect(), signature_, orientation_);
    else if (kind_ == "component")
        DrawComponentPattern(painter, size(), progId_, key_);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
