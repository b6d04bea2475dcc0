#pragma once

#include "talvenor/document/sbb5_direct.h"

#include <cstdint>
#include <string>

class kzlClass_Rorudoz;
class kzlClass_RorudozEngine;
class kzlClass_WeergavePatroon;

// The key of the first unit of the legend whose criterion unit has exactly
// that code; empty for an empty code or when none has.
std::string ZoekSleutelBijEenheid(const kzlClass_Rorudoz& rorudoz, const std::string& code);

// The legend an engine draws with: its own, else its interpretation link's.
const kzlClass_Rorudoz* GetEngineRorudoz(const kzlClass_RorudozEngine& engine);

// Unit and key of a data text through the engine's interpretation and
// legend. True exactly when both came out "SBB5_DIRECT" and the key was
// built from the text by the direct rule.
bool BepaalSleutel(const kzlClass_RorudozEngine& engine, const std::string& tekst,
                   std::string& eenheid, std::string& sleutel);

// BepaalSleutel on the text of the column data's value with that code;
// false with nothing set when the engine has no column data.
bool GetRorudozEenheid(const kzlClass_RorudozEngine& engine, std::int32_t code,
                       std::string& eenheid, std::string& sleutel);

// The display pattern of the legend unit with that key; null for an empty
// key, without a legend or without such a unit.
kzlClass_WeergavePatroon* GetWeergavePatroon(const kzlClass_RorudozEngine& engine,
                                             const std::string& sleutel);

// The SBB5 key written in a data text: GD, then BS, BG, BH, BZ and BK in
// lower case, then "_" ZMK and "_" GMK when present.
std::string Sbb5DirecteSleutel(const std::string& tekst);
