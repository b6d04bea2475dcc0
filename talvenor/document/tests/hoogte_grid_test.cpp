/*
 * Checks a height grid that is either empty, answering 0 as the NAP level, or backed by a plugin
 * component created from a definition text. The text before the first semicolon names the
 * component and the rest is passed to it through setGrid. Every way of failing to get a component
 * ends in the same empty state after one message, so GetHoogte stays usable. The stub's call log
 * shows what reached the component.
 */
#include "talvenor/document/hoogte_grid.h"

#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

using Calls = std::vector<std::string>;

class HoogteGridTest : public StubPluginTest {};

TEST_F(HoogteGridTest, TheEmptyGridIsNapAndAnswersZeroEverywhere) {
    kzlClass_HoogteGrid grid;
    EXPECT_EQ(grid.GetNaam(), "NAP");
    EXPECT_EQ(grid.GetOmschrijving(), "NAP");
    EXPECT_TRUE(grid.IsLeeg());
    EXPECT_EQ(grid.GetHoogte({123, -456}), 0);
}

// Without a component nothing can receive the parameter, so the call reports itself and the grid
// text stays empty.
TEST_F(HoogteGridTest, SetGridIsRefusedOnAnEmptyGrid) {
    expectBoxes(1);
    kzlClass_HoogteGrid grid;
    grid.SetFrameworkServices(&services);
    grid.setGrid("AHN");
    EXPECT_EQ(boxTexts(), Calls{"setGrid mag niet uitgevoerd worden op een leeg grid"});
    EXPECT_EQ(grid.GetGridTekst(), "");
}

// Only the first semicolon separates, so the parameter "AHN2 25m;ruw" keeps its own and
// GetDefinitie can give back the full text.
TEST_F(HoogteGridTest, ADefinitionCreatesTheComponentAndPassesTheGridParameter) {
    kzlClass_HoogteGrid grid(std::string(stubGridProgId) + ";AHN2 25m;ruw", &services);
    EXPECT_FALSE(grid.IsLeeg());
    EXPECT_EQ(grid.GetKlasseTekst(), stubGridProgId);
    EXPECT_EQ(grid.GetGridTekst(), "AHN2 25m;ruw");
    EXPECT_EQ(grid.GetDefinitie(), std::string(stubGridProgId) + ";AHN2 25m;ruw");
    EXPECT_EQ(grid.GetNaam(), "");
    EXPECT_EQ(StubCallLog(), Calls{"setGrid AHN2 25m;ruw"});
    EXPECT_TRUE(messages.boxes().empty());
}

// A semicolon with nothing after it still counts as a parameter, unlike a definition without a
// semicolon.
TEST_F(HoogteGridTest, AnEmptyGridParameterIsPassedOn) {
    kzlClass_HoogteGrid grid(std::string(stubGridProgId) + ";", &services);
    EXPECT_FALSE(grid.IsLeeg());
    EXPECT_EQ(StubCallLog(), Calls{"setGrid "});
}

// The first height is 100 / 2 + 7 = 57. The second position is asked as well, but has no value
// there and yields 0.
TEST_F(HoogteGridTest, HeightsComeFromTheComponentAndNoValueCountsAsZero) {
    kzlClass_HoogteGrid grid(std::string(stubGridProgId) + ";g", &services);
    EXPECT_EQ(grid.GetHoogte({100, 7}), 57);
    EXPECT_EQ(grid.GetHoogte({-2000, 7}), 0);
    EXPECT_EQ(StubCallLog(), (Calls{"setGrid g", "getHoogte 100,7", "getHoogte -2000,7"}));
}

TEST_F(HoogteGridTest, ADefinitionWithoutGridParameterLeavesTheGridEmpty) {
    // A missing component name gives the same message as a missing parameter, even though ";AHN"
    // does contain text after the semicolon.
    for (const std::string& definition :
         {std::string(stubGridProgId), std::string(";AHN"), std::string()}) {
        SCOPED_TRACE(definition);
        StubCallLog().clear();
        expectBoxes(1);
        kzlClass_HoogteGrid grid(definition, &services);
        EXPECT_EQ(boxTexts().back(), "Geen grid parameter gevonden in projectdatabase.\n\ttabel "
                                     "ActiveX, kolom CLSID: " +
                                         definition + "\nGrid mogelijk niet beschikbaar.");
        EXPECT_EQ(messages.boxes().back().icon, platform::Icon::Information);
        EXPECT_TRUE(grid.IsLeeg());
        EXPECT_EQ(grid.GetHoogte({1, 1}), 0);
        // The definition is rejected before a component is used, so not even setGrid is logged.
        EXPECT_EQ(StubCallLog(), Calls{});
    }
}

TEST_F(HoogteGridTest, AComponentThatCannotBeCreatedLeavesTheGridEmpty) {
    for (const char* definition : {"Onbekend.Grid;AHN", "Stub.TalvenorTemplate.1;AHN"}) {
        SCOPED_TRACE(definition);
        expectBoxes(1);
        kzlClass_HoogteGrid grid(definition, &services);
        // The newest message is the one that belongs to this round of the loop.
        EXPECT_EQ(boxTexts().back(), "CreateDispatch failed (constructor kzlClass_HoogteGrid)");
        EXPECT_TRUE(grid.IsLeeg());
        EXPECT_EQ(grid.GetHoogte({1, 1}), 0);
    }
}

} // namespace
