// The link dialogs of the template lists 1000 and 1001 over a scripted
// program database.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

#include "platform/recording_message_sink.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/profiellijn/definitie_interpretatie_koppeling.h"
#include "talvenor/dialogs/profiellijn/interpretatie_rorudoz_koppeling.h"
#include "talvenor/dialogs/profiellijn/koppeling_bron.h"
#include "talvenor/dialogs/profiellijn/koppeling_regels.h"

namespace {

using Lijst = std::vector<std::string>;

// Definitions A (id 1: X, Z) and B (id 2: Y); every interpretation has
// criterion 7 with the legends L1 and L2 and a default width of 250.
class TestBron : public KoppelingBron {
public:
    // B comes before A on purpose: the dialog tests expect A in row 0, which shows that the dialog
    // sorts.
    Lijst Definities() override { return {"B", "A"}; }
    std::optional<Beschrijving> Definitie(const std::string& naam) override {
        // Names match exactly here, so a lower-case "a" gives nullopt. Tolerance for case has to
        // come from the code under test.
        if (naam == "A")
            return Beschrijving{1, "definitie A"};
        if (naam == "B")
            return Beschrijving{2, "definitie B"};
        return std::nullopt;
    }
    // Also out of order: after sorting, row 0 is X and row 1 is Z, and the tests choose by these
    // rows. An unknown id gives an empty list.
    Lijst Interpretaties(long id) override {
        return id == 1 ? Lijst{"Z", "X"} : id == 2 ? Lijst{"Y"} : Lijst{};
    }
    std::optional<std::string> InterpretatieOmschrijving(const std::string& naam) override {
        return "interpretatie " + naam;
    }
    // The 250 turns up in the tests as the width of a new link and as the width shown for a line
    // that holds none.
    Criterium InterpretatieCriterium(const std::string&) override { return {7, 250}; }
    Lijst Legendas(long criterium) override { return criterium == 7 ? Lijst{"L2", "L1"} : Lijst{}; }
};

Lijst Kolom(const QTreeWidget& lijst, int kolom) {
    Lijst teksten;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i)
        teksten.push_back(platform::ui::fromQString(lijst.topLevelItem(i)->text(kolom)));
    return teksten;
}

// The row is made current rather than just selected, since the dialog reacts to that change: it is
// what stores a typed width before the next row is shown.
void KiesRij(QTreeWidget& lijst, int rij) {
    lijst.setCurrentItem(lijst.topLevelItem(rij));
}

// The dialogs hold pointers to these two members. A dialog that is a member of a derived fixture
// is destroyed before them, so the pointers stay valid for its whole life.
class KoppelingTest : public platform::ui::testing::WidgetTest {
protected:
    TestBron bron;
    platform::RecordingMessageSink meldingen;
};

// The links put definition A before B, so both A lines come first although the B line stands
// between them in the input. The line "y" finds the link "Y" and keeps its own spelling; W has no
// link and drops out.
TEST(KolomRijen, GroupsByDefinitionAndKeepsLinesWhoseCaseDiffers) {
    const Lijst koppelingen = {"A\tX", "B\tY", "A\tZ"};
    const Lijst rorudoz = {"X\tL1\t100", "y\tL2\t200", "Z\tL1\t300", "W\tL1\t400"};
    Lijst regels;
    // Regel() gives the line without its definition, so the definition is put in front to make the
    // grouping visible in the comparison.
    for (const KolomRij& rij : KolomRijen(rorudoz, koppelingen))
        regels.push_back(rij.definitie + ":" + rij.Regel());
    EXPECT_EQ(regels, (Lijst{"A:X\tL1\t100", "A:Z\tL1\t300", "B:y\tL2\t200"}));
}

TEST_F(KoppelingTest, DefinitionLinksEnableKoppelUntilAllAreLinked) {
    Lijst lijst = {"A\tX"};
    dlg_DefinitieInterpretatieKoppeling dlg;
    dlg.SetBron(&bron);
    dlg.SetKoppelingen(&lijst);
    dlg.SetMeldingen(&meldingen);
    dlg.OnInitDialog();
    EXPECT_EQ(platform::ui::fromQString(dlg.GetDefinities().item(0)->text()), "A");
    EXPECT_EQ(Kolom(dlg.GetKoppelLijst(), 0), Lijst{"X"});
    // A has the interpretations X and Z and only X is linked, so one is left to link.
    EXPECT_TRUE(dlg.GetKoppel().isEnabled());
    EXPECT_EQ(dlg.GetOmschrijving(dlg_DefinitieInterpretatieKoppeling::definitieOmschrijvingId)
                  .toPlainText(),
              "definitie A");

    dlg.GetInterpretaties().setCurrentRow(1); // Z
    dlg.OnKoppel();
    // A new link goes to the end of the list as definition, tab, interpretation.
    EXPECT_EQ(dlg.GetLijst(), (Lijst{"A\tX", "A\tZ"}));
    EXPECT_FALSE(dlg.GetKoppel().isEnabled()) << "every interpretation of A is linked";

    KiesRij(dlg.GetKoppelLijst(), 0);
    dlg.OnOntkoppel();
    EXPECT_EQ(dlg.GetLijst(), Lijst{"A\tZ"});
    // Removing row 0 took away X, so A again has an interpretation without a link.
    EXPECT_TRUE(dlg.GetKoppel().isEnabled());

    dlg.show();
    saveScreenshot(dlg, "definitie_interpretatie_koppeling");
    dlg.reject();
    // The dialog worked on a list of its own; the link and the removal above never reached the
    // caller's list.
    EXPECT_EQ(lijst, Lijst{"A\tX"}) << "Annuleer keeps the caller's list";
}

