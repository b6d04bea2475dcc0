// A plug-in made through the build tree's registry in a program with windows
// shows its dialog from its window library.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/contracts/contract_calls.h"
#include "framework/contracts/weergave_patroon_interface.h"
#include "platform/components/component_loader.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"

namespace {

class PluginWindowsTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override { platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY); }
};

TEST_F(PluginWindowsTest, ThePatternShowsItsPropertiesDialogFromItsWindowLibrary) {
    std::string error;
    auto nen = CreateContractComponent<IWeergavePatroonInterface>(
        "DER5104AdiduviDazovizev.WeergavePatroon.1", error);
    ASSERT_TRUE(nen) << error;
    platform::ui::testing::ModalScript script;
    script.answer(platform::ui::DialogCancel);
    nen->ModifyProperties(nullptr);
    EXPECT_EQ(script.shown(), (std::vector<std::string>{"Riruriv eigenschappen"}));
}

} // namespace
