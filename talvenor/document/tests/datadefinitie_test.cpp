/*
 * Checks how a data definition turns a data text of KEY=value pairs into readable text, either as
 * a full listing or through a format with %KEY placeholders. The fixture ties a list of coded
 * values to a data object and hands that object to the definition, so a code in a data text comes
 * out as its description. Conditional templates build on the same path, with the first condition
 * that holds supplying the format. The other tests cover lookup by name, creation of list elements
 * by type number and the value list by itself.
 */
#include "talvenor/document/datadefinitie.h"

#include <gtest/gtest.h>

#include "talvenor/document/data_type.h"

namespace {

// A borehole definition with a coded soil type: Z is Zand, K is Klei.
class BoreholeDefinition : public ::testing::Test {
protected:
    BoreholeDefinition() {
        soilTypes.SetNaam("GRONDSOORTEN");
        soilTypes.AddWaarde("Z", "Zand");
        // The padding matters: the expected texts show Klei without the surrounding spaces.
        soilTypes.AddWaarde("K", " Klei ");
        // With an empty description V is shown as its own code, just like X, which is not in the
        // list at all.
        soilTypes.AddWaarde("V", "");
        auto soil = std::make_unique<kzlClass_DataObject>();
        soil->SetNaam("GRONDSOORT");
        soil->SetOmschrijving("Grondsoort");
        soil->SetDataType(&soilTypes);
        definition.AddDataObject(std::move(soil));
        definition.SetNaam("Boring");
    }