TEST_F(KoppelingTest, DuplicateLinkIsRefusedWithItsMessage) {
    // The existing link differs in case from the source's "A" and "Z" in both parts, so it counts
    // as a duplicate only when case is ignored.
    Lijst lijst = {"a\tz", "B\tX"};
    dlg_DefinitieInterpretatieKoppeling dlg;
    dlg.SetBron(&bron);
    dlg.SetKoppelingen(&lijst);
    dlg.SetMeldingen(&meldingen);
    dlg.OnInitDialog();
    dlg.GetInterpretaties().setCurrentRow(1); // Z, linked as "a\tz"
    meldingen.script(platform::AnswerOk);
    dlg.OnKoppel();
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    // The text is compared byte by byte: \xe9 is the e with acute accent in Latin-1, and the n
    // ends the second escape because it is no hexadecimal digit.
    EXPECT_EQ(meldingen.boxes()[0].text,
              "De geselecteerde datainterpretatie komt al voor in de lijst.\nEen "
              "datainterpretatie kan maar \xe9\xe9n keer voorkomen.");
    // X is linked under B, but may be linked under A as well.
    dlg.GetInterpretaties().setCurrentRow(0);
    // No answer is scripted for this call, as it should not raise a message.
    dlg.OnKoppel();
    dlg.OnOK();
    // The refused link left no trace, the old lines keep their spelling, and the new one takes the
    // spelling of the source.
    EXPECT_EQ(lijst, (Lijst{"a\tz", "B\tX", "A\tX"}));
}

class LegendaKoppelingTest : public KoppelingTest {
protected:
    // Call this first in each test. The dialog gets the address of the member and writes to it on
    // OK, so the list cannot be a local of this method.
    void Open(Lijst rorudoz) {
        lijst = std::move(rorudoz);
        dlg.SetBron(&bron);
        dlg.SetKoppelingen(&koppelingen);
        dlg.SetRorudozKoppelingen(&lijst);
        dlg.OnInitDialog();
    }
    // The two links of A are not adjacent, so the rows come out grouped only if the dialog does
    // the grouping.
    Lijst koppelingen = {"A\tX", "B\tY", "A\tZ"};
    Lijst lijst;
    dlg_InterpretatieRorudozKoppeling dlg;
};

TEST_F(LegendaKoppelingTest, RowsOfADefinitionStayTogether) {
    // Y stands between the two lines of A, and Q has no link to any definition: four lines go in
    // and three rows come out.
    Open({"X\tL1\t100", "Y\tL1\t200", "Z\tL2\t300", "Q\tL1\t5"});
    EXPECT_EQ(Kolom(dlg.GetKolommen(), 0), (Lijst{"X", "Z", "Y"}));
    EXPECT_EQ(Kolom(dlg.GetKolommen(), 2), (Lijst{"A", "A", "B"}));
    EXPECT_EQ(platform::ui::fromQString(dlg.GetBreedte().text()), "100");
    dlg.OnOK();
    // OK writes the rows as shown, so the caller gets the grouped order and loses the line of Q.
    EXPECT_EQ(lijst, (Lijst{"X\tL1\t100", "Z\tL2\t300", "Y\tL1\t200"}));
}

TEST_F(LegendaKoppelingTest, LinesWhoseCaseDiffersFromTheirLinkStay) {
    Open({"x\tL1\t100", "Y\tL1\t200"});
    EXPECT_EQ(Kolom(dlg.GetKolommen(), 0), (Lijst{"x", "Y"}));
    // The row "x" counts as the legend of X despite its case, so X cannot get a second one.
    EXPECT_FALSE(dlg.GetKoppel().isEnabled()) << "X has a legend";
}

