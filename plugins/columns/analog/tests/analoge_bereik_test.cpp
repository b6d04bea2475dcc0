#include "plugins/columns/analog/analoge_bereik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using analoge_bereik::KernBereik;

namespace {

// n readings along a smooth curve between 20 and 160, with the given
// readings put in at the start.
std::vector<double> Curve(int n, const std::vector<double>& extra) {
    std::vector<double> waarden(extra);
    for (int i = 0; i < n; ++i)
        waarden.push_back(90 + 70 * std::sin(i / 7.0));
    return waarden;
}

} // namespace

TEST(AnalogeBereik, LeavesOutReadingsBeyondAGapWiderThanTheMiddleOfTheData) {
    const struct {
        const char* naam;
        std::vector<double> waarden;
        double laagste;
        double hoogste;
    } gevallen[] = {
        {"spikes below", Curve(400, {-2324, -2324, -2324}), 20, 160},
        {"spikes on both sides", Curve(400, {-999.25, 9999, -2324}), 20, 160},
        // A fill value that is not the file's null value, in 7.4 % and in
        // nearly a quarter of the readings.
        {"a fill value in 7.4 %", Curve(400, std::vector<double>(32, -2324.28)), 20, 160},
        {"a fill value in 24 %", Curve(400, std::vector<double>(126, -2324.28)), 20, 160},
        {"fill values on both sides",
         Curve(400,
               [] {
                   std::vector<double> vul(60, -999.25);
                   vul.insert(vul.end(), 60, 9999.0);
                   return vul;
               }()),
         20, 160},
        // A sand layer's readings rise through the values between: all kept.
        {"a connected tail", Curve(400, {180, 200, 220, 240, 260, 280, 300}), 20, 300},
        {"too few to judge", {-2324, 10, 12, 14}, -2324, 14},
        {"a middle without width", std::vector<double>(30, 5.0), 5, 5},
    };
    for (const auto& geval : gevallen) {
        std::vector<double> waarden = geval.waarden;
        const analoge_bereik::Bereik bereik = KernBereik(waarden);
        EXPECT_NEAR(bereik.laagste, geval.laagste, 0.5) << geval.naam;
        EXPECT_NEAR(bereik.hoogste, geval.hoogste, 0.5) << geval.naam;
    }
}
