#pragma once

#include <string>

namespace delvo3 {

// A check report as the window shows it: hints "{...}" removed with the
// character before them, and cut after lineLimit lines with "(meer...)".
std::string ShortenErrorText(std::string tekst, int regelLimiet);

} // namespace delvo3
