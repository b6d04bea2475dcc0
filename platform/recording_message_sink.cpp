/*
 * Answers message boxes from a queue instead of showing them: show() records the box, takes the
 * next scripted answer and returns it, or throws UnscriptedMessage.
 */
#include "platform/recording_message_sink.h"

namespace platform {
namespace {

std::string describe(const MessageBox& box) {
    return std::string("box \"") + box.caption + "\" (" + nameOf(box.buttons) + ", " +
           nameOf(box.icon) + "): \"" + box.text + "\"";
}

} // namespace

int RecordingMessageSink::show(const std::string& text, const std::string& caption, Buttons buttons,
                               Icon icon) {
    // Recorded before any check, so that a box that makes show() throw is still in boxes(), with
    // answer 0.
    boxes_.push_back({text, caption, buttons, icon, 0});
    MessageBox& box = boxes_.back();
    if (answers_.empty())
        throw UnscriptedMessage("no answer scripted for " + describe(box));
    const int answer = answers_.front();
    answers_.pop_front();
    if (!canAnswer(buttons, answer))
        throw UnscriptedMessage(std::string("scripted answer ") + nameOfAnswer(answer) + " (" +
                                std::to_string(answer) + ") does not fit " + describe(box));
    box.answer = answer;
    return answer;
}

} // namespace platform
