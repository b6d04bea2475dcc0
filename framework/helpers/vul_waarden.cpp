#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vul_waarden {

namespace {

constexpr std::size_t minsteHerhalingen = 3;
// One in so many readings at least.
constexpr std::size_t hoogstePer = 200;
constexpr double gatFactor = 3.0;
// At most so many fill values at each end.
constexpr int meesteEinden = 4;
constexpr std::size_t minsteRest = 4;
// How far beyond the span of the others a far reading lies.
constexpr double verreFactor = 100;

// The k-th smallest of the readings from `van` to `tot`; their order changes.
double KleinsteNr(std::vector<double>& waarden, std::size_t van, std::size_t tot, std::size_t k) {
    const auto begin = waarden.begin() + std::ptrdiff_t(van);
    std::nth_element(begin, begin + std::ptrdiff_t(k), waarden.begin() + std::ptrdiff_t(tot));
    return begin[std::ptrdiff_t(k)];
}

// The spread of the quartiles of the readings from `van` to `tot`.
double Spreiding(std::vector<double>& waarden, std::size_t van, std::size_t tot) {
    const std::size_t n = tot - van;
    const std::size_t eerste = (n - 1) / 4;
    const double onder = KleinsteNr(waarden, van, tot, eerste);
    // The upper quartile lies among those the lower one left above it.
    const std::size_t boven = van + eerste + 1;
    return KleinsteNr(waarden, boven, tot, van + (3 * (n - 1)) / 4 - boven) - onder;
}

// Whether the spread of the quartiles of the readings from `van` to `tot`,
// but a run of `keer` readings `einde`, is at least a `gat` of `gatFactor`
// times it: at least a quarter of them lie at or below `midden` - `gat` and
// at least a quarter at or above `midden` + `gat`. False when counting them
// does not show it; then only the quartiles tell.
bool Gespreid(const std::vector<double>& waarden, std::size_t van, std::size_t tot, double einde,
              std::size_t keer, double midden, double gat) {
    const double onder = midden - gat;
    const double boven = midden + gat;
    if (!(gatFactor * (boven - onder) >= gat))
        return false;
    std::size_t totOnder = 0;
    std::size_t voorBoven = 0;
    for (std::size_t i = van; i < tot; ++i) {
        totOnder += waarden[i] <= onder ? 1 : 0;
        voorBoven += waarden[i] < boven ? 1 : 0;
    }
    totOnder -= einde <= onder ? keer : 0;
    voorBoven -= einde < boven ? keer : 0;
    const std::size_t n = tot - van - keer;
    return totOnder > (n - 1) / 4 && voorBoven <= (3 * (n - 1)) / 4;
}

// The readings from `van` to `tot` for which `voor` holds moved to the front
// of that stretch: where they end.
template <class Voorwaarde>
std::size_t Voorop(std::vector<double>& waarden, std::size_t van, std::size_t tot,
                   Voorwaarde voor) {
    return std::size_t(std::partition(waarden.begin() + std::ptrdiff_t(van),
                                      waarden.begin() + std::ptrdiff_t(tot), voor) -
                       waarden.begin());
}

} // namespace

std::size_t MinsteHerhalingen(std::size_t aantal) {
    return std::max(minsteHerhalingen, (aantal + hoogstePer - 1) / hoogstePer);
}

// Only the ends and the quartiles count: the readings are never sorted whole,
// and an end that repeats too seldom is never moved or measured.
std::vector<VulWaarde> Zoek(std::vector<double>& waarden) {
    const std::size_t n = waarden.size();
    const std::size_t drempel = MinsteHerhalingen(n);
    // The readings from `van` to `tot` are the rest; fill values are taken off
    // its ends, the lower and the upper in turn, while an end is one.
    std::size_t van = 0;
    std::size_t tot = n;
    std::vector<VulWaarde> onder;
    std::vector<VulWaarde> boven;
    // Whether a run of `keer` readings `einde` before `rest` other readings,
    // `gat` away from them, is a fill value; `apart` moves the run aside and
    // gives where the others lie. A curve that comes to rest at its ends
    // repeats them often, its quartiles far apart: counting shows it.
    const auto vulWaarde = [&](double einde, std::size_t keer, std::size_t rest, double gat,
                               double midden, auto apart) {
        if (keer < drempel || rest < minsteRest ||
            Gespreid(waarden, van, tot, einde, keer, midden, gat))
            return false;
        const auto [restVan, restTot] = apart();
        const double spreiding = Spreiding(waarden, restVan, restTot);
        return spreiding > 0 && gat > gatFactor * spreiding;
    };
    for (int stap = 0; stap < meesteEinden && tot - van > minsteRest; ++stap) {
        bool verder = false;
        const Uitersten einden = Uitersten::Van(waarden.data() + van, tot - van);
        const double midden = (einden.laagste + einden.hoogste) / 2;
        // The run of the lowest value, and the one of the highest.
        const double laag = einden.laagste;
        if (vulWaarde(laag, einden.keerLaagste, tot - van - einden.keerLaagste,
                      einden.naLaagste - laag, midden, [&] {
                          return std::pair(
                              Voorop(waarden, van, tot, [laag](double x) { return x == laag; }),
                              tot);
                      })) {
            onder.push_back({laag, einden.keerLaagste});
            van += einden.keerLaagste;
            verder = true;
        }
        if (tot - van <= minsteRest)
            break;
        // Taking the lowest run off leaves the highest where it was.
        const double hoog = einden.hoogste;
        if (vulWaarde(hoog, einden.keerHoogste, tot - van - einden.keerHoogste,
                      hoog - einden.voorHoogste, midden, [&] {
                          return std::pair(van, Voorop(waarden, van, tot,
                                                       [hoog](double x) { return x != hoog; }));
                      })) {
            boven.push_back({hoog, einden.keerHoogste});
            tot -= einden.keerHoogste;
            verder = true;
        }
        if (!verder)
            break;
    }
    std::vector<VulWaarde> gevonden = std::move(onder);
    gevonden.insert(gevonden.end(), boven.rbegin(), boven.rend());
    return gevonden;
}

bool IsVerreWaarde(std::size_t keer, std::size_t aantal, double sprong, double rest) {
    return keer < MinsteHerhalingen(aantal) && rest > 0 && sprong > verreFactor * rest;
}

bool IsVulWaarde(const std::vector<VulWaarde>& gevonden, double waarde) {
    return std::any_of(gevonden.begin(), gevonden.end(),
                       [waarde](const VulWaarde& vul) { return vul.waarde == waarde; });
}

} // namespace vul_waarden
