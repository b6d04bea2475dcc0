/*
 * Computes the depths at which layers are to be added from whichever values are filled in. The
 * first branch whose values are present decides, even if it then yields nothing; with all four
 * given, the number is ignored.
 */
#include "delvo3/app/layer_intervals.h"

namespace delvo3 {

namespace {

bool IsVol(const std::vector<std::string>& dieptes) {
    return static_cast<int>(dieptes.size()) >= kMaxAanvulRijen;
}

} // namespace

std::vector<std::string> GenereerDieptes(const LaagIntervallen& w) {
    std::vector<std::string> dieptes;
    const auto rij = [&dieptes](long diepte) { dieptes.push_back(std::to_string(diepte)); };
    if (w.boven && w.onder && w.interval) {
        const long onder = *w.onder;
        if (*w.boven<onder&& * w.interval> 0) {
            for (long d = *w.boven; d < onder && !IsVol(dieptes);) {
                // Top 0, bottom 10 and interval 4 give 4, 8 and 10.
                d = d + *w.interval > onder ? onder : d + *w.interval;
                rij(d);
            }
        }
    } else if (w.boven && w.onder && w.aantal) {
        const double stap = *w.aantal > 0 ? static_cast<double>(*w.onder - *w.boven) /
                                                static_cast<double>(*w.aantal)
                                          : 0.0;
        // Steps below 1 would repeat depths once truncated. Top 0, bottom 10 and number 4 step by
        // 2.5 and give 2, 5, 7, 10.
        if (*w.boven<*w.onder&& * w.aantal> 0 && stap >= 1.0) {
            const double onder = static_cast<double>(*w.onder);
            for (double x = static_cast<double>(*w.boven); x < onder && !IsVol(dieptes);) {
                x = x + stap > onder ? onder : x + stap;
                rij(static_cast<long>(x));
            }
        }
    } else if ((w.boven || w.onder) && w.aantal && w.interval) {
        if (*w.interval > 0 && *w.aantal > 0) {
            // Bottom 100, number 4 and interval 10 start from 60 and give 70 to 100. A number
            // above kMaxAanvulRijen stops short of the bottom.
            long d = w.boven ? *w.boven : *w.onder - *w.aantal * *w.interval;
            for (long n = 0; n < *w.aantal && !IsVol(dieptes); ++n) {
                d += *w.interval;
                rij(d);
            }
        }
    }
    return dieptes;
}

} // namespace delvo3
