#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// One layer or measuring point of a column: its depth and its code text.
struct TarvikLaag {
    std::int32_t diepte = 0;
    std::string tekst;
};

// One column of a borehole or sounding as read, before it enters the map.
struct TarvikKolom {
    std::string naam;
    std::int32_t nummer = 1;
    std::int32_t dataSoort = 1;
    // Index of its data definition in the reading's definition list.
    std::size_t definitie = 0;
    std::string kop;
    std::vector<TarvikLaag> lagen;

    // The first layer at that depth; null when there is none.
    TarvikLaag* LaagOp(std::int32_t diepte);
};

// Everything read of one object of a set. The location is made from it only
// once all of it has been read, so a failed statement leaves nothing half.
struct TarvikObject {
    std::string id;
    bool sondering = false;
    std::string identificatie;
    std::string kop;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t maaiveld = 0;
    std::int32_t onderdiepte = 0;
    std::vector<TarvikKolom> kolommen;
};

// A statement of the reading that gave no result; the object is skipped.
class TarvikLeesFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The definitions the borehole template checks, in this order.
namespace tarvik_definitie {
inline constexpr std::size_t boring = 0;
inline constexpr std::size_t sondering = 1;
inline constexpr std::size_t lithologie = 2;
inline constexpr std::size_t lithostratigrafie1975 = 3;
inline constexpr std::size_t lithostratigrafie = 4;
inline constexpr std::size_t boormethode = 5;
inline constexpr std::size_t boorgatmeting = 6;
inline constexpr std::size_t sonderingCurve = 7;
} // namespace tarvik_definitie
