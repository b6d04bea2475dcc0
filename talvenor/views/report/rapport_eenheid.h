#pragma once

#include <string>

class kzlClass_BoorstaatObject;
class kzlClass_Datadefinitie;

// The value text in the entry's unit: unchanged without a multiplier;
// otherwise the value in centimetres (its integer / 10) times the
// multiplier, truncated. When that loses the value's leading sign or digit,
// the value's last characters are cut instead (2 for dm, 3 for m, else 1).
std::string PasEenheidToe(const std::string& waarde, const kzlClass_BoorstaatObject& item);

// The label with " (cm)", " (dm)" or " (m)" for an entry with that multiplier.
std::string EenheidTekst(const std::string& label, const kzlClass_BoorstaatObject& item);

// The name under which a report template keeps a data definition's display
// lists: its key, but the two lithostratigraphy definitions under the names
// they had before they were renamed.
std::string GetBoorstaatNaam(const kzlClass_Datadefinitie& definitie);
