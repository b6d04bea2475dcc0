#include "plugins/columns/analog/analoge_bereik.h"

#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace analoge_bereik {

namespace {

// The most ticks a scale is cut into.
constexpr double meesteStappen = 20;
// A bound on the finer steps tried, for ranges of no width.
constexpr int meesteKeren = 64;
// The share of the scale the middle 90 % takes at least, where the readings
// allow.
constexpr double middenAandeel = 0.5;

// The reading at hundredth p; those before `vanaf` lie at or below all
// others, as an earlier call left them.
double Kwantiel(double* waarden, std::size_t n, double p, std::size_t vanaf = 0) {
    const std::size_t k = static_cast<std::size_t>(std::lround(p * double(n - 1)));
    std::nth_element(waarden + std::min(vanaf, k), waarden + k, waarden + n);
    return waarden[k];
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
    const vul_waarden::Uitersten einden = vul_waarden::Uitersten::Van(rest, n);
    Bereik bereik{einden.laagste, einden.hoogste};
    // A reading far beyond all others is left out, as the imports name it.
    const double lo2 = einden.naLaagste;
    const double hi2 = einden.voorHoogste;
    if (lo2 != vul_waarden::Uitersten::geen) {
        if (vul_waarden::IsVerreWaarde(einden.keerLaagste, n, lo2 - einden.laagste,
                                       einden.hoogste - lo2))
            bereik.laagste = lo2;
        if (vul_waarden::IsVerreWaarde(einden.keerHoogste, n, einden.hoogste - hi2,
                                       hi2 - einden.laagste))
            bereik.hoogste = hi2;
    }
    // The 95th hundredth lies among those the 5th left above it.
    const std::size_t k05 = static_cast<std::size_t>(std::lround(0.05 * double(n - 1)));
    bereik.middenLaag = std::max(Kwantiel(rest, n, 0.05), bereik.laagste);
    bereik.middenHoog = std::min(Kwantiel(rest, n, 0.95, k05 + 1), bereik.hoogste);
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
