#include "talvenor/document/objectnummer_indeling.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t ruimte = 100;

// A level name 300 high standing 100 above a record's top at 0.
platform::Rect Naam(std::int32_t links, std::int32_t rechts) {
    return {links, 400, rechts, 100};
}

TEST(ObjectnummerIndeling, NamesThatWouldRunIntoTheirNeighboursRiseAboveThem) {
    const platform::Rect geen{};
    const struct {
        const char* wat;
        std::vector<ObjectnummerTekst> teksten;
        std::vector<std::int32_t> ophoging;
    } cases[] = {
        {"apart", {{geen, Naam(0, 1000)}, {geen, Naam(1200, 2000)}}, {0, 0}},
        {"overlapping: the right one rises",
         {{geen, Naam(0, 1000)}, {geen, Naam(800, 1800)}},
         {0, 400}},
        {"closer than the room between names",
         {{geen, Naam(0, 1000)}, {geen, Naam(1050, 2000)}},
         {0, 400}},
        {"left to right, whatever the order of the records",
         {{geen, Naam(800, 1800)}, {geen, Naam(0, 1000)}},
         {400, 0}},
        {"a third clear of the first keeps the first line",
         {{geen, Naam(0, 1000)}, {geen, Naam(800, 1800)}, {geen, Naam(1600, 2600)}},
         {0, 400, 0}},
        {"one under both rises above the highest",
         {{geen, Naam(0, 1000)}, {geen, Naam(800, 1800)}, {geen, Naam(950, 1500)}},
         {0, 400, 800}},
        {"over a neighbour's tall headings",
         {{{0, 2000, 1000, 0}, platform::Rect{0, 2400, 600, 2100}}, {geen, Naam(900, 1900)}},
         {0, 2000}},
        {"a turned name takes no part", {{geen, Naam(0, 1000)}, {geen, std::nullopt}}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectnummersIndelen(c.teksten, ruimte), c.ophoging) << c.wat;
}

// A name keeps its place over its own headings, 100 above them.
TEST(ObjectnummerIndeling, ANameOverItsOwnHeadingsStaysInItsPlace) {
    const std::vector<ObjectnummerTekst> teksten = {
        {{0, 1000, 1000, 0}, platform::Rect{200, 1400, 800, 1100}}};
    EXPECT_EQ(ObjectnummersIndelen(teksten, ruimte), std::vector<std::int32_t>{0});
}

} // namespace
