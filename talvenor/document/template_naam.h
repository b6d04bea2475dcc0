#pragma once

#include <string>

class kzlClass_Definities;
class kzlClass_Template;

namespace template_naam {

// The import template a start text names (upper-cased): by its creation
// text, its name, or the program part of its ProgID ("SONDIX" for
// "Sondix.TalvenorTemplate.1"); the first match in the registry's order, or
// null.
kzlClass_Template* Zoek(kzlClass_Definities& definities, const std::string& naam);

} // namespace template_naam
