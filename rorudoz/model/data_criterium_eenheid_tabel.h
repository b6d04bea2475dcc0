#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The unit conditions of the data interpretations (`data_criteriumeenheid`):
// per interpretation and unit a condition, ordered by priority. Every change
// raises the interpretation's version.
class kzlClass_DataCriteriumEenheidTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    // The unit first, the interpretation second.
    std::string Describe(long criteriumeenheidID, long datainterpretatieID,
                         long databaseIndex) override;

    long GetNextPriority(long datainterpretatieID);
    // Exchange the priority with the nearest lower (up) or higher (down) one
    // of the interpretation; the row's priority afterwards, its current one
    // when it has no such neighbour or is not there.
    long MoveUp(long datainterpretatieID, long criteriumeenheidID);
    long MoveDown(long datainterpretatieID, long criteriumeenheidID);

    std::string CheckReferences(long datainterpretatieID, long criteriumeenheidID, long prioriteit,
                                const std::string& voorwaarde);
    std::string CheckInsert(long datainterpretatieID, long criteriumeenheidID, long prioriteit,
                            const std::string& voorwaarde);
    std::string CheckUpdate(long datainterpretatieID, long criteriumeenheidID, long prioriteit,
                            const std::string& voorwaarde);
    std::string CheckDelete(long datainterpretatieID, long criteriumeenheidID);

    int Load(long datainterpretatieID, long criteriumeenheidID, long& prioriteit,
             std::string& datainterpretatieNaam, std::string& criteriumeenheid,
             std::string& voorwaarde, long databaseIndex);
    int Insert(long datainterpretatieID, long criteriumeenheidID, long prioriteit,
               const std::string& voorwaarde);
    int Update(long datainterpretatieID, long criteriumeenheidID, long prioriteit,
               const std::string& voorwaarde);
    int Delete(long datainterpretatieID, long criteriumeenheidID);

private:
    long Move(long datainterpretatieID, long criteriumeenheidID, bool up);
};