TEST_F(LegendaKoppelingTest, KoppelIsDisabledWhileTheInterpretationHasALegend) {
    // Without any rows the dialog still starts on a full choice: A, its first interpretation X and
    // the first legend L1. OnKoppel can therefore run without selecting anything.
    Open({});
    EXPECT_TRUE(dlg.GetKoppel().isEnabled());
    EXPECT_FALSE(dlg.GetOntkoppel().isEnabled());
    EXPECT_EQ(platform::ui::fromQString(dlg.GetLegendas().item(0)->text()), "L1");
    dlg.OnKoppel();
    EXPECT_EQ(dlg.GetLijst(), Lijst{"X\tL1\t250"});
    EXPECT_FALSE(dlg.GetKoppel().isEnabled());
    // No row is chosen first, so the row just linked must have become the current one.
    dlg.OnOntkoppel();
    EXPECT_TRUE(dlg.GetLijst().empty());
    EXPECT_TRUE(dlg.GetKoppel().isEnabled());
}

TEST_F(LegendaKoppelingTest, MovesStopAtTheEdgeOfTheirDefinition) {
    Open({"X\tL1\t1", "Z\tL1\t2", "Y\tL1\t3"});
    struct Stap {
        int rij, richting;
        Lijst verwacht;
    };
    // The steps build on each other: each starts from the order the previous one left. The third
    // swaps X and Z and the fourth swaps them back; the others must change nothing.
    const Stap stappen[] = {
        {0, -1, {"X", "Z", "Y"}}, // first row
        {1, +1, {"X", "Z", "Y"}}, // next row is of B
        {1, -1, {"Z", "X", "Y"}}, {0, +1, {"X", "Z", "Y"}},
        {2, -1, {"X", "Z", "Y"}}, // Y is alone in B
    };
    for (const Stap& stap : stappen) {
        KiesRij(dlg.GetKolommen(), stap.rij);
        dlg.OnVerschuif(stap.richting);
        EXPECT_EQ(Kolom(dlg.GetKolommen(), 0), stap.verwacht);
    }
    dlg.OnOK();
    // The widths 1, 2 and 3 show that a move takes the whole line along, not just the name in the
    // first column.
    EXPECT_EQ(lijst, (Lijst{"X\tL1\t1", "Z\tL1\t2", "Y\tL1\t3"}));
}

TEST_F(LegendaKoppelingTest, TypedWidthsAreStoredOnSelectionAndOnOk) {
    Open({"X\tL1\t100", "Y\tL1\t200"});
    // Typing alone stores nothing; the text belongs to row 0 until another row becomes current or
    // OK is given.
    dlg.GetBreedte().setText("150");
    KiesRij(dlg.GetKolommen(), 1);
    EXPECT_EQ(dlg.GetLijst()[0], "X\tL1\t150");
    EXPECT_EQ(Kolom(dlg.GetKolommen(), 3), (Lijst{"150", "200"}));
    // This width is still only in the field when the dialog is rejected, and must survive there
    // for the OnOK further down.
    dlg.GetBreedte().setText("275");
    dlg.show();
    saveScreenshot(dlg, "interpretatie_rorudoz_koppeling");

    Lijst kopie = lijst;
    dlg.reject();
    EXPECT_EQ(lijst, kopie) << "Annuleer keeps the caller's list";
    // Rejecting only closes the dialog and keeps its rows, so the same object can still be
    // confirmed. OnOK first stores the 275 of the current row and then writes both lines.
    dlg.OnOK();
    EXPECT_EQ(lijst, (Lijst{"X\tL1\t150", "Y\tL1\t275"}));
}

// Lines without a width (as the shipped templates hold them) show their
// interpretation's own width on every row and keep leaving it out when
// nothing is typed; a width typed is written with its tab.
TEST_F(LegendaKoppelingTest, LinesWithoutAWidthShowTheirOwnAndStayWithout) {
    Open({"X\tL1", "Z\tL2", "Y\tL1\t200"});
    EXPECT_EQ(Kolom(dlg.GetKolommen(), 3), (Lijst{"250", "250", "200"}));
    EXPECT_EQ(platform::ui::fromQString(dlg.GetBreedte().text()), "250");
    // Leaving X and passing Y types nothing, so X keeps its line without a width although the
    // field showed 250. Only Z, left with 300 in the field, gains one.
    KiesRij(dlg.GetKolommen(), 2);
    KiesRij(dlg.GetKolommen(), 1);
    dlg.GetBreedte().setText("300");
    KiesRij(dlg.GetKolommen(), 0);
    dlg.OnOK();
    EXPECT_EQ(lijst, (Lijst{"X\tL1", "Z\tL2\t300", "Y\tL1\t200"}));
}

} // namespace