    // Declared before definition because the data object in there is given this list's address;
    // members are destroyed in reverse order, so the list goes last.
    kzlClass_DataType soilTypes;
    kzlClass_Datadefinitie definition;
};

TEST_F(BoreholeDefinition, ReadsADataTextInTheFormatItIsGiven) {
    const struct {
        // Quotes let a value contain spaces, and a doubled quote inside them stands for one. A
        // quote that is not closed takes the rest of the text, so X=1 becomes part of NAAM.
        std::string dataText;
        // An empty format lists every key with its label. Otherwise only the placeholders count
        // and loose words are dropped; a + after the key adds the label. Empty values and unknown
        // keys leave no separator behind, and a value ending in a colon joins the next one
        // directly: x: and y give x:y.
        std::string format;
        // Bracketed groups give a marker with their number, then one entry per inner key. A key
        // missing from a group keeps its place, so C=5 in the second group only reads ",5".
        std::string expected;
    } cases[] = {
        {"GRONDSOORT=Z DIEPTE=1.50", "", "Grondsoort: Zand, DIEPTE: 1.50"},
        {"GRONDSOORT=Z DIEPTE=1.50", "%GRONDSOORT", "Zand"},
        {"GRONDSOORT=Z DIEPTE=1.50", "Soort: %GRONDSOORT+ diep %DIEPTE m",
         "Grondsoort: Zand, 1.50"},
        {"GRONDSOORT=Z,K,,X,V", "%GRONDSOORT", "Zand, Klei, X, V"},
        {"", "", ""},
        {"", "%A", ""},
        {"zonder gelijkteken", "", ""},
        {"A=1 A=2", "", "A: 1,2"},
        {"NAAM='de Wit' X=1", "", "NAAM: de Wit, X: 1"},
        {"NAAM='de Wit X=1", "", "NAAM: de Wit X=1 "},
        {"L=[A=1 B=2],[A=3 B=4]", "", "L: #KENMERKGROEP#2#, L.A: 1,3, L.B: 2,4"},
        {"L=[A=1],[A=3 C=5]", "", "L: #KENMERKGROEP#2#, L.A: 1,3, L.C: ,5"},
        {"L=[A=1] M=[A=2]", "", "L: #KENMERKGROEP#1#, L.A: 1, M: #KENMERKGROEP#1#, M.A: 2"},
        {"L=[N='a b'],[N=c]", "%L.N", "a b,c"},
        {"A=x B=y", "%A+ %B", "A: x, y"},
        {"A=x: B=y", "%A+ %B", "A: x:y"},
        {"A=x B=y", "%B %ONBEKEND %A", "y, x"},
        {"A='' B=y", "%A+ %B", "y"},
        {"OPM='''t is nat' B=y", "%OPM %B", "'t is nat, y"},
        {"OPM='O''Brien en Co' B=y", "%OPM", "O'Brien en Co"},
        {"A=x B=y", "geen procentteken", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, definition.OntleedVerwijzing(c.dataText, c.format))
            << c.dataText << " / " << c.format;
}

// The incomplete first condition counts as not met and does not stop the search. DIEPTE=3 fails >5
// and passes >1, giving Zand; 0.5 passes only >0, giving the depth itself.
TEST_F(BoreholeDefinition, ShowsADataTextThroughTheFirstTemplateWhoseConditionHolds) {
    auto representation = std::make_unique<kzlClass_Datarepresentatie>();
    representation->SetNaam("Kort");
    for (const auto& [condition, format] :
         {std::pair<std::string, std::string>{"(DIEPTE>", "%DIEPTE"},
          {"(DIEPTE>5)", "diep %DIEPTE"},
          {"(DIEPTE>1)", "%GRONDSOORT"},
          {"(DIEPTE>0)", "%DIEPTE"}}) {
        auto dataTemplate = std::make_unique<kzlClass_DataTemplate>();
        dataTemplate->SetVoorwaarde(condition);
        dataTemplate->SetTemplate(format);
        representation->AddDataTemplate(std::move(dataTemplate));
    }
    definition.AddDataRepresentatie(std::move(representation));

    EXPECT_EQ("Zand", definition.GetTemplateTekst("kort", "GRONDSOORT=Z DIEPTE=3"));
    EXPECT_EQ("Zand", definition.GetTemplateTekst("", "GRONDSOORT=Z DIEPTE=3"));
    EXPECT_EQ("0.5", definition.GetTemplateTekst("Kort", "GRONDSOORT=Z DIEPTE=0.5"));
    // No template holds, or no such representation: the plain listing.
    EXPECT_EQ("Grondsoort: Zand, DIEPTE: 0",
              definition.GetTemplateTekst("Kort", "GRONDSOORT=Z DIEPTE=0"));
    // The representation name ignores case but not spaces, so " Kort" finds nothing.
    EXPECT_EQ("Grondsoort: Zand, DIEPTE: 3",
              definition.GetTemplateTekst(" Kort", "GRONDSOORT=Z DIEPTE=3"));
}

TEST(Datadefinitie, FindsItsRecordsByTheirOwnMatchingRules) {
    kzlClass_Datadefinitie definition;
    definition.SetNaam("Boring Sbb5");
    EXPECT_EQ("BORING SBB5", definition.GetNaam());
    EXPECT_EQ("Boring Sbb5", definition.GetWeergaveNaam());

    auto interpretation = std::make_unique<kzlClass_Datainterpretatie>();
    interpretation->SetNaam("Lithologie");
    // The definition takes ownership; the returned pointer serves to check identity below.
    kzlClass_Datainterpretatie* lithology =
        definition.AddDataInterpretatie(std::move(interpretation));
    auto dataObject = std::make_unique<kzlClass_DataObject>();
    dataObject->SetNaam("Diepte");
    kzlClass_DataObject* depth = definition.AddDataObject(std::move(dataObject));
    auto representation = std::make_unique<kzlClass_Datarepresentatie>();
    representation->SetNaam("Kort");
    kzlClass_Datarepresentatie* brief = definition.AddDataRepresentatie(std::move(representation));

    EXPECT_EQ(lithology, definition.ZoekDataInterpretatie("  lithologie "));
    EXPECT_EQ(depth, definition.ZoekDataObject("Diepte"));
    // Data objects compare exactly, while interpretations ignore case and outer spaces.
    EXPECT_EQ(nullptr, definition.ZoekDataObject("DIEPTE"));
    EXPECT_EQ(brief, definition.ZoekDataRepresentatie("KORT"));
    EXPECT_EQ(nullptr, definition.ZoekDataRepresentatie("Kort "));
}

TEST(Datadefinitie, MakesTheElementsOfItsListsAndPlainObjectsOtherwise) {
    kzlClass_Datadefinitie definition;
    EXPECT_NE(nullptr,
              dynamic_cast<kzlClass_Datainterpretatie*>(definition.CreateElement(55).get()));
    EXPECT_NE(nullptr, dynamic_cast<kzlClass_DataObject*>(definition.CreateElement(270).get()));
    EXPECT_NE(nullptr,
              dynamic_cast<kzlClass_Datarepresentatie*>(definition.CreateElement(290).get()));
    const auto other = definition.CreateElement(30);
    ASSERT_NE(nullptr, other);
    // A cast would also accept a derived class, so the exact type is compared.
    EXPECT_EQ(typeid(kzlClass_Object), typeid(*other));
}

TEST(DataType, DescribesOnlyTheValuesInItsList) {
    kzlClass_DataType type;
    EXPECT_FALSE(type.HeeftWaarden());
    type.AddWaarde("Z", "Zand");
    type.AddWaarde("z", "zandig");
    EXPECT_TRUE(type.HeeftWaarde("z"));
    EXPECT_EQ("zandig", type.GetWaardeOmschrijving("z"));
    EXPECT_EQ("", type.GetWaardeOmschrijving("K"));
    type.WisWaarden();
    EXPECT_FALSE(type.HeeftWaarde("Z"));
}

} // namespace
