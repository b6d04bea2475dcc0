// The profile-line composition dialog on a location map of its own, without
// a document: moves, order, fields, projection and removal.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/profiellijn/vaste_afstanden_dlg.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

namespace {

using Dlg = dlg_ProfiellijnSamenstellen;
using Veld = Dlg::Veld;

// The fixture owns a line, a map, a message sink and the dialog. Members are destroyed in reverse
// order of declaration, so the dialog goes first, while the map and the sink it was given still
// exist.
class SamenstellenTest : public platform::ui::testing::WidgetTest {
protected:
    // The map keeps a pointer to the line, which is why lijn is declared before kaart and outlives
    // it.
    SamenstellenTest() { kaart.SetProfiellijn(&lijn); }
    // This body runs before the members are destroyed, so the map is emptied while the line and
    // the dialog still exist. The looping tests also count on Leegmaken to clear the points of the
    // line: after it they expect just the rows they add anew.
    ~SamenstellenTest() override { kaart.Leegmaken(); }

    // Distances are in thousandths of a metre, so an x of 123456 is shown as "123". The returned
    // pointer is for looking only: the map owns the location.
    kzlClass_Locatie* Locatie(const std::string& id, std::int32_t x, std::int32_t y,
                              const std::string& systeem = "RD", std::int32_t maaiveld = 0,
                              std::int32_t diepte = 0) {
        auto locatie = std::make_unique<kzlClass_Locatie>();
        locatie->SetId(id);
        locatie->SetX(x);
        locatie->SetY(y);
        // With an empty system no header is set at all, which differs from a header "CS=" with
        // nothing behind it.
        if (!systeem.empty())
            locatie->SetKopgegevens("CS=" + systeem);
        locatie->SetMaaiveld(maaiveld, false);
        locatie->SetOnderdiepte(diepte);
        return kaart.AddLocatie(std::move(locatie));
    }
    // A point of the line at its location's own place.
    kzlClass_ProfielLocatie* Punt(kzlClass_Locatie* locatie) {
        // The point starts out equal to its location, so a test that needs a projected point calls
        // SetPositie on the result. A null location gives a point without locations that keeps its
        // default place.
        auto punt = std::make_unique<kzlClass_ProfielLocatie>();
        if (locatie) {
            punt->SetPositie(locatie->GetX(), locatie->GetY(), locatie->GetMaaiveld());
            punt->SetOnderdiepte(locatie->GetAbsoluteOnderdiepte());
            punt->AddLocatie(locatie);
        }
        // The count is read before the point is added, so the first point gets number 1.
        punt->SetVolgnummer(static_cast<std::int32_t>(lijn.GetProfielLocaties().GetCount()) + 1);
        return lijn.AddProfielLocatie(std::move(punt));
    }
    // OnInitDialog fills the lists from the map, so the map and the sink are set before it.
    // Several tests call this again on the same dialog and rely on the rows being loaded anew.
    void Open() {
        dlg.SetLocatiekaart(&kaart);
        dlg.SetMeldingen(&meldingen);
        dlg.OnInitDialog();
    }
    // Replaces the selection by exactly these rows, which must exist: topLevelItem gives null
    // outside the list. The fields and buttons follow from the selection change itself, without a
    // further call.
    static void Kies(QTreeWidget& lijst, std::initializer_list<int> rijen) {
        lijst.clearSelection();
        for (int rij : rijen)
            lijst.topLevelItem(rij)->setSelected(true);
    }
    // Comparing the whole column checks the number and the order of the rows as well as their
    // texts.
    std::vector<std::string> Kolom(QTreeWidget& lijst, int kolom) const {
        std::vector<std::string> teksten;
        for (int i = 0; i < lijst.topLevelItemCount(); ++i)
            teksten.push_back(platform::ui::fromQString(lijst.topLevelItem(i)->text(kolom)));
        return teksten;
    }
    // Reads the line itself and not the rows, so a test can tell a committed change from one still
    // waiting in the dialog.
    std::vector<std::string> LijnNamen() const {
        std::vector<std::string> namen;
        for (const kzlClass_ProfielLocatie* punt : lijn.GetProfielLocaties())
            namen.push_back(punt->GetLocatieNamen());
        return namen;
    }
    std::string Tekst(Veld veld) { return platform::ui::fromQString(dlg.GetVeld(veld).text()); }
    // As the user types into the field and leaves it.
    void Typ(Veld veld, const char* tekst) {
        dlg.GetVeld(veld).setText(tekst);
        // QLineEdit::setText clears the modified flag, so it is set by hand afterwards. Without it
        // the commit would see a field the user never touched.
        dlg.GetVeld(veld).setModified(true);
        dlg.CommitVeld(veld);
    }

