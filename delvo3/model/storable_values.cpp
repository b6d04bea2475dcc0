/*
 * Gathers, line by line, the values of a header-data text that the XML file has no place for.
 * OnbewaarbareWaarden first reports members found outside their group, then gives each attribute
 * of the set to Controleer, which takes its values from the text and calls itself for a group's
 * members. Both add to the same string.
 */
#include "delvo3/model/storable_values.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/date_value.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/string_helpers.h"
#include "delvo3/model/xpath_text.h"

#include <vector>

namespace delvo3 {

namespace {

// The values of the attribute in the text, looked for as the XML file's
// writer looks for them; a group's members in each of its values.
void Controleer(const cKenmerk& kenmerk, const std::string& tekst, std::string& regels) {
    // Returning here also skips the members of a group that has no XPath.
    if (kenmerk.GetXPath().empty()) {
        return;
    }
    const int type = kenmerk.GetTypeSoort();
    const bool datum = type == kDatum || type == kDatumTijd;
    std::vector<std::string> waarden;
    sExtractWaarden(tekst, kenmerk.GetCode(), waarden);
    for (const std::string& waarde : waarden) {
        for (int l = 1; l <= kenmerk.m_Leden.GetCount(); ++l) {
            // The blank gives the group's value the form of a header-data text, which starts with
            // one as well.
            Controleer(*kenmerk.m_Leden.GetAt(l), " " + waarde, regels);
        }
        // A group leaves this report to its members, so that one control character is not reported
        // at both levels.
        if (kenmerk.m_Leden.GetCount() == 0 && HeeftXmlVreemdStuurteken(waarde)) {
            regels += "De waarde \"" + MetStuurtekensBenoemd(waarde) + "\" van " +
                      kenmerk.GetCode() + " bevat stuurtekens, die het bestand niet kan bewaren.\n";
        }
        if (datum && !waarde.empty() && !IsGeschrevenDatum(waarde, type == kDatumTijd)) {
            regels += "De waarde \"" + waarde + "\" van " + kenmerk.GetCode() + " is geen " +
                      (type == kDatum ? "datum (dd/mm/jjjj)" : "datum en tijd (dd/mm/jjjj-uu:mm)") +
                      " en kan niet in het bestand bewaard worden.\n";
        }
    }
}

} // namespace

std::string OnbewaarbareWaarden(const cKenmerkSet& set, const std::string& tekst) {
    std::string regels;
    for (const LosGroepslid& lid : LedenBuitenHunGroep(set, tekst)) {
        regels += LosGroepslidMelding(lid) + ".\n";
    }
    for (int k = 1; k <= set.m_Kinderen.GetCount(); ++k) {
        Controleer(*set.m_Kinderen.GetAt(k), tekst, regels);
    }
    return regels;
}

} // namespace delvo3
