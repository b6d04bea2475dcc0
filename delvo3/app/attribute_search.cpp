/*
 * Searches an attribute set for one term in a single pass, so the hits come out in the set's own
 * order. The term is put in upper case once and each field is converted as it is compared. For an
 * attribute with a value list every entry is judged on its own; for other attributes only name and
 * code count.
 */
#include "delvo3/app/attribute_search.h"

#include "delvo3/description/attribute_set.h"

#include "framework/helpers/text_helpers.h"

namespace delvo3 {

namespace {

// The term must already be in upper case, since only the text is converted here. An empty term is
// found in every text.
bool Bevat(const std::string& tekst, const std::string& term) {
    return ToUpper(tekst).find(term) != std::string::npos;
}

} // namespace

std::vector<ZoekTreffer> ZoekKenmerken(const cKenmerkSet& set, const std::string& zoekterm,
                                       const ZoekOpties& opties) {
    const std::string term = ToUpper(zoekterm);
    std::vector<ZoekTreffer> treffers;
    for (int k = 1; k <= set.m_Kinderen.GetCount(); ++k) {
        const cKenmerk& kenmerk = *set.m_Kinderen.GetAt(k);
        const std::string code = kenmerk.GetCode();
        if (code == "0" || code == "1" || code == set.m_sSleutel) {
            continue;
        }
        const std::string naam = kenmerk.GetNaam();
        const std::string titel = code + " (" + naam + ")";
        const bool inNaam = opties.naam && Bevat(naam, term);
        const bool inCode = opties.code && Bevat(code, term);
        const cWaardeType* type = kenmerk.GetWaardeType();
        if (type != nullptr && type->m_nType == kWaardelijst) {
            // A hit on name or code adds every entry of the list; otherwise an entry needs a match
            // of its own.
            for (int i = 1; i <= type->m_Items.GetCount(); ++i) {
                const cWaardeItem& item = *type->m_Items.GetAt(i);
                if (inNaam || (opties.waarden && Bevat(item.m_sCode, term)) ||
                    (opties.omschrijving && Bevat(item.m_sOmschrijving, term)) || inCode) {
                    treffers.push_back({titel, item.m_sCode, item.m_sOmschrijving});
                }
            }
        } else if (inNaam || inCode) {
            treffers.push_back({titel, "", type != nullptr ? type->Describe() : std::string()});
        }
    }
    return treffers;
}

} // namespace delvo3
