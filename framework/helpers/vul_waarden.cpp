#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <iterator>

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
    return KleinsteNr(waarden, van, tot, (3 * (n - 1)) / 4) -
           KleinsteNr(waarden, van, tot, (n - 1) / 4);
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

double Laagste(const std::vector<double>& waarden, std::size_t van, std::size_t tot) {
    return *std::min_element(waarden.begin() + std::ptrdiff_t(van),
                             waarden.begin() + std::ptrdiff_t(tot));
}
double Hoogste(const std::vector<double>& waarden, std::size_t van, std::size_t tot) {
    return *std::max_element(waarden.begin() + std::ptrdiff_t(van),
                             waarden.begin() + std::ptrdiff_t(tot));
}

} // namespace

std::size_t MinsteHerhalingen(std::size_t aantal) {
    return std::max(minsteHerhalingen, (aantal + hoogstePer - 1) / hoogstePer);
}

// Only the ends and the quartiles count: the readings are never sorted whole.
std::vector<VulWaarde> Zoek(std::vector<double>& waarden) {
    std::vector<VulWaarde> gevonden;
    const std::size_t n = waarden.size();
    const std::size_t drempel = MinsteHerhalingen(n);
    // The readings from `van` to `tot` are the rest; fill values are taken off
    // its ends, the lower and the upper in turn, while an end is one.
    std::size_t van = 0;
    std::size_t tot = n;
    std::vector<VulWaarde> onder;
    std::vector<VulWaarde> boven;
    const auto vulWaarde = [&](std::size_t begin, std::size_t einde, std::size_t restVan,
                               std::size_t restTot, double gat) {
        return einde - begin >= drempel && restTot - restVan >= minsteRest && [&] {
            const double spreiding = Spreiding(waarden, restVan, restTot);
            return spreiding > 0 && gat > gatFactor * spreiding;
        }();
    };
    for (int stap = 0; stap < meesteEinden && tot - van > minsteRest; ++stap) {
        bool verder = false;
        // The run of the lowest value, and the one of the highest.
        const double laag = Laagste(waarden, van, tot);
        const std::size_t laagEinde =
            Voorop(waarden, van, tot, [laag](double x) { return x == laag; });
        if (laagEinde < tot &&
            vulWaarde(van, laagEinde, laagEinde, tot, Laagste(waarden, laagEinde, tot) - laag)) {
            onder.push_back({laag, laagEinde - van});
            van = laagEinde;
            verder = true;
        }
        if (tot - van <= minsteRest)
            break;
        const double hoog = Hoogste(waarden, van, tot);
        const std::size_t hoogBegin =
            Voorop(waarden, van, tot, [hoog](double x) { return x != hoog; });
        if (hoogBegin > van &&
            vulWaarde(hoogBegin, tot, van, hoogBegin, hoog - Hoogste(waarden, van, hoogBegin))) {
            boven.push_back({hoog, tot - hoogBegin});
            tot = hoogBegin;
            verder = true;
        }
        if (!verder)
            break;
    }
    gevonden = std::move(onder);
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
