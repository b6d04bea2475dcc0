#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "talvenor/views/profiel/view_selectie.h"

namespace {

// A drawn box with children.
class Vak : public kzlClass_GrafischeComponent {
public:
    // y up: top above bottom.
    Vak(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        setBoundRect({left, top, right, bottom});
    }
    std::string GetOmschrijving() override { return {}; }
};

// A sheet with two records side by side, each with one column, and a
// record drawn over the first.
class ViewSelectieTest : public ::testing::Test {
protected:
    ViewSelectieTest() {
        blad.AddObject(&record1);
        blad.AddObject(&record2);
        record1.AddObject(&kolom1);
        record2.AddObject(&kolom2);
        lijst = {&blad};
    }

    Vak blad{0, 0, 1000, -1000};
    Vak record1{100, -100, 400, -900};
    Vak record2{500, -100, 800, -900};
    Vak kolom1{150, -200, 350, -800};
    Vak kolom2{550, -200, 750, -800};
    ViewSelectie selectie;
    ViewSelectie::Lijst lijst;
};

TEST_F(ViewSelectieTest, RepeatedClicksDescendOneLevelAndStayOnTheDeepest) {
    const platform::Point opKolom{200, -500};
    EXPECT_EQ(selectie.ZoekObject(lijst, opKolom), &record1);
    EXPECT_EQ(selectie.ZoekObject(lijst, opKolom), &kolom1);
    EXPECT_EQ(selectie.ZoekObject(lijst, opKolom), &kolom1);
    EXPECT_EQ(selectie.GetOuderObject(), &record1);
    // A click in the other record selects that record first.
    EXPECT_EQ(selectie.ZoekObject(lijst, {620, -500}), &record2);
    EXPECT_EQ(selectie.GetOuderObject(), &blad);
    EXPECT_EQ(selectie.ZoekObject(lijst, {2000, 2000}), nullptr);
    EXPECT_EQ(selectie.GetHuidigObject(), nullptr);
}

TEST_F(ViewSelectieTest, TheObjectDrawnLastIsFoundFirst) {
    Vak erover{300, -300, 600, -600};
    blad.AddObject(&erover);
    EXPECT_EQ(ViewSelectie::ZoekDiepsteObject(lijst, {350, -350}), &erover);
    EXPECT_EQ(ViewSelectie::ZoekDiepsteObject(lijst, {200, -500}), &kolom1);
    EXPECT_EQ(ViewSelectie::ZoekDiepsteObject(lijst, {50, -50}), &blad);
    blad.RemoveObject(&erover);
}

TEST_F(ViewSelectieTest, ObjectsNoLongerDrawnAreForgotten) {
    selectie.ZoekObject(lijst, {200, -500});
    selectie.ZoekObject(lijst, {200, -500});
    selectie.GetSelectie() = {&kolom1, &record2};
    // The profile rebuilt its first record: it is off the sheet.
    blad.RemoveObject(&record1);
    selectie.Controleer(lijst);
    EXPECT_EQ(selectie.GetHuidigObject(), nullptr);
    EXPECT_EQ(selectie.GetOuderObject(), nullptr);
    EXPECT_EQ(selectie.GetSelectie(), (SelectionList{&record2}));
    EXPECT_TRUE(ViewSelectie::IsLevend(lijst, &kolom2));
    EXPECT_FALSE(ViewSelectie::IsLevend(lijst, &kolom1));
}

} // namespace
