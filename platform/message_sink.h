#pragma once

#include <string>

namespace platform {

// How model code asks the user something: a box with a text, a caption, a set
// of buttons and an icon, answered with the platform's button codes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Error, Question };

enum Answer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int show(const std::string& text, const std::string& caption, Buttons buttons,
                     Icon icon) = 0;
    // A line for the log of a run nobody watches, about what it is doing; a
    // sink that shows boxes keeps none.
    virtual void note(const std::string&) {}
};

// Whether a box with these buttons can give this answer.
bool canAnswer(Buttons buttons, int answer);

// The answer of a box nobody is there to see: the first button (OK or Yes),
// so a silent run goes on the way the user would most often go on.
int defaultAnswer(Buttons buttons);

// English names for logs and test messages: "OK/Cancel", "Warning", "Yes".
const char* nameOf(Buttons buttons);
const char* nameOf(Icon icon);
const char* nameOfAnswer(int answer);

} // namespace platform