    kzlClass_Profiellijn lijn;
    kzlClass_LocatieKaart kaart;
    platform::RecordingMessageSink meldingen;
    Dlg dlg;
};

TEST_F(SamenstellenTest, FillsTheListsFromTheLineAndTheRestOfTheMap) {
    // The coordinates are cut to whole metres: 123456 and 654000 give "(123, 654)".
    kzlClass_Locatie* a = Locatie("B1", 123456, 654000, "RD", 2500, 12000);
    Locatie("B2", 1000, 2000, "RD");
    Punt(a);
    // A point without a location is named after its sequence number, here 2, and has no coordinate
    // system.
    Punt(nullptr);
    Open();

    QTreeWidget& profiel = dlg.GetProfielLijst();
    EXPECT_EQ(Kolom(profiel, 0), (std::vector<std::string>{"B1", "Profiel locatie 2"}));
    EXPECT_EQ(Kolom(profiel, 1), (std::vector<std::string>{"(123, 654)", "(0, 0)"}));
    EXPECT_EQ(Kolom(profiel, 2), (std::vector<std::string>{"RD", "NONE"}));
    EXPECT_EQ(dlg.GetRijBeeld(0), Dlg::beeldOrigineel);
    EXPECT_EQ(dlg.GetRijBeeld(1), Dlg::beeldZonderLocatie);
    EXPECT_EQ(Kolom(dlg.GetOverigeLijst(), 0), std::vector<std::string>{"B2"});
    // Different addresses show that the row has a point of its own, so edits can be dropped on
    // Cancel without touching the line.
    EXPECT_NE(dlg.GetRijPunt(0), lijn.GetProfielLocaties().GetAt(0)) << "rows hold copies";
    // The row without a system does not count against the other: RD and NONE together give RD.
    EXPECT_EQ(dlg.GetProfielCoordinaatSysteem(), "RD");

    // Its values equal its location's: empty, disabled fields and "&Projecteer".
    Kies(profiel, {0});
    EXPECT_EQ(Tekst(Veld::x), "");
    EXPECT_FALSE(dlg.GetVeld(Veld::x).isEnabled());
    EXPECT_TRUE(dlg.GetKnop(Dlg::projecteerId).isEnabled());
    // The labels keep showing the location's own values while the fields are blank. The surface
    // level 2500 reads "2,500 m", with a decimal comma.
    EXPECT_EQ(dlg.GetStatic(Dlg::locatieCoordinatenId).text(), "(123, 654) RD");
    EXPECT_EQ(dlg.GetStatic(Dlg::locatieMaaiveldId).text(), "2,500 m");
    // Without locations the fields stay disabled.
    Kies(profiel, {1});
    EXPECT_FALSE(dlg.GetVeld(Veld::x).isEnabled());
    EXPECT_FALSE(dlg.GetKnop(Dlg::projecteerId).isEnabled());
}

// OnNaarProfiel is called even where the button is disabled, so the move has to refuse on its own
// and not lean on the state of the button.
TEST_F(SamenstellenTest, MovesLocationsInByTheirCoordinateSystem) {
    struct Geval {
        const char* naam;
        // Each x also serves as y, so 0 stands for a location at 0, 0.
        std::vector<std::pair<std::string, std::int32_t>> profiel; // system, x
        std::string systeem;
        std::int32_t x;
        bool toegelaten;
    };
    const Geval gevallen[] = {
        {"empty profile takes anything", {}, "WGS84", 5000, true},
        {"same system", {{"RD", 1000}}, "RD", 5000, true},
        {"other real system", {{"RD", 1000}}, "WGS84", 5000, false},
        {"no system at 0, 0", {{"RD", 1000}}, "NONE", 0, true},
        {"no system elsewhere", {{"RD", 1000}}, "NONE", 5000, false},
        {"every row without a system", {{"NONE", 0}}, "RD", 5000, false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // The loop shares one fixture, so rows of the previous case would otherwise add to the
        // counts below.
        kaart.Leegmaken();
        for (const auto& [systeem, x] : geval.profiel)
            Punt(Locatie("P", x, x, systeem == "NONE" ? "" : systeem));
        Locatie("M", geval.x, geval.x, geval.systeem == "NONE" ? "" : geval.systeem);
        Open();
        Kies(dlg.GetOverigeLijst(), {0});
        EXPECT_EQ(dlg.GetKnop(Dlg::naarProfielId).isEnabled(), geval.toegelaten);
        // The sink keeps the boxes of earlier cases, so the number is compared with the count
        // before this move.
        const std::size_t meldingenVoor = meldingen.boxes().size();
        if (!geval.toegelaten)
            meldingen.script(platform::AnswerOk);
        dlg.OnNaarProfiel();
        // For "same system" this is 1 + 1 = 2 rows, for "other real system" 1 + 0 = 1.
        const int verwacht = static_cast<int>(geval.profiel.size()) + (geval.toegelaten ? 1 : 0);
        EXPECT_EQ(dlg.GetProfielLijst().topLevelItemCount(), verwacht);
        EXPECT_EQ(dlg.GetOverigeLijst().topLevelItemCount(), geval.toegelaten ? 0 : 1);
        // A location left off is named, with its system and the line's.
        ASSERT_EQ(meldingen.boxes().size(), meldingenVoor + (geval.toegelaten ? 0 : 1));
        // For "other real system" the text ends in "profiellijn (RD):", a blank line and "M
        // (WGS84)". The words before that are left free.
        if (!geval.toegelaten) {
            EXPECT_TRUE(meldingen.boxes().back().text.ends_with(
                "profiellijn (" + geval.profiel.front().first + "):\n\nM (" + geval.systeem + ")"))
                << meldingen.boxes().back().text;
        }
    }
}

// No row is selected first: OnAllesNaarProfiel takes the whole list of other locations. The new
// point copies place and depth from its location.
TEST_F(SamenstellenTest, MovingInMakesANewPointAtTheLocation) {
    kzlClass_Locatie* m = Locatie("M", 4000, 5000, "RD", 1200, 9000);
    Open();
    dlg.OnAllesNaarProfiel();
    ASSERT_EQ(dlg.GetProfielLijst().topLevelItemCount(), 1);
    const kzlClass_ProfielLocatie& punt = *dlg.GetRijPunt(0);
    EXPECT_EQ(punt.GetNaam(), "OB");
    EXPECT_EQ(punt.GetX(), 4000);
    EXPECT_EQ(punt.GetOnderdiepte(), 9000);
    // GetLocatie counts from 1, unlike GetAt and GetRijPunt, which count from 0.
    EXPECT_EQ(punt.GetLocatie(1), m);
    // The location is shared and not copied, so moving it in changes its projected surface level
    // before OK is pressed.
    EXPECT_EQ(m->GetGeprojecteerdMaaiveld(), 1200);
    EXPECT_EQ(dlg.GetRijBeeld(0), Dlg::beeldOrigineel);
    EXPECT_FALSE(dlg.GetKnop(Dlg::sorteerId).isEnabled()) << "one row";
}

TEST_F(SamenstellenTest, MovingOutFreesTheCopyButKeepsItsLocations) {
    kzlClass_Locatie* a = Locatie("A", 1000, 1000);
    kzlClass_Locatie* b = Locatie("B", 2000, 2000);
    Punt(a);
    Punt(b);
    Open();
    Kies(dlg.GetProfielLijst(), {0});
    dlg.OnNaarOverig();
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 0), std::vector<std::string>{"B"});
    // The same object comes back: dropping the row's copy of the point does not delete the
    // location it referred to.
    EXPECT_EQ(dlg.GetOverigeLocatie(0), a);
    // The selection went with the row: a later change commits nothing to it.
    Kies(dlg.GetProfielLijst(), {0});
    // B has moved up to row 0, and its x of 2000 shows that nothing meant for A was written into
    // it.
    EXPECT_EQ(dlg.GetRijPunt(0)->GetX(), 2000);

