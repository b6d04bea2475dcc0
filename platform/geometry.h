#pragma once

#include <cstdint>

namespace platform {

struct Size {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    void offset(std::int32_t dx, std::int32_t dy) {
        x += dx;
        y += dy;
    }

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point p, Size s) { return {p.x + s.cx, p.y + s.cy}; }
    friend Point operator-(Point p, Size s) { return {p.x - s.cx, p.y - s.cy}; }
    friend Size operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

// Edges as the drawing code stores them: y grows downwards on screen, but
// logical coordinates may have top > bottom until the rectangle is normalised.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    static Rect fromPoints(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point topLeft() const { return {left, top}; }
    Point bottomRight() const { return {right, bottom}; }
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    // Empty when it has no positive width or height (a non-normalised one too).
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    bool isNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open: the left and top edges belong to the rectangle, right and bottom do not.
    bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    void normalize();
    void offset(std::int32_t dx, std::int32_t dy);
    void offset(Size by) { offset(by.cx, by.cy); }
    // Moves every edge outwards by the amounts given (inwards when negative).
    void inflate(std::int32_t dx, std::int32_t dy) { inflate(dx, dy, dx, dy); }
    void inflate(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);
    void deflate(std::int32_t dx, std::int32_t dy) { inflate(-dx, -dy); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of two rectangles; the null rectangle when they do not overlap.
Rect intersection(const Rect& a, const Rect& b);
// The smallest rectangle holding both; empty rectangles are left out.
Rect unite(const Rect& a, const Rect& b);

} // namespace platform
