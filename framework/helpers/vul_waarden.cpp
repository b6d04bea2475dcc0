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

// The spread of the quartiles of the sorted readings from `van` to `tot`.
double Spreiding(const std::vector<double>& gesorteerd, std::size_t van, std::size_t tot) {
    const std::size_t n = tot - van;
    return gesorteerd[van + (3 * (n - 1)) / 4] - gesorteerd[van + (n - 1) / 4];
}

} // namespace

std::size_t MinsteHerhalingen(std::size_t aantal) {
    return std::max(minsteHerhalingen, (aantal + hoogstePer - 1) / hoogstePer);
}

std::vector<VulWaarde> Zoek(std::vector<double>& waarden) {
    std::vector<VulWaarde> gevonden;
    std::sort(waarden.begin(), waarden.end());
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
        const std::size_t laagEinde = static_cast<std::size_t>(
            std::upper_bound(waarden.begin() + van, waarden.begin() + tot, waarden[van]) -
            waarden.begin());
        if (laagEinde < tot &&
            vulWaarde(van, laagEinde, laagEinde, tot, waarden[laagEinde] - waarden[van])) {
            onder.push_back({waarden[van], laagEinde - van});
            van = laagEinde;
            verder = true;
        }
        if (tot - van <= minsteRest)
            break;
        const std::size_t hoogBegin = static_cast<std::size_t>(
            std::lower_bound(waarden.begin() + van, waarden.begin() + tot, waarden[tot - 1]) -
            waarden.begin());
        if (hoogBegin > van &&
            vulWaarde(hoogBegin, tot, van, hoogBegin, waarden[tot - 1] - waarden[hoogBegin - 1])) {
            boven.push_back({waarden[tot - 1], tot - hoogBegin});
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

bool IsVulWaarde(const std::vector<VulWaarde>& gevonden, double waarde) {
    return std::any_of(gevonden.begin(), gevonden.end(),
                       [waarde](const VulWaarde& vul) { return vul.waarde == waarde; });
}

} // namespace vul_waarden
