/*
 * Draws the splash picture in code: a shape filled with soil layers, a curve and two lines of text
 * on a magenta ground. The clip path set first confines the later drawing to the shape, so the
 * corners stay pure magenta and can serve as the transparent colour.
 */
#include "talvenor/shell/splash/splash_beeld.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

QImage SplashBeeld() {
    QImage beeld(512, 444, QImage::Format_RGB888);
    beeld.fill(QColor(255, 0, 255));
    QPainter painter(&beeld);
    // Hard edges: every pixel is either the shape's or the transparent colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath vorm;
    // The ellipse overlaps the rectangle between y 40 and 100; odd-even filling would cut that
    // overlap out of the shape.
    vorm.setFillRule(Qt::WindingFill);
    vorm.addRoundedRect(QRectF(16, 40, 480, 388), 48, 48);
    vorm.addEllipse(QRectF(176, 4, 160, 96));
    painter.setClipPath(vorm);

    // Ground level, sand, clay, peat and sand again, with a sounding's curve.
    const struct {
        int top;
        QColor kleur;
    } lagen[] = {{0, QColor(120, 170, 215)},
                 {150, QColor(236, 214, 140)},
                 {220, QColor(150, 160, 120)},
                 {290, QColor(120, 90, 60)},
                 {350, QColor(226, 200, 120)}};
    for (std::size_t i = 0; i < std::size(lagen); ++i) {
        // A layer reaches to the top of the next, the last one to the picture's bottom: 350 to 444
        // gives a height of 94.
        const int onder = i + 1 < std::size(lagen) ? lagen[i + 1].top : beeld.height();
        painter.fillRect(QRect(0, lagen[i].top, beeld.width(), onder - lagen[i].top),
                         lagen[i].kleur);
    }
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    // Runs from ground level at 150 to the shape's lower edge at 428.
    const QPoint curve[] = {{300, 150}, {330, 180}, {310, 210}, {360, 240}, {340, 270},
                            {390, 300}, {350, 330}, {420, 360}, {380, 400}, {440, 428}};
    painter.drawPolyline(curve, int(std::size(curve)));

    painter.setPen(Qt::white);
    QFont titel(QStringLiteral("Liberation Sans"), 40, QFont::Bold);
    painter.setFont(titel);
    painter.drawText(QRect(16, 60, 480, 70), Qt::AlignCenter, QStringLiteral("Talvenor"));
    QFont onderschrift(QStringLiteral("Liberation Sans"), 13);
    painter.setFont(onderschrift);
    painter.drawText(QRect(16, 120, 480, 28), Qt::AlignCenter,
                     QStringLiteral("Geologische profielen en boorstaten"));
    return beeld;
}
