#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The data definitions (`datadefinitie`): kinds of input data made of data
// objects.
class kzlClass_DatadefinitieTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long datadefinitieID, long databaseIndex) override;

    std::string CheckReferences(long orientatieID, const std::string& naam,
                                const std::string& omschrijving);
    std::string CheckInsert(long orientatieID, const std::string& naam,
                            const std::string& omschrijving);
    std::string CheckUpdate(long datadefinitieID, long orientatieID, const std::string& naam,
                            const std::string& omschrijving);
    // Refuses a definition that data interpretations, data representations
    // or legends use.
    std::string CheckDelete(long datadefinitieID);
    std::string DeleteRefusal(long datadefinitieID) const override;

    int Load(long datadefinitieID, long& orientatieID, std::string& orientatie, std::string& naam,
             std::string& omschrijving, long& versienr, long databaseIndex);
    long Insert(long orientatieID, const std::string& naam, const std::string& omschrijving);
    int Update(long datadefinitieID, long orientatieID, const std::string& naam,
               const std::string& omschrijving);
    // Deletes the definition with its data objects; refused with a message
    // while others use the definition.
    int Delete(long datadefinitieID);
};
