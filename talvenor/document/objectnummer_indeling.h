#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"

// The level object numbers of a profile's records laid out against each
// other: each name that would run into a name placed before it (left to
// right) or into another record's headings rises onto a line above them,
// where it keeps its own horizontal place. Rectangles have y upwards.
struct ObjectnummerTekst {
    // The record's headings and the room kept above them.
    platform::Rect koppen;
    // The name where the record writes it by itself; none when not level.
    std::optional<platform::Rect> naam;
};

// How far each name rises, in the order given; names kept apart by at least
// `tussenruimte`.
std::vector<std::int32_t> ObjectnummersIndelen(const std::vector<ObjectnummerTekst>& teksten,
                                               std::int32_t tussenruimte);
