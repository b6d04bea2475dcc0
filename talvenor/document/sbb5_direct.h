#pragma once

// The unit and key a legend gives a unit and pattern named "SBB5_DIRECT":
// the key is then built from the fields of the data text itself.
inline constexpr const char* sbb5Direct = "SBB5_DIRECT";
