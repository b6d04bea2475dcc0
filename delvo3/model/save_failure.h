#pragma once

#include <string>

namespace delvo3 {

// Why the system would not write a file (its errno value), in the user's
// words; for a value without words of its own, the number.
std::string SchrijfReden(int systeemFout);

// What a save that failed tells the user: the file, why, and that the file
// on disk is as it was.
std::string OpslaanMisluktTekst(const std::string& pad, int systeemFout);

} // namespace delvo3
