#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The data objects (`data_object`): the attributes of a data definition, each
// with its value type and the XPath the XML import reads it from. Every change
// of a data object raises its definition's version.
class kzlClass_DataObjectTabel : public kzlClass_LogischeTabel {
public:
    // Letters, as the field and the column count them.
    static constexpr std::size_t maximumXPathLength = 100;

    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long data_objectID, long databaseIndex) override;

    std::string CheckReferences(long datadefinitieID, const std::string& naam, long typeID,
                                const std::string& omschrijving, const std::string& xpath);
    std::string CheckInsert(long datadefinitieID, const std::string& naam, long typeID,
                            const std::string& omschrijving, const std::string& xpath);
    std::string CheckUpdate(long data_objectID, long datadefinitieID, const std::string& naam,
                            long typeID, const std::string& omschrijving, const std::string& xpath);
    std::string CheckDelete(long data_objectID);

    int Load(long data_objectID, long& datadefinitieID, std::string& datadefinitieNaam,
             std::string& naam, long& typeID, std::string& type, std::string& omschrijving,
             std::string& xpath, long databaseIndex);
    long Insert(long datadefinitieID, const std::string& naam, long typeID,
                const std::string& omschrijving, const std::string& xpath);
    int Update(long data_objectID, long datadefinitieID, const std::string& naam, long typeID,
               const std::string& omschrijving, const std::string& xpath);
    int Delete(long data_objectID);
};
