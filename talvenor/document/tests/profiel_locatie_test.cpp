/*
 * Checks a point on a profile that refers to locations: its binary record, its answers drawn from
 * those locations, and the levels it passes on to them. The fixture's list owns the locations and
 * a point holds pointers to them, so the list has to outlive the points. Records name locations by
 * id; on reading, the ids are looked up in the list that was given to the point as its context.
 */
#include "talvenor/document/profiel_locatie.h"

#include <gtest/gtest.h>

#include "tools/testsupport/archive_bytes.h"

namespace {

using namespace archive_bytes;

class ProfielLocatieTest : public ::testing::Test {
protected:
    // Puts a location in the fixture's list and returns a pointer that the list keeps valid. That
    // pointer is taken before the move, since the unique_ptr is empty afterwards.
    kzlClass_Locatie* Add(const std::string& id, std::uint32_t objectId,
                          std::int32_t onderdiepte = 0, const std::string& kopgegevens = "") {
        auto locatie = std::make_unique<kzlClass_Locatie>();
        locatie->SetId(id);
        locatie->SetOnderdiepte(onderdiepte);
        locatie->SetKopgegevens(kopgegevens);
        locatie->SetObjectId(objectId);
        kzlClass_Locatie* added = locatie.get();
        locaties.Add(std::move(locatie));
        return added;
    }

    // Runs before a test adds locations, so that ids such as 9 and 2 stay as given instead of
    // following the order of adding.
    void SetUp() override { locaties.SetKeepIds(true); }

