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

// Every reading counts but fill values and a reading far beyond all others
// (more than a hundred times their span), which the imports name.
TEST(AnalogeBereik, HoldsEveryReadingButFillValuesAndFarOnes) {
    const struct {
        const char* naam;
        std::vector<double> waarden;
        double laagste;
        double hoogste;
    } gevallen[] = {
        {"a fill value three times", Curve(400, {-2324, -2324, -2324}), 20, 160},
        {"a far reading once", Curve(400, {-99999}), 20, 160},
        {"a far reading twice", Curve(400, {-99999, -99999}), 20, 160},
        // Spikes no farther than a hundred times the span are readings.
        {"spikes on both sides", Curve(400, {-999.25, 9999, -2324}), -2324, 9999},
        {"spikes above", Curve(400, {420, 390}), 20, 420},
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
        {"a connected tail", Curve(400, {180, 200, 220, 240, 260, 280, 300}), 20, 300},
        {"few readings, one far", {-2324, 10, 12, 14}, 10, 14},
        {"a middle without width", std::vector<double>(30, 5.0), 5, 5},
    };
    for (const auto& geval : gevallen) {
        std::vector<double> waarden = geval.waarden;
        const analoge_bereik::Bereik bereik = KernBereik(waarden);
        EXPECT_NEAR(bereik.laagste, geval.laagste, 0.5) << geval.naam;
        EXPECT_NEAR(bereik.hoogste, geval.hoogste, 0.5) << geval.naam;
    }
}

// The scale of a curve: ends on whole steps of 1, 2 or 5 times a power of
// ten that hold every reading of the range, as fine as the middle 90 % needs
// to take at least half of it, with no more than 20 steps; a given begin
// stays.
TEST(AnalogeBereik, ChoosesAScaleThatHoldsTheRange) {
    const double begin = 0;
    const struct {
        const char* naam;
        analoge_bereik::Bereik bereik;
        const double* begin;
        double van;
        double tot;
        double stap;
    } gevallen[] = {
        {"a range like its middle", {20, 160, 30, 150}, nullptr, 0, 200, 50},
        {"a long thin tail", {1.0, 3.3, 2.2, 2.7}, nullptr, 1.0, 3.4, 0.2},
        {"a wide range", {32.5478, 123.184, 53.4612, 106.912}, nullptr, 30, 130, 10},
        {"one reading", {50, 50, 50, 50}, nullptr, 50, 51, 1},
        {"a begin given", {20, 160, 30, 150}, &begin, 0, 200, 50},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const analoge_bereik::Schaal schaal = analoge_bereik::KiesSchaal(geval.bereik, geval.begin);
        EXPECT_NEAR(schaal.begin, geval.van, 1e-9);
        EXPECT_NEAR(schaal.begin + schaal.breedte, geval.tot, 1e-9);
        EXPECT_NEAR(schaal.stap, geval.stap, 1e-9);
        EXPECT_LE(schaal.begin, geval.bereik.laagste);
        EXPECT_GE(schaal.begin + schaal.breedte, geval.bereik.hoogste);
    }
}
