#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform::xml {

// Failure codes of the DOM, in the numbering the callers test and show.
inline constexpr std::uint32_t invalidPointer = 0x80004003;
inline constexpr std::uint32_t unspecifiedFailure = 0x80004005;
inline constexpr std::uint32_t fileNotFound = 0x80070002;
inline constexpr std::uint32_t pathNotFound = 0x80070003;
inline constexpr std::uint32_t accessDenied = 0x80070005;
inline constexpr std::uint32_t outOfMemory = 0x8007000E;
inline constexpr std::uint32_t invalidArgument = 0x80070057;
inline constexpr std::uint32_t diskFull = 0x80070070;
inline constexpr std::uint32_t fileTooLarge = 0x800700DF;
inline constexpr std::uint32_t objectNotFound = 0x800C0006;

// The source every DOM failure names.
inline constexpr const char* errorSource = "xmldom";

// A failing DOM call: a code, a source and a description (Windows-1252);
// for a file the system would not read or write, also its errno value.
class Error : public std::runtime_error {
public:
    Error(std::uint32_t code, const std::string& description, int systemError = 0);

    std::uint32_t code() const { return code_; }
    std::string source() const { return errorSource; }
    std::string description() const { return what(); }
    // 0 when the failure was not the system's.
    int systemError() const { return systemError_; }

private:
    std::uint32_t code_;
    int systemError_;
};

// The system's message for a code, without a line end; for codes without one
// "IDispatch error #%d" (0x80040200 to 0x8004FFFF) or "Unknown error 0x%0lX".
std::string meaningOf(std::uint32_t code);

// "Code: %08lx (%s)\nSource: %s\n%s": code, meaning, source, description.
std::string describe(const Error& error);

} // namespace platform::xml