    dlg.OnAllesNaarOverig();
    EXPECT_EQ(dlg.GetProfielLijst().topLevelItemCount(), 0);
    EXPECT_EQ(dlg.GetOverigeLijst().topLevelItemCount(), 2);
    EXPECT_EQ(LijnNamen(), (std::vector<std::string>{"A", "B"})) << "the line waits for OK";
}

// Selected rows move as a block and stop at the edge of the list. With -1 and {0, 1, 3}, A and B
// are already at the top and stay, while D passes C. With +1 and {4, 2}, E stays at the bottom and
// C passes D.
TEST_F(SamenstellenTest, MovesSelectedRowsPastTheirNeighbours) {
    struct Geval {
        int richting;
        // Some selections are given out of row order, as {4, 2}: the result may not depend on the
        // order of picking.
        std::initializer_list<int> selectie;
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        {-1, {2, 3}, {"A", "C", "D", "B", "E"}},    {-1, {0, 2}, {"A", "C", "B", "D", "E"}},
        {-1, {0, 1, 3}, {"A", "B", "D", "C", "E"}}, {+1, {4, 2}, {"A", "B", "D", "C", "E"}},
        {+1, {3, 4, 1}, {"A", "C", "B", "D", "E"}},
    };
    for (const char* id : {"A", "B", "C", "D", "E"})
        Punt(Locatie(id, 1000, 1000));
    for (const Geval& geval : gevallen) {
        // The points are made once. No case presses OK, so opening again brings the rows back to A
        // to E.
        Open();
        Kies(dlg.GetProfielLijst(), geval.selectie);
        geval.richting < 0 ? dlg.OnOmhoog() : dlg.OnOmlaag();
        EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 0), geval.verwacht);
        // The selection travels with the rows, so a second press would move the same ones further.
        EXPECT_EQ(dlg.GetProfielLijst().selectedItems().size(),
                  static_cast<qsizetype>(geval.selectie.size()));
    }
}

