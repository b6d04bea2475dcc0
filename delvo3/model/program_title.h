#pragma once

#include <string_view>

namespace delvo3 {

// Caption of most of Delvo3's message boxes.
inline constexpr std::string_view ProgramTitle = "Delvo 3.3";

// The caption of the main window; the program's windows without a caption of
// their own (the splash and progress window) show it too.
inline constexpr std::string_view ProgramWindowTitle = "Delvo 2007";

} // namespace delvo3
