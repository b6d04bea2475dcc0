/*
 * Tests the panels as real widgets against one shared document. The explorer tests compare the
 * tree's lines and the selection that reaches the profile, and the inspector tests look for
 * fragments in its dump. The document is made once, before the first fixture test, and deleted by
 * a global environment after the last. Selections made in one test therefore remain for the next,
 * and a test that depends on the starting selection has to clear it first. The button test needs
 * no document and stands outside the fixture.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/shell/panels/bitmap_tree_ctrl.h"
#include "talvenor/shell/panels/document_inspector.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/shell/panels/tooltip_button.h"
#include "talvenor/views/profiel/tests/profiel_wereld.h"

namespace {

class PanelsTest : public platform::ui::testing::WidgetTest {
public:
    // Public, so that WereldOpruimen can delete it from outside the fixture.
    static ProfielWereld* wereld;

protected:
    // One document for every test: a point of the profile line with its
    // location, a point without locations and a loose location.
    static void SetUpTestSuite() {
        WidgetTest::SetUpTestSuite();
        // A second set-up keeps the existing world, so the extra point and location are not added
        // twice.
        if (wereld)
            return;
        wereld = new ProfielWereld;
        // Stops before the document is used; SetUp then fails each test with the load errors.
        if (!wereld->gemaakt)
            return;
        kzlClass_Profiel& profiel = *wereld->document->GetProfielRoot()->GetProfiel();
        auto leeg = std::make_unique<kzlClass_ProfielLocatie>();
        // In thousandths of a metre, so the explorer has to show (250,470). Having no locations,
        // this point must appear as a childless group.
        leeg->SetPositie(250000, 470000, 0);
        leeg->SetVolgnummer(2);
        profiel.GetProfiellijn()->AddProfielLocatie(std::move(leeg));
        auto los = std::make_unique<kzlClass_Locatie>();
        los->SetId("Los1");
        los->SetX(123456);
        // The negative value tells truncation from rounding down: -1500 / 1000 gives -1, where
        // rounding down would give -2.
        los->SetY(-1500);
        wereld->document->GetLocatieKaart()->AddLocatie(std::move(los));
        profiel.Herbereken();
        // The extension is there for the explorer to strip from its title.
        wereld->document->SetTitle("lijn.tlv");
    }

    void SetUp() override { ASSERT_TRUE(wereld->gemaakt) << wereld->laadFouten; }

    static kzlClass_Profiel& Profiel() { return *wereld->document->GetProfielRoot()->GetProfiel(); }
    // Counts from 0, so Punt(1) is the point without locations; at() throws when the index is too
    // high.
    static kzlClass_ProfielLocatie& Punt(std::size_t index) {
        return *Profiel().GetProfiellijn()->GetProfielLocaties().GetElements().at(index);
    }
};

ProfielWereld* PanelsTest::wereld = nullptr;

// Deletes the shared world after all tests have run. The pointer goes back to null so that a later
// set-up makes a new world instead of using the deleted one.
class WereldOpruimen : public ::testing::Environment {
public:
    void TearDown() override {
        delete PanelsTest::wereld;
        PanelsTest::wereld = nullptr;
    }
};
// The initialiser of this constant registers the environment before the tests start. GoogleTest
// takes ownership of it, so it is not deleted here.
const ::testing::Environment* const opruimen =
    ::testing::AddGlobalTestEnvironment(new WereldOpruimen);

// The tree as lines: two blanks a level, the image index, the text.
std::vector<std::string> Boom(const QTreeWidgetItem& item, int diepte = 0) {
    std::vector<std::string> regels{std::string(std::size_t(diepte) * 2, ' ') + "[" +
                                    std::to_string(item.data(0, Qt::UserRole + 2).toInt()) + "] " +
                                    item.text(0).toStdString()};
    for (int index = 0; index < item.childCount(); ++index)
        for (const std::string& regel : Boom(*item.child(index), diepte + 1))
            regels.push_back(regel);
    return regels;
}

// Both roots start at depth 0, the profile's first, which is their order in the tree.
std::vector<std::string> Boom(const dlg_ProfielVerkenner& verkenner) {
    std::vector<std::string> regels = Boom(*verkenner.GetProfielWortel());
    for (const std::string& regel : Boom(*verkenner.GetOverigeWortel()))
        regels.push_back(regel);
    return regels;
}

TEST_F(PanelsTest, ExplorerShowsTheProfileLineAndTheLooseLocations) {
    // A selection left by another test would go before the fallback to the first point, which this
    // test checks further on.
    Profiel().SelecteerObject(nullptr, false);
    Profiel().SelecteerLocatie(nullptr, false);
    dlg_ProfielVerkenner verkenner;
    verkenner.SetDocument(wereld->document.get());
    verkenner.VulBoom();
    const kzlClass_Locatie& locatie = *Punt(0).GetLocatie(1);
    // Taken from the point and not from the location, as the explorer does for a point with a
    // single location.
    const std::string plek = " (" + std::to_string(Punt(0).GetX() / 1000) + "," +
                             std::to_string(Punt(0).GetY() / 1000) + ")";
    // Image 1 for the first point also demands that point and location agree in position, ground
    // level and depth; otherwise it would be 2.
    EXPECT_EQ(Boom(verkenner), (std::vector<std::string>{
                                   "[0] Profiel locaties",
                                   "  [1] " + locatie.GetId() + plek,
                                   "  [5] Profiel locatie 2 (250,470)",
                                   "[0] Overige locaties",
                                   "  [1] Los1 (123,-1)",
                               }));
    EXPECT_EQ(verkenner.GetTitel(), QStringLiteral("lijn"));
    EXPECT_TRUE(verkenner.GetToevoegenKnop().isEnabled());
    EXPECT_EQ(verkenner.GetToevoegenKnop().GetToolTipText(), QStringLiteral("Locaties toevoegen"));
    // Without a selection the first point of the line becomes the profile's.
    EXPECT_EQ(Profiel().GetGeselecteerdeLocatie(), &Punt(0));
    verkenner.resize(300, 400);
    verkenner.show();
    QApplication::processEvents();
    saveScreenshot(verkenner, "profiel_verkenner");

    // A root item clears the selection.
    verkenner.GetBoom().setCurrentItem(verkenner.GetOverigeWortel());
    EXPECT_EQ(Profiel().GetGeselecteerdeLocatie(), nullptr);
    EXPECT_EQ(Profiel().GetGeselecteerdObject(), nullptr);
}

TEST_F(PanelsTest, ExplorerHandsEveryItemOverAsItsOwnKind) {
    dlg_ProfielVerkenner verkenner;
    verkenner.SetDocument(wereld->document.get());
    verkenner.VulBoom();
    // The fixture leaves exactly one loose location, so it is the first child here.
    QTreeWidgetItem* los = verkenner.GetOverigeWortel()->child(0);
    ASSERT_TRUE(los);
    // Read before the move, to compare with what the profile gets afterwards. The cast fits
    // because items under this root are locations after a rebuild.
    const auto* locatie = static_cast<kzlClass_Locatie*>(dlg_ProfielVerkenner::ObjectVan(*los));
    // Dragged under "Profiel locaties" it is still a location.
    ASSERT_TRUE(verkenner.GetBoom().Verplaats(los, verkenner.GetProfielWortel()));
    EXPECT_EQ(verkenner.GetOverigeWortel()->childCount(), 0);
    // The profile's selection has to follow the move by itself, without a separate selection in
    // the test.
    EXPECT_EQ(Profiel().GetGeselecteerdObject(), locatie);
    EXPECT_EQ(Profiel().GetGeselecteerdeLocatie(), nullptr);
    // And a point of the profile line dragged away is still a point.
    QTreeWidgetItem* punt = verkenner.GetProfielWortel()->child(1);
    // The dragged location sits behind the two points, so child 1 is still the second point.
    ASSERT_TRUE(verkenner.GetBoom().Verplaats(punt, verkenner.GetOverigeWortel()));
    EXPECT_EQ(Profiel().GetGeselecteerdeLocatie(), &Punt(1));
    EXPECT_EQ(Profiel().GetGeselecteerdObject(), nullptr);
    // Roots do not move, nor does anything onto an item that is no root.
    EXPECT_FALSE(
        verkenner.GetBoom().Verplaats(verkenner.GetOverigeWortel(), verkenner.GetProfielWortel()));
    EXPECT_FALSE(verkenner.GetBoom().Verplaats(verkenner.GetProfielWortel()->child(0),
                                               verkenner.GetOverigeWortel()->child(0)));
    // The next rebuild shows the document's arrangement again.
    verkenner.VulBoom();
    // The location is back under its own root, which shows that the drags left the document as it
    // was.
    EXPECT_EQ(verkenner.GetOverigeWortel()->childCount(), 1);
}

TEST_F(PanelsTest, ExplorerWithoutADocumentShowsOnlyItsRoots) {
    dlg_ProfielVerkenner verkenner;
    verkenner.SetDocument(nullptr);
    verkenner.VulBoom();
    // The roots have to exist even with nothing to show, since callers use them without a null
    // check.
    EXPECT_EQ(verkenner.GetBoom().topLevelItemCount(), 2);
    EXPECT_EQ(verkenner.GetProfielWortel()->childCount(), 0);
    EXPECT_TRUE(verkenner.GetTitel().isEmpty());
    EXPECT_FALSE(verkenner.GetSamenstellenKnop().isEnabled());
    // Has no expectation of its own: OnSelectie has to return early here, because there is no
    // profile to select in.
    verkenner.GetBoom().setCurrentItem(verkenner.GetProfielWortel());
}

TEST_F(PanelsTest, InspectorDumpsTheProfileAndTheRegistry) {
    dlg_DocumentInspector inspector;
    inspector.SetTitel("lijn.tlv");
    inspector.SetProfiel(&Profiel());
    inspector.VulBoom();
    const std::string dump = inspector.Dump();
    const kzlClass_Locatie& locatie = *Punt(0).GetLocatie(1);
    // Fragments that span several lines also fix the order and indentation of the nodes. The
    // location's name and header data come from the document itself, so the test does not depend
    // on their content.
    for (const std::string& regel :
         {std::string("[1] Profiel (lijn.tlv)\n  [1] Profiellijn\n    [0] Projectielocaties\n"
                      "      [1] 1\n        [0] Locaties:\n          [1] ") +
              locatie.GetId() + "\n            [1] Kopgegevens: " + locatie.GetKopgegevens(),
          std::string("      [1] 2\n        [0] Locaties:\n  [0] Koppelingen\n"),
          std::string("  [0] LocatieRecords\n"), std::string("[0] KolomWeergaven\n"),
          std::string("[0] Riruriv Engines\n"),
          std::string("  [0] DocIni\n    [0] Numerieke waardes\n      [1] INI_X_SIZE: "),
          std::string("[1] INI_PV_MAY_USE_PROFIEL_MENU: "), std::string("    [0] Strings\n"),
          std::string("    [0] Rectangles\n      [1] INI_PROFILE_OUTER_RECT: ("),
          std::string("      [0] DEF_INTERPRET_KOPPELING\n"),
          std::string("[1] Talvenor\n  [0] Definities, Interpretaties en Rorudozs\n    [0] "
                      "Datadefinities\n"),
          std::string("    [0] Rorudozs\n"), std::string("[0] Kolomspecifieke instellingen\n")})
        EXPECT_NE(dump.find(regel), std::string::npos) << regel;
    // 42 numbered settings for each of the two settings dumps.
    std::size_t getallen = 0;
    // Resuming one character past each hit counts every occurrence once.
    for (std::size_t plek = dump.find("[1] INI_"); plek != std::string::npos;
         plek = dump.find("[1] INI_", plek + 1))
        ++getallen;
    // Each settings dump has to give 42 + 4 = 46 of these lines, so 92 together.
    EXPECT_EQ(getallen, 2u * (42 + 4));
    inspector.GetBoom().expandToDepth(3);
    inspector.resize(400, 500);
    inspector.show();
    QApplication::processEvents();
    saveScreenshot(inspector, "document_inspector");
}

// The tree is filled first, so an empty dump shows that the second VulBoom removes old content and
// does not merely add nothing.
TEST_F(PanelsTest, InspectorWithoutAProfileIsEmpty) {
    dlg_DocumentInspector inspector;
    inspector.SetTitel("lijn.tlv");
    inspector.SetProfiel(&Profiel());
    inspector.VulBoom();
    inspector.SetProfiel(nullptr);
    inspector.VulBoom();
    EXPECT_EQ(inspector.Dump(), "");
}

TEST(ToolTipButton, ANullTextChangesNothingAndTheFlagSwitchesTheTip) {
    int argc = 0;
    // A widget needs a QApplication and a process can have only one, so one that already exists is
    // used.
    if (!QApplication::instance())
        new QApplication(argc, nullptr);
    CToolTipButton knop;
    knop.SetToolTipText("Eerste", true);
    // The null text has to leave the tip alone even though the flag is set.
    knop.SetToolTipText(nullptr, true);
    EXPECT_EQ(knop.toolTip(), QStringLiteral("Eerste"));
    knop.SetToolTipText("Tweede", false);
    EXPECT_EQ(knop.GetToolTipText(), QStringLiteral("Tweede"));
    // Switching the tip off empties only what Qt shows; the button still returns its text.
    EXPECT_TRUE(knop.toolTip().isEmpty());
}

} // namespace
