#pragma once

#include "framework/framework_services.h"

#include <string>

// A box of the framework through the services handed (see
// FrameworkServices::messages); null services only log.
int ShowFrameworkMessage(const FrameworkServices* services, const std::string& text,
                         platform::Buttons buttons = platform::Buttons::Ok,
                         platform::Icon icon = platform::Icon::None);
