/*
 * Reads one decimal number with std::from_chars, which needs no terminated string and ignores the
 * locale, after skipping the leading white space and plus sign it would refuse.
 */
#include "plugins/templates/gef/gef_numbers.h"

#include "framework/helpers/number_scan.h"

#include <charconv>
#include <system_error>

std::optional<double> gef_scan_double(std::string_view text, std::size_t& position) {
    auto at = position;
    while (at < text.size() && isCSpace(text[at]))
        ++at;
    if (at < text.size() && text[at] == '+')
        ++at;
    const auto digitsAt = at < text.size() && text[at] == '-' ? at + 1 : at;
    // Only decimal numbers: no sign twice, no "inf" or "nan".
    if (digitsAt >= text.size() ||
        !(text[digitsAt] == '.' || (text[digitsAt] >= '0' && text[digitsAt] <= '9')))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value,
                                              std::chars_format::general);
    // A number outside the range of double, such as 1e999, also counts as none; position has not
    // been touched yet.
    if (error != std::errc())
        return std::nullopt;
    position = static_cast<std::size_t>(end - text.data());
    return value;
}
