#pragma once

#include <string_view>

namespace delvo3 {

// Caption of most of Delvo3's message boxes.
inline constexpr std::string_view ProgramTitle = "Delvo 3.3";

} // namespace delvo3
