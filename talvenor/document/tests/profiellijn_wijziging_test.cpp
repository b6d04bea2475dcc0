/*
 * Checks how ZetLocatiesOpLegeProfiellijn fills an empty profile line from the locations of a map.
 * Each test builds a Kaart, which ties a map to its own line and adds the listed locations, then
 * calls the function on the map and reads the resulting points back from the line. The function
 * returns the locations it left out, so an empty result alone does not tell whether points were
 * made; the tests look at both.
 */
#include "talvenor/document/profiellijn_wijziging.h"

#include <gtest/gtest.h>

#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

namespace {

struct Plaats {
    const char* id;
    const char* kop;
    std::int32_t x;
    std::int32_t y;
};

// A map of locations at 1.5 m above NAP, 12 m deep, on a line of its own.
struct Kaart {
    explicit Kaart(std::initializer_list<Plaats> plaatsen) {
        kaart.SetProfiellijn(&lijn);
        for (const Plaats& plaats : plaatsen) {
            auto locatie = std::make_unique<kzlClass_Locatie>();
            locatie->SetId(plaats.id);
            locatie->SetKopgegevens(plaats.kop);
            locatie->SetX(plaats.x);
            locatie->SetY(plaats.y);
            locatie->SetMaaiveld(1500, false);
            locatie->SetOnderdiepte(12000);
            kaart.AddLocatie(std::move(locatie));
        }
    }
    std::vector<kzlClass_ProfielLocatie*> Punten() const {
        return lijn.GetProfielLocaties().GetElements();
    }
    // Declared before the map, which is given its address, so that the line is destroyed after the
    // map.
    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
};

TEST(ProfiellijnWijziging, AnEmptyLineTakesTheMapsLocationsInOrder) {
    // L3 names a coordinate system other than RD and is left out; the empty header of Z4 does not
    // keep it off the line.
    Kaart kaart({{"B1", "CS=RD", 100000, 400000},
                 {"B2", "CS=RD", 101000, 400500},
                 {"L3", "CS=UTM", 5000, 6000},
                 {"Z4", "", 0, 0}});
    const std::vector<const kzlClass_Locatie*> weggelaten =
        ZetLocatiesOpLegeProfiellijn(kaart.kaart);
    ASSERT_EQ(weggelaten.size(), 1u);
    EXPECT_EQ(weggelaten.front()->GetId(), "L3");

    const auto punten = kaart.Punten();
    ASSERT_EQ(punten.size(), 3u);
    // Z4 lies at (0, 0) and follows B2, so its x becomes 101000 + 1000 = 102000 and its y stays
    // 400500. The skipped L3 leaves no gap: Z4 gets sequence number 3.
    const struct {
        const char* id;
        std::int32_t x;
        std::int32_t y;
    } verwacht[] = {{"B1", 100000, 400000}, {"B2", 101000, 400500}, {"Z4", 102000, 400500}};
    for (std::size_t i = 0; i < punten.size(); ++i) {
        SCOPED_TRACE(verwacht[i].id);
        const kzlClass_ProfielLocatie& punt = *punten[i];
        ASSERT_EQ(punt.GetAantalLocaties(), 1u);
        EXPECT_EQ(punt.GetLocatie(1)->GetId(), verwacht[i].id);
        EXPECT_EQ(punt.GetVolgnummer(), std::int32_t(i + 1));
        EXPECT_EQ(punt.GetNaam(), "OB");
        // Without coordinates of its own a location is placed a metre on.
        EXPECT_EQ(punt.GetX(), verwacht[i].x);
        EXPECT_EQ(punt.GetY(), verwacht[i].y);
        EXPECT_EQ(punt.GetMaaiveld(), 1500);
        EXPECT_EQ(punt.GetOnderdiepte(), 12000);
        EXPECT_EQ(punt.GetLocatie(1)->GetZichtbareOnderdiepte(), 12000);
    }
}

TEST(ProfiellijnWijziging, ALineWithPointsIsLeftAsItIs) {
    Kaart kaart({{"B1", "CS=RD", 100000, 400000}, {"B2", "CS=RD", 101000, 400500}});
    kzlClass_Locatie& tweede = *kaart.kaart.ZoekLocatie("B2");
    // Only B2 is put on the line, so that B1 would show up as a second point if a line in use were
    // filled after all.
    kaart.lijn.AddProfielLocatie(NieuwProfielpunt(tweede));
    EXPECT_TRUE(ZetLocatiesOpLegeProfiellijn(kaart.kaart).empty());
    ASSERT_EQ(kaart.Punten().size(), 1u);
    EXPECT_EQ(kaart.Punten().front()->GetLocatie(1), &tweede);
}

TEST(ProfiellijnWijziging, AMapWithoutLocationsLeavesTheLineEmpty) {
    Kaart kaart({});
    EXPECT_TRUE(ZetLocatiesOpLegeProfiellijn(kaart.kaart).empty());
    EXPECT_TRUE(kaart.Punten().empty());
}

} // namespace
