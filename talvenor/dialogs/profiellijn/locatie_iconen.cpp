/*
 * Draws the location markers as vectors on a grid of 16 by 16 units, scaled to the size asked for.
 */
#include "talvenor/dialogs/profiellijn/locatie_iconen.h"

#include <QPainter>
#include <QPixmap>

QPixmap LocatieIcoonBeeld(int id, int grootte) {
    QPixmap beeld(grootte, grootte);
    // A new pixmap has undefined content, so the background is made transparent before drawing.
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen scales along: at 32 pixels the factor is 2 and a line of width 1 becomes 2 pixels
    // wide.
    painter.scale(grootte / 16.0, grootte / 16.0);
    painter.setPen(QPen(Qt::black, 1));
    switch (id) {
    case locatie_icoon::eigenPlaats:
        painter.setBrush(QColor(0, 190, 0));
        painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        break;
    case locatie_icoon::geprojecteerd:
        painter.setBrush(QColor(0, 190, 0));
        painter.drawEllipse(QRectF(1.5, 1.5, 8, 8));
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.drawLine(QPointF(7, 9), QPointF(13, 14));
        painter.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
        break;
    case locatie_icoon::zonderLocatie:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.drawRect(QRectF(3, 3, 10, 10));
        break;
    // profielLocatie and any id without a case of its own get the filled blue square.
    default:
        painter.setBrush(QColor(0, 0, 255));
        painter.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    }
    return beeld;
}

QIcon LocatieIcoon(int id) {
    return QIcon(LocatieIcoonBeeld(id));
}
