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

// A smooth plateau at one end of a log, beyond a step wider than the spread
// of the quartiles, is part of the bulk; a few spikes beyond it are not.
TEST(AnalogeBereik, KeepsAPlateauBeyondAStepButNotSpikes) {
    std::vector<double> sp;
    for (int i = 0; i < 200; ++i)
        sp.push_back(-267 - 56.0 * i / 199);
    for (int i = 0; i < 1030; ++i)
        sp.push_back(-352 - 43 * std::sqrt(std::sqrt(i / 1029.0)));
    std::vector<double> waarden = sp;
    analoge_bereik::Bereik bereik = KernBereik(waarden);
    EXPECT_NEAR(bereik.laagste, -395, 0.5);
    EXPECT_NEAR(bereik.hoogste, -267, 0.5);
    waarden = sp;
    waarden.resize(1030 + 200 - 140);
    waarden.erase(waarden.begin(), waarden.begin() + 140);
    waarden.insert(waarden.end(), {-150, -140});
    bereik = KernBereik(waarden);
    EXPECT_NEAR(bereik.hoogste, -267 - 56.0 * 140 / 199, 0.5);
}

// The scale of a curve: ends on whole steps of 1, 2 or 5 times a power of
// ten that hold the bulk, unless the middle 90 % would take less than half
// of it; a given begin stays.
TEST(AnalogeBereik, ChoosesAScaleWhoseMiddleTakesAtLeastHalf) {
    const double begin = 0;
    const struct {
        const char* naam;
        analoge_bereik::Bereik bereik;
        const double* begin;
        double van;
        double tot;
        double stap;
    } gevallen[] = {
        {"a bulk like its middle", {20, 160, 30, 150}, nullptr, 0, 200, 50},
        {"a long thin tail", {1.0, 3.3, 2.2, 2.7}, nullptr, 2.0, 3.0, 0.2},
        {"a wide bulk", {32.5478, 123.184, 53.4612, 106.912}, nullptr, 30, 130, 10},
        {"one reading", {50, 50, 50, 50}, nullptr, 50, 51, 1},
        {"a begin given", {20, 160, 30, 150}, &begin, 0, 200, 50},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const analoge_bereik::Schaal schaal = analoge_bereik::KiesSchaal(geval.bereik, geval.begin);
        EXPECT_NEAR(schaal.begin, geval.van, 1e-9);
        EXPECT_NEAR(schaal.begin + schaal.breedte, geval.tot, 1e-9);
        EXPECT_NEAR(schaal.stap, geval.stap, 1e-9);
    }
}
