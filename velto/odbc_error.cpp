/*
 * Turns driver messages into readable text: OdbcError::Text joins the state with the message
 * flattened to one line, while TidyDriverMessage keeps the inner line breaks and drops the
 * indents.
 */
#include "velto/odbc_error.h"

namespace {

// Each failed call gives one line, whatever breaks the driver puts in its message.
std::string oneLine(std::string text) {
    // Breaks at the end go first, or the loop below would leave them as trailing blanks. An inner
    // "\r\n" becomes two blanks.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    for (char& character : text) {
        if (character == '\n' || character == '\r')
            character = ' ';
    }
    return text;
}

} // namespace

std::string TidyDriverMessage(const std::string& message) {
    std::string text;
    bool lineStart = true;
    for (const char character : message) {
        const bool blank = character == ' ' || character == '\t';
        if (blank && lineStart)
            continue;
        text += character == '\t' ? ' ' : character;
        lineStart = character == '\n' || character == '\r';
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string OdbcError::Text() const {
    return "State: " + state + " - " + oneLine(message);
}
