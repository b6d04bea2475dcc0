#pragma once

#include <QPolygon>

#include <cstdint>
#include <optional>

#include "platform/colour.h"

class CDib;

// The outline of the picture's shape: the pixels that are not the
// transparent colour (within the tolerance per colour byte), followed over
// their eight neighbours from the first one met. None when the picture has
// no shape pixel or the outline cannot be closed.
std::optional<QPolygon> TraceerVorm(const CDib& dib, platform::Colour transparant, int tolerantie);
