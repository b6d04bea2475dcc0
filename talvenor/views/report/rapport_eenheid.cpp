#include "talvenor/views/report/rapport_eenheid.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/boorstaat_item.h"
#include "talvenor/document/datadefinitie.h"

#include <cstddef>

std::string PasEenheidToe(const std::string& waarde, const kzlClass_BoorstaatObject& item) {
    if (!item.HasMul())
        return waarde;
    const int n = StrToInt(waarde) / 10;
    std::string r = std::to_string(static_cast<long long>(n * item.GetMul()));
    if (!waarde.empty() && r[0] != waarde[0] && r != "0") {
        const std::size_t k = item.GetMul() == 0.1 ? 2 : item.GetMul() == 0.01 ? 3 : 1;
        r = waarde.substr(0, waarde.size() > k ? waarde.size() - k : 0);
    }
    return r;
}

std::string EenheidTekst(const std::string& label, const kzlClass_BoorstaatObject& item) {
    if (!item.HasMul())
        return label;
    if (item.GetMul() == 1.0)
        return label + " (cm)";
    if (item.GetMul() == 0.1)
        return label + " (dm)";
    if (item.GetMul() == 0.01)
        return label + " (m)";
    return label;
}

std::string GetBoorstaatNaam(const kzlClass_Datadefinitie& definitie) {
    const std::string sleutel = ToUpper(TrimStr(definitie.GetNaam()));
    if (sleutel == "SBB5 LITHOSTRATIGRAFIE")
        return "SBB5 NIEUWE LITHOSTRATIGRAFIE";
    if (sleutel == "SBB5 LITHOSTRATIGRAFIE 1975")
        return "SBB5 LITHOSTRATIGRAFIE";
    return ToUpper(definitie.GetNaam());
}
