/*
 * Tests the choice of locations for a report, first in the model LocatieSelectie and then through
 * the dialog dlg_LocatieSelectie around it. The fixture owns three locations and hands out plain
 * pointers, so results can be compared by identity. The model tests cover the texts shown, sorting
 * and checking; the dialog test repeats these steps with clicks and reads the outcome after OK.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/report/dlg_locatie_selectie.h"
#include "talvenor/document/locatie.h"

namespace {

std::unique_ptr<kzlClass_Locatie> Locatie(const std::string& id, std::int32_t diepte,
                                          std::int32_t x, std::int32_t y) {
    auto locatie = std::make_unique<kzlClass_Locatie>();
    locatie->SetId(id);
    locatie->SetOnderdiepte(diepte);
    locatie->SetX(x);
    locatie->SetY(y);
    return locatie;
}

class LocatieSelectieTest : public platform::ui::testing::WidgetTest {
protected:
    // Neither ascending nor descending, so a sort in either direction changes the order.
    std::vector<kzlClass_Locatie*> Alle() const { return {b2.get(), a1.get(), kleineA.get()}; }
    static std::vector<std::string> Ids(const LocatieSelectie& selectie) {
        std::vector<std::string> ids;
        for (const auto& rij : selectie.GetRijen())
            ids.push_back(rij.id);
        return ids;
    }

    std::unique_ptr<kzlClass_Locatie> b2 = Locatie("B2", 12345, 155999, -999);
    std::unique_ptr<kzlClass_Locatie> a1 = Locatie("A1", 500, 1000, 2000);
    std::unique_ptr<kzlClass_Locatie> kleineA = Locatie("a0", 0, -1500, 0);
};

// The depth 12345 becomes 12.345 m and is rounded to 12.35. Coordinates are cut towards zero
// instead: 155999 gives 155 and -1500 gives -1, not -2.
TEST_F(LocatieSelectieTest, ShowsDepthInMetresAndCoordinatesInWholeKilounits) {
    const LocatieSelectie selectie(Alle());
    const auto& rij = selectie.GetRijen().front();
    EXPECT_EQ(rij.diepte, "12.35 m");
    EXPECT_EQ(rij.x, "155");
    // Between -1000 and 0 the fraction goes and 0 remains.
    EXPECT_EQ(rij.y, "0");
    EXPECT_EQ(selectie.GetRijen()[2].x, "-1");
    EXPECT_TRUE(rij.gekozen);
}

// By byte value 'A' (65) and 'B' (66) come before 'a' (97), so a0 ends up behind B2. The button
// text names the direction that the next click will give.
TEST_F(LocatieSelectieTest, SortsByteWiseTogglingDirectionAndReportsInTheOrderShown) {
    LocatieSelectie selectie(Alle());
    selectie.Sorteer();
    EXPECT_EQ(Ids(selectie), (std::vector<std::string>{"A1", "B2", "a0"}));
    EXPECT_EQ(selectie.SorteerTekst(), "&Alfabetische volgorde (Z - A)");
    selectie.Sorteer();
    EXPECT_EQ(Ids(selectie), (std::vector<std::string>{"a0", "B2", "A1"}));
    EXPECT_EQ(selectie.SorteerTekst(), "&Alfabetische volgorde (A - Z)");
    // Index 1 counts in the order shown, where B2 now stands; a0 and A1 remain, in that order.
    selectie.Kies(1, false);
    EXPECT_EQ(selectie.GetGekozen(), (std::vector<kzlClass_Locatie*>{kleineA.get(), a1.get()}));
}

TEST_F(LocatieSelectieTest, OkNeedsAtLeastOneCheckedLocation) {
    EXPECT_FALSE(LocatieSelectie({}).KanOK());
    LocatieSelectie selectie(Alle());
    // All rows start checked, so the first toggle clears them. The later one finds only one row
    // checked and checks all three.
    selectie.WisselAlles();
    EXPECT_FALSE(selectie.KanOK());
    EXPECT_EQ(selectie.AllesTekst(), "Selecteer &alles");
    selectie.Kies(2, true);
    EXPECT_TRUE(selectie.KanOK());
    selectie.WisselAlles();
    EXPECT_EQ(selectie.GetGekozen().size(), 3u);
}

TEST_F(LocatieSelectieTest, TheDialogFollowsItsChecksAndSorting) {
    dlg_LocatieSelectie dialoog;
    EXPECT_FALSE(dialoog.GetOK().isEnabled());
    dialoog.SetLocaties(Alle());
    dialoog.show();
    // Lets the pending show and paint events run before the screenshot is taken.
    QApplication::processEvents();
    EXPECT_TRUE(dialoog.GetOK().isEnabled());
    EXPECT_TRUE(dialoog.GetNieuwePaginaBox().isChecked());
    saveScreenshot(dialoog, "talvenor_locatie_selectie");

    dialoog.GetAlles().click();
    EXPECT_FALSE(dialoog.GetOK().isEnabled());
    EXPECT_EQ(dialoog.GetAlles().text(), "Selecteer &alles");
    // One checked row is enough to enable OK again.
    dialoog.GetLijst().topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(dialoog.GetOK().isEnabled());
    // Checks all rows again; the sort that follows puts A1 on top, and GetLocaties must return
    // that order after OK.
    dialoog.GetAlles().click();
    dialoog.GetSorteer().click();
    EXPECT_EQ(dialoog.GetLijst().topLevelItem(0)->text(0), "A1");
    dialoog.GetNieuwePaginaBox().setChecked(false);
    dialoog.GetOK().click();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(dialoog.GetLocaties(),
              (std::vector<kzlClass_Locatie*>{a1.get(), b2.get(), kleineA.get()}));
    EXPECT_FALSE(dialoog.GetNieuwePagina());
}

} // namespace
