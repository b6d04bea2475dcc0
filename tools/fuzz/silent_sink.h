#pragma once

#include "platform/message_sink.h"

namespace fuzz {

// Answers every box as a silent run does and shows nothing.
platform::MessageSink& SilentSink();

} // namespace fuzz