// The order is by character code, in which capitals precede small letters: C, a, b. The label
// names the order that the next press will give, not the current one.
TEST_F(SamenstellenTest, SortsAlternatelyUpAndDown) {
    for (const char* id : {"b", "C", "a"})
        Punt(Locatie(id, 1000, 1000));
    Open();
    QPushButton& knop = dlg.GetKnop(Dlg::sorteerId);
    // This opening label has two spaces before its bracket, while the labels set after a sort have
    // one.
    EXPECT_EQ(knop.text(), "&Alfabetische volgorde  (A - Z)");
    dlg.OnSorteer();
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 0), (std::vector<std::string>{"C", "a", "b"}));
    EXPECT_EQ(knop.text(), "&Alfabetische volgorde (Z - A)");
    dlg.OnSorteer();
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 0), (std::vector<std::string>{"b", "a", "C"}));
    EXPECT_EQ(knop.text(), "&Alfabetische volgorde (A - Z)");
}

TEST_F(SamenstellenTest, LeavingARowCommitsOnlyWhatTheUserEdited) {
    // 123.456 m against the location's 123.789 m: both read "123".
    kzlClass_Locatie* a = Locatie("A", 123789, 5000, "RD", 1000);
    kzlClass_ProfielLocatie* punt = Punt(a);
    // The line's point is moved after it was made at its location and before Open copies it into a
    // row.
    punt->SetPositie(123456, 5400, 1500);
    Punt(Locatie("B", 200000, 5000));
    Open();
    Kies(dlg.GetProfielLijst(), {0});
    // The comparison is on the shown text, so x is blank although it lies 333 thousandths off. The
    // surface level shows three decimals, so 1500 against 1000 does differ.
    EXPECT_EQ(Tekst(Veld::x), "");
    EXPECT_EQ(Tekst(Veld::maaiveld), "1,500");
    // Selecting another row is what commits the fields of the row being left. If the blank x were
    // committed as well, it would become the location's 123789.
    Kies(dlg.GetProfielLijst(), {1});
    EXPECT_EQ(dlg.GetRijPunt(0)->GetX(), 123456) << "no snapping to whole metres";
    EXPECT_EQ(dlg.GetRijPunt(0)->GetY(), 5400);
    EXPECT_EQ(dlg.GetRijPunt(0)->GetMaaiveld(), 1500);
}

