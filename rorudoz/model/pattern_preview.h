#pragma once

#include <string>

#include "framework/framework_services.h"
#include "platform/device_context.h"
#include "platform/geometry.h"

class kzlClass_WeergavePatroon;

// Lets a display-pattern component draw its pattern of the key into a
// preview area of `pixels` (width and height in device pixels) on the
// device context, after filling the area white. The component is made from
// its ProgID (or braced CLSID) through the plug-in registry and goes again
// afterwards. One logical unit is 0.02 mm of the device's logical inch, y up.
// A component that cannot be made leaves the area white and writes a line to
// the drawing log of the services (null: the standard log stream), once per
// text. The mapping set up stays on the device context.
void DrawPatternPreview(platform::DeviceContext& dc, platform::Size pixels,
                        const std::string& progId, const std::string& key,
                        const FrameworkServices* services);

// Draws a plain display pattern (an own signature) into a preview area as
// the profile's columns draw it, in the mapping of DrawPatternPreview: for an
// area criterion (orientation 1 or -1) the pattern fills the area; for any
// other one vertical line through the middle on white, in the pattern's line
// colour and type (one pixel wide for a type other than solid).
void DrawPlainPatternPreview(platform::DeviceContext& dc, platform::Size pixels,
                             kzlClass_WeergavePatroon& pattern, int orientation);

// The rectangle a preview of that many pixels hands to its component: left
// and top 0, right at least 0, bottom at most 0.
platform::Rect PatternPreviewRect(platform::Size pixels, platform::Size pixelsPerInch);
