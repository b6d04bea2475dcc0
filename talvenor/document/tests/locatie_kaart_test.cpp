/*
 * Tests a map of locations together with the profile line whose points refer to those locations. A
 * map is filled in memory, stored to bytes and loaded into a second map, after which the points
 * must refer to the second map's own locations. Much of this turns on ownership: a line set from
 * outside stays with the caller, while a line made by loading belongs to the map until it is taken
 * over. Contexts must be set before loading, because column data look up their definitions through
 * them.
 */
#include "talvenor/document/locatie_kaart.h"

#include <gtest/gtest.h>

#include "talvenor/document/profiellijn.h"
#include "talvenor/document/tests/test_definition_lookup.h"
#include "tools/testsupport/archive_bytes.h"

namespace {

using namespace archive_bytes;

// The map takes ownership and the returned pointer only borrows, so it is valid as long as the map
// keeps the location.
kzlClass_Locatie* AddLocatie(kzlClass_LocatieKaart& kaart, const std::string& id) {
    auto locatie = std::make_unique<kzlClass_Locatie>();
    locatie->SetId(id);
    return kaart.AddLocatie(std::move(locatie));
}

// Sets y to twice x, so that a swapped or lost coordinate shows: x 500 gives the point (500,
// 1000). The line owns the point that is returned.
kzlClass_ProfielLocatie* AddPunt(kzlClass_Profiellijn& lijn, std::int32_t x, std::int32_t maaiveld,
                                 std::int32_t onderdiepte) {
    auto punt = std::make_unique<kzlClass_ProfielLocatie>();
    punt->SetPositie(x, 2 * x, maaiveld);
    punt->SetOnderdiepte(onderdiepte);
    return lijn.AddProfielLocatie(std::move(punt));
}

// Keeps the order in which the locations were attached to the point.
std::vector<std::string> Ids(const kzlClass_ProfielLocatie& punt) {
    std::vector<std::string> ids;
    for (const kzlClass_Locatie* locatie : punt.GetLocaties())
        ids.push_back(locatie->GetId());
    return ids;
}

TEST(LocatieKaart, ReadsItsProfileLineWithTheLocationsAttachedById) {
    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
    // The map only borrows this line. It is declared before the map and so outlives it.
    kaart.SetProfiellijn(&lijn);
    kzlClass_Locatie* b1 = AddLocatie(kaart, "B1");
    kzlClass_Locatie* b2 = AddLocatie(kaart, "B2");
    kzlClass_Locatie* s3 = AddLocatie(kaart, "S3");
    AddPunt(lijn, 100, -20, 3000)->AddLocatie(s3);
    kzlClass_ProfielLocatie* tweede = AddPunt(lijn, 900, -40, 5000);
    // B2 goes before B1, against their order in the map, so the ids read back show that the
    // point's own order is stored.
    tweede->AddLocatie(b2);
    tweede->AddLocatie(b1);
    const Bytes stored = Store(kaart);

    kzlClass_LocatieKaart gelezen;
    Load(gelezen, stored);
    ASSERT_NE(gelezen.GetProfiellijn(), nullptr);
    const auto& punten = gelezen.GetProfiellijn()->GetProfielLocaties().GetElements();
    ASSERT_EQ(punten.size(), 2u);
    EXPECT_EQ(Ids(*punten[0]), (std::vector<std::string>{"S3"}));
    EXPECT_EQ(Ids(*punten[1]), (std::vector<std::string>{"B2", "B1"}));
    // Locations of a point are counted from 1, so this is B2. Comparing pointers shows that the
    // point refers to the location in the loaded map and not to a copy.
    EXPECT_EQ(punten[1]->GetLocatie(1), gelezen.ZoekLocatie("B2"));
    EXPECT_EQ(punten[1]->GetObjectId(), 2u);
    // B1 hangs on the second point, whose depth of 5000 is passed on to it.
    EXPECT_EQ(gelezen.ZoekLocatie("B1")->GetZichtbareOnderdiepte(), 5000);
    // Storing the loaded map again must give the same bytes, which also covers the fields not
    // checked one by one above.
    EXPECT_EQ(Store(gelezen), stored);
}

TEST(LocatieKaart, ItsLocationsColumnDataFindTheirDefinitionsThroughTheMapsContext) {
    TestDefinitionLookup registry;
    kzlClass_Datadefinitie* lithologie = registry.Add("SBB5 LITHOLOGIE");
    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
    kaart.SetContexts(&registry, nullptr);
    kaart.SetProfiellijn(&lijn);
    auto kolomData = std::make_unique<kzlClass_KolomData>();
    kolomData->SetDatadefinitie(lithologie);
    AddLocatie(kaart, "B1")->AddKolomGroepTekst(std::move(kolomData), "KOLOMGROEP=1");
    const Bytes stored = Store(kaart);

    kzlClass_LocatieKaart gelezen;
    // Has to come before Load: the column data are read with the locations and need the registry
    // at that moment.
    gelezen.SetContexts(&registry, nullptr);
    Load(gelezen, stored);
    const kzlClass_Locatie* locatie = gelezen.ZoekLocatie("B1");
    ASSERT_NE(locatie, nullptr);
    ASSERT_EQ(locatie->GetKolomDataLijst().GetCount(), 1u);
    EXPECT_EQ(locatie->GetKolomDataLijst().GetElements().front()->GetDataDefinitie(), lithologie);
    // The text is found by the name of the definition and comes back with the prefix "
    // kolomgroep:" before what was stored.
    EXPECT_EQ(locatie->GetKolomGroepTekst("SBB5 LITHOLOGIE"), " kolomgroep:KOLOMGROEP=1");
}

TEST(LocatieKaart, HandsTheLineItReadToItsNewOwnerOnce) {
    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
    kaart.SetProfiellijn(&lijn);
    // This line belongs to the test, so the map has nothing to give away even though it has a
    // line.
    EXPECT_EQ(kaart.NeemProfiellijnOver(), nullptr);
    AddPunt(lijn, 100, 0, 0);

    kzlClass_LocatieKaart gelezen;
    Load(gelezen, Store(kaart));
    std::unique_ptr<kzlClass_Profiellijn> overgenomen = gelezen.NeemProfiellijnOver();
    ASSERT_NE(overgenomen, nullptr);
    // After the handover the map still points at the line, so the new owner must keep it alive
    // while the map uses it.
    EXPECT_EQ(gelezen.GetProfiellijn(), overgenomen.get());
    EXPECT_EQ(overgenomen->GetProfielLocaties().GetCount(), 1u);
    EXPECT_EQ(gelezen.NeemProfiellijnOver(), nullptr);
}

TEST(LocatieKaart, WithoutALineItWritesAnEmptyOne) {
    kzlClass_LocatieKaart kaart;
    kaart.SetObjectId(1);
    // The map's root and its empty list of locations come before the line, which has a root with
    // id 0, a version and an empty list of points.
    const Bytes expected =
        root(1) + emptyList() + text("VERSION=1") + root(0) + text("VERSION=1") + emptyList();
    EXPECT_EQ(Store(kaart), expected);
    kzlClass_LocatieKaart gelezen;
    Load(gelezen, expected);
    // The record always holds a line, so loading creates one where the stored map had none.
    ASSERT_NE(gelezen.GetProfiellijn(), nullptr);
    EXPECT_TRUE(gelezen.GetProfiellijn()->GetProfielLocaties().IsEmpty());
}

TEST(LocatieKaart, EmptyingDeletesTheLinesPointsAndEveryLocation) {
    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
    kaart.SetProfiellijn(&lijn);
    AddPunt(lijn, 0, 0, 0)->AddLocatie(AddLocatie(kaart, "B1"));
    kaart.Leegmaken();
    // Only the contents go. The line is not the map's to delete, so the map keeps pointing at it.
    EXPECT_EQ(kaart.GetProfiellijn(), &lijn);
    EXPECT_TRUE(lijn.GetProfielLocaties().IsEmpty());
    EXPECT_TRUE(kaart.GetLocaties().IsEmpty());
}

TEST(LocatieKaart, FindsTheFirstLocationWithExactlyThatId) {
    kzlClass_LocatieKaart kaart;
    kzlClass_Locatie* eerste = AddLocatie(kaart, "B1");
    // Adding does not refuse an id that is already there; the search returns the earlier of the
    // two. Case and trailing spaces count, as the last two checks show.
    AddLocatie(kaart, "B1");
    EXPECT_EQ(kaart.ZoekLocatie("B1"), eerste);
    EXPECT_EQ(eerste->GetObjectId(), 1u);
    EXPECT_EQ(kaart.ZoekLocatie("b1"), nullptr);
    EXPECT_EQ(kaart.ZoekLocatie("B1 "), nullptr);
}

TEST(Profiellijn, NumbersItsPointsAndGivesThemInLineOrderForSampling) {
    kzlClass_Profiellijn lijn;
    EXPECT_TRUE(lijn.GetGridSamplePoints().empty());
    // Points are numbered from 1 as they are added. The larger x goes in first, so the samples
    // below show that the order of adding is kept and nothing is sorted by x.
    EXPECT_EQ(AddPunt(lijn, 500, -10, 4000)->GetObjectId(), 1u);
    EXPECT_EQ(AddPunt(lijn, 100, 30, 2000)->GetObjectId(), 2u);
    const std::vector<GridSamplePoint> punten = lijn.GetGridSamplePoints();
    ASSERT_EQ(punten.size(), 2u);
    EXPECT_EQ(punten[0].position, (platform::Point{500, 1000}));
    EXPECT_EQ(punten[0].maaiveld, -10);
    EXPECT_EQ(punten[0].onderdiepte, 4000);
    EXPECT_EQ(punten[1].position, (platform::Point{100, 200}));
}

TEST(Profiellijn, ReadingReplacesItsPoints) {
    kzlClass_Profiellijn bron;
    AddPunt(bron, 7, 0, 0);
    const Bytes stored = Store(bron);
    kzlClass_Profiellijn lijn;
    // With two points already present, a load that appended would end with three. The one left
    // must have the x of 7 from the stored line.
    AddPunt(lijn, 1, 0, 0);
    AddPunt(lijn, 2, 0, 0);
    Load(lijn, stored);
    ASSERT_EQ(lijn.GetProfielLocaties().GetCount(), 1u);
    EXPECT_EQ(lijn.GetProfielLocaties().GetElements().front()->GetX(), 7);
}

} // namespace