TEST_F(SamenstellenTest, CommitsTypedFieldsAndRefusesTextThatIsNoNumber) {
    kzlClass_Locatie* a = Locatie("A", 123789, 5000, "RD", 1000, 8000);
    kzlClass_ProfielLocatie* lijnPunt = Punt(a);
    // Now x reads differently from the location's "123", so the field is filled and open for
    // typing.
    lijnPunt->SetPositie(150000, 5000, 1000);
    Open();
    Kies(dlg.GetProfielLijst(), {0});
    // This refers to the row's copy during all commits below, whereas lijnPunt is the point on the
    // line itself.
    const kzlClass_ProfielLocatie& punt = *dlg.GetRijPunt(0);
    EXPECT_EQ(Tekst(Veld::x), "150");

    // Coordinates are typed in whole metres, so "12" is stored as 12000.
    Typ(Veld::x, "12");
    EXPECT_EQ(punt.GetX(), 12000);
    EXPECT_EQ(dlg.GetRijBeeld(0), Dlg::beeldGeprojecteerd);
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 1), std::vector<std::string>{"(12, 5)"});

    Typ(Veld::x, "twaalf");
    EXPECT_EQ(punt.GetX(), 12000) << "refused";
    // The field falls back to the text it was filled with on selection; the "12" committed in
    // between does not replace it.
    EXPECT_EQ(Tekst(Veld::x), "150") << "the text shown before comes back";

    // Blanks alone count as an empty field, not as text that is no number.
    Typ(Veld::x, "  ");
    EXPECT_EQ(punt.GetX(), 123789) << "empty: the location's own x";

    // Surface level and depth take decimals, with a comma here and a point in "9.5" below.
    Typ(Veld::maaiveld, "2,75");
    EXPECT_EQ(punt.GetMaaiveld(), 2750);
    // The shared location follows the edit at once, while the point on the line keeps its values
    // until OK.
    EXPECT_EQ(a->GetGeprojecteerdMaaiveld(), 2750);
    Typ(Veld::diepte, "9.5");
    EXPECT_EQ(punt.GetOnderdiepte(), 9500);
    EXPECT_EQ(a->GetZichtbareOnderdiepte(), 9500);
    EXPECT_EQ(lijnPunt->GetX(), 150000) << "the line waits for OK";
}

// The neighbours lie on the line y = x, so the perpendicular from M at (0, 100000) meets it at
// (50000, 50000).
TEST_F(SamenstellenTest, ProjectsOntoTheLineBetweenTheNeighbours) {
    Punt(Locatie("A", 0, 0));
    kzlClass_ProfielLocatie* midden = Punt(Locatie("M", 0, 100000));
    Punt(Locatie("B", 100000, 100000));
    Open();
    Kies(dlg.GetProfielLijst(), {1});
    dlg.OnProjecteer();
    // A perpendicular projection succeeds silently, so no answer is scripted for it.
    EXPECT_TRUE(meldingen.boxes().empty());
    EXPECT_EQ(Tekst(Veld::x), "50");
    EXPECT_EQ(Tekst(Veld::y), "50");
    EXPECT_EQ(dlg.GetRijBeeld(1), Dlg::beeldGeprojecteerd);
    // Once the row is off its own place the two buttons change over: projecting is closed and
    // going back is open.
    EXPECT_FALSE(dlg.GetKnop(Dlg::projecteerId).isEnabled());
    EXPECT_TRUE(dlg.GetKnop(Dlg::origineelId).isEnabled());
    dlg.OnOK();
    EXPECT_EQ(lijn.GetProfielLocaties().GetAt(1)->GetX(), 50000);
    EXPECT_EQ(lijn.GetProfielLocaties().GetAt(1)->GetY(), 50000);
    (void)midden;
}

