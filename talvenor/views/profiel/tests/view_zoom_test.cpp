#include <gtest/gtest.h>

#include "talvenor/views/profiel/view_zoom.h"

namespace {

struct Stap {
    std::int32_t van;
    std::int32_t in;
    std::int32_t uit;
};

TEST(ViewZoom, StepsInAndOutThroughTheFixedPercentages) {
    const Stap stappen[] = {
        {100, 150, 75}, {150, 200, 100}, {4999, 5000, 2500}, {5000, 5000, 2500},
        {76, 100, 75},  {75, 100, 50},   {26, 50, 25},       {6, 10, 5},
        {5, 10, 5},     {3, 10, 3},      {57, 75, 50},       {6000, 6000, 5000},
    };
    for (const Stap& stap : stappen) {
        EXPECT_EQ(view_zoom::StapIn(stap.van), stap.in) << stap.van;
        EXPECT_EQ(view_zoom::StapUit(stap.van), stap.uit) << stap.van;
    }
}

TEST(ViewZoom, ThePointUnderTheMouseComesToTheMiddle) {
    using view_zoom::ScrollAs;
    // 1000 of 3000 units scrolled, the mouse 200 into a window of 800.
    const ScrollAs oud{1000, 3000, 800};
    const std::int32_t anker = view_zoom::Anker(oud, 200);
    EXPECT_EQ(anker, 1200);
    // Twice as large: the point is at 2400, the window centred on it.
    EXPECT_EQ(view_zoom::NieuwePositie(anker, oud, {0, 6000, 800}), 2000);
    // Without the mouse the middle of the visible part stays in sight.
    EXPECT_EQ(view_zoom::Anker(oud, std::nullopt), 1400);
    // The position stays inside the drawing.
    EXPECT_EQ(view_zoom::NieuwePositie(5900, oud, {0, 3000, 800}), 2200);
    EXPECT_EQ(view_zoom::NieuwePositie(10, oud, {0, 3000, 800}), 0);
    // A drawing without size before: the start.
    EXPECT_EQ(view_zoom::NieuwePositie(anker, {0, 0, 800}, {0, 6000, 800}), 0);
}

} // namespace
