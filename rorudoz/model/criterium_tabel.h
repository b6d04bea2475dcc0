#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The criteria (`criterium`): named classifications whose units the data
// interpretations and the legends use.
class kzlClass_CriteriumTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long criteriumID, long databaseIndex) override;

    std::string CheckReferences(long orientatieID, const std::string& naam,
                                const std::string& omschrijving);
    std::string CheckInsert(long orientatieID, const std::string& naam,
                            const std::string& omschrijving);
    std::string CheckUpdate(long criteriumID, long orientatieID, const std::string& naam,
                            const std::string& omschrijving);
    // Refuses a criterion that data interpretations or legends use.
    std::string CheckDelete(long criteriumID);
    std::string DeleteRefusal(long criteriumID) const override;

    int Load(long criteriumID, long& orientatieID, std::string& orientatie, std::string& naam,
             std::string& omschrijving, long& versienr, long databaseIndex);
    long Insert(long orientatieID, const std::string& naam, const std::string& omschrijving);
    int Update(long criteriumID, long orientatieID, const std::string& naam,
               const std::string& omschrijving);
    // Deletes the criterion with its units; refused with a message while data
    // interpretations or legends use it.
    int Delete(long criteriumID);
};
