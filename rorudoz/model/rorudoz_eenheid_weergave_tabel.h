#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The display pattern of each unit in a legend (`rorudoz_eenheid_weergave`).
// Every write raises the legend's version number; the units of a fixed legend
// are not changed.
class kzlClass_RorudozEenheidWeergaveTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long criteriumeenheidID, long rorudozID, long databaseIndex) override;

    std::string CheckReferences(long criteriumeenheidID, long rorudozID, long weergavepatroonID);
    std::string CheckInsert(long criteriumeenheidID, long rorudozID, long weergavepatroonID);
    std::string CheckUpdate(long criteriumeenheidID, long rorudozID, long weergavepatroonID);
    std::string CheckDelete(long criteriumeenheidID, long rorudozID);

    int Load(long criteriumeenheidID, long rorudozID, long& weergavepatroonID, long& activexID,
             std::string& key, std::string& criteriumeenheidCode, std::string& criteriumeenheidNaam,
             std::string& rorudozNaam, long databaseIndex);
    int Insert(long criteriumeenheidID, long rorudozID, long weergavepatroonID);
    int Update(long criteriumeenheidID, long rorudozID, long weergavepatroonID);
    // Deletes the unit row, and its pattern when that is the unit's own
    // signature.
    int Delete(long criteriumeenheidID, long rorudozID);
};
