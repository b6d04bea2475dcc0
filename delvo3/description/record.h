#pragma once

#include <string>

namespace delvo3 {

// Levels of the borehole tree, as the checks and the condition language number them.
inline constexpr int kNiveauObject = 0;
inline constexpr int kNiveauKolomGroep = 1;
inline constexpr int kNiveauKolom = 2;
inline constexpr int kNiveauLaag = 3;
inline constexpr int kNiveauSubLaag = 4;

// The records a level reference of the condition language can reach; the
// first four are the levels above.
inline constexpr int kRefObject = 0;
inline constexpr int kRefKolomGroep = 1;
inline constexpr int kRefKolom = 2;
inline constexpr int kRefLaag = 3;
inline constexpr int kRefEersteLaag = 4;
inline constexpr int kRefLaatsteLaag = 5;
inline constexpr int kRefVorigeLaag = 6;
inline constexpr int kRefVolgendeLaag = 7;

// A record of the borehole tree as the checks see it. The description method
// knows the records only through this, so it does not depend on them.
class cRecord {
public:
    virtual ~cRecord() = default;

    // The header data of the record that the reference reaches from this one,
    // checked at the given level; none when it reaches nothing. A reference to
    // the record's own level reaches nothing, except the layer from its sub-layer.
    virtual const std::string* GetRefKopGegevens(int ref, int niveau) const = 0;
};

} // namespace delvo3
