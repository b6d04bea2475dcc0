#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/message_sink.h"

namespace platform {

// One box as model code asked for it.
struct MessageBox {
    std::string text;
    std::string caption;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int answer = 0;

    bool operator==(const MessageBox&) const = default;
};

// Thrown when a box comes that the test did not script an answer for, or
// whose buttons cannot give the scripted answer. A test fails loudly instead
// of hanging on a box nobody will click.
class UnscriptedMessage : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The message sink of tests: records every box and answers each from the queue
// of scripted answers, in order.
class RecordingMessageSink : public MessageSink {
public:
    RecordingMessageSink() = default;
    explicit RecordingMessageSink(std::initializer_list<int> answers) : answers_(answers) {}

    void script(int answer) { answers_.push_back(answer); }

    int show(const std::string& text, const std::string& caption, Buttons buttons,
             Icon icon) override;

    const std::vector<MessageBox>& boxes() const { return boxes_; }
    // Scripted answers no box has used yet.
    std::size_t unusedAnswers() const { return answers_.size(); }

private:
    std::deque<int> answers_;
    std::vector<MessageBox> boxes_;
};

} // namespace platform
