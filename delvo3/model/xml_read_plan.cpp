/*
 * Turns the description of an attribute set into ready-parsed XPaths and flags for reading
 * records. LeesPlan::Van builds the reading of a set at its first request and hands out the same
 * object afterwards; LezingVan fills in each attribute, and DatumPadenVan the parts of a date.
 */
#include "delvo3/model/xml_read_plan.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/value_type.h"

namespace delvo3 {

namespace {

KenmerkLezing LezingVan(const cKenmerk& kenmerk, bool metLeden) {
    KenmerkLezing lezing;
    lezing.code = kenmerk.GetCode();
    lezing.type = kenmerk.GetTypeSoort();
    lezing.pad = platform::xml::Path(kenmerk.GetXPath());
    if (lezing.type == kDatum || lezing.type == kDatumTijd) {
        lezing.datumDelen = DatumPadenVan(kenmerk.GetXPath());
    }
    // Lists count from 1. Members are read with metLeden false, so the nesting stops at one level.
    for (int k = 1; metLeden && k <= kenmerk.m_Leden.GetCount(); ++k) {
        lezing.leden.push_back(LezingVan(*kenmerk.m_Leden.GetAt(k), false));
    }
    const std::string voorwaarde = kenmerk.GetVoorwaarde();
    // A condition without either marker leaves both flags true.
    lezing.opLaag = voorwaarde.find(kAlleenBijSubLaag) == std::string::npos;
    lezing.opSubLaag = voorwaarde.find(kNietBijSubLaag) == std::string::npos;
    return lezing;
}

} // namespace

DatumPaden DatumPadenVan(const std::string& stam) {
    DatumPaden paden;
    for (std::size_t i = 0; i < kDatumDelen.size(); ++i) {
        // The stem "Start" gives "StartDay", "StartMonth" and so on, in the order of kDatumDelen.
        paden[i] = platform::xml::Path(stam + std::string(kDatumDelen[i].achtervoegsel));
    }
    return paden;
}

const SetLezing& LeesPlan::Van(const cKenmerkSet& set, bool zonderSleutel, bool zonderSubLaag) {
    // Keyed by the address of the set alone: the flags of the first call decide what later calls
    // get.
    std::unique_ptr<SetLezing>& lezing = m_Sets[&set];
    if (lezing != nullptr) {
        return *lezing;
    }
    lezing = std::make_unique<SetLezing>();
    lezing->record = platform::xml::Path(set.GetKenmerkXPath(kRecordCode));
    lezing->sleutel = platform::xml::Path(set.GetKenmerkXPath(set.m_sSleutel));
    lezing->sleutelType = set.GetKenmerkType(set.m_sSleutel);
    lezing->subLaag = platform::xml::Path(set.GetKenmerkXPath(kSubLaagCode));
    for (int k = 1; k <= set.m_Kinderen.GetCount(); ++k) {
        const cKenmerk& kenmerk = *set.m_Kinderen.GetAt(k);
        const std::string code = kenmerk.GetCode();
        if (code == kRecordCode || (zonderSleutel && code == set.m_sSleutel) ||
            (zonderSubLaag && code == kSubLaagCode)) {
            continue;
        }
        lezing->kenmerken.push_back(LezingVan(kenmerk, kenmerk.m_Leden.GetCount() > 0));
    }
    return *lezing;
}

} // namespace delvo3
