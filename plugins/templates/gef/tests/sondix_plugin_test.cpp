/*
 * Runs the template as a loaded plugin, from making the component by its id to a finished import.
 * A kzlClass_Template gets the component through the registry, TemplateImport::Voer takes it
 * through the import, and GeefContextVrij releases the context that the record still holds
 * afterwards. The fixture owns the map, settings and record that an import fills, so the tests can
 * inspect them once it has ended.
 */
#include "framework/contracts/contract_calls.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/component_loader.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/template.h"
#include "talvenor/document/template_import.h"
#include "tools/testsupport/import_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class SondixPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before a test makes a component, since the program ids and the class id are
        // looked up through this registry.
        platform::ComponentLoader::setProcessRegistry(SONDIX_PLUGIN_REGISTRY);
        for (const char* name : {"SONDERING", "SDS 3.2 SONDERINGCURVE"}) {
            auto definition = std::make_unique<kzlClass_Datadefinitie>();
            definition->SetNaam(name);
            definitions.Add(std::move(definition));
        }
    }

    // A text starts the import silently; an empty optional leaves the choice of files to the
    // component.
    TemplateImport::Stappen Steps(std::optional<std::string> inputText) {
        return templatetest::ImportSteps(inputText, map, definitions, settings);
    }

    kzlClass_ObjectLijst<kzlClass_Datadefinitie> definitions{nullptr,
                                                             kzlClass_Datadefinitie::elementType};
    kzlClass_LocatieKaart map;
    kzlClass_DocIni settings;
    TemplateInitObj record;
};

TEST_F(SondixPluginTest, IsMadeByEitherProgIdAndItsClassId) {
    // The program id is found with its version number, and also without it and in lower case.
    for (const char* name : {"Sondix.TalvenorTemplate.1", "sondix.talvenortemplate",
                             "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}"}) {
        std::string error;
        EXPECT_TRUE(CreateContractComponent<ITalvenorTemplateInterface>(name, error))
            << name << ": " << error;
    }
    kzlClass_Template registered("Sondix.TalvenorTemplate.1");
    EXPECT_EQ(registered.GetNaam(), "GEF CPT 1.0 (sonderingen)");
    EXPECT_EQ(registered.GetObj19(), 1);
}

TEST_F(SondixPluginTest, SilentStartReadsTheNamedFileAsTheDocumentAsks) {
    kzlClass_Template registered("Sondix.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    const std::string file = std::string(SUITE_TEST_DATA_DIR) + "/cpt.gef";

    const auto outcome =
        TemplateImport::Voer(*registered.GetComponent(), record, Steps(file + ",NAP"));
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.ingelezen);
    // The profile is named after the file, without folder or extension: ".../cpt.gef,NAP" gives
    // "cpt".
    EXPECT_EQ(record.profileName, "cpt");
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    const kzlClass_Locatie& location = *map.GetLocaties().GetElements()[0];
    EXPECT_EQ(location.GetId(), "CPTU17.8 + 83BITE");
    // Its corrected depth, not its penetration length of 20.050 m.
    EXPECT_EQ(location.GetAbsoluteOnderdiepte(), 20004);
    EXPECT_EQ(location.GetKolomDataLijst().GetElements()[0]->GetAantalAttributen(), 1004u);
    // Starts at 0, so 10000 can only have come from the settings the template was given.
    std::int32_t width = 0;
    settings.GetParameter(INI_LOCATION_COLUMN_WIDTH, &width);
    EXPECT_EQ(width, 10000);

    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
    EXPECT_EQ(record.context, nullptr);
}

TEST_F(SondixPluginTest, WithoutWindowsNoFilesAreChosenAndTheImportIsCancelled) {
    kzlClass_Template registered("Sondix.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    const auto outcome = TemplateImport::Voer(*registered.GetComponent(), record, Steps({}));
    EXPECT_TRUE(outcome.geannuleerd);
    EXPECT_FALSE(outcome.ingelezen);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    // A cancelled import also leaves its context to be released by the caller.
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

} // namespace
