#include "plugins/columns/analog/analoge_bereik.h"

#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>

namespace analoge_bereik {

namespace {

// The most ticks a scale is cut into.
constexpr double meesteStappen = 20;
// A bound on the finer steps tried, for ranges of no width.
constexpr int meesteKeren = 64;
// The share of the scale the middle 90 % takes at least, where the readings
// allow.
constexpr double middenAandeel = 0.5;

double Kwantiel(double* waarden, std::size_t n, double p) {
    const std::size_t k = static_cast<std::size_t>(std::lround(p * double(n - 1)));
    std::nth_element(waarden, waarden + k, waarden + n);
    return waarden[k];
}

// The run of equal readings at one end of the readings and the nearest
// reading beyond it; `voor` says which of two lies nearer that end.
struct Uiterste {
    double waarde;
    std::size_t aantal = 0;
    std::optional<double> volgende;
};

template <typename Voor> Uiterste ZoekUiterste(const double* waarden, std::size_t n) {
    const Voor voor;
    Uiterste uiterste{waarden[0], 0, std::nullopt};
    for (std::size_t i = 0; i < n; ++i) {
        const double w = waarden[i];
        if (voor(w, uiterste.waarde)) {
            uiterste.volgende = uiterste.waarde;
            uiterste.waarde = w;
            uiterste.aantal = 1;
        } else if (w == uiterste.waarde) {
            ++uiterste.aantal;
        } else if (!uiterste.volgende || voor(w, *uiterste.volgende)) {
            uiterste.volgende = w;
        }
    }
    return uiterste;
}

// A step of 1, 2 or 5 times a power of ten that cuts a range into about five.
double RondeStap(double bereik) {
    if (!(bereik > 0) || !std::isfinite(bereik))
        return 1;
    const double ruw = bereik / 5;
    const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
    for (const double veelvoud : {1.0, 2.0, 5.0})
        if (ruw <= veelvoud * macht)
            return veelvoud * macht;
    return 10 * macht;
}

// The next finer step of 1, 2 or 5 times a power of ten.
double FijnereStap(double stap) {
    const double macht = std::pow(10.0, std::floor(std::log10(stap) + 1e-9));
    const double veelvoud = stap / macht;
    if (veelvoud > 4.5)
        return 2 * macht;
    if (veelvoud > 1.5)
        return macht;
    return macht / 2;
}

} // namespace

Bereik KernBereik(std::vector<double>& waarden) {
    // The fill values end up at the ends, the lower ones first.
    const std::vector<vul_waarden::VulWaarde> vul = vul_waarden::Zoek(waarden);
    std::size_t van = 0;
    std::size_t tot = waarden.size();
    for (const vul_waarden::VulWaarde& waarde : vul) {
        if (waarde.waarde <= waarden[van])
            van += waarde.aantal;
        else
            tot -= waarde.aantal;
    }
    double* const rest = waarden.data() + van;
    const std::size_t n = tot - van;
    const Uiterste laag = ZoekUiterste<std::less<>>(rest, n);
    const Uiterste hoog = ZoekUiterste<std::greater<>>(rest, n);
    Bereik bereik{laag.waarde, hoog.waarde};
    // A reading far beyond all others is left out, as the imports name it.
    if (laag.volgende && hoog.volgende) {
        const double lo2 = *laag.volgende;
        const double hi2 = *hoog.volgende;
        if (vul_waarden::IsVerreWaarde(laag.aantal, n, lo2 - laag.waarde, hoog.waarde - lo2))
            bereik.laagste = lo2;
        if (vul_waarden::IsVerreWaarde(hoog.aantal, n, hoog.waarde - hi2, hi2 - laag.waarde))
            bereik.hoogste = hi2;
    }
    bereik.middenLaag = std::max(Kwantiel(rest, n, 0.05), bereik.laagste);
    bereik.middenHoog = std::min(Kwantiel(rest, n, 0.95), bereik.hoogste);
    return bereik;
}

Schaal KiesSchaal(const Bereik& bereik, const double* begin) {
    const double laag = begin ? *begin : bereik.laagste;
    const double hoog = std::max(bereik.hoogste, laag);
    const double midden = bereik.middenHoog - bereik.middenLaag;
    // Values a rounding error away from a whole step count as on it.
    constexpr double marge = 1e-9;
    const auto schaalMet = [&](double stap) {
        const double van = begin ? laag : std::floor(laag / stap + marge) * stap;
        const double eind = std::max(std::ceil(hoog / stap - marge) * stap, van + stap);
        return Schaal{van, eind - van, stap};
    };
    Schaal schaal = schaalMet(RondeStap(hoog - laag));
    // Finer steps bring the ends in on the readings, until the middle takes
    // its share or the ticks would come too close.
    for (int keer = 0; keer < meesteKeren; ++keer) {
        if (!(midden > 0) || midden >= middenAandeel * schaal.breedte)
            break;
        const double fijner = FijnereStap(schaal.stap);
        if (!((hoog - laag) / fijner < meesteStappen))
            break;
        schaal = schaalMet(fijner);
    }
    return schaal;
}

} // namespace analoge_bereik
