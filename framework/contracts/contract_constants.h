#pragma once

#include <cstdint>

// Constants every plug-in contract shares.

// A tag of a setObj or getObj call.
using ContractTag = std::int32_t;

// Sent before every Draw of a column or display-pattern component: whether it
// draws into the DXF drawing target.
namespace dxf_tag {
constexpr ContractTag off = 6888700;
constexpr ContractTag on = 6888701;
} // namespace dxf_tag

// What a host wrapper answers for a name or description while it holds no component.
constexpr const char* noComponentText = "<ActiveX component does not exists>";
