#include "talvenor/document/objectnummer_indeling.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t tussenruimte = 100;
// A background from 0 to 10000 on a sheet with room for many lines of names.
constexpr ObjectnummerRuimte ruim{0, 10000, 100000};

// A level name 300 high standing 100 above a record's top at 0.
platform::Rect Naam(std::int32_t links, std::int32_t rechts) {
    return {links, 400, rechts, 100};
}

// Only rises, one per name.
std::vector<platform::Size> Omhoog(std::vector<std::int32_t> ophogingen) {
    std::vector<platform::Size> verschuivingen;
    for (const std::int32_t ophoging : ophogingen)
        verschuivingen.push_back({0, ophoging});
    return verschuivingen;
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
        {"over its own headings it stays", {{{0, 0, 1000, -1000}, Naam(0, 1000)}}, {0}},
        {"a turned name takes no part", {{geen, Naam(0, 1000)}, {geen, std::nullopt}}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectnummersIndelen(c.teksten, tussenruimte, ruim), Omhoog(c.ophoging)) << c.wat;
}

// Without room above, a name moves aside on its own line, as little as it
// must and within the background; with no room there either, it rises.
TEST(ObjectnummerIndeling, ANameWithoutRoomAboveMovesAsideWithinTheBackground) {
    const platform::Rect geen{};
    const struct {
        const char* wat;
        std::vector<platform::Rect> namen;
        ObjectnummerRuimte ruimte;
        std::vector<platform::Size> verschuiving;
    } cases[] = {
        {"to the right", {Naam(0, 1000), Naam(800, 1800)}, {0, 10000, 500}, {{0, 0}, {300, 0}}},
        {"to the left, at the background's edge",
         {Naam(3000, 4000), Naam(3200, 4000)},
         {0, 4000, 500},
         {{0, 0}, {-1100, 0}}},
        {"nowhere aside", {Naam(0, 1000), Naam(200, 1000)}, {0, 1000, 500}, {{0, 0}, {0, 400}}},
    };
    for (const auto& c : cases) {
        std::vector<ObjectnummerTekst> teksten;
        for (const platform::Rect& naam : c.namen)
            teksten.push_back({geen, naam});
        EXPECT_EQ(ObjectnummersIndelen(teksten, tussenruimte, c.ruimte), c.verschuiving) << c.wat;
    }
}

} // namespace
