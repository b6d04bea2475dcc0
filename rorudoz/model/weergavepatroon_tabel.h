#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The display patterns (`weergavepatroon`) as legenda describes them: a key
// drawn by a component, or the user's own signature.
class kzlClass_WeergavepatroonTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long weergavepatroonID, long databaseIndex) override;

    // The component that draws the pattern; for an own signature the key
    // "Eigen Signatuur" and no component.
    int GetComponent(long weergavepatroonID, long& activexID, std::string& componentNaam,
                     std::string& componentOmschrijving, std::string& clsid, std::string& key,
                     long databaseIndex);
};
