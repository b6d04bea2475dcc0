/*
 * Paints the program's pictures in memory with QPainter. MaakPlaatje picks a drawing function by
 * its enum value; that function takes a transparent pixmap from Leeg, paints on it and returns it.
 * The layered columns in the icon, the borehole log and the cross-section come from TekenKolom,
 * which reads its layers from kLagen. Nothing is kept between calls, so a picture asked for twice
 * is painted twice.
 */
#include "delvo3/ui/program_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace delvo3 {

namespace {

// The ends are cumulative: a layer starts where the one before it ends. Entries must therefore
// ascend, and the last must be 1.00 to fill the column to its foot.
struct Laag {
    double tot; // fraction of the height where the layer ends
    QColor kleur;
};

// Sand, clay, peat and gravel, from the top down.
const std::array<Laag, 5> kLagen{{{0.18, QColor(0xe8, 0xd2, 0x8c)},
                                  {0.42, QColor(0x8c, 0x9a, 0x6e)},
                                  {0.58, QColor(0x6b, 0x4a, 0x2f)},
                                  {0.82, QColor(0xe8, 0xd2, 0x8c)},
                                  {1.00, QColor(0xb0, 0xa8, 0x9c)}}};

// A column of coloured layers in the rectangle, with depth ticks on its left.
void TekenKolom(QPainter& schilder, const QRectF& vak, bool streepjes) {
    // Carries the foot of the last painted layer. In a box with top 10 and height 180 the first
    // layer runs from 10 to 42.4 and the second from there to 85.6.
    double boven = vak.top();
    for (const Laag& laag : kLagen) {
        const double onder = vak.top() + laag.tot * vak.height();
        schilder.fillRect(QRectF(vak.left(), boven, vak.width(), onder - boven), laag.kleur);
        schilder.setPen(QPen(Qt::black, 1));
        schilder.drawLine(QPointF(vak.left(), onder), QPointF(vak.right(), onder));
        boven = onder;
    }
    // The outline comes after the layers, which would otherwise paint over its inner half. Without
    // NoBrush a brush left on the painter would fill the box and hide them.
    schilder.setPen(QPen(Qt::black, 1.5));
    schilder.setBrush(Qt::NoBrush);
    schilder.drawRect(vak);
    if (!streepjes) {
        return;
    }
    schilder.setPen(QPen(Qt::black, 1));
    // Eleven ticks divide the height in tenths; those at 0, 5 and 10 are 8 long, the others 4.
    // They lie outside the box, so the caller must leave that room on the left.
    for (int m = 0; m <= 10; ++m) {
        const double y = vak.top() + m * vak.height() / 10;
        schilder.drawLine(QPointF(vak.left() - (m % 5 == 0 ? 8 : 4), y), QPointF(vak.left(), y));
    }
}

QPixmap Leeg(int breedte, int hoogte) {
    QPixmap plaatje(breedte, hoogte);
    // A new QPixmap has undefined contents until it is filled.
    plaatje.fill(Qt::transparent);
    return plaatje;
}

QPixmap Icoon() {
    QPixmap plaatje = Leeg(32, 32);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    TekenKolom(schilder, QRectF(9, 2, 14, 28), false);
    return plaatje;
}

QPixmap Boorstaat() {
    QPixmap plaatje = Leeg(120, 200);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    TekenKolom(schilder, QRectF(30, 10, 50, 180), true);
    // The water table.
    schilder.setPen(QPen(QColor(0x20, 0x60, 0xc0), 2));
    // Gives 64, which falls in the second layer. The triangle below hangs from 56 to 63, its point
    // just above the line.
    const double peil = 10 + 0.3 * 180;
    schilder.drawLine(QPointF(84, peil), QPointF(112, peil));
    QPainterPath driehoek;
    driehoek.moveTo(94, peil - 8);
    driehoek.lineTo(102, peil - 8);
    driehoek.lineTo(98, peil - 1);
    driehoek.closeSubpath();
    schilder.fillPath(driehoek, QColor(0x20, 0x60, 0xc0));
    return plaatje;
}

QPixmap Monster() {
    QPixmap plaatje = Leeg(48, 48);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    // A sample jar.
    schilder.setPen(QPen(Qt::black, 1.5));
    schilder.setBrush(QColor(0xe8, 0xd2, 0x8c));
    schilder.drawRoundedRect(QRectF(12, 14, 24, 30), 4, 4);
    schilder.setBrush(QColor(0x40, 0x40, 0x40));
    schilder.drawRect(QRectF(10, 6, 28, 8));
    return plaatje;
}

QPixmap Profiel() {
    QPixmap plaatje = Leeg(48, 48);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    // Three boreholes side by side, as in a cross-section.
    for (int k = 0; k < 3; ++k) {
        // Each column starts 3 lower and is 3 shorter, so the feet stay level: 6 + 38, 9 + 35 and
        // 12 + 32 all give 44.
        TekenKolom(schilder, QRectF(5 + k * 14, 6 + k * 3, 10, 38 - k * 3), false);
    }
    return plaatje;
}

QPixmap Boortoren() {
    QPixmap plaatje = Leeg(120, 200);
    QPainter schilder(&plaatje);
    schilder.setRenderHint(QPainter::Antialiasing);
    schilder.fillRect(QRectF(0, 150, 120, 50), QColor(0xe8, 0xd2, 0x8c));
    schilder.setPen(QPen(QColor(0xc0, 0x30, 0x20), 3));
    schilder.drawLine(QPointF(30, 150), QPointF(60, 20));
    schilder.drawLine(QPointF(90, 150), QPointF(60, 20));
    for (int trede = 1; trede < 5; ++trede) {
        // The legs close in by 30 over a height of 130, thus 6 for every 26, which makes the rungs
        // end on them. The first lies at y 124 with half width 24, the fourth at 46 with 6.
        const double y = 150 - trede * 26;
        const double half = 30 - trede * 6;
        schilder.drawLine(QPointF(60 - half, y), QPointF(60 + half, y));
    }
    schilder.setPen(QPen(Qt::black, 2));
    schilder.drawLine(QPointF(60, 20), QPointF(60, 190));
    return plaatje;
}

} // namespace

QPixmap MaakPlaatje(DelvoPlaatje plaatje) {
    switch (plaatje) {
    case IDB_ICOON:
        return Icoon();
    case IDB_BOORSTAAT:
        return Boorstaat();
    case IDB_MONSTER:
        return Monster();
    case IDB_PROFIEL:
        return Profiel();
    case IDB_BOORTOREN:
        return Boortoren();
    }
    // Reached only by a number cast to the enum that matches no picture; the caller then gets a
    // null pixmap.
    return {};
}

} // namespace delvo3
