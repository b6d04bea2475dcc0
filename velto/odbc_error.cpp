#include "velto/odbc_error.h"

namespace {

// Each failed call gives one line, whatever breaks the driver puts in its message.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    for (char& character : text) {
        if (character == '\n' || character == '\r')
            character = ' ';
    }
    return text;
}

} // namespace

std::string OdbcError::Text() const {
    return "State: " + state + " - " + oneLine(message);
}