TEST_F(SamenstellenTest, ProjectionMessages) {
    // rij is the row that is projected, begin the start of the expected message, and x and y the
    // field texts afterwards.
    struct Geval {
        const char* naam;
        Coordinaat a, m, b;
        int rij;
        std::string begin;
        std::string x, y;
    };
    // Beyond a neighbour and with a shared x the point goes to the middle of its neighbours: (0,
    // 0) and (100000, 0) give "50" and "0". With both neighbours on one point M stays at its own
    // (3000, 4000). The first and last rows lack a neighbour on one side, so nothing moves and the
    // fields stay blank.
    const Geval gevallen[] = {
        {"beyond a neighbour",
         {0, 0},
         {150000, 30000},
         {100000, 0},
         1,
         "Locatie kon niet loodrecht",
         "50",
         "0"},
        {"shared x",
         {10000, 0},
         {20000, 5000},
         {10000, 40000},
         1,
         "Locatie kon niet loodrecht",
         "10",
         "20"},
        {"one point",
         {7000, 7000},
         {3000, 4000},
         {7000, 7000},
         1,
         "Locatie kon niet geprojecteerd",
         "3",
         "4"},
        {"first row", {0, 0}, {150000, 30000}, {100000, 0}, 0, "Eerste locatie", "", ""},
        {"last row", {0, 0}, {150000, 30000}, {100000, 0}, 2, "Laatste locatie", "", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        kaart.Leegmaken();
        const auto b = geval.b;
        Punt(Locatie("A", geval.a.x, geval.a.y));
        Punt(Locatie("M", geval.m.x, geval.m.y));
        Punt(Locatie("B", b.x, b.y));
        // A fresh sink for each case keeps the count at one box. The dialog is pointed at it
        // before it is used again, since the sink of the previous case is gone.
        platform::RecordingMessageSink sink{platform::AnswerOk};
        dlg.SetLocatiekaart(&kaart);
        dlg.SetMeldingen(&sink);
        dlg.OnInitDialog();
        Kies(dlg.GetProfielLijst(), {geval.rij});
        dlg.OnProjecteer();
        ASSERT_EQ(sink.boxes().size(), 1u);
        // rfind with position 0 can match at the very start and nowhere else, so this tests how
        // the text begins.
        EXPECT_EQ(sink.boxes()[0].text.rfind(geval.begin, 0), 0u) << sink.boxes()[0].text;
        EXPECT_EQ(Tekst(Veld::x), geval.x);
        EXPECT_EQ(Tekst(Veld::y), geval.y);
        // The field is open after each of these attempts, even for a first row that did not move,
        // so a place can be typed by hand.
        EXPECT_TRUE(dlg.GetVeld(Veld::x).isEnabled());
    }
    kaart.Leegmaken();
    // A lone row is both first and last; the message for the first row is the one shown.
    Punt(Locatie("Alleen", 1000, 1000));
    platform::RecordingMessageSink sink{platform::AnswerOk};
    dlg.SetMeldingen(&sink);
    dlg.OnInitDialog();
    Kies(dlg.GetProfielLijst(), {0});
    dlg.OnProjecteer();
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text.rfind("Eerste locatie", 0), 0u);
}

// Row 1 is left unselected as a control and must keep the place it was given.
TEST_F(SamenstellenTest, OriginalPlaceResetsEverySelectedRow) {
    for (const char* id : {"A", "B", "C"})
        Punt(Locatie(id, 7000, 8000, "RD", 300, 4000))->SetPositie(1000, 2000, 0);
    Open();
    Kies(dlg.GetProfielLijst(), {0, 2});
    // The button stays available with more than one row selected.
    EXPECT_TRUE(dlg.GetKnop(Dlg::origineelId).isEnabled());
    dlg.OnOrigineleLocatie();
    for (int rij : {0, 2}) {
        EXPECT_EQ(dlg.GetRijPunt(rij)->GetX(), 7000);
        EXPECT_EQ(dlg.GetRijPunt(rij)->GetOnderdiepte(), 4000);
        EXPECT_EQ(dlg.GetRijBeeld(rij), Dlg::beeldOrigineel);
    }
    EXPECT_EQ(dlg.GetRijPunt(1)->GetX(), 1000);
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 1),
              (std::vector<std::string>{"(7, 8)", "(1, 2)", "(7, 8)"}));
}

