/*
 * Checks the layout of names above the records of a profile. ObjectnummersIndelen takes the
 * headings' rectangle and optional name rectangle of the records, the room to keep between them
 * and the room on the sheet, and returns one shift per record in the order given. The first two
 * tests trace small cases of rising and moving aside. The last one feeds random records to it and
 * to the plain layout in eenvoudig, and demands equal shifts.
 */
#include "talvenor/document/objectnummer_indeling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>

namespace {

constexpr std::int32_t tussenruimte = 100;
// A background from 0 to 10000 on a sheet with room for many lines of names.
constexpr ObjectnummerRuimte ruim{0, 10000, 100000};

// A level name 300 high standing 100 above a record's top at 0.
platform::Rect Naam(std::int32_t links, std::int32_t rechts) {
    // The order is left, top, right, bottom with heights rising upwards, so the top, 400, is the
    // larger number.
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
    // A name rises until its bottom is 100 above what it would touch: over a neighbour with its
    // top at 400 it goes from 100 to 500, a rise of 400. In the case of one under both, the second
    // name already stands from 500 to 800, so the third ends at 900, a rise of 800. The headings
    // 2000 high push a name to 2100. Exactly 100 of room is enough, which is why a name stays over
    // its own headings.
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
    // With the upper limit at 500, a name raised by 400 has its top at 800 and does not fit. To
    // the right, the first free place starts at 1000 + 100, 300 from 800. In the second case the
    // place to the right would pass the edge at 4000, so the name, 800 wide, goes to 3000 - 100 -
    // 800 = 2100, which is 1100 to the left.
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

// The layout as first written, every name held against every rectangle
// taken: a profile of many records must come out the same.
namespace eenvoudig {

// Two rectangles are too close only when they are so both sideways and in height. The comparisons
// are strict: tops at 400 and a bottom at 500 are exactly 100 apart and count as clear.
bool TeDichtBij(const platform::Rect& a, const platform::Rect& b) {
    return a.left < b.right + tussenruimte && b.left < a.right + tussenruimte &&
           a.bottom < b.top + tussenruimte && b.bottom < a.top + tussenruimte;
}

platform::Rect Verschoven(platform::Rect rect, std::int32_t dx, std::int32_t dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

bool Raakt(const platform::Rect& naam, const std::vector<platform::Rect>& bezet) {
    return std::any_of(bezet.begin(), bezet.end(),
                       [&](const platform::Rect& ander) { return TeDichtBij(naam, ander); });
}

std::vector<platform::Size> Indelen(const std::vector<ObjectnummerTekst>& teksten,
                                    const ObjectnummerRuimte& ruimte) {
    std::vector<platform::Size> verschuiving(teksten.size(), platform::Size{0, 0});
    std::vector<platform::Rect> bezet;
    // The headings of all records are taken before the first name is placed, so a name also avoids
    // headings further right. Headings without width or height take no room.
    for (const ObjectnummerTekst& tekst : teksten)
        if (tekst.koppen.right > tekst.koppen.left && tekst.koppen.top > tekst.koppen.bottom)
            bezet.push_back(tekst.koppen);
    std::vector<std::size_t> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), std::size_t(0));
    const auto links = [&](std::size_t i) { return teksten[i].naam ? teksten[i].naam->left : 0; };
    // Stable, because names with the same left side must be placed in the order of their records;
    // another order would give them other shifts. A record without a name sorts as 0 and is
    // skipped below.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return links(a) < links(b); });
    for (const std::size_t i : volgorde) {
        if (!teksten[i].naam)
            continue;
        const platform::Rect eigen = *teksten[i].naam;
        platform::Rect naam = eigen;
        // Rising over one rectangle can bring the name against another that was already passed, so
        // the walk repeats until a whole pass touches nothing. It ends because each step sets the
        // bottom higher than it was.
        for (bool geraakt = true; geraakt;) {
            geraakt = false;
            for (const platform::Rect& ander : bezet)
                if (TeDichtBij(naam, ander)) {
                    naam = Verschoven(naam, 0, ander.top + tussenruimte - naam.bottom);
                    geraakt = true;
                }
        }
        if (naam.top > ruimte.boven) {
            const std::int32_t breedte = eigen.right - eigen.left;
            // Places worth trying are the two edges of the background and those exactly the
            // required room beside a taken rectangle. They are tried at the name's own height, not
            // at the height it had risen to.
            std::vector<std::int32_t> kandidaten = {ruimte.links, ruimte.rechts - breedte};
            for (const platform::Rect& ander : bezet) {
                kandidaten.push_back(ander.right + tussenruimte);
                kandidaten.push_back(ander.left - tussenruimte - breedte);
            }
            std::optional<platform::Rect> beste;
            for (const std::int32_t plekLinks : kandidaten) {
                const platform::Rect plek = Verschoven(eigen, plekLinks - eigen.left, 0);
                if (plekLinks < ruimte.links || plek.right > ruimte.rechts || Raakt(plek, bezet))
                    continue;
                // Strictly nearer, so of two places equally far the earlier candidate wins. The
                // order of the candidates is therefore part of the result.
                if (!beste || std::abs(plekLinks - eigen.left) < std::abs(beste->left - eigen.left))
                    beste = plek;
            }
            // Without a free place the name keeps its raised position, even above the upper limit.
            naam = beste.value_or(naam);
        }
        verschuiving[i] = {naam.left - eigen.left, naam.bottom - eigen.bottom};
        // Taken at its final place, so that the names after it keep clear of where it really
        // stands.
        bezet.push_back(naam);
    }
    return verschuiving;
}

} // namespace eenvoudig

// Many records close together: names pile up, run out of room above and
// move aside, some over wide headings or none; the same places as the
// layout that holds each name against everything.
TEST(ObjectnummerIndeling, ManyRecordsGetThePlacesEveryNameHeldAgainstEverythingGives) {
    // The fixed seed repeats the same rounds on each run with the same standard library, so a
    // round number in a failure can be looked up again.
    std::mt19937 toeval(115);
    const auto getal = [&toeval](std::int32_t van, std::int32_t tot) {
        return std::uniform_int_distribution<std::int32_t>(van, tot)(toeval);
    };
    bool opzij = false;
    for (int ronde = 0; ronde < 30; ++ronde) {
        const std::int32_t breedte = getal(10000, 80000);
        const ObjectnummerRuimte ruimte{0, breedte, getal(500, 3000)};
        std::vector<ObjectnummerTekst> teksten;
        for (int i = getal(1, 120); i > 0; --i) {
            // Some rounds put every name at one place past the background's
            // side, as a profile longer than its sheet does.
            const std::int32_t x = ronde % 3 == 0 ? breedte + 500 : getal(-2000, breedte + 2000);
            // About one heading in eleven may be as wide as the background; the others are at most
            // 1500 wide, and a width of 0 can occur.
            const std::int32_t koppenBreedte =
                getal(0, 10) == 0 ? getal(0, breedte) : getal(0, 1500);
            const platform::Rect koppen{x, getal(0, 1500), x + koppenBreedte, 0};
            const std::int32_t naamBreedte = getal(10, 900) / 10 * 10;
            std::optional<platform::Rect> naam;
            if (getal(0, 9) > 0)
                naam = platform::Rect{x, koppen.top + 400, x + naamBreedte, koppen.top + 100};
            teksten.push_back({koppen, naam});
        }
        const std::vector<platform::Size> verschuiving =
            ObjectnummersIndelen(teksten, tussenruimte, ruimte);
        ASSERT_EQ(verschuiving, eenvoudig::Indelen(teksten, ruimte)) << "round " << ronde;
        opzij = opzij || std::any_of(verschuiving.begin(), verschuiving.end(),
                                     [](const platform::Size& s) { return s.cx != 0; });
    }
    // Guards the test itself: if no name had moved aside, the comparison would have said nothing
    // about that half of the layout.
    EXPECT_TRUE(opzij) << "no name moved aside";
}

} // namespace
