// tlvnenwp: the display-pattern component of NEN 5104 soil names.
#include "plugins/patterns/common/pattern_component.h"
#include "plugins/patterns/nen5104/nen5104_pattern.h"

#include "platform/components/plugin_entry.h"
#include "platform/components/plugin_ui.h"

namespace {

// The properties dialog is in tlvnenwp_ui.so, loaded the first time it shows.
const char anker = 0;

constexpr PatternComponentTexts nenTexts{
    "NEN 5104 Weergave",
    "NEN 5104 Weergave",
    "NEN 5104 Weergave\n"
    "------------------\n"
    "Dit component geeft de lithologische symbolen gedefineerd volgens de NEN 5104 norm weer.",
};

// Adds to the shared pattern component its own properties window and a tag that switches the
// outline.
class WeergavePatroonInterface : public PatternComponent<kzlClass_NEN5104Patroon> {
public:
    WeergavePatroonInterface() : PatternComponent(nenTexts) {}

    // The function is looked up by name at each call, so the text has to match the name registered
    // in the window library. If the lookup gives null, nothing happens.
    void ModifyProperties(void*) override {
        if (const auto toon = platform::pluginUiFunction<void (*)()>(&anker, "eigenschappen"))
            toon();
    }
    // The refresh tag flips the outline and ignores the object; it returns early so that the base
    // class does not see this tag. Other tags go to the base unchanged.
    void setObj(ContractTag tag, void* object) override {
        if (tag == weergave_patroon::set_tag::refresh) {
            m_Pattern.ToggleOutline();
            return;
        }
        PatternComponent::setObj(tag, object);
    }
};

platform::Component* CreateNen5104() {
    return new WeergavePatroonInterface;
}

const VarnholtComponentClass classes[] = {
    {"{A94D2F07-3E18-4B6C-9D25-7F0E8B13C6A4}", "DER5104AdiduviDazovizev.WeergavePatroon.1",
     "DER5104AdiduviDazovizev.WeergavePatroon", &CreateNen5104},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
