/*
 * Loads a freshly created program database once per test and checks that the shipped definitions
 * hold together. The fixture creates the database with an external program, points the component
 * loader at the suite's plug-ins and lets DefinitiesLader fill definities; the tests then read
 * only that object and the returned error text. One test compares a full listing with a stored
 * text, another follows the links from definition to legend, and the last two feed data texts
 * through interpretations and text representations. Changing the shipped definitions therefore
 * usually means changing the expected texts here too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/recording_progress.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/loader_test_support.h"
#include "talvenor/shell/tests/registry_dump.h"
#include "talvenor/shell/tests/shipped_registry_dump.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

namespace {

// A new local program database with the shipped definitions, loaded with the
// suite's own plug-ins, as Talvenor's first start does.
class ShippedDefinitiesTest : public testsupport::OdbcTest {
protected:
    // Each step needs the one before it: the files must exist before the database is opened, and
    // the registry and services are set before LaadAlles runs. An ASSERT that fails here is fatal,
    // so the test body is then skipped. The database object is local and gone when SetUp ends, so
    // tests work on what was loaded into definities.
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, scratch("").string()}), 0);
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        diensten.messages = &boxes;
        definities.SetFrameworkServices(&diensten);
        kzlClass_ProgrammaDatabase database("talvenor_main", scratch("talvenor_user.db").string(),
                                            nullptr, 0, 15, 0, "", 0);
        ASSERT_EQ(database.IsConnected(), 1);
        platform::RecordingProgress progress;
        errors = DefinitiesLader(definities, database).LaadAlles(progress);
    }

    FrameworkServices diensten;
    kzlClass_Definities definities;
    BoxLog boxes;
    // Text returned by LaadAlles; the first test takes an empty text to mean that everything
    // loaded.
    std::string errors;
};

TEST_F(ShippedDefinitiesTest, LoadWithoutErrorsAndListEveryDefinitionWithWhatItRefersTo) {
    EXPECT_EQ(errors, "");
    // The whole listing is compared as one string, so an added unit, a renamed legend or a changed
    // order in the listing fails it.
    EXPECT_EQ(RegistryDump(definities), shippedRegistryDump);
    // Both pattern plug-ins and the GEF template are made; the column
    // plug-ins are registered by ProgID and made once they are installed.
    EXPECT_TRUE(definities.ZoekWeergavePatroon("Var5Ozizeze.WeergavePatroon.1")->HeeftComponent());
    EXPECT_TRUE(definities.ZoekWeergavePatroon("DER5104AdiduviDazovizev.WeergavePatroon.1")
                    ->HeeftComponent());
    EXPECT_TRUE(definities.ZoekTemplate("Sondix.TalvenorTemplate.1"));
}

// List 1000 holds "definition, tab, interpretation" and list 1001 "interpretation, tab, legend",
// paired by index. A pair such as "Sbb5 lithologie / NEN 5104 grondsoort" and "NEN 5104 grondsoort
// / NEN 5104" passes, because interpretation and legend both have criterion NEN 5104 GRONDSOORT.
TEST_F(ShippedDefinitiesTest,
       ProfileTemplatesLinkInterpretationsOfTheirDefinitionsToLegendsOfTheirCriteria) {
    ASSERT_EQ(definities.GetDocInis().size(), 2u);
    for (const auto& docIni : definities.GetDocInis()) {
        kzlClass_DocIni::Regels definitieKoppelingen;
        kzlClass_DocIni::Regels rorudozKoppelingen;
        docIni->GetLijst(1000, definitieKoppelingen);
        docIni->GetLijst(1001, rorudozKoppelingen);
        // Fatal on purpose of the loop below, which uses one index for both lists and would run
        // past the end of a shorter second one.
        ASSERT_EQ(definitieKoppelingen.size(), rorudozKoppelingen.size()) << docIni->GetNaam();
        for (std::size_t regel = 0; regel < definitieKoppelingen.size(); ++regel) {
            const std::string& definitieRegel = definitieKoppelingen[regel];
            const std::string& rorudozRegel = rorudozKoppelingen[regel];
            // On a line without a tab, find gives npos: this takes the whole line, and npos + 1
            // wraps to 0, so the second name becomes the whole line as well.
            const std::string definitieNaam = definitieRegel.substr(0, definitieRegel.find('\t'));
            const std::string interpretatieNaam =
                definitieRegel.substr(definitieRegel.find('\t') + 1);
            EXPECT_EQ(rorudozRegel.substr(0, rorudozRegel.find('\t')), interpretatieNaam);
            const std::string rorudozNaam = rorudozRegel.substr(rorudozRegel.find('\t') + 1);

            kzlClass_Datadefinitie* definitie = definities.ZoekDatadefinitie(definitieNaam, "");
            ASSERT_TRUE(definitie) << definitieRegel;
            kzlClass_Datainterpretatie* interpretatie =
                definitie->ZoekDataInterpretatie(interpretatieNaam);
            ASSERT_TRUE(interpretatie) << definitieRegel;
            kzlClass_Rorudoz* rorudoz = definities.ZoekRorudoz(rorudozNaam, "");
            ASSERT_TRUE(rorudoz) << rorudozRegel;
            // An interpretation yields a unit of its criterion, and a legend has patterns for the
            // units of its own criterion, so a unit can only find its pattern when the two are
            // equal.
            EXPECT_EQ(rorudoz->GetCriterium(), interpretatie->GetCriterium()) << rorudozRegel;
        }
    }
}

struct UnitCase {
    const char* interpretatie;
    const char* dataTekst;
    const char* eenheid;
};

// Names are given in capitals while the listing shows "Sbb5 lithologie", so the search must find
// them regardless of case. LDO=3500 without GD meets no condition and gives an empty unit, whereas
// LITHOLOGIE TEKST has a single condition and gives Standaard even with GD=K.
TEST_F(ShippedDefinitiesTest, InterpretationsGiveLayersTheirUnits) {
    // Data texts as the templates write them for a layer or a curve.
    const std::vector<UnitCase> cases = {
        {"SBB5 LITHOLOGIE", "LDO=800 GD=Z ZMK=ZMF KL=BR", "Z"},
        {"SBB5 LITHOLOGIE", "LDO=3500 GD=V", "V"},
        {"SBB5 LITHOLOGIE", "LDO=3500 GD=GCZ", "GCZ"},
        {"SBB5 LITHOLOGIE", "LDO=3500", ""},
        {"SBB5 LITHOLOGIE DIRECT", "LDO=800 GD=Z ZMK=ZMF", "SBB5_DIRECT"},
        {"NEN 5104 GRONDSOORT", "LDO=800 GD=K", "K"},
        {"LITHOLOGIE TEKST", "LDO=800 GD=K", "Standaard"},
        {"LITHOSTRATIGRAFIE", "SDO=1000 FORM=BX", "BX"},
        {"LITHOSTRATIGRAFIE 1975", "SDO=1000 FORM=TW", "TW"},
        {"FILTERSTELLINGEN", "BOD=3000 CMP=FLT", "FLT"},
        {"OMSTORTING", "LDO=2000 MAT=BEN", "BEN"},
        {"MONSTERS", "ID=M1 BDO=250 LDO=500 MTP=ONG", "ONG"},
        {"BOORMETHODE", "LDO=2000 BMT=EDEL", "EDEL"},
        {"BOORGATMETING", "SN40", "SN40"},
        {"SONDERINGCURVE", "CONUS", "CONUS"},
    };
    for (const UnitCase& check : cases) {
        const kzlClass_Datainterpretatie* interpretatie =
            definities.ZoekDatainterpretatie(check.interpretatie, "");
        ASSERT_TRUE(interpretatie) << check.interpretatie;
        EXPECT_EQ(interpretatie->BepaalEenheid(check.dataTekst), check.eenheid)
            << check.interpretatie << ": " << check.dataTekst;
    }
}

// Beschrijving puts a label before each value and Kort joins the bare values; the depth LDO=800
// appears in neither.
TEST_F(ShippedDefinitiesTest, TextRepresentationsDescribeALayer) {
    kzlClass_Datadefinitie* lithologie = definities.ZoekDatadefinitie("Sbb5 lithologie", "");
    ASSERT_TRUE(lithologie);
    EXPECT_EQ(lithologie->GetTemplateTekst("Beschrijving", "LDO=800 GD=Z ZMK=ZMF GEOL=dekzand"),
              "Grondsoort: Z, Zandmediaanklasse: ZMF, Geologische interpretatie: dekzand");
    EXPECT_EQ(lithologie->GetTemplateTekst("Kort", "LDO=800 GD=Z ZMK=ZMF"), "Z, ZMF");
}

} // namespace
