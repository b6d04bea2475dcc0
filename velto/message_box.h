#pragma once

#include <string>

#include "platform/message_sink.h"

// Shows a library message (passwords masked) in the sink and returns the
// answer, or platform::AnswerOk without a sink, as in a silent run. The set
// manager, its databases and its results each carry the sink the program
// handed them (SetMessageSink).
int VeltoMessageBox(platform::MessageSink* sink, const std::string& text,
                    platform::Icon icon = platform::Icon::Error,
                    platform::Buttons buttons = platform::Buttons::Ok);
