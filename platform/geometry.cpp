/*
 * Edge arithmetic for rectangles, in place for the members and by value for the two combining
 * functions. Both of those rely on isEmpty(), so a rectangle with swapped edges counts as empty
 * until normalize() has run.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <utility>

namespace platform {

void Rect::normalize() {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void Rect::offset(std::int32_t dx, std::int32_t dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

void Rect::inflate(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

Rect intersection(const Rect& a, const Rect& b) {
    const Rect overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    // Edges 0 to 10 and 20 to 30 give left 20 and right 10, a width of -10, hence the null
    // rectangle; touching edges give width 0 and the same result.
    return overlap.isEmpty() ? Rect{} : overlap;
}

Rect unite(const Rect& a, const Rect& b) {
    if (a.isEmpty())
        return b.isEmpty() ? Rect{} : b;
    if (b.isEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace platform
