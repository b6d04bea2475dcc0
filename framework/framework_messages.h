#pragma once

#include "platform/message_sink.h"

#include <string>

// Where the framework's own boxes go (a right-click on a primitive, a pattern
// component that cannot be made). Without a sink the text is logged and the
// box's first button is the answer.
void SetFrameworkMessageSink(platform::MessageSink* sink);
int ShowFrameworkMessage(const std::string& text, platform::Buttons buttons = platform::Buttons::Ok,
                         platform::Icon icon = platform::Icon::None);
