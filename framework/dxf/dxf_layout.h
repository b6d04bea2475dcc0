#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Entity kinds, one bit each.
enum DxfKind : std::uint32_t {
    DXF_POINT = 0x1,
    DXF_VERTEX = 0x2,
    DXF_LINE = 0x4,
    DXF_CIRCLE = 0x8,
    DXF_ARC = 0x10,
    DXF_TRACE = 0x20,
    DXF_SOLID = 0x40,
    DXF_POLYLINE = 0x80,
    DXF_3DLINE = 0x100,
    DXF_3DFACE = 0x200,
    DXF_TEXT = 0x400,
    DXF_SHAPE = 0x800,
    DXF_INSERT = 0x1000,
    DXF_ATTDEF = 0x2000,
    DXF_ATTRIB = 0x4000,
    DXF_DIMENSION = 0x8000,
    DXF_VIEWPORT = 0x10000,
};
constexpr std::uint32_t DXF_ALL_KINDS = 0x1FFFF;

// Layout directives: each holds for the group codes after it up to the next.
enum DxfDirective : int {
    DXF_END = -1002,
    DXF_LIST_SLOT = -1003,
    DXF_SKIP_ZERO = -1006,
    DXF_SKIP_ONE = -1007,
    DXF_ALWAYS = -1008,
    DXF_LAYER_TEXT = -1009,
    DXF_STYLE_TEXT = -1010,
    DXF_RESERVED = -1011,
    DXF_NO_EFFECT = -1012,
    DXF_ALWAYS_TOO = -1013,
    DXF_SKIP_MINUS_ONE = -1014,
    DXF_REPEATED_CODES = -1015,
    DXF_TEXT_LIST = -1016,
    DXF_PADDING = -1017,
};

constexpr int DXF_VERSION_10 = 10;
constexpr int DXF_VERSION_11 = 11;

// A layout: group codes with directives between them, ended by DXF_END.
using DxfLayout = std::vector<int>;

enum class DxfValueType { text, real, integer };

inline DxfValueType dxf_value_type(int code) {
    if ((code >= 10 && code <= 59) || (code >= 210 && code <= 239) ||
        (code >= 1010 && code <= 1059)) {
        return DxfValueType::real;
    }
    if ((code >= 60 && code <= 79) || (code >= 1060 && code <= 1079)) {
        return DxfValueType::integer;
    }
    return DxfValueType::text;
}
// Whether a group is written as a 16-bit integer (60..79, 1060..1079 but 1071).
bool dxf_is_short_integer(int code);

// The name written in group 0; empty for an unknown kind.
std::string_view dxf_kind_name(std::uint32_t kind);
// 0 for an unknown name.
std::uint32_t dxf_kind_from_name(std::string_view name);
// The layout of a kind in a version (10 or 11); none when the kind has none there.
const DxfLayout* dxf_layout(std::uint32_t kind, int version);
// The layout of a BLOCK record when reading blocks.
const DxfLayout& dxf_block_layout(int version);
