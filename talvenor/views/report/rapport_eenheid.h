#pragma once

#include <cstdint>
#include <string>

class kzlClass_BoorstaatObject;
class kzlClass_Datadefinitie;

// 0, 1 or 2 for a multiplier of 1.0 (cm), 0.1 (dm) or 0.01 (m), which are
// also the decimals that keep the centimetres in that unit; else -1.
int EenheidIndex(double mul);

// Millimetres in a unit with multiplier 1.0 (cm), 0.1 (dm) or 0.01 (m),
// with the decimals that keep the centimetres ("3.50" m), one more when the
// value holds millimetres ("1.255" m); false for another multiplier.
bool IsEenheid(double mul);
std::string EenheidGetal(std::int32_t millimeters, double mul);

// The value text in the entry's unit: unchanged without a multiplier; a
// number in centimetres, decimetres or metres as EenheidGetal gives it, a
// leading "+" kept. For another multiplier the value in centimetres (its
// integer / 10) times the multiplier, truncated; when that loses the
// value's leading sign or digit, the value's last character is cut instead.
// Text that is no number counts as 0; an empty value stays empty.
std::string PasEenheidToe(const std::string& waarde, const kzlClass_BoorstaatObject& item);

// The label with " (cm)", " (dm)" or " (m)" for an entry with that multiplier.
std::string EenheidTekst(const std::string& label, const kzlClass_BoorstaatObject& item);

// The name under which a report template keeps a data definition's display
// lists: its key, but the two lithostratigraphy definitions under the names
// they had before they were renamed.
std::string GetBoorstaatNaam(const kzlClass_Datadefinitie& definitie);
