/*
 * Rules and names for the answers of message boxes, kept without state. The default answer is one
 * that canAnswer() accepts for each of the four button sets, and a new set has to be added to both
 * functions and to the names.
 */
#include "platform/message_sink.h"

namespace platform {

bool canAnswer(Buttons buttons, int answer) {
    switch (buttons) {
    case Buttons::Ok:
        return answer == AnswerOk;
    case Buttons::OkCancel:
        return answer == AnswerOk || answer == AnswerCancel;
    case Buttons::YesNo:
        return answer == AnswerYes || answer == AnswerNo;
    case Buttons::YesNoCancel:
        return answer == AnswerYes || answer == AnswerNo || answer == AnswerCancel;
    }
    // Reached only when the value is none of the listed enumerators, as after a cast from a
    // number.
    return false;
}

int defaultAnswer(Buttons buttons) {
    return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? AnswerYes : AnswerOk;
}

const char* nameOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return "OK";
    case Buttons::OkCancel:
        return "OK/Cancel";
    case Buttons::YesNo:
        return "Yes/No";
    case Buttons::YesNoCancel:
        return "Yes/No/Cancel";
    }
    return "?";
}

const char* nameOf(Icon icon) {
    switch (icon) {
    case Icon::None:
        return "None";
    case Icon::Information:
        return "Information";
    case Icon::Warning:
        return "Warning";
    case Icon::Error:
        return "Error";
    case Icon::Question:
        return "Question";
    }
    return "?";
}

// The answer is a plain int, so a sink may pass any number; one without a name is logged as a
// question mark.
const char* nameOfAnswer(int answer) {
    switch (answer) {
    case AnswerOk:
        return "OK";
    case AnswerCancel:
        return "Cancel";
    case AnswerYes:
        return "Yes";
    case AnswerNo:
        return "No";
    }
    return "?";
}

} // namespace platform
