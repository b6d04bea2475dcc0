/*
 * Hands out one shared log sink over a stream without a buffer, which discards output.
 */
#include "tools/fuzz/silent_sink.h"

#include "platform/log_message_sink.h"

#include <ostream>

namespace fuzz {

platform::MessageSink& SilentSink() {
    static std::ostream nowhere(nullptr);
    static platform::LogMessageSink sink(nowhere);
    return sink;
}

} // namespace fuzz
