#pragma once

#include <ostream>

#include "platform/message_sink.h"

namespace platform {

// The message sink of silent runs: writes one line per box to a stream and
// answers as defaultAnswer() says (OK for OK and OK/Cancel boxes, Yes for
// Yes/No and Yes/No/Cancel boxes). Texts are Windows-1252 and are logged as
// UTF-8, with line breaks folded so each box stays on one line.
class LogMessageSink : public MessageSink {
public:
    explicit LogMessageSink(std::ostream& log) : log_(log) {}

    int show(const std::string& text, const std::string& caption, Buttons buttons,
             Icon icon) override;
    void note(const std::string& text) override;

private:
    std::ostream& log_;
};

} // namespace platform
