#pragma once

#include "platform/logical_font.h"

#include <QFont>
#include <QString>

#include <string_view>

namespace platform {

// The family drawn for a face name: the common Windows faces map to their
// metric-compatible Liberation fonts, so text lays out alike everywhere.
QString familyFor(std::string_view faceName);

// The Qt font of a logical font whose height is already in device pixels
// (negative: character height, positive: cell height, 0: the default).
QFont qtFont(const LogicalFont& font, int deviceHeight, int deviceWidth, int pixelsPerInch);

} // namespace platform
