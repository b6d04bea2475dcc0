/*
 * Decides from a definition's interpretations whether a named curve is left out of the drawing.
 */
#include "plugins/templates/common/getekende_curve.h"

#include "framework/helpers/text_helpers.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/datainterpretatie.h"

#include <algorithm>

bool NietGetekendeCurve(const kzlClass_Datadefinitie* definitie, const std::string& naam) {
    if (!definitie || definitie->GetDataInterpretaties().IsEmpty())
        return false;
    const auto& interpretaties = definitie->GetDataInterpretaties();
    // Once there are interpretations, an empty name is left out without asking them for a unit.
    return naam.empty() ||
           std::none_of(interpretaties.begin(), interpretaties.end(),
                        [&naam](const kzlClass_Datainterpretatie* interpretatie) {
                            // Trimmed, so a unit of only spaces counts as no unit.
                            return !TrimStr(interpretatie->BepaalEenheid(naam)).empty();
                        });
}
