/*
 * Turns stored millimetre values and their labels into the unit of a borehole log entry, and maps
 * definition names to template names. EenheidIndex is the base: its result tells whether a
 * multiplier is a known unit and how many decimals EenheidGetal starts from. PasEenheidToe uses
 * both and has its own path for other multipliers.
 */
#include "talvenor/views/report/rapport_eenheid.h"

#include "framework/helpers/text_helpers.h"
#include "platform/text.h"
#include "talvenor/document/boorstaat_item.h"
#include "talvenor/document/datadefinitie.h"

#include <cstddef>
#include <cstdlib>

// Compares exactly, so a multiplier that was computed and differs in its last bit counts as
// unknown.
int EenheidIndex(double mul) {
    if (mul == 1.0)
        return 0;
    if (mul == 0.1)
        return 1;
    if (mul == 0.01)
        return 2;
    return -1;
}

bool IsEenheid(double mul) {
    return EenheidIndex(mul) >= 0;
}

// At multiplier 0.01, 3500 becomes 350 with two decimals, "3.50", and 1255 keeps its last digit
// with three, "1.255". The sign is set apart because -50 has whole part 0 and must still read
// "-0.05".
std::string EenheidGetal(std::int32_t millimeters, double mul) {
    int decimalen = EenheidIndex(mul);
    if (decimalen < 0)
        return std::to_string(millimeters);
    long long waarde = std::llabs(static_cast<long long>(millimeters));
    if (waarde % 10 == 0)
        waarde /= 10;
    else
        ++decimalen;
    long long deler = 1;
    for (int i = 0; i < decimalen; ++i)
        deler *= 10;
    std::string tekst = (millimeters < 0 ? "-" : "") + std::to_string(waarde / deler);
    if (decimalen > 0) {
        const std::string breuk = std::to_string(waarde % deler);
        // Zeros lost in the remainder are put back: 305 over 100 leaves 5, which has to print as
        // "05".
        tekst += "." + std::string(std::size_t(decimalen) - breuk.size(), '0') + breuk;
    }
    return tekst;
}

std::string PasEenheidToe(const std::string& waarde, const kzlClass_BoorstaatObject& item) {
    // A value the data do not hold stays away rather than printing 0.
    if (!item.HasMul() || TrimStr(waarde).empty())
        return waarde;
    const std::int32_t getal = platform::readInteger(waarde).value;
    if (IsEenheid(item.GetMul())) {
        const std::string tekst = EenheidGetal(getal, item.GetMul());
        return TrimStr(waarde).rfind('+', 0) == 0 ? "+" + tekst : tekst;
    }
    // With multiplier 0.5, "1234" gives 61, which starts with another character, so "123" is
    // returned.
    std::string r = std::to_string(static_cast<long long>((getal / 10) * item.GetMul()));
    if (!waarde.empty() && r[0] != waarde[0] && r != "0")
        r = waarde.substr(0, waarde.size() - 1);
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

// Do not apply this to its own result: the 1975 name becomes the plain name, which a second pass
// would turn into the "NIEUWE" one.
std::string GetBoorstaatNaam(const kzlClass_Datadefinitie& definitie) {
    const std::string sleutel = ToUpper(TrimStr(definitie.GetNaam()));
    if (sleutel == "SBB5 LITHOSTRATIGRAFIE")
        return "SBB5 NIEUWE LITHOSTRATIGRAFIE";
    if (sleutel == "SBB5 LITHOSTRATIGRAFIE 1975")
        return "SBB5 LITHOSTRATIGRAFIE";
    return ToUpper(definitie.GetNaam());
}
