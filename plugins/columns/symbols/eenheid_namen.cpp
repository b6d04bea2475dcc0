/*
 * Translates a layer's text into unit codes and those codes into symbols. GetEenheidNaam fetches
 * the text from the engine and passes it to GetAlleEenheidNamen, which joins the matching codes
 * with spaces. ZoekSymbolen splits such a string again and looks up each word in the legend, so
 * the space is the agreed separator between both halves.
 */
#include "plugins/columns/symbols/eenheid_namen.h"

#include "framework/helpers/text_helpers.h"
#include "framework/kolom_data.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_eenheid_weergave.h"
#include "talvenor/document/rorudoz_engine.h"

namespace eenheid_namen {

std::string GetAlleEenheidNamen(const kzlClass_Datainterpretatie& interpretatie,
                                const std::string& tekst) {
    std::string namen;
    for (const kzlClass_DataCriteriumEenheid* voorwaarde : interpretatie.GetVoorwaarden()) {
        if (!voorwaarde->IsVoldaan(tekst))
            continue;
        // The space goes before every code but the first: "A" and "B" give "A B", without a space
        // at the end. Equal codes are not merged.
        if (!namen.empty())
            namen += ' ';
        namen += voorwaarde->GetEenheidCode();
    }
    return namen;
}

std::string GetEenheidNaam(const kzlClass_RorudozEngine& engine, std::int32_t code) {
    const kzlClass_InterpretatieKoppeling* koppeling = engine.GetInterpretatieKoppeling();
    if (!engine.GetKolomData() || !koppeling || !koppeling->GetDatainterpretatie())
        return {};
    return GetAlleEenheidNamen(*koppeling->GetDatainterpretatie(),
                               engine.GetKolomData()->GetAttribuutTekst(code));
}

std::vector<Symbool> ZoekSymbolen(const kzlClass_RorudozEngine* engine,
                                  const std::string& eenheidNaam) {
    std::vector<Symbool> symbolen;
    const kzlClass_InterpretatieKoppeling* koppeling =
        engine ? engine->GetInterpretatieKoppeling() : nullptr;
    const kzlClass_Rorudoz* rorudoz = koppeling ? koppeling->GetRorudoz() : nullptr;
    if (!rorudoz)
        return symbolen;
    // The added space gives the last word a separator as well. The loop ends because each call
    // takes the part it returns out of rest.
    std::string rest = eenheidNaam + " ";
    while (!rest.empty()) {
        const std::string deel = sGetNextPartNoCase(rest, " ", true);
        // Two spaces in a row give an empty part, which is no unit name.
        if (deel.empty())
            continue;
        for (const kzlClass_RorudozEenheidWeergave* eenheid : rorudoz->GetEenheidWeergaven()) {
            if (eenheid->GetEenheid() && eenheid->GetEenheid()->GetCode() == deel) {
                symbolen.push_back({deel, eenheid->GetWeergavePatroon()});
                // The first legend unit with this code wins, so a word gives at most one symbol. A
                // word that matches nothing is skipped, and a repeated word gives its symbol
                // again.
                break;
            }
        }
    }
    return symbolen;
}

} // namespace eenheid_namen