    // As the location map's list, which profile locations read their locations from.
    kzlClass_LocatieLijst locaties{nullptr, kzlClass_Locatie::elementType};
};

// The caller supplies the tail: a count followed by that number of location ids. Before it come
// the object id, version, x, y, ground level, end depth, sequence number and name.
Bytes profielLocatieRecord(const Bytes& ids) {
    return root(4) + text("VERSION=1") + dword(1000) + dword(std::uint32_t(-2000)) +
           dword(std::uint32_t(-150)) + dword(8000) + dword(3) + text("OB") + ids;
}

TEST_F(ProfielLocatieTest, WritesItsPointAndTheIdsOfItsLocations) {
    kzlClass_ProfielLocatie punt;
    punt.SetObjectId(4);
    punt.SetPositie(1000, -2000, -150);
    punt.SetOnderdiepte(8000);
    punt.SetVolgnummer(3);
    punt.SetNaam("OB");
    punt.AddLocatie(Add("B1", 9));
    punt.AddLocatie(Add("B2", 2));
    // The ids are written in the order of attaching, 9 before 2, and are not sorted.
    EXPECT_EQ(Store(punt), profielLocatieRecord(dword(2) + dword(9) + dword(2)));
}

TEST_F(ProfielLocatieTest, ReadsItsLocationsFromTheListItsContextNames) {
    kzlClass_Locatie* b1 = Add("B1", 9);
    kzlClass_Locatie* b2 = Add("B2", 2);
    kzlClass_ProfielLocatie punt;
    // Must come before Load, which turns the ids of the record into locations through this list.
    punt.SetContexts(&locaties, nullptr);
    // Id 7 names no location of the map: the point goes on without it.
    Load(punt, profielLocatieRecord(dword(3) + dword(2) + dword(7) + dword(9)));
    EXPECT_EQ(punt.GetObjectId(), 4u);
    EXPECT_EQ(punt.GetX(), 1000);
    EXPECT_EQ(punt.GetY(), -2000);
    EXPECT_EQ(punt.GetMaaiveld(), -150);
    EXPECT_EQ(punt.GetOnderdiepte(), 8000);
    EXPECT_EQ(punt.GetVolgnummer(), 3);
    EXPECT_EQ(punt.GetNaam(), "OB");
    // The record's order counts, 2 before 9, although B1 was added to the list first.
    EXPECT_EQ(punt.GetLocaties().GetElements(), (std::vector<kzlClass_Locatie*>{b2, b1}));
    EXPECT_EQ(b1->GetObjectId(), 9u);
    EXPECT_EQ(b1->GetGeprojecteerdMaaiveld(), -150);
    EXPECT_EQ(b1->GetZichtbareOnderdiepte(), 8000);
}

TEST_F(ProfielLocatieTest, AttachingKeepsTheLocationsIdAndGivesItThePointsLevels) {
    kzlClass_ProfielLocatie punt;
    punt.SetPositie(0, 0, -300);
    punt.SetOnderdiepte(5000);
    kzlClass_Locatie* locatie = Add("B1", 12);
    // Levels travel two steps, from the point to its location and from there to the location's
    // column data, so both ends are checked.
    kzlClass_KolomData* kolomData =
        locatie->GetKolomDataLijst().Add(std::make_unique<kzlClass_KolomData>());
    punt.AddLocatie(locatie);
    EXPECT_EQ(locatie->GetObjectId(), 12u);
    EXPECT_EQ(locatie->GetGeprojecteerdMaaiveld(), -300);
    EXPECT_EQ(locatie->GetZichtbareOnderdiepte(), 5000);
    EXPECT_EQ(kolomData->GetGeprojecteerdMaaiveld(), -300);
    EXPECT_EQ(kolomData->GetZichtbareOnderdiepte(), 5000);
}

TEST_F(ProfielLocatieTest, OnlyChangedLevelsReachTheAttachedLocations) {
    kzlClass_ProfielLocatie punt;
    punt.SetPositie(0, 0, -300);
    punt.SetOnderdiepte(5000);
    kzlClass_Locatie* locatie = Add("B1", 1);
    punt.AddLocatie(locatie);
    // Marks that differ from the point's -300 and 5000: if setting the same levels again passed
    // them on, these values would be overwritten.
    locatie->SetGeprojecteerdMaaiveld(11, true);
    locatie->SetZichtbareOnderdiepte(22);

    // A new x and y with the same ground level must leave the location's levels alone.
    punt.SetPositie(10, 20, -300);
    punt.SetOnderdiepte(5000);
    EXPECT_EQ(locatie->GetGeprojecteerdMaaiveld(), 11);
    EXPECT_EQ(locatie->GetZichtbareOnderdiepte(), 22);

    punt.SetPositie(10, 20, -400);
    punt.SetOnderdiepte(6000);
    EXPECT_EQ(locatie->GetGeprojecteerdMaaiveld(), -400);
    EXPECT_EQ(locatie->GetZichtbareOnderdiepte(), 6000);
    EXPECT_EQ(punt.GetX(), 10);
    EXPECT_EQ(punt.GetY(), 20);
}

TEST_F(ProfielLocatieTest, TheNthLocationCountsFromOneAndStopsAtTheLast) {
    kzlClass_ProfielLocatie leeg;
    EXPECT_EQ(leeg.GetLocatie(1), nullptr);

    kzlClass_ProfielLocatie punt;
    kzlClass_Locatie* eerste = Add("B1", 1);
    kzlClass_Locatie* tweede = Add("B2", 2);
    punt.AddLocatie(eerste);
    punt.AddLocatie(tweede);
    // Counting starts at 1. Numbers below that give no location, and numbers past the end give the
    // last one, so a result that is not null does not prove that the nth location exists.
    const struct {
        long n;
        kzlClass_Locatie* locatie;
    } cases[] = {{-1, nullptr}, {0, nullptr}, {1, eerste},
                 {2, tweede},   {3, tweede},  {1000, tweede}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(punt.GetLocatie(c.n), c.locatie);
    }
    EXPECT_EQ(punt.GetAantalLocaties(), 2u);
}

TEST_F(ProfielLocatieTest, AnswersForItsLocationsOrForNoneWithoutThem) {
    kzlClass_ProfielLocatie leeg;
    EXPECT_EQ(leeg.GetCoordinaatSysteem(), "NONE");
    EXPECT_EQ(leeg.GetMaxOnderdiepte(), INT32_MIN);
    EXPECT_EQ(leeg.GetLocatieNamen(), "");

    kzlClass_ProfielLocatie punt;
    // The coordinate system comes from the first location, RD, not ETRS89. The depths are all
    // negative, so a search for the largest that began at 0 would give 0 instead of -3000; without
    // locations the result is INT32_MIN.
    punt.AddLocatie(Add("B1", 1, -5000, "BNR=B1 CS=RD"));
    punt.AddLocatie(Add("S4", 2, -3000, "CS=ETRS89"));
    punt.AddLocatie(Add("B9", 3, -4000));
    EXPECT_EQ(punt.GetCoordinaatSysteem(), "RD");
    EXPECT_EQ(punt.GetMaxOnderdiepte(), -3000);
    EXPECT_EQ(punt.GetLocatieNamen(), "B1, S4, B9");
}

TEST_F(ProfielLocatieTest, AClonedPointHoldsTheSameLocationsUnderTheSameId) {
    kzlClass_ProfielLocatie punt;
    punt.SetObjectId(17);
    punt.SetPositie(100, 200, -50);
    punt.SetOnderdiepte(7000);
    punt.SetVolgnummer(2);
    punt.SetNaam("OB");
    kzlClass_Locatie* locatie = Add("B1", 5);
    punt.AddLocatie(locatie);

    const std::unique_ptr<kzlClass_ProfielLocatie> kloon = punt.Kloon();
    EXPECT_EQ(kloon->GetObjectId(), 17u);
    // Equal bytes compare the stored fields and location ids at once. The check after it shows
    // that the clone shares the location instead of copying it.
    EXPECT_EQ(Store(*kloon), Store(punt));
    EXPECT_EQ(kloon->GetLocatie(1), locatie);
}

} // namespace
