#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The units of the criteria (`criteriumeenheid`); every change of a unit
// raises its criterion's version.
class kzlClass_CriteriumEenheidTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long criteriumeenheidID, long databaseIndex) override;

    std::string CheckReferences(long criteriumID, const std::string& criteriumeenheid,
                                const std::string& naam, const std::string& omschrijving);
    std::string CheckInsert(long criteriumID, const std::string& criteriumeenheid,
                            const std::string& naam, const std::string& omschrijving);
    std::string CheckUpdate(long criteriumeenheidID, long criteriumID,
                            const std::string& criteriumeenheid, const std::string& naam,
                            const std::string& omschrijving);
    // Refuses a unit that conditions of data interpretations or legends use.
    std::string CheckDelete(long criteriumeenheidID);
    std::string DeleteRefusal(long criteriumeenheidID) const override;

    int Load(long criteriumeenheidID, long& criteriumID, std::string& criteriumNaam,
             std::string& criteriumeenheid, std::string& naam, std::string& omschrijving,
             long databaseIndex);
    long Insert(long criteriumID, const std::string& criteriumeenheid, const std::string& naam,
                const std::string& omschrijving);
    int Update(long criteriumeenheidID, long criteriumID, const std::string& criteriumeenheid,
               const std::string& naam, const std::string& omschrijving);
    // Refused with a message while conditions or legends use the unit.
    int Delete(long criteriumeenheidID);
};
