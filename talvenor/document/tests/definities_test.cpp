/*
 * Checks the registry that holds the definitions, interpretations, legends and other shared
 * records of a document, and above all how it finds them by name. A plain lookup can translate
 * names that were changed in database version 1.71. The repairing lookups go further: when a name
 * is not found they ask a repair object to choose from the registry's list, and they remember a
 * choice but not a cancellation. How strictly names are compared differs per kind of record, and
 * the tests pin this down for each. The last test follows a definition name through an archive
 * into another registry.
 */
#include "talvenor/document/definities.h"

#include <gtest/gtest.h>

#include "framework/kolom_data.h"
#include "platform/archive.h"
#include "talvenor/document/document_repair.h"

namespace {

// Answers every question with the element of the given name, or cancels;
// remembers what it was asked.
class AnswerByNameRepair : public DocumentRepair {
public:
    kzlClass_Datadefinitie*
    KiesDatadefinitie(const std::string& naam,
                      const kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>& keuzes) override {
        // The three questions differ only in the kind of element, so they share one answer routine
        // and one log.
        return Answer(naam, keuzes);
    }
    kzlClass_Datainterpretatie* KiesDatainterpretatie(
        const std::string& naam,
        const kzlClass_ObjectLijstBasis<kzlClass_Datainterpretatie>& keuzes) override {
        return Answer(naam, keuzes);
    }
    kzlClass_Rorudoz*
    KiesRorudoz(const std::string& naam,
                const kzlClass_ObjectLijstBasis<kzlClass_Rorudoz>& keuzes) override {
        return Answer(naam, keuzes);
    }

    std::string answer; // empty: cancel
    std::vector<std::string> asked;

private:
    // The comparison is with GetNaam, which for definitions and interpretations is the upper-case
    // key, so the answer must be given in that form.
    template <class Element>
    Element* Answer(const std::string& naam, const kzlClass_ObjectLijstBasis<Element>& keuzes) {
        // Logged before the search, so a cancelled question counts as asked too.
        asked.push_back(naam);
        for (Element* keuze : keuzes)
            if (keuze->GetNaam() == answer)
                return keuze;
        return nullptr;
    }
};

class DefinitiesTest : public ::testing::Test {
protected:
    kzlClass_Datadefinitie* AddDefinition(const std::string& name) {
        auto definition = std::make_unique<kzlClass_Datadefinitie>();
        definition->SetNaam(name);
        // Taken before the move, after which the local pointer is empty.
        kzlClass_Datadefinitie* added = definition.get();
        registry.GetDatadefinities().Add(std::move(definition));
        return added;
    }

    kzlClass_Datainterpretatie* AddInterpretation(kzlClass_Datadefinitie& definition,
                                                  const std::string& name) {
        auto interpretation = std::make_unique<kzlClass_Datainterpretatie>();
        interpretation->SetNaam(name);
        kzlClass_Datainterpretatie* added =
            definition.AddDataInterpretatie(std::move(interpretation));
        // The definition owns the interpretation; the registry's list receives only a bare pointer
        // to the same object.
        registry.GetDataInterpretaties().Add(added);
        return added;
    }

    kzlClass_Rorudoz* AddLegend(const std::string& name) {
        auto legend = std::make_unique<kzlClass_Rorudoz>();
        legend->SetNaam(name);
        kzlClass_Rorudoz* added = legend.get();
        registry.GetRorudozLijst().Add(std::move(legend));
        return added;
    }

