/*
 * Runs the LAS plugin as a host program would: components are created by registered name, started
 * without a screen on a sample file, and checked through the objects that the import fills. The
 * fixture owns the location map, settings, definitions and record, and Steps passes the first
 * three to the import. A test calls Voer, inspects the results and then releases the context while
 * the component still exists.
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

class LasPluginTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the map, settings and record start fresh.
    // The registry has to be set here, before a test body creates a component by name.
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(LAS_PLUGIN_REGISTRY);
        for (const char* name : {"BORING", "BOORGATMETING"}) {
            auto definition = std::make_unique<kzlClass_Datadefinitie>();
            definition->SetNaam(name);
            definitions.Add(std::move(definition));
        }
    }

    // The steps work on the fixture's own map, definitions and settings, which is why tests can
    // read results from those members after Voer.
    TemplateImport::Stappen Steps(std::optional<std::string> inputText) {
        return templatetest::ImportSteps(inputText, map, definitions, settings);
    }

    kzlClass_ObjectLijst<kzlClass_Datadefinitie> definitions{nullptr,
                                                             kzlClass_Datadefinitie::elementType};
    kzlClass_LocatieKaart map;
    kzlClass_DocIni settings;
    TemplateInitObj record;
};

TEST_F(LasPluginTest, IsMadeByEitherProgIdAndItsClassId) {
    // The second name has no version suffix and is in lower case, so the lookup must accept both
    // variations as well as the braced class id.
    for (const char* name : {"LAS.TalvenorTemplate.1", "las.talvenortemplate",
                             "{9F8B16AA-2DEB-4A48-A77E-7574AD75CDAC}"}) {
        std::string error;
        EXPECT_TRUE(CreateContractComponent<ITalvenorTemplateInterface>(name, error))
            << name << ": " << error;
    }
    kzlClass_Template registered("LAS.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    EXPECT_EQ(registered.GetNaam(), "LAS 2.0 (boorgatmetingen)");
    EXPECT_EQ(registered.GetObj19(), 1);
    // This is an exact comparison, including the CRLF pairs and the rule of 62 dashes, so any
    // change of wording or spacing in the plugin's description fails here.
    EXPECT_EQ(GetObjText(*registered.GetComponent(), talvenor_template::get_tag::description),
              "LAS 2.0 (boorgatmetingen)\r\n" + std::string(62, '-') +
                  "\r\nDit component verzorgt het inlezen van boorgatmetingen uiteen LAS-bestand. "
                  "Het inleescomponent is ontwikkeld voor de LAS 2.0 specificatie en op zo veel "
                  "mogelijk punten is gekeken naar lagere en hogere versies van de specificatie.");
}

TEST_F(LasPluginTest, SilentStartReadsTheNamedFileAsTheDocumentAsks) {
    kzlClass_Template registered("LAS.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    const std::string file = std::string(SUITE_TEST_DATA_DIR) + "/2.0_sample_2.0.las";

    const auto outcome =
        TemplateImport::Voer(*registered.GetComponent(), record, Steps(file + ",x"));
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.ingelezen);
    // Just the last extension is dropped: "2.0_sample_2.0.las" gives "2.0_sample_2.0", with the
    // earlier dots kept.
    EXPECT_EQ(record.profileName, "2.0_sample_2.0");
    // A fatal assertion, because the next line indexes element 0.
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetId(), "AAAAA_2");
    std::int32_t width = 0;
    settings.GetParameter(INI_LOCATION_COLUMN_WIDTH, &width);
    EXPECT_EQ(width, 10000);
    // The context is released before registered goes out of scope, since the call needs the
    // component.
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

TEST_F(LasPluginTest, AnUnreadableFileIsAnError) {
    kzlClass_Template registered("LAS.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    const std::string file = std::string(SUITE_TEST_DATA_DIR) + "/not_a_las_file.las";
    const auto outcome =
        TemplateImport::Voer(*registered.GetComponent(), record, Steps(file + ",x"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(record.status, 2);
    // A refused file must leave no half-built location behind in the map.
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
    // The context is released after a failed import too.
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

} // namespace
