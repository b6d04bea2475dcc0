/*
 * Turns the DOM's failure codes into words. meaningOf looks a code up in a fixed table and words
 * the ones it lacks by number; describe joins that meaning with an Error's code, source and
 * description.
 */
#include "platform/xml/error.h"

#include <array>
#include <cstdio>
#include <utility>

namespace platform::xml {
namespace {

constexpr std::uint32_t firstDispatchCode = 0x80040200;
constexpr std::uint32_t lastDispatchCode = 0x8004FFFF;

// The size must match the rows: a spare row would pair code 0 with a null message, which meaningOf
// cannot turn into a string.
constexpr std::array<std::pair<std::uint32_t, const char*>, 10> systemMessages = {{
    {invalidPointer, "Invalid pointer"},
    {unspecifiedFailure, "Unspecified error"},
    {fileNotFound, "The system cannot find the file specified."},
    {pathNotFound, "The system cannot find the path specified."},
    {accessDenied, "Access is denied."},
    {outOfMemory, "Not enough memory resources are available to complete this operation."},
    {invalidArgument, "The parameter is incorrect."},
    {diskFull, "There is not enough space on the disk."},
    {fileTooLarge, "The file size exceeds the limit allowed and cannot be saved."},
    {objectNotFound, "The system cannot locate the object specified."},
}};

} // namespace

Error::Error(std::uint32_t code, const std::string& description, int systemError)
    : std::runtime_error(description), code_(code), systemError_(systemError) {}

std::string meaningOf(std::uint32_t code) {
    for (const auto& [known, message] : systemMessages)
        if (known == code)
            return message;
    char text[64];
    // Both bounds belong to the range, and the number counts from the first: 0x80040205 gives
    // "IDispatch error #5".
    if (code >= firstDispatchCode && code <= lastDispatchCode)
        std::snprintf(text, sizeof text, "IDispatch error #%d", int(code - firstDispatchCode));
    else
        std::snprintf(text, sizeof text, "Unknown error 0x%0lX", static_cast<unsigned long>(code));
    return text;
}

std::string describe(const Error& error) {
    char code[16];
    // Eight digits and the terminator fit: accessDenied is written 80070005.
    std::snprintf(code, sizeof code, "%08lx", static_cast<unsigned long>(error.code()));
    return "Code: " + std::string(code) + " (" + meaningOf(error.code()) +
           ")\nSource: " + error.source() + "\n" + error.description();
}

} // namespace platform::xml
