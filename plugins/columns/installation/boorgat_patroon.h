#pragma once

#include <string>

class kzlClass_RorudozEngine;
class kzlClass_WeergavePatroon;

// The pattern a layer of the installation column draws with: the legend's
// pattern of its key, or for a key the legend does not have (one built by
// the SBB5_DIRECT rule) the pattern of "SBB5_DIRECT", which draws by key.
// None for an empty key.
kzlClass_WeergavePatroon* BoorgatPatroon(const kzlClass_RorudozEngine& engine,
                                         const std::string& sleutel);
