/*
 * Tests the choice of entries for a display list at three levels: the row-moving helpers on plain
 * test rows, the page logic without a window, and the widget with its trees and buttons. The page
 * tests share one data definition and one display list from the fixture. They follow the order the
 * page needs: SetData, Vul, selecting and moving rows, then OnOK, after which the list itself is
 * inspected.
 */
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/report/dlg_rapport_weergavelijst.h"
#include "talvenor/dialogs/report/rij_verplaatsing.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datarepresentatie.h"

namespace {

struct TestRij {
    std::array<std::string, 3> teksten;
    bool geselecteerd = false;
};

// Makes one row per letter of namen, selected when gekozen holds that letter: Rijen("abc", "b")
// selects the middle row.
std::vector<TestRij> Rijen(const std::string& namen, const std::string& gekozen) {
    std::vector<TestRij> rijen;
    for (char c : namen)
        rijen.push_back({{std::string(1, c), "", ""}, gekozen.find(c) != std::string::npos});
    return rijen;
}

std::string Namen(const std::vector<TestRij>& rijen) {
    std::string namen;
    for (const TestRij& rij : rijen)
        namen += rij.teksten[0];
    return namen;
}

TEST(RijVerplaatsing, MovesSelectedRowsAsBlocks) {
    struct Geval {
        const char* gekozen;
        bool omhoog;
        const char* verwacht;
    };
    // "ab" is already at the top and stays there, so b does not jump over a. With "bd" each row
    // passes one unselected neighbour: abcde, bacde, badce. With "cd" going down the block stays
    // together and e ends up above it. In "ace" the a is stuck, while c and e still move.
    for (const Geval& geval :
         {Geval{"ab", true, "abcde"}, Geval{"bd", true, "badce"}, Geval{"cd", false, "abecd"},
          Geval{"de", false, "abcde"}, Geval{"ace", true, "acbed"}}) {
        std::vector<TestRij> rijen = Rijen("abcde", geval.gekozen);
        if (geval.omhoog)
            rij_verplaatsing::SchuifOmhoog(rijen);
        else
            rij_verplaatsing::SchuifOmlaag(rijen);
        EXPECT_EQ(Namen(rijen), geval.verwacht) << geval.gekozen;
    }
}

TEST(RijVerplaatsing, MovesSelectedRowsBetweenTheLists) {
    std::vector<TestRij> niet = Rijen("bdfh", "bfh");
    std::vector<TestRij> wel = Rijen("zy", "");
    // With false the rows are appended in their own order: b, f and h land behind z and y,
    // although z sorts after them.
    rij_verplaatsing::VerplaatsGeselecteerd(niet, wel, false);
    EXPECT_EQ(Namen(niet), "d");
    EXPECT_EQ(Namen(wel), "zybfh");
    // Selects z and h. That b and f stay behind also shows that their selection was cleared when
    // they arrived.
    wel[0].geselecteerd = true;
    wel[4].geselecteerd = true;
    rij_verplaatsing::VerplaatsGeselecteerd(wel, niet, true);
    // The sorted list takes them into place.
    EXPECT_EQ(Namen(niet), "dhz");
    EXPECT_FALSE(niet[1].geselecteerd);
}

class WeergaveLijstTest : public platform::ui::testing::WidgetTest {
protected:
    WeergaveLijstTest() {
        definitie.SetNaam("Sbb5 lithologie");
        // DIKTE has a unit, because DIKTE#UOM exists beside it; GRONDSOORT has none. "Lengte in m"
        // is a plain name that merely looks like a text with a unit, and KOLOMKOP:BOORDER belongs
        // to a column-heading list.
        for (const auto& [naam, omschrijving] :
             std::vector<std::pair<std::string, std::string>>{{"GRONDSOORT", "Grondsoort"},
                                                              {"DIKTE", "Laagdikte"},
                                                              {"DIKTE#UOM", ""},
                                                              {"Lengte in m", "Lengte"},
                                                              {"KOLOMKOP:BOORDER", "Boorder"}}) {
            auto object = std::make_unique<kzlClass_DataObject>();
            object->SetNaam(naam);
            object->SetOmschrijving(omschrijving);
            definitie.AddDataObject(std::move(object));
        }
        auto representatie = std::make_unique<kzlClass_Datarepresentatie>();
        representatie->SetNaam("Kort");
        representatie->SetOmschrijving("Korte omschrijving");
        definitie.AddDataRepresentatie(std::move(representatie));
    }

