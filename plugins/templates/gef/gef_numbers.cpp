#include "plugins/templates/gef/gef_numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

bool gef_is_space(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

std::optional<double> gef_scan_double(std::string_view text, std::size_t& position) {
    auto at = position;
    while (at < text.size() && gef_is_space(text[at]))
        ++at;
    if (at < text.size() && text[at] == '+')
        ++at;
    if (at >= text.size() || text[at] == '+')
        return std::nullopt;
    double value = 0;
    const auto* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc())
        return std::nullopt;
    position = static_cast<std::size_t>(end - text.data());
    return value;
}

double gef_to_double(std::string_view text) {
    std::size_t position = 0;
    return gef_scan_double(text, position).value_or(0.0);
}

int gef_to_int(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && gef_is_space(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), limit + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<std::int64_t>(value, -limit - 1, limit));
}
