/*
 * Follows the edge of a picture's shape from pixel to pixel and returns it as a polygon. Startpunt
 * finds a pixel beside the shape, Stap moves one pixel in a numbered direction, and Vorm tells
 * shape from transparent colour through CDib::GetPixel. A dib loaded without its bits has no
 * readable pixel and so yields no outline.
 */
#include "talvenor/shell/splash/splash_vorm.h"

#include <QSize>

#include <cstdlib>

#include "talvenor/shell/splash/dib.h"

namespace {

// The eight directions (y down) and the first one to try after each.
constexpr int stapX[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int stapY[8] = {-1, -1, -1, 0, 1, 1, 1, 0};
// Directions run clockwise from 0, up and to the left. The search resumes to the left of the last
// step, which keeps the outside on the left: after 3 (right) it tries 2 (up-right) first.
constexpr int eersteVolgende[8] = {6, 0, 0, 2, 2, 4, 4, 6};

class Vorm {
public:
    Vorm(const CDib& dib, platform::Colour transparant, int tolerantie)
        : m_Dib(dib), m_Transparant(transparant), m_Tolerantie(tolerantie) {}

    // The caller chooses with buiten what a pixel without a colour counts as, such as one outside
    // the picture.
    bool IsTransparant(QPoint punt, bool buiten) const {
        const std::int64_t pixel = m_Dib.GetPixel(punt.x(), punt.y());
        if (pixel == CDib::geenPixel)
            return buiten;
        const auto kleur = platform::Colour(pixel);
        return Dichtbij(platform::redOf(kleur), platform::redOf(m_Transparant)) &&
               Dichtbij(platform::greenOf(kleur), platform::greenOf(m_Transparant)) &&
               Dichtbij(platform::blueOf(kleur), platform::blueOf(m_Transparant));
    }

private:
    bool Dichtbij(int a, int b) const { return std::abs(a - b) <= m_Tolerantie; }

    const CDib& m_Dib;
    platform::Colour m_Transparant;
    int m_Tolerantie;
};

QPoint Stap(QPoint punt, int richting) {
    return punt + QPoint(stapX[richting % 8], stapY[richting % 8]);
}

// The pixel the trace starts beside: diagonally in from a corner while
// transparent, or the first shape pixel of the rows.
std::optional<QPoint> Startpunt(const Vorm& vorm, QSize grootte) {
    QPoint punt = vorm.IsTransparant({0, 0}, false) ? QPoint(0, 0) : QPoint(-1, -1);
    const QPoint stap(punt.x() <= (grootte.width() - 1) / 2 ? 1 : -1,
                      punt.y() <= (grootte.height() - 1) / 2 ? 1 : -1);
    // Passing false makes the outside count as not transparent, so the walk stops at the picture's
    // edge.
    while (vorm.IsTransparant(punt + stap, false))
        punt += stap;
    if (QRect(QPoint(0, 0), grootte).contains(punt))
        return punt;
    for (int y = 0; y < grootte.height(); ++y)
        for (int x = 0; x < grootte.width(); ++x)
            if (!vorm.IsTransparant({x, y}, true))
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

std::optional<QPolygon> TraceerVorm(const CDib& dib, platform::Colour transparant, int tolerantie) {
    QSize grootte;
    if (!dib.GetBitmapInfo(grootte))
        return std::nullopt;
    const Vorm vorm(dib, transparant, tolerantie);
    const std::optional<QPoint> start = Startpunt(vorm, grootte);
    if (!start)
        return std::nullopt;
    QPolygon punten;
    int richting = 0;
    for (; richting < 8; ++richting)
        if (!vorm.IsTransparant(Stap(*start, richting), true))
            break;
    if (richting == 8)
        return std::nullopt;
    punten << Stap(*start, richting);
    // Kept as a copy, because a first step in the same direction overwrites the polygon's first
    // point.
    const QPoint eerste = punten.first();
    // An outline passes each pixel a few times at most: a longer walk never closes.
    const std::int64_t grens = 8 * std::int64_t(grootte.width() + 2) * (grootte.height() + 2);
    QPoint laatste = eerste;
    for (std::int64_t stap = 0; stap < grens; ++stap) {
        int nieuw = eersteVolgende[richting];
        // Seven tries include the way back, so a walk that came from a shape pixel finds one
        // again.
        for (int poging = 0; poging < 7; ++poging) {
            nieuw = (eersteVolgende[richting] + poging) % 8;
            if (!vorm.IsTransparant(Stap(laatste, nieuw), true))
                break;
        }
        const QPoint punt = Stap(laatste, nieuw);
        if (punt == eerste)
            return punten;
        // A step straight on moves the last corner along instead of adding a point.
        if (nieuw == richting)
            punten.last() = punt;
        else
            punten << punt;
        laatste = punt;
        richting = nieuw;
    }
    return std::nullopt;
}
