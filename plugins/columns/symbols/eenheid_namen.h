#pragma once

#include <cstdint>
#include <string>
#include <vector>

class kzlClass_Datainterpretatie;
class kzlClass_RorudozEngine;
class kzlClass_WeergavePatroon;

// The units of the symbols column: every criterion unit whose condition
// accepts a layer's text counts, and every one that is a legend unit gives a
// symbol.
namespace eenheid_namen {

// The codes of all criterion units whose condition accepts the text, in the
// interpretation's order, joined by single spaces; empty when none does.
std::string GetAlleEenheidNamen(const kzlClass_Datainterpretatie& interpretatie,
                                const std::string& tekst);

// GetAlleEenheidNamen of the column data's text of that code; empty without
// column data or interpretation.
std::string GetEenheidNaam(const kzlClass_RorudozEngine& engine, std::int32_t code);

struct Symbool {
    std::string naam;
    kzlClass_WeergavePatroon* patroon;
};

// The words of a unit name that name a legend unit of the engine's
// interpretation link, in order, each with that unit's display pattern.
std::vector<Symbool> ZoekSymbolen(const kzlClass_RorudozEngine* engine,
                                  const std::string& eenheidNaam);

} // namespace eenheid_namen
