#pragma once

#include "platform/xml/path.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace delvo3 {

class cKenmerk;
class cKenmerkSet;

// The attribute codes that are not values: the record XPath of a set and the
// sub-layer XPath of a layer set.
inline const std::string kRecordCode = "0";
inline const std::string kSubLaagCode = "1";

// Markers in a layer attribute's condition: kept only at the sub-layer node,
// only at the layer node.
inline constexpr std::string_view kAlleenBijSubLaag = "@AlleenBijSubLaag";
inline constexpr std::string_view kNietBijSubLaag = "@NietBijSubLaag";

// The parts of a date or date-time value: the XPath suffix, the width and
// what stands for a missing node.
struct DatumDeel {
    std::string_view achtervoegsel;
    std::size_t breedte;
    std::string_view standaard;
};
inline constexpr std::array<DatumDeel, 5> kDatumDelen = {{{"Day", 2, "01"},
                                                          {"Month", 2, "01"},
                                                          {"Year", 4, "1900"},
                                                          {"Hour", 2, "00"},
                                                          {"Minute", 2, "00"}}};

using DatumPaden = std::array<platform::xml::Path, kDatumDelen.size()>;
// The XPaths of a date's parts: the stem with each part's suffix.
DatumPaden DatumPadenVan(const std::string& stam);

// One attribute as reading the XML file needs it, its XPaths read once.
struct KenmerkLezing {
    std::string code;
    int type = -1;
    // The value's XPath, a date's stem or a group's XPath.
    platform::xml::Path pad;
    DatumPaden datumDelen;
    // A group's members, each read as a value.
    std::vector<KenmerkLezing> leden;
    // In a layer set: read at the layer node, at the sub-layer node.
    bool opLaag = true;
    bool opSubLaag = true;
};

// What reading the records of one attribute set needs: the record, key and
// sub-layer XPaths and the attributes that make the header data, in the set's
// order.
struct SetLezing {
    platform::xml::Path record;
    platform::xml::Path sleutel;
    int sleutelType = -1;
    platform::xml::Path subLaag;
    std::vector<KenmerkLezing> kenmerken;
};

// The readings of the sets one load meets, each made at its first use, so
// that every XPath is read once per load and not once per record.
class LeesPlan {
public:
    // The header data leaves out the record code "0", and as asked the key
    // and the sub-layer code "1".
    const SetLezing& Van(const cKenmerkSet& set, bool zonderSleutel, bool zonderSubLaag);

private:
    std::unordered_map<const cKenmerkSet*, std::unique_ptr<SetLezing>> m_Sets;
};

} // namespace delvo3
