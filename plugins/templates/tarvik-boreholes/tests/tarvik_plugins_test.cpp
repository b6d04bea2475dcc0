/*
 * Runs the two Tarvik plug-ins as registered components, made by ProgID, and lets them do a silent
 * import from a SQLite test database. The fixture points the component loader at the test registry
 * and holds the map, definitions and settings that the import works on. Each import test starts
 * from a text, checks what arrived in those objects and then frees the import context.
 */
#include "framework/contracts/contract_calls.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/component_loader.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/template.h"
#include "talvenor/document/template_import.h"
#include "tools/testsupport/import_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two plug-ins made by ProgID through the build tree's registry and
// driven as the document drives a template.
class TarvikPluginsTest : public tarviktest::SqliteTarvikTest {
protected:
    void SetUp() override {
        SqliteTarvikTest::SetUp();
        // Has to be set before a test makes its first kzlClass_Template, which finds its component
        // through this registry.
        platform::ComponentLoader::setProcessRegistry(TARVIK_PLUGIN_REGISTRY);
    }

    // Hands the fixture's own map, definitions and settings to the import, so that a test can
    // inspect them afterwards.
    TemplateImport::Stappen Steps(const std::string& inputText) {
        return templatetest::ImportSteps(inputText, map.map, definitions.list, settings);
    }

    tarviktest::Definitions definitions;
    tarviktest::Map map;
    kzlClass_DocIni settings;
    TemplateInitObj record;
};

TEST_F(TarvikPluginsTest, AreMadeByProgIdWithTheirNames) {
    const struct {
        const char* progId;
        const char* name;
        int canAdd;
    } plugins[] = {
        {"TarvikSbb5.TalvenorTemplate.1", "Tarvik 1.2 (boringen en sonderingen)", 1},
        {"TarvikSondering.TalvenorTemplate.1", "Tarvik 1.1 (sonderingen)", 0},
    };
    for (const auto& plugin : plugins) {
        kzlClass_Template registered(plugin.progId);
        // Stops the test when the component could not be made, with the loader's message, as the
        // checks below need it.
        ASSERT_NE(registered.GetComponent(), nullptr)
            << plugin.progId << ": " << registered.GetFoutmelding();
        EXPECT_EQ(registered.GetNaam(), plugin.name);
        EXPECT_EQ(registered.GetObj19(), plugin.canAdd);
    }
}

TEST_F(TarvikPluginsTest, SilentStartReadsTheSectionSetOfTheStartText) {
    kzlClass_Template registered("TarvikSbb5.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    // The fourth field is the number of the section set, whose four objects give the four
    // locations below.
    const auto outcome = TemplateImport::Voer(*registered.GetComponent(), record,
                                              Steps("jan,geheim," + dataSource + ",17"));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(record.profileName, "Dwarsprofiel Oude Rijn");
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 4u);
    std::int32_t width = 0;
    // The import also writes to the document settings; width starts at 0, so the 600 must come
    // from there.
    settings.GetParameter(INI_LOCATION_COLUMN_WIDTH, &width);
    EXPECT_EQ(width, 600);
    // The context is freed through the component that made it, so this has to happen while
    // registered still exists.
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

TEST_F(TarvikPluginsTest, SilentStartReadsTheSoundingOfTheStartText) {
    kzlClass_Template registered("TarvikSondering.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    // For this plug-in the fourth field is the identifier of one sounding, which also becomes the
    // profile name.
    const auto outcome = TemplateImport::Voer(*registered.GetComponent(), record,
                                              Steps("jan,geheim," + dataSource + ",S31H0201"));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(record.profileName, "S31H0201");
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 1u);
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

} // namespace
