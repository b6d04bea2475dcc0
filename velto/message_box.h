#pragma once

#include <string>

#include "platform/message_sink.h"

// Where the library's message boxes go; null (the default) shows nothing, as
// in a silent run. The sink is borrowed and must outlive its use.
void SetVeltoMessageSink(platform::MessageSink* sink);

// Shows a library message (passwords masked) and returns the answer, or
// platform::AnswerOk when no sink is set.
int VeltoMessageBox(const std::string& text, platform::Icon icon = platform::Icon::Error,
                    platform::Buttons buttons = platform::Buttons::Ok);
