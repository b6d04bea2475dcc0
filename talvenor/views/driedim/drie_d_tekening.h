#pragma once

#include "platform/device_context.h"
#include "talvenor/views/driedim/drie_d_projectie.h"

#include <vector>

// The 3D picture on a canvas of that size from the logical origin (one unit
// a screen pixel; the caller maps it): a black background, a red floor grid
// in perspective and a grey upright rectangle with its foot line for every
// location, farthest first.
void TekenDrieD(platform::DeviceContext& dc, platform::Size canvas,
                const std::vector<DrieDLocatie>& locaties);
