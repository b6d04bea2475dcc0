/*
 * Finds a registered import template by any of three upper-cased names.
 */
#include "talvenor/document/template_naam.h"

#include "framework/helpers/text_helpers.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/template.h"

namespace template_naam {

kzlClass_Template* Zoek(kzlClass_Definities& definities, const std::string& naam) {
    // An empty naam would otherwise match a template whose component gives no name.
    if (naam.empty())
        return nullptr;
    for (kzlClass_Template* kandidaat : definities.GetTemplates()) {
        // Without a dot, find gives npos and substr returns the whole text, so the third test then
        // equals the first.
        const std::string progId = ToUpper(kandidaat->GetProgIdTekst());
        if (progId == naam || ToUpper(kandidaat->GetNaam()) == naam ||
            progId.substr(0, progId.find('.')) == naam)
            return kandidaat;
    }
    return nullptr;
}

} // namespace template_naam
