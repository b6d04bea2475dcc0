#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The data templates (`data_template`): per representation a condition and a
// template text at a priority, which is part of the key. Every change raises
// the representation's version.
class kzlClass_DataTemplateTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    // The priority first, the representation second.
    std::string Describe(long prioriteit, long datarepresentatieID, long databaseIndex) override;

    long GetNextPriority(long datarepresentatieID);
    // Exchange the priority with the nearest lower (up) or higher (down) one
    // of the representation, through the parking priority 0; the template's
    // priority afterwards, the given one when it has no such neighbour.
    long MoveUp(long datarepresentatieID, long prioriteit);
    long MoveDown(long datarepresentatieID, long prioriteit);

    std::string CheckReferences(long datarepresentatieID, long prioriteit,
                                const std::string& voorwaarde, const std::string& templateText);
    std::string CheckInsert(long datarepresentatieID, long prioriteit,
                            const std::string& voorwaarde, const std::string& templateText);
    std::string CheckUpdate(long datarepresentatieID, long prioriteit,
                            const std::string& voorwaarde, const std::string& templateText);
    std::string CheckDelete(long datarepresentatieID, long prioriteit);

    int Load(long datarepresentatieID, long prioriteit, std::string& datarepresentatieNaam,
             std::string& voorwaarde, std::string& templateText, long databaseIndex);
    int Insert(long datarepresentatieID, long prioriteit, const std::string& voorwaarde,
               const std::string& templateText);
    // Never changes the priority: only the moves do.
    int Update(long datarepresentatieID, long prioriteit, const std::string& voorwaarde,
               const std::string& templateText);
    int Delete(long datarepresentatieID, long prioriteit);

private:
    long Move(long datarepresentatieID, long prioriteit, bool up);
};
