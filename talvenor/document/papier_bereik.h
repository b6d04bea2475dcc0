#pragma once

#include <cstdint>
#include <string_view>

#include "platform/geometry.h"

// What a profile document may hold for positions and lengths on paper
// (logical units of 0.01 mm) and for the scales between world and paper.
// A sound document lies far inside these bounds (an A0 sheet is about
// 1.2e5 units wide); within them sums and differences of a few paper
// values, and paper values times a scale in 64 bits, cannot overflow.
// A document read from a file that lies outside them is refused whole.
namespace papier_bereik {

// Largest magnitude of a paper position, length or rectangle edge.
constexpr std::int32_t grens = 100'000'000;
// Largest magnitude of a scale; 0 stands for a scale that is not set.
constexpr std::int32_t maxSchaal = 1'000'000'000;

// Each throws the archive's bad-data error naming `wat` and the value when
// the value lies outside its bound.
void ControleerPositie(std::int64_t waarde, std::string_view wat);
void ControleerRect(const platform::Rect& rect, std::string_view wat);
void ControleerSchaal(std::int64_t schaal, std::string_view wat);

} // namespace papier_bereik
