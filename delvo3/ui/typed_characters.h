#pragma once

#include "platform/message_sink.h"

class QString;

namespace delvo3 {

// Whether Delvo can keep what was typed; otherwise shows the refusal, which
// names the characters outside Windows-1252, and gives false. Nothing of the
// text has reached a record then.
bool IsBewaarbaarGetypt(const QString& getypt, platform::MessageSink& meldingen);

} // namespace delvo3