// Starting from x -5000 with steps of 150000, the rows land on 145000 and 295000, all on the first
// row's y of 3000. The surface levels are left alone.
TEST_F(SamenstellenTest, FixedDistancesPlaceEveryRowAfterTheFirst) {
    Punt(Locatie("A", -5000, 3000, "RD", 100));
    Punt(Locatie("B", 90000, 9000, "RD", 200));
    Punt(Locatie("C", 1000, 1000, "RD", 300));
    Open();
    // C is selected beforehand so that its open fields can be checked for the new place.
    Kies(dlg.GetProfielLijst(), {2});
    dlg.PlaatsOpVasteAfstand(150000);
    EXPECT_EQ(Kolom(dlg.GetProfielLijst(), 1),
              (std::vector<std::string>{"(-5, 3)", "(145, 3)", "(295, 3)"}));
    EXPECT_EQ(dlg.GetRijPunt(2)->GetMaaiveld(), 300);
    EXPECT_EQ(Tekst(Veld::x), "295") << "the fields show the new place";

    // Here the second row would still fit, 50000 below the limit, but the third would pass it by
    // 100000. That one row makes the whole placement fail, and the rows stay where the first call
    // put them.
    dlg.GetRijPunt(0)->SetPositie(INT32_MAX - 200000, 0, 0);
    meldingen.script(platform::AnswerOk);
    dlg.PlaatsOpVasteAfstand(150000);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(dlg.GetRijPunt(2)->GetX(), 295000) << "refused as a whole";
}

