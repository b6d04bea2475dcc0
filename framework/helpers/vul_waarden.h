#pragma once

#include <cstddef>
#include <limits>
#include <vector>

// Fill values of a curve: a value a logger wrote for "no reading" other than
// the file's null value, such as -9999 in a log whose null is -999.25.
namespace vul_waarden {

struct VulWaarde {
    double waarde;
    std::size_t aantal;
};

// The ends of finite readings, taken in one look at each: the lowest and the
// highest, how often each comes, and the nearest reading beyond each run.
struct Uitersten {
    static constexpr double geen = std::numeric_limits<double>::infinity();
    double laagste = geen;
    std::size_t keerLaagste = 0;
    // Geen when every reading is the lowest.
    double naLaagste = geen;
    double hoogste = -geen;
    std::size_t keerHoogste = 0;
    // -geen when every reading is the highest.
    double voorHoogste = -geen;

    void Neem(double w) {
        if (w <= naLaagste) {
            if (w < laagste) {
                naLaagste = laagste;
                laagste = w;
                keerLaagste = 1;
            } else if (w == laagste) {
                ++keerLaagste;
            } else {
                naLaagste = w;
            }
        }
        if (w >= voorHoogste) {
            if (w > hoogste) {
                voorHoogste = hoogste;
                hoogste = w;
                keerHoogste = 1;
            } else if (w == hoogste) {
                ++keerHoogste;
            } else {
                voorHoogste = w;
            }
        }
    }
    static Uitersten Van(const double* waarden, std::size_t aantal) {
        Uitersten uitersten;
        for (std::size_t i = 0; i < aantal; ++i)
            uitersten.Neem(waarden[i]);
        return uitersten;
    }
};

// The values that repeat exactly over many readings (at least 3, and at least
// one in 200) at an end of the readings, with a gap to the rest wider than
// three times the spread of the rest's quartiles; lowest first. Readings that
// vary (a quantised curve, a tool at its limit) lie next to the rest and are
// none. The readings must be finite; their order is not kept: the fill values
// found end up at the ends, the lower ones first and the upper ones last,
// each run together, in the order of their values.
std::vector<VulWaarde> Zoek(std::vector<double>& waarden);

// How many times a value must repeat among so many readings to be a fill
// value that Zoek finds.
std::size_t MinsteHerhalingen(std::size_t aantal);

// Whether a run of `keer` equal readings at an end of `aantal` lies far
// beyond the others: `sprong` from the nearest of them, more than a hundred
// times `rest`, the span of the others, and too rare to be a fill value that
// Zoek finds (an undeclared fill value used once or twice).
bool IsVerreWaarde(std::size_t keer, std::size_t aantal, double sprong, double rest);

// Whether the value is one of those found.
bool IsVulWaarde(const std::vector<VulWaarde>& gevonden, double waarde);

} // namespace vul_waarden
