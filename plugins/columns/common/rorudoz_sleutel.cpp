/*
 * Turns a data text into a legend unit, its key and a display pattern. GetRorudozEenheid fetches
 * the text from the column data and hands it to BepaalSleutel, which asks the interpretation for a
 * unit code and the legend for that unit's key. When both give the direct marker, the key is built
 * from the tags in the text itself. A key found this way can be given to GetWeergavePatroon, which
 * looks it up in the same legend.
 */
#include "plugins/columns/common/rorudoz_sleutel.h"

#include "framework/kolom_data.h"
#include "platform/text.h"
#include "talvenor/document/criterium_eenheid.h"
#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/interpretatie_koppeling.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

#include <optional>

namespace {

// The value after a tag (written with its leading space, " GD=") up to the
// next space; none when the tag does not occur.
std::optional<std::string> Veld(const std::string& tekst, const std::string& tag) {
    const std::size_t at = tekst.find(tag);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t begin = at + tag.size();
    // The search starts past the tag's own leading space, or it would find that one again. In "
    // GD=K " the tag is at 0, the value begins at 4 and the next space is at 5, giving "K".
    const std::size_t eind = tekst.find(' ', at + 1);
    return tekst.substr(begin, eind == std::string::npos || eind < begin ? 0 : eind - begin);
}

} // namespace

std::string ZoekSleutelBijEenheid(const kzlClass_Rorudoz& rorudoz, const std::string& code) {
    // Without this an empty code would match a unit whose own code is empty.
    if (code.empty())
        return {};
    for (const kzlClass_RorudozEenheidWeergave* eenheid : rorudoz.GetEenheidWeergaven())
        if (eenheid->GetEenheid() && eenheid->GetEenheid()->GetCode() == code)
            return eenheid->GetSleutel();
    return {};
}

const kzlClass_Rorudoz* GetEngineRorudoz(const kzlClass_RorudozEngine& engine) {
    if (engine.GetRorudoz())
        return engine.GetRorudoz();
    const kzlClass_InterpretatieKoppeling* koppeling = engine.GetInterpretatieKoppeling();
    return koppeling ? koppeling->GetRorudoz() : nullptr;
}

std::string Sbb5DirecteSleutel(const std::string& invoer) {
    // The added spaces let a tag at the very start match and give the last value an end. "GD=K
    // BS=S1 ZMK=MF" gives "K", "s1" and "_MF", so "Ks1_MF".
    const std::string tekst = " " + invoer + " ";
    std::string sleutel = Veld(tekst, " GD=").value_or("");
    for (const char* bijmenging : {" BS=", " BG=", " BH=", " BZ=", " BK="})
        sleutel += platform::toLower(Veld(tekst, bijmenging).value_or(""));
    for (const char* mediaan : {" ZMK=", " GMK="})
        if (const auto waarde = Veld(tekst, mediaan))
            sleutel += "_" + *waarde;
    return sleutel;
}

bool BepaalSleutel(const kzlClass_RorudozEngine& engine, const std::string& tekst,
                   std::string& eenheid, std::string& sleutel) {
    // Without a legend or interpretation both outputs keep the caller's values, and the test below
    // reads those.
    if (const kzlClass_Rorudoz* rorudoz = GetEngineRorudoz(engine)) {
        const kzlClass_InterpretatieKoppeling* koppeling = engine.GetInterpretatieKoppeling();
        if (koppeling && koppeling->GetDatainterpretatie()) {
            eenheid = koppeling->GetDatainterpretatie()->BepaalEenheid(tekst);
            if (!eenheid.empty())
                sleutel = ZoekSleutelBijEenheid(*rorudoz, eenheid);
        }
    }
    // False also follows an ordinary lookup that did find a unit and key; it is no sign of
    // failure.
    if (eenheid != sbb5Direct || sleutel != sbb5Direct)
        return false;
    eenheid = sleutel = Sbb5DirecteSleutel(tekst);
    return true;
}

bool GetRorudozEenheid(const kzlClass_RorudozEngine& engine, std::int32_t code,
                       std::string& eenheid, std::string& sleutel) {
    if (!engine.GetKolomData())
        return false;
    return BepaalSleutel(engine, engine.GetKolomData()->GetAttribuutTekst(code), eenheid, sleutel);
}

kzlClass_WeergavePatroon* GetWeergavePatroon(const kzlClass_RorudozEngine& engine,
                                             const std::string& sleutel) {
    const kzlClass_Rorudoz* rorudoz = GetEngineRorudoz(engine);
    return rorudoz ? rorudoz->ZoekWeergavePatroon(sleutel) : nullptr;
}