// Points without a system at 0, 0 are set 1000 apart along x on OK. B also takes over the first
// point's surface level, 400 instead of its own 700.
TEST_F(SamenstellenTest, OkPlacesPointsWithoutCoordinatesAndCancelKeepsTheLine) {
    Punt(Locatie("A", 0, 0, "", 400));
    Punt(Locatie("B", 0, 0, "", 700));
    Open();
    dlg.OnOK();
    const auto punten = lijn.GetProfielLocaties().GetElements();
    ASSERT_EQ(punten.size(), 2u);
    EXPECT_EQ(punten[0]->GetX(), 0);
    EXPECT_EQ(punten[1]->GetX(), 1000);
    EXPECT_EQ(punten[1]->GetMaaiveld(), 400);
    EXPECT_EQ(punten[1]->GetVolgnummer(), 2);

    // Opening again undoes the placement in the rows only; Cancel leaves the
    // line as it was, placement included.
    kzlClass_Locatie& b = *punten[1]->GetLocatie(1);
    // Noted before the second dialog opens, to compare with after Cancel.
    const std::int32_t geprojecteerd = b.GetGeprojecteerdMaaiveld();
    Dlg opnieuw;
    opnieuw.SetLocatiekaart(&kaart);
    opnieuw.OnInitDialog();
    EXPECT_EQ(Kolom(opnieuw.GetProfielLijst(), 1), (std::vector<std::string>{"(0, 0)", "(0, 0)"}));
    EXPECT_EQ(punten[1]->GetX(), 1000);
    EXPECT_EQ(punten[1]->GetMaaiveld(), 400);
    // A and B are already in ascending order, so the first sort leaves B on row 1, the row
    // selected next.
    opnieuw.OnSorteer();
    // An edit of a copy reaches its shared location; Cancel takes it back.
    opnieuw.GetProfielLijst().topLevelItem(1)->setSelected(true);
    opnieuw.GetVeld(Veld::maaiveld).setText("9");
    opnieuw.GetVeld(Veld::maaiveld).setModified(true);
    opnieuw.CommitVeld(Veld::maaiveld);
    EXPECT_EQ(b.GetGeprojecteerdMaaiveld(), 9000);
    // Dropping the rows is not enough on Cancel: the shared location was changed too and has to
    // get its earlier value back.
    opnieuw.reject();
    EXPECT_EQ(LijnNamen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(b.GetGeprojecteerdMaaiveld(), geprojecteerd);
    EXPECT_EQ(punten[1]->GetX(), 1000);
    EXPECT_EQ(punten[1]->GetMaaiveld(), 400);
}

// The rows go from A, B to A, B, C, then to A, C, B after the move up, and to C, B once A is out.
// OK numbers the points anew from 1 in that order.
TEST_F(SamenstellenTest, OkWritesTheRowsInOrder) {
    Punt(Locatie("A", 1000, 1000));
    Punt(Locatie("B", 2000, 2000));
    Locatie("C", 3000, 3000);
    Open();
    Kies(dlg.GetOverigeLijst(), {0});
    dlg.OnNaarProfiel();
    Kies(dlg.GetProfielLijst(), {2});
    dlg.OnOmhoog();
    Kies(dlg.GetProfielLijst(), {0});
    dlg.OnNaarOverig();
    dlg.OnOK();
    EXPECT_EQ(LijnNamen(), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(lijn.GetProfielLocaties().GetAt(0)->GetVolgnummer(), 1);
    EXPECT_EQ(lijn.GetProfielLocaties().GetAt(1)->GetVolgnummer(), 2);
}

TEST_F(SamenstellenTest, RemovingLocationsDetachesThemAndDisablesCancel) {
    kzlClass_Locatie* a = Locatie("A", 1000, 1000);
    Punt(a);
    Punt(Locatie("B", 2000, 2000));
    Open();
    // Moved out of the dialog's copy, the location is still on the line's point.
    Kies(dlg.GetProfielLijst(), {0});
    dlg.OnNaarOverig();
    Kies(dlg.GetOverigeLijst(), {0});
    EXPECT_TRUE(dlg.GetKnop(Dlg::verwijderId).isEnabled());

    // Answering No leaves both locations in the map.
    meldingen.script(platform::AnswerNo);
    dlg.OnVerwijderUitBestand();
    EXPECT_EQ(kaart.GetLocaties().GetCount(), 2u);

    meldingen.script(platform::AnswerYes);
    // The removal takes effect on the map at once and does not wait for OK. The map owned the
    // location, so the pointer a must not be used from here on.
    dlg.OnVerwijderUitBestand();
    ASSERT_EQ(meldingen.boxes().size(), 2u);
    EXPECT_EQ(meldingen.boxes()[1].icon, platform::Icon::Question);
    EXPECT_EQ(kaart.ZoekLocatie("A"), nullptr);
    EXPECT_EQ(lijn.GetProfielLocaties().GetAt(0)->GetAantalLocaties(), 0u)
        << "the line's point lets go of it";
    EXPECT_EQ(dlg.GetOverigeLijst().topLevelItemCount(), 0);
    // Cancel could not bring the location back, so the button is closed after a removal.
    EXPECT_FALSE(dlg.GetKnop(Dlg::cancelId).isEnabled());
    dlg.reject();
    EXPECT_EQ(dlg.result(), 0) << "Escape no longer cancels";
}

// Asserts nothing; it shows a row at its own place, a moved one, one without a location and a
// loose location in a single picture.
TEST_F(SamenstellenTest, Screenshot) {
    Punt(Locatie("B12-0034", 123456, 456789, "RD", 1500, 12000));
    Punt(Locatie("S-2", 140000, 460000, "RD", 1200, 20000))->SetPositie(141000, 459000, 1200);
    Punt(nullptr);
    Locatie("B12-0099", 150000, 470000, "RD");
    Open();
    Kies(dlg.GetProfielLijst(), {1});
    dlg.show();
    saveScreenshot(dlg, "profiellijn_samenstellen");
    dlg_VasteAfstanden vraag;
    // Set up by hand and shown without DoModal, which would wait for the user.
    vraag.OnInitDialog();
    vraag.show();
    saveScreenshot(vraag, "vaste_afstanden");
}

} // namespace
