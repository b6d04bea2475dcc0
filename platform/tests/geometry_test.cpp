/*
 * Checks the integer geometry types: rectangles kept as left, top, right and bottom edges, and the
 * points and sizes that combine with them. The cases fix the conventions callers lean on, such as
 * half-open edges and how empty rectangles behave.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Rect, NormalizeOrdersBothEdgePairs) {
    Rect r{10, 20, 0, -5};
    r.normalize();
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces.
    EXPECT_EQ((Rect{0, -5, 10, 20}), r);
    EXPECT_EQ(10, r.width());
    EXPECT_EQ(25, r.height());
}

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r{0, 0, 10, 5};
    struct Case {
        Point p;
        bool inside;
    };
    // Left and top edges belong to the rectangle, right and bottom do not: with right at 10, x = 9
    // is inside and x = 10 is out.
    const Case cases[] = {
        {{0, 0}, true},  {{9, 4}, true},   {{10, 0}, false},
        {{0, 5}, false}, {{-1, 2}, false}, {{10, 5}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.inside, r.contains(c.p)) << c.p.x << "," << c.p.y;
    // A rectangle with top below bottom holds nothing until it is normalised.
    EXPECT_FALSE((Rect{0, 5, 10, 0}).contains({1, 1}));
}

TEST(Rect, EmptyWhenWidthOrHeightIsNotPositive) {
    EXPECT_TRUE((Rect{}).isEmpty());
    EXPECT_TRUE((Rect{0, 0, 10, 0}).isEmpty());
    EXPECT_TRUE((Rect{0, 10, 10, 0}).isEmpty());
    EXPECT_FALSE((Rect{0, 0, 1, 1}).isEmpty());
    EXPECT_TRUE((Rect{}).isNull());
    EXPECT_FALSE((Rect{0, 0, 0, 1}).isNull());
}

TEST(Rect, InflateOffsetAndDeflateMoveEdges) {
    Rect r{0, 0, 10, 10};
    r.inflate(2, 3);
    EXPECT_EQ((Rect{-2, -3, 12, 13}), r);
    r.deflate(2, 3);
    EXPECT_EQ((Rect{0, 0, 10, 10}), r);
    // The four-argument form takes left, top, right, bottom: right goes from 10 to 13.
    r.inflate(1, 2, 3, 4);
    EXPECT_EQ((Rect{-1, -2, 13, 14}), r);
    r.offset(5, -5);
    EXPECT_EQ((Rect{4, -7, 18, 9}), r);
    EXPECT_EQ((Point{11, 1}), r.center());
}

TEST(Rect, IntersectionAndUnion) {
    const Rect a{0, 0, 10, 10};
    const Rect b{5, 5, 20, 8};
    EXPECT_EQ((Rect{5, 5, 10, 8}), intersection(a, b));
    EXPECT_EQ((Rect{}), intersection(a, Rect{10, 0, 20, 10})); // edges only touch
    EXPECT_EQ((Rect{0, 0, 20, 10}), unite(a, b));
    // The second rectangle has zero width, so it must not stretch the union to 50.
    EXPECT_EQ(a, unite(a, Rect{50, 50, 50, 60}));
    EXPECT_EQ(a, unite(Rect{}, a));
    EXPECT_EQ((Rect{}), unite(Rect{3, 3, 3, 3}, Rect{}));
}

TEST(PointAndSize, Arithmetic) {
    Point p{1, 2};
    p.offset(3, 4);
    EXPECT_EQ((Point{4, 6}), p);
    EXPECT_EQ((Point{6, 9}), (p + Size{2, 3}));
    EXPECT_EQ((Size{3, 4}), (p - Point{1, 2}));
    EXPECT_EQ((Size{4, 6}), (Rect::fromPoints({0, 0}, p)).size());
}
