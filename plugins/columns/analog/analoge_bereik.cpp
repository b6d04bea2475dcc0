#include "plugins/columns/analog/analoge_bereik.h"

#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

namespace analoge_bereik {

namespace {

constexpr std::size_t minimumAantal = 20;
// How many times the spread of the quartiles a reading may lie beyond them
// and still belong to the bulk without a look at its neighbours.
constexpr double binnenFactor = 1.5;
// Readings beyond a gap are spikes up to one in so many.
constexpr std::size_t piekenPer = 20;
// The most the middle 90 % is widened to hold the bulk, and the share of the
// scale it takes at least.
constexpr double hoogsteVerbreding = 1.75;
constexpr double middenAandeel = 0.5;
// The most ticks a scale is cut into.
constexpr double meesteStappen = 20;
// A bound on the finer steps tried, for ranges of no width.
constexpr int meesteKeren = 64;

// From the edge of the bulk through the readings beyond it, in order away
// from the bulk, as long as no step is wider than the spread, or more than
// `pieken` readings lie beyond it: where it ends.
template <typename It>
double Rand(double rand, It van, It tot, double spreiding, std::size_t pieken) {
    for (It waarde = van; waarde != tot; ++waarde) {
        if (std::abs(*waarde - rand) > spreiding && std::size_t(tot - waarde) <= pieken)
            break;
        rand = *waarde;
    }
    return rand;
}

// The k-th smallest of n readings; their order changes.
double KleinsteNr(double* waarden, std::size_t n, std::size_t k) {
    std::nth_element(waarden, waarden + k, waarden + n);
    return waarden[k];
}

double Kwantiel(double* waarden, std::size_t n, double p) {
    return KleinsteNr(waarden, n, static_cast<std::size_t>(std::lround(p * double(n - 1))));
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

// Only the ends, a few quantiles and the readings beyond the quartiles' fences
// count: the readings are never sorted whole.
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
    const auto [laagste, hoogste] = std::minmax_element(rest, rest + n);
    Bereik alles{*laagste, *hoogste};
    alles.middenLaag = Kwantiel(rest, n, 0.05);
    alles.middenHoog = Kwantiel(rest, n, 0.95);
    if (n < minimumAantal)
        return alles;
    const double eerste = KleinsteNr(rest, n, (n - 1) / 4);
    const double derde = KleinsteNr(rest, n, n - 1 - (n - 1) / 4);
    const double spreiding = derde - eerste;
    if (!(spreiding > 0))
        return alles;
    const double onderHek = eerste - binnenFactor * spreiding;
    const double bovenHek = derde + binnenFactor * spreiding;
    // Below the lower fence at the front, above the upper one at the back,
    // each in order away from the bulk.
    double* const binnen = std::partition(rest, rest + n, [=](double x) { return x < onderHek; });
    double* const buiten =
        std::partition(binnen, rest + n, [=](double x) { return x <= bovenHek; });
    std::sort(rest, binnen, std::greater<>());
    std::sort(buiten, rest + n);
    const std::size_t pieken = n / piekenPer;
    // Within the fences at once; beyond them reached step by step.
    const auto [binnenLaag, binnenHoog] = std::minmax_element(binnen, buiten);
    alles.laagste = Rand(*binnenLaag, rest, binnen, spreiding, pieken);
    alles.hoogste = Rand(*binnenHoog, buiten, rest + n, spreiding, pieken);
    return alles;
}

Schaal KiesSchaal(const Bereik& bereik, const double* begin) {
    double laag = begin ? *begin : bereik.laagste;
    double hoog = std::max(bereik.hoogste, laag);
    const double midden = bereik.middenHoog - bereik.middenLaag;
    // A bulk much wider than its middle: cut short around the middle, each
    // side as far as it reaches and the room allows, the room the one side
    // leaves going to the other.
    if (midden > 0 && hoog - laag > hoogsteVerbreding * midden) {
        const double ruimte = (hoogsteVerbreding - 1) * midden;
        const double onder = begin ? 0 : std::max(0.0, bereik.middenLaag - laag);
        const double boven = std::max(0.0, hoog - bereik.middenHoog);
        const double eenZijde = ruimte / 2;
        double naarOnder = std::min(onder, eenZijde);
        double naarBoven = std::min(boven, eenZijde);
        naarOnder = std::min(onder, ruimte - naarBoven);
        naarBoven = std::min(boven, ruimte - naarOnder);
        if (!begin)
            laag = bereik.middenLaag - naarOnder;
        hoog = std::max(laag, bereik.middenHoog + naarBoven);
    }
    // Values a rounding error away from a whole step count as on it.
    constexpr double marge = 1e-9;
    Schaal schaal{laag, 1, 1};
    double stap = RondeStap(hoog - laag);
    for (int keer = 0; keer < meesteKeren; ++keer, stap = FijnereStap(stap)) {
        const double van = begin ? laag : std::floor(laag / stap + marge) * stap;
        const double eind = std::max(std::ceil(hoog / stap - marge) * stap, van + stap);
        schaal = {van, eind - van, stap};
        if (!(midden > 0) || midden >= middenAandeel * schaal.breedte ||
            !((hoog - laag) / stap < meesteStappen))
            return schaal;
    }
    return schaal;
}

} // namespace analoge_bereik
