#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The allowed values of a value type (`waardenlijst`), selected by type and
// value together. A list that has values keeps at least one.
class kzlClass_WaardenlijstTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    // The type's values in ascending order after "\tWaarden:".
    std::string Describe(long typeID, long databaseIndex) override;

    std::string CheckReferences(long typeID, const std::string& waarde,
                                const std::string& omschrijving);
    std::string CheckInsert(long typeID, const std::string& waarde,
                            const std::string& omschrijving);
    std::string CheckUpdate(long typeID, const std::string& oldWaarde, const std::string& newWaarde,
                            const std::string& omschrijving);
    // Refuses the last value of a type.
    std::string CheckDelete(long typeID, const std::string& waarde);

    int Insert(long typeID, const std::string& waarde, const std::string& omschrijving);
    int Update(long typeID, const std::string& oldWaarde, const std::string& newWaarde,
               const std::string& omschrijving);
    int Delete(long typeID, const std::string& waarde);
};
