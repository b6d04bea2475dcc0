#pragma once

#include <string>

#include "framework/framework_services.h"
#include "platform/device_context.h"
#include "platform/geometry.h"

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

// The rectangle a preview of that many pixels hands to its component: left
// and top 0, right at least 0, bottom at most 0.
platform::Rect PatternPreviewRect(platform::Size pixels, platform::Size pixelsPerInch);
