/*
 * Paints the small pictures for the repair dialogs at run time. The icon id selects one drawing
 * function, which paints on a transparent pixmap; each of these functions draws the white sheet
 * first and then its own marks over it.
 */
#include "talvenor/dialogs/herstel_icon.h"

#include <QPainter>

namespace {

constexpr int iconSize = 32;
const QRect sheet{5, 2, 22, 28};

void drawSheet(QPainter& painter) {
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
}

// A sheet with rows of text: a definition.
void drawDatadefinitie(QPainter& painter) {
    drawSheet(painter);
    painter.setPen(QPen(QColor(0, 70, 160), 2));
    // Gives four rows, at y = 8, 13, 18 and 23, inside the sheet that ends at y = 30.
    for (int y = 8; y <= 24; y += 5)
        painter.drawLine(9, y, 23, y);
}

// Colour swatches with their texts: a legend.
void drawRorudoz(QPainter& painter) {
    drawSheet(painter);
    const QColor swatches[] = {QColor(240, 210, 60), QColor(70, 150, 70), QColor(120, 80, 40)};
    int y = 5;
    for (const QColor& colour : swatches) {
        painter.setPen(Qt::black);
        painter.setBrush(colour);
        painter.drawRect(8, y, 7, 6);
        painter.drawLine(18, y + 3, 24, y + 3);
        // Swatches start at y = 5, 13 and 21; the last ends at 27, still on the sheet.
        y += 8;
    }
}

// A sheet under a magnifying glass: an interpretation of the data.
void drawDatainterpretatie(QPainter& painter) {
    drawSheet(painter);
    painter.setPen(QPen(Qt::gray, 2));
    for (int y = 7; y <= 13; y += 3)
        painter.drawLine(9, y, 23, y);
    painter.setPen(QPen(QColor(0, 70, 160), 3));
    // Partly transparent, so the sheet shows through the lens.
    painter.setBrush(QColor(200, 230, 255, 180));
    painter.drawEllipse(QPoint(14, 19), 6, 6);
    painter.drawLine(18, 23, 26, 30);
}

} // namespace

QPixmap HerstelIcon(int iconId) {
    void (*draw)(QPainter&) = nullptr;
    switch (iconId) {
    case datadefinitieIconId:
        draw = drawDatadefinitie;
        break;
    case rorudozIconId:
        draw = drawRorudoz;
        break;
    case datainterpretatieIconId:
        draw = drawDatainterpretatie;
        break;
    default:
        return {};
    }
    QPixmap icon(iconSize, iconSize);
    // A new pixmap has undefined content, so it is cleared before painting.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return icon;
}