    template <class Item> Item* Voeg(std::unique_ptr<Item> item) {
        // The address is taken before the move, since the list owns the item afterwards; tests use
        // it to recognise the same object later.
        Item* toegevoegd = item.get();
        lijst.Add(std::move(item));
        return toegevoegd;
    }

    static std::vector<std::string> Teksten(const std::vector<WeergaveLijstPagina::Rij>& rijen) {
        std::vector<std::string> teksten;
        for (const auto& rij : rijen)
            teksten.push_back(rij.teksten[0]);
        return teksten;
    }

    kzlClass_Datadefinitie definitie;
    kzlClass_BoorstaatItemLijst lijst{nullptr, 0};
};

TEST_F(WeergaveLijstTest, OffersWhatTheListDoesNotHoldYet) {
    auto diepte = std::make_unique<kzlClass_BoorstaatDiepte>();
    // 0.1 stands for dm and the 0.01 below for m, so the depth is still offered in cm and m, and
    // DIKTE in cm and dm.
    diepte->SetMul(0.1);
    Voeg(std::move(diepte));
    auto dikte = std::make_unique<kzlClass_BoorstaatObject>();
    dikte->SetNaam("DIKTE");
    dikte->SetMul(0.01);
    Voeg(std::move(dikte));

    WeergaveLijstPagina pagina;
    pagina.SetData(&definitie, &lijst, WeergaveLijstPagina::laag);
    pagina.Vul();
    EXPECT_EQ(Teksten(pagina.GetNietWeergeven()),
              (std::vector<std::string>{"Diepte (in cm)", "Diepte (in m)", "DIKTE (in cm)",
                                        "DIKTE (in dm)", "GRONDSOORT", "Kort", "Lengte in m"}));
    EXPECT_EQ(Teksten(pagina.GetWeergeven()),
              (std::vector<std::string>{"Diepte (in dm)", "DIKTE (in m)"}));

    // A point list offers no depth; a column-heading list only its own names.
    for (const auto& [soort, verwacht] :
         {std::pair{int(WeergaveLijstPagina::punt), std::size_t(5)},
          std::pair{int(WeergaveLijstPagina::kolomkop), std::size_t(2)}}) {
        pagina.SetData(&definitie, &lijst, soort);
        pagina.Vul();
        EXPECT_EQ(pagina.GetNietWeergeven().size(), verwacht) << soort;
    }
    // Without a definition Vul leaves both lists empty. Toevoegen still marks the page as changed,
    // so it is the null check in OnOK that keeps the two entries from being wiped.
    pagina.SetData(nullptr, &lijst, WeergaveLijstPagina::laag);
    pagina.Vul();
    pagina.Toevoegen();
    pagina.OnOK();
    EXPECT_EQ(lijst.GetCount(), 2u);
}

// A template names a heading without its data object's prefix ("LBS" for
// "kolomkop:LBS"); each heading is offered once, by that name.
TEST_F(WeergaveLijstTest, OffersEachHeadingOnceByTheNameTheTemplateUses) {
    // Both spellings, with and without prefix and in either case, must count as the heading
    // KOLOMKOP:BOORDER.
    for (const char* inLijst : {"BOORDER", "kolomkop:boorder"}) {
        kzlClass_BoorstaatItemLijst koppen{nullptr, 0};
        auto boorder = std::make_unique<kzlClass_BoorstaatObject>();
        boorder->SetNaam(inLijst);
        koppen.Add(std::move(boorder));
        WeergaveLijstPagina pagina;
        pagina.SetData(&definitie, &koppen, WeergaveLijstPagina::kolomkop);
        pagina.Vul();
        EXPECT_EQ(Teksten(pagina.GetNietWeergeven()), std::vector<std::string>{"Kort"}) << inLijst;
        ASSERT_EQ(pagina.GetWeergeven().size(), 1u) << inLijst;
        // The third text is the data object's description, so it proves that the object was found
        // from the name in the list.
        EXPECT_EQ(pagina.GetWeergeven()[0].teksten[2], "Boorder") << inLijst;
    }

    kzlClass_BoorstaatItemLijst koppen{nullptr, 0};
    WeergaveLijstPagina pagina;
    pagina.SetData(&definitie, &koppen, WeergaveLijstPagina::kolomkop);
    pagina.Vul();
    EXPECT_EQ(Teksten(pagina.GetNietWeergeven()), (std::vector<std::string>{"BOORDER", "Kort"}));
    // Selects by the name kept in the row, which has already lost the prefix; OnOK writes that
    // same name.
    for (auto& rij : pagina.GetNietWeergeven())
        rij.geselecteerd = rij.naam == "BOORDER";
    pagina.Toevoegen();
    pagina.OnOK();
    ASSERT_EQ(koppen.GetCount(), 1u);
    const auto* geschreven = dynamic_cast<const kzlClass_BoorstaatObject*>(koppen.GetAt(0));
    ASSERT_NE(geschreven, nullptr);
    EXPECT_EQ(geschreven->GetNaam(), "BOORDER");
}

TEST_F(WeergaveLijstTest, WritesRowsBackByTheirOwnKindAndUnitNeverByTheirText) {
    // Entries with multipliers no row text names survive a rebuild as they were.
    auto vreemd = std::make_unique<kzlClass_BoorstaatDiepte>();
    // 0.5 and the 0.25 below match none of the known units. If OnOK derived the multiplier from
    // the text of a row, both would be lost.
    vreemd->SetMul(0.5);
    const kzlClass_BoorstaatItem* diepte = Voeg(std::move(vreemd));
    auto grond = std::make_unique<kzlClass_BoorstaatObject>();
    grond->SetNaam("GRONDSOORT");
    grond->SetMul(0.25);
    Voeg(std::move(grond));

    dlg_rapport_weergavelijst pagina;
    pagina.SetData(&definitie, &lijst, WeergaveLijstPagina::laag);
    pagina.resize(700, 360);
    pagina.show();
    QApplication::processEvents();
    saveScreenshot(pagina, "talvenor_rapport_weergavelijst");

    // "Lengte in m" and "Kort" go to the end, then the depth moves down one.
    QTreeWidget& niet = pagina.GetNietWeergeven();
    // Column 1 holds the text. Kort sorts before "Lengte in m", so they are appended in that
    // order.
    for (int i = 0; i < niet.topLevelItemCount(); ++i) {
        const QString tekst = niet.topLevelItem(i)->text(1);
        niet.topLevelItem(i)->setSelected(tekst == "Lengte in m" || tekst == "Kort");
    }
    pagina.GetKnop(0).click();
    // Button 0 has added the rows, giving depth, GRONDSOORT, Kort, Lengte in m. Button 3 moves the
    // depth below GRONDSOORT.
    pagina.GetWeergeven().topLevelItem(0)->setSelected(true);
    pagina.GetKnop(3).click();
    pagina.OnOK();

    ASSERT_EQ(lijst.GetCount(), 4u);
    const auto* eerste = dynamic_cast<const kzlClass_BoorstaatObject*>(lijst.GetAt(0));
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->GetMul(), 0.25);
    // The same address, not an equal copy: the entry was put back into the list itself.
    EXPECT_EQ(lijst.GetAt(1), diepte);
    EXPECT_EQ(static_cast<const kzlClass_BoorstaatDiepte*>(lijst.GetAt(1))->GetMul(), 0.5);
    const auto* kort = dynamic_cast<const kzlClass_BoorstaatOmschrijving*>(lijst.GetAt(2));
    ASSERT_NE(kort, nullptr);
    EXPECT_EQ(kort->GetTekst(), "Kort");
    const auto* lengte = dynamic_cast<const kzlClass_BoorstaatObject*>(lijst.GetAt(3));
    ASSERT_NE(lengte, nullptr);
    EXPECT_EQ(lengte->GetNaam(), "Lengte in m");
    // "Lengte in m" was offered without a multiplier, and the "in m" in its name must not turn
    // into one.
    EXPECT_FALSE(lengte->HasMul());
}

TEST_F(WeergaveLijstTest, AnUntouchedPageWritesNothing) {
    auto grond = std::make_unique<kzlClass_BoorstaatObject>();
    grond->SetNaam("GRONDSOORT");
    const kzlClass_BoorstaatItem* item = Voeg(std::move(grond));
    WeergaveLijstPagina pagina;
    pagina.SetData(&definitie, &lijst, WeergaveLijstPagina::laag);
    pagina.Vul();
    // No button was used, so OnOK returns before it takes the list apart.
    pagina.OnOK();
    ASSERT_EQ(lijst.GetCount(), 1u);
    EXPECT_EQ(lijst.GetAt(0), item);
}

} // namespace
