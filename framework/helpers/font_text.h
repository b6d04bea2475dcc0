#pragma once

#include "platform/logical_font.h"

#include <string>
#include <string_view>

// The font description text of settings and documents: height, width,
// escapement, orientation, weight, italic, underline, strike-out, face name
// and character set, joined by ";", as in "-13;0;0;0;400;0;0;0;Arial;0".
// Output precision, clip precision, quality and pitch are not part of it.

std::string LogFontToStr(const platform::LogicalFont& font);

// Missing or empty fields read as 0; a text without character set (nine
// fields) leaves it at 0, and a text of fewer than two characters gives the
// default font. A face name longer than 31 characters is cut to 31.
platform::LogicalFont StrToLogFont(std::string_view text);