    kzlClass_Definities registry;
};

TEST_F(DefinitiesTest, MapsRenamedDefinitionsOfDatabasesBefore171) {
    // Before 1.71 the plain name meant what is now called 1975, and the name with NIEUWE meant the
    // present plain one. So the same text leads to renamed under 1.70 and to current under 1.71.
    // "1,5" with a comma reads as 1.5, and an empty version applies no renames, which leaves the
    // NIEUWE name unknown. Case and outer spaces are ignored.
    kzlClass_Datadefinitie* renamed = AddDefinition("Sbb5 lithostratigrafie 1975");
    kzlClass_Datadefinitie* current = AddDefinition("Sbb5 lithostratigrafie");
    const struct {
        std::string name;
        std::string version;
        kzlClass_Datadefinitie* expected;
    } cases[] = {
        {"SBB5 LITHOSTRATIGRAFIE", "1.70", renamed},
        {" sbb5 lithostratigrafie ", "1.5", renamed},
        {"SBB5 LITHOSTRATIGRAFIE", "1,5", renamed},
        {"SBB5 NIEUWE LITHOSTRATIGRAFIE", "1.2", current},
        {"SBB5 LITHOSTRATIGRAFIE", "1.71", current},
        {"SBB5 LITHOSTRATIGRAFIE", "1.8", current},
        {"SBB5 LITHOSTRATIGRAFIE", "", current},
        {"  sbb5 lithostratigrafie  ", "", current},
        {"SBB5 NIEUWE LITHOSTRATIGRAFIE", "", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, registry.ZoekDatadefinitie(c.name, c.version))
            << c.name << " / " << c.version;
}

TEST_F(DefinitiesTest, MapsRenamedInterpretationsAndLegendsOfOlderDatabases) {
    kzlClass_Datadefinitie* definition = AddDefinition("Boring");
    kzlClass_Datainterpretatie* current = AddInterpretation(*definition, "Lithostratigrafie");
    kzlClass_Datainterpretatie* renamed = AddInterpretation(*definition, "Lithostratigrafie 1975");
    // The same swap as for definitions: under 1.70 the plain key leads to the 1975 entry, and from
    // 1.71 on to the plain one.
    EXPECT_EQ(renamed, registry.ZoekDatainterpretatie("LITHOSTRATIGRAFIE", "1.70"));
    EXPECT_EQ(current, registry.ZoekDatainterpretatie("NIEUWE LITHOSTRATIGRAFIE", "1.70"));
    EXPECT_EQ(current, registry.ZoekDatainterpretatie("LITHOSTRATIGRAFIE", "1.71"));
    // Interpretations compare exactly: callers pass the key.
    EXPECT_EQ(nullptr, registry.ZoekDatainterpretatie("lithostratigrafie", ""));

    kzlClass_Rorudoz* legend1975 = AddLegend("Lithostratigrafie 1975");
    kzlClass_Rorudoz* legend = AddLegend("Lithostratigrafie");
    EXPECT_EQ(legend1975, registry.ZoekRorudoz("lithostratigrafie", "1.70"));
    // For legends the old name also carried a suffix. Unlike interpretations, they are found
    // regardless of case and outer spaces.
    EXPECT_EQ(legend, registry.ZoekRorudoz("Nieuwe lithostratigrafie Rorudoz ", "1.70"));
    EXPECT_EQ(legend, registry.ZoekRorudoz(" lithostratigrafie", ""));
}

TEST_F(DefinitiesTest, FindsTheDefinitionThatHoldsAnInterpretation) {
    // Holds no interpretations and comes first, so the search has to go on past it.
    AddDefinition("Sondering");
    kzlClass_Datadefinitie* borehole = AddDefinition("Boring");
    AddInterpretation(*borehole, "Lithologie");
    EXPECT_EQ(borehole, registry.ZoekDatainterpretatieInDefinitie("LITHOLOGIE"));
    // The name must be the upper-case key itself; other case finds nothing.
    EXPECT_EQ(nullptr, registry.ZoekDatainterpretatieInDefinitie("lithologie"));
    EXPECT_EQ(nullptr, registry.ZoekDatainterpretatieInDefinitie("KLEUR"));
}

TEST_F(DefinitiesTest, AsksOnceForAMissingDefinitionAndRemembersTheChoice) {
    // This is where the chosen name would lead under an old version. The remembered choice must
    // return the chosen definition, not this one.
    AddDefinition("Sbb5 lithostratigrafie 1975");
    kzlClass_Datadefinitie* chosen = AddDefinition("SBB5 LITHOSTRATIGRAFIE");
    AnswerByNameRepair repair;
    repair.answer = "SBB5 LITHOSTRATIGRAFIE";
    // The registry calls back through this pointer, so the repair object must live for as long as
    // repairing lookups are made.
    registry.SetDocumentRepair(&repair);

    EXPECT_EQ(chosen, registry.ZoekDatadefinitieOfHerstel("Oude boring"));
    // The second document: the map answers, without version renames.
    repair.answer.clear();
    EXPECT_EQ(chosen, registry.ZoekDatadefinitieOfHerstel("Oude boring"));
    EXPECT_EQ(std::vector<std::string>{"Oude boring"}, repair.asked);
    // The map matches the name exactly.
    EXPECT_EQ(nullptr, registry.ZoekDatadefinitieOfHerstel("OUDE BORING"));
    // The other spelling led to a new question, which was cancelled because the answer is empty by
    // now.
    EXPECT_EQ(2u, repair.asked.size());
}

TEST_F(DefinitiesTest, ACancelledOrUnaskedRepairGivesNothingAndIsAskedAgain) {
    AddDefinition("Boring");
    // Without a repair object there is nobody to ask, and the lookup simply fails.
    EXPECT_EQ(nullptr, registry.ZoekDatadefinitieOfHerstel("Oud"));
    AnswerByNameRepair repair;
    registry.SetDocumentRepair(&repair);
    EXPECT_EQ(nullptr, registry.ZoekDatadefinitieOfHerstel("Oud"));
    EXPECT_EQ(nullptr, registry.ZoekDatadefinitieOfHerstel("Oud"));
    // A cancellation is not stored, so the second lookup asks again.
    EXPECT_EQ(2u, repair.asked.size());
}

// One old name serves for both kinds. Each choice comes from its own list and is remembered
// separately, which makes two questions in all.
TEST_F(DefinitiesTest, RepairsInterpretationsAndLegendsFromTheirOwnLists) {
    kzlClass_Datainterpretatie* interpretation =
        AddInterpretation(*AddDefinition("Boring"), "Lithologie");
    kzlClass_Rorudoz* legend = AddLegend("Lithologie");
    AnswerByNameRepair repair;
    repair.answer = "LITHOLOGIE";
    registry.SetDocumentRepair(&repair);
    EXPECT_EQ(interpretation, registry.ZoekDatainterpretatieOfHerstel("Lith"));
    EXPECT_EQ(legend, registry.ZoekRorudozOfHerstel("Lith"));
    // From here a new question would be cancelled, so a result can only come from the remembered
    // choices.
    repair.answer.clear();
    EXPECT_EQ(interpretation, registry.ZoekDatainterpretatieOfHerstel("Lith"));
    EXPECT_EQ(legend, registry.ZoekRorudozOfHerstel("Lith"));
    EXPECT_EQ(2u, repair.asked.size());
}

TEST_F(DefinitiesTest, AnUnknownHeightGridFallsBackOnNap) {
    // With no grids at all there is nothing to fall back on.
    EXPECT_EQ(nullptr, registry.ZoekHoogteGrid(""));
    // This grid keeps the reference it is constructed with and acts as the fallback.
    registry.GetHoogteGrids().Add(std::make_unique<kzlClass_HoogteGrid>());
    auto other = std::make_unique<kzlClass_HoogteGrid>();
    other->SetReferentie1("AHN");
    kzlClass_HoogteGrid* ahn = other.get();
    registry.GetHoogteGrids().Add(std::move(other));
    kzlClass_HoogteGrid* nap = registry.GetHoogteGrids().GetElements().front();

    EXPECT_EQ(ahn, registry.ZoekHoogteGrid("AHN"));
    // References compare exactly, so lower case misses the AHN grid and gets the fallback.
    EXPECT_EQ(nap, registry.ZoekHoogteGrid("ahn"));
    EXPECT_EQ(nap, registry.ZoekHoogteGrid(""));
    EXPECT_EQ(nap, registry.ZoekHoogteGrid("NAP"));
}

TEST_F(DefinitiesTest, AnEmptyProfileTemplateNameMeansTheDefault) {
    // The later default goes second in the list, so merely returning the first entry would not
    // pass.
    for (const char* name : {"breed", "standaard"})
        registry.GetDocInis().push_back(std::make_unique<kzlClass_DocIni>(name));
    // No default has been set yet, so an empty name finds nothing.
    EXPECT_EQ(nullptr, registry.ZoekDocIni(""));
    registry.SetStandaardTemplate("standaard");
    ASSERT_NE(nullptr, registry.ZoekDocIni(""));
    EXPECT_EQ("standaard", registry.ZoekDocIni("")->GetNaam());
    // A name that is given but unknown does not lead to the default.
    EXPECT_EQ(nullptr, registry.ZoekDocIni("Standaard"));
}

TEST_F(DefinitiesTest, KeepsOneParameterListPerComponent) {
    registry.SetComponentParameter("Lagen", 1, "LONG", "5", "breedte", "");
    registry.SetComponentParameter("Tekst", 1, "BOOL", "1", "kader", "");
    // Replaces the lines of Lagen as a whole: the breedte line is gone and the count stays two.
    // The component name is matched without regard to case or the leading space.
    registry.SetComponentParameterLijst(" lagen", {"Lagen\t2\tLONG\t7\thoogte\t"});
    ASSERT_EQ(2u, registry.GetComponentParameterLijsten().size());
    EXPECT_EQ((ComponentParameterRegels{"Lagen\t2\tLONG\t7\thoogte\t"}),
              registry.GetComponentParameterLijsten().front());
    ASSERT_NE(nullptr, registry.ZoekComponentParameterLijst("TEKST"));

    // Null leaves the present lists alone, whereas an empty set replaces them and so clears
    // everything.
    registry.SetComponentParameterLijsten(nullptr);
    EXPECT_EQ(2u, registry.GetComponentParameterLijsten().size());
    registry.SetComponentParameterLijsten(std::make_unique<ComponentParameterLijsten>());
    EXPECT_TRUE(registry.GetComponentParameterLijsten().empty());
}

// Column displays ignore case and outer spaces, and patterns compare exactly as written. Criteria
// compare exactly with their upper-case key, so the name as it was set is not found.
TEST_F(DefinitiesTest, FindsComponentsAndTypesByTheirOwnMatchingRules) {
    auto column = std::make_unique<kzlClass_KolomWeergave>();
    column->SetNaam("Lagenkolom");
    kzlClass_KolomWeergave* layers = column.get();
    registry.GetKolomWeergaven().Add(std::move(column));
    EXPECT_EQ(layers, registry.ZoekKolomWeergave(" LAGENKOLOM "));

    auto pattern = std::make_unique<kzlClass_WeergavePatroon>(false, "Zand");
    kzlClass_WeergavePatroon* sand = pattern.get();
    registry.GetWeergavePatronen().Add(std::move(pattern));
    EXPECT_EQ(sand, registry.ZoekWeergavePatroon("Zand"));
    EXPECT_EQ(nullptr, registry.ZoekWeergavePatroon("ZAND"));

    auto criterion = std::make_unique<kzlClass_Criterium>();
    criterion->SetNaam("Grondsoort");
    kzlClass_Criterium* soil = criterion.get();
    registry.GetCriteria().Add(std::move(criterion));
    EXPECT_EQ(soil, registry.ZoekCriterium("GRONDSOORT"));
    EXPECT_EQ(nullptr, registry.ZoekCriterium("Grondsoort"));
}

// Column data name their definition through the registry and find it again
// under the renames of the database they were written with.
TEST_F(DefinitiesTest, ColumnDataFindTheirDefinitionAgainAfterARename) {
    // Must be set before writing, so that the stored data can carry the version under which the
    // name was valid.
    registry.SetDatabaseVersie("1.70");
    kzlClass_KolomData written("Lithostratigrafie", "", false, "");
    written.SetDatadefinitie(AddDefinition("Sbb5 lithostratigrafie"));
    written.SetContexts(&registry, nullptr);
    // The same Serialize call stores or loads, depending on how the archive was made.
    platform::Archive out = platform::Archive::storeToBuffer();
    written.Serialize(out);

    // This registry has no database version and knows only the 1975 name. The 1.70 that sets off
    // the rename therefore has to come from the archive.
    kzlClass_Definities newer;
    auto definition = std::make_unique<kzlClass_Datadefinitie>();
    definition->SetNaam("Sbb5 lithostratigrafie 1975");
    kzlClass_Datadefinitie* renamed = definition.get();
    newer.GetDatadefinities().Add(std::move(definition));
    kzlClass_KolomData read;
    // The definition is looked up in this registry, not in the one used for writing.
    read.SetContexts(&newer, nullptr);
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    read.Serialize(in);
    EXPECT_EQ(renamed, read.GetDataDefinitie());
}

} // namespace
