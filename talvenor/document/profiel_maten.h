#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/geometry.h"

class kzlClass_ProfielLocatie;

// The profile's measures as plain calculations: its automatic scales, paper
// distances and the paper it is fitted to. Paper positions are logical units
// of 0.01 mm with y up; world distances and depths thousandths of a metre;
// a scale is world units per paper unit times 100. None of them changes
// anything; kzlClass_Profiel reads its settings and parts and applies the
// results.
namespace profiel_maten {

// The value clamped to the 32-bit range the settings store.
std::int32_t NaarInt(std::int64_t waarde);

// The deepest end depth of the attached locations; a profile location
// without any counts with its own end depth.
std::int32_t DiepsteOnderdiepte(const kzlClass_ProfielLocatie& punt);

// The highest level the profile location's data reach: its ground level, or
// above it where column data stand higher (a tube from its top above the
// ground, a layer above the ground).
std::int32_t HoogsteBovenkant(const kzlClass_ProfielLocatie& punt);

// A world distance on paper at a scale (0 counts as 1), truncated and clamped
// to the 32-bit range.
std::int32_t OpPapier(double wereld, std::int32_t schaal);

// The automatic x scale (template parameter 602): the line's length over the
// background's width, widened by twice its left edge past the x origin,
// less the width the location records take. 0 becomes 1, and the scale stays
// within what a document may hold (papier_bereik).
std::int32_t AutomatischeXSchaal(std::int32_t lijnLengte, const platform::Rect& achtergrond,
                                 std::int32_t xOorsprong, std::int64_t recordBreedte);

// The single value of the Y-scale column data: the code and the scale.
struct YSchaalWaarde {
    std::int32_t code;
    std::int32_t schaal;
};

// The automatic y scale, rounded up: the content from height `bovenkant` down to depth
// `diepste` below the datum fits the background with 500 and `onderband`
// (what the columns draw below their data) to spare at its bottom. A
// reference level with a place of its own (`vastNiveau`) holds the datum
// there, and the content is measured from it; otherwise the datum follows
// the scale and the content's top stands at the background's top.
YSchaalWaarde AutomatischeYSchaal(std::int64_t bovenkant, std::int64_t diepste,
                                  std::optional<std::int32_t> vastNiveau,
                                  const platform::Rect& achtergrond, std::int32_t onderband);

// The lower edge of the content rectangle: a nineteenth of the content's
// height below its lowest point, unless the content spans height 0, then
// 500 more.
std::int32_t InhoudOnderkant(std::int32_t boven, std::int32_t onder, std::int32_t bovenWereld,
                             std::int32_t onderWereld);

// The paper fitted to a content rectangle with the inner margins (left,
// right, top, bottom) and the header and footer heights.
platform::Size PassendPapier(const platform::Rect& inhoud,
                             const std::array<std::int32_t, 4>& binnenMarges, std::int32_t kop,
                             std::int32_t voet);

} // namespace profiel_maten
