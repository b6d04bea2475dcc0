#pragma once

#include <string>

#include <sql.h>

// An ODBC failure as the driver described it in its first diagnostic record.
// The library's operations hand it on as their message line; the state and
// the driver's own code stay with it for callers that tell failures apart.
struct OdbcError {
    std::string state;
    SQLINTEGER nativeCode = 0;
    std::string message;

    // "State: <state> - <message>", the message on one line.
    std::string Text() const;
};

// The driver's message as a box shows it: without the blanks and tabs with
// which it indents its continuation lines (libpq's "\tIs the server
// running..."), other tabs as blanks, and without line breaks at its end.
std::string TidyDriverMessage(const std::string& message);
