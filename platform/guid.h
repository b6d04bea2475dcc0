#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A GUID in the platform's layout, for identity texts and braced class ids.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    // A random (version 4) GUID.
    static Guid create();
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in either case, braces required.
    static std::optional<Guid> parse(std::string_view text);
    // The braced, upper-case text.
    std::string text() const;

    bool operator==(const Guid&) const = default;
};

// The braced text of a new random GUID.
std::string newGuidText();

} // namespace platform
