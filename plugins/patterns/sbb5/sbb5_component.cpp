// tlvSbb5: the display-pattern component of SBB5 soil codes.
#include "plugins/patterns/common/pattern_component.h"
#include "plugins/patterns/sbb5/sbb5_pattern.h"

#include "platform/components/plugin_entry.h"

namespace {

// The last text is one string of adjoining literals, with line breaks only where \n stands.
constexpr PatternComponentTexts sbb5Texts{
    "Sbb5  Weergave",
    "Sbb5 Weergave",
    "Sbb5 Weergave\n"
    "------------------\n"
    "Dit component geeft de lithologische symbolen gedefineerd volgens de Sbb5 norm weer.",
};

// The behaviour comes from the shared template, set up for the SBB5 pattern; this class adds just
// the texts.
class Var5OzizezeInterface : public PatternComponent<kzlClass_Sbb5Patroon> {
public:
    Var5OzizezeInterface() : PatternComponent(sbb5Texts) {}
};

platform::Component* CreateSbb5() {
    return new Var5OzizezeInterface;
}

// Ties the class id and its names, with and without version number, to the function that creates
// an instance.
const VarnholtComponentClass classes[] = {
    {"{6C3B1E52-9A47-4F0D-B8E2-51D7A0C4F913}", "Var5Ozizeze.WeergavePatroon.1",
     "Var5Ozizeze.WeergavePatroon", &CreateSbb5},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
