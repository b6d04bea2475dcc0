#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The description of a font as drawing code, settings and documents pass it:
// heights in logical units (negative: character height, positive: cell
// height), angles in tenths of a degree.
struct LogicalFont {
    static constexpr std::size_t faceNameCapacity = 31;
    static constexpr std::int32_t normalWeight = 400;
    static constexpr std::int32_t boldWeight = 700;
    static constexpr std::uint8_t ansiCharSet = 0;
    static constexpr std::uint8_t defaultCharSet = 1;
    static constexpr std::uint8_t symbolCharSet = 2;

    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0;
    std::int32_t orientation = 0;
    std::int32_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;

    const std::string& faceName() const { return faceName_; }
    // Keeps at most 31 characters, as the fixed field of the record holds.
    void setFaceName(std::string_view name) {
        faceName_ = std::string(name.substr(0, faceNameCapacity));
    }

    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;

private:
    std::string faceName_;
};

} // namespace platform
