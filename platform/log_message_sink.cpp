/*
 * Turns each message into one flushed log line, so a log cut short still holds the messages before
 * it. A box is answered at once with its default, and that answer is both logged and returned.
 */
#include "platform/log_message_sink.h"

#include "platform/password_mask.h"
#include "platform/text.h"

namespace platform {
namespace {

// A CR LF, a lone LF or a lone CR becomes " | ".
std::string oneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // Skipping the LF of a CR LF pair keeps one line break from giving two separators.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += " | ";
        } else {
            out += text[i];
        }
    }
    return windows1252ToUtf8(out);
}

} // namespace

int LogMessageSink::show(const std::string& text, const std::string& caption, Buttons buttons,
                         Icon icon) {
    const int answer = defaultAnswer(buttons);
    // Passwords are masked before line breaks are folded, while the text still has its original
    // form.
    log_ << "[" << oneLine(caption) << "] " << nameOf(icon) << " (" << nameOf(buttons)
         << "): " << oneLine(maskPasswords(text)) << " -> " << nameOfAnswer(answer) << '\n';
    log_.flush();
    return answer;
}

void LogMessageSink::note(const std::string& text) {
    log_ << oneLine(maskPasswords(text)) << '\n';
    log_.flush();
}

} // namespace platform
