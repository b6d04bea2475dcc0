#pragma once

#include <string>
#include <vector>

namespace delvo3 {

class cKenmerkSet;

// Where the find-attribute dialog looks for its term.
struct ZoekOpties {
    bool code = true;
    bool naam = true;
    bool omschrijving = true;
    bool waarden = true;
};

// One hit: "code (name)", the value code (empty for an attribute without a
// value list) and the value's description or the value type's description.
struct ZoekTreffer {
    std::string kenmerk;
    std::string waarde;
    std::string omschrijving;
};

// The attributes of the set (and the entries of their value lists) whose
// code, name, value code or value description hold the term, compared in
// upper case. The codes "0" and "1" and the key attribute are left out.
std::vector<ZoekTreffer> ZoekKenmerken(const cKenmerkSet& set, const std::string& term,
                                       const ZoekOpties& opties);

} // namespace delvo3
