#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The texts of the profile-line dialogs for values in thousandths of a metre.

// An integer as decimal text.
std::string GeheelGetal(std::int64_t waarde);
// Whole metres, truncated toward zero: 123456 gives "123", -1500 gives "-1".
std::string HeleMeters(std::int32_t waarde);
// Metres with three decimals and a "." as decimal mark: 1500 gives "1.500".
std::string MetersDrieDecimalen(std::int32_t waarde);
// "(x, y)" in whole metres.
std::string CoordinatenTekst(std::int32_t x, std::int32_t y);

// A field's text of whole metres, white space around it allowed, in
// thousandths; none when it is not an integer or its value does not fit.
std::optional<std::int32_t> LeesHeleMeters(const std::string& tekst);
// A field's text of metres with "," or "." as decimal mark, in thousandths
// truncated toward zero; none when it is not a number or does not fit.
std::optional<std::int32_t> LeesMeters(const std::string& tekst);
