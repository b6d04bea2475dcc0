#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"

// The level object numbers of a profile's records laid out against each
// other: each name that would run into a name placed before it (left to
// right) or into another record's headings rises onto a line above them,
// where it keeps its own horizontal place. A name that would rise above the
// sheet moves aside on its own line instead, when the background has room
// there. Rectangles have y upwards.
struct ObjectnummerTekst {
    // The record's headings and the room kept above them.
    platform::Rect koppen;
    // The name where the record writes it by itself; none when not level.
    std::optional<platform::Rect> naam;
};

// Where names may stand: between the background's sides, below the sheet's top.
struct ObjectnummerRuimte {
    std::int32_t links = 0;
    std::int32_t rechts = 0;
    std::int32_t boven = 0;
};

// How far each name moves, in the order given; names kept apart by at least
// `tussenruimte`.
std::vector<platform::Size> ObjectnummersIndelen(const std::vector<ObjectnummerTekst>& teksten,
                                                 std::int32_t tussenruimte,
                                                 const ObjectnummerRuimte& ruimte);
